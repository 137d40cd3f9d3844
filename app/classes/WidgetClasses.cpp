/*
 * Registers small reusable interface parts, some from the framework and some from the game:
 * buttons, switches, text, scrolling and simple motion. They are all plain components, so there
 * are no models, modules or loaders here. The calls are grouped by theme only.
 */
#include "app/Classes.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "framework/ui/widgets/CloseImage.h"
#include "framework/ui/widgets/LanguageText.h"
#include "framework/ui/widgets/UIAnimationListener.h"
#include "game/shell/widgets/Audio3D.h"
#include "game/shell/widgets/ButtonDisSprite.h"
#include "game/shell/widgets/ClickImage.h"
#include "game/shell/widgets/CustomInputManager.h"
#include "game/shell/widgets/FloatEffect.h"
#include "game/shell/widgets/ImageFitWidth.h"
#include "game/shell/widgets/NavigationBar.h"
#include "game/shell/widgets/OffsetNode.h"
#include "game/shell/widgets/Positioner.h"
#include "game/shell/widgets/Rotate.h"
#include "game/shell/widgets/ScrollPageView.h"
#include "game/shell/widgets/ScrollViewButton.h"
#include "game/shell/widgets/SliceHasFillImage.h"
#include "game/shell/widgets/StatusButton.h"
#include "game/shell/widgets/StatusButtonController.h"
#include "game/shell/widgets/SwitchButton.h"
#include "game/shell/widgets/SwitchImage.h"
#include "game/shell/widgets/SwitchObject.h"
#include "game/shell/widgets/TextBlink.h"
#include "game/shell/widgets/VideoButton.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

void RegisterWidgetClasses() {
    using namespace game;
    // The framework's widgets come first; the calls after this one are for widgets that the game
    // adds.
    ComponentClasses::Add<ButtonObject, CloseImage, UIAnimationListener, LanguageText, StatusLanguageText>();
    ComponentClasses::Add<ButtonDisSprite, ClickImage, VideoButton, NavigationBar, StatusButton,
                          StatusButtonController>();
    // One header may supply several of these classes, so the number of names here need not match
    // the number of includes. Look for the class itself before adding an include for it.
    ComponentClasses::Add<SwitchButton, SwitchObject, SwitchImage, TextBlink, Rotate, ScaleFloat, UpDownFloatY>();
    ComponentClasses::Add<ImageFitWidth, OffsetNode, Audio3D>();
    ComponentClasses::Add<Positioner, ScrollPageView, ScrollViewButton, SliceHasFillImage, CustomInputManager>();
}

}  // namespace app
