/*
 * Registers the building blocks of the interface: layout, pictures, text, controls and the
 * handling of input. Finishes with the channels for interface tweens.
 */
#include "app/Classes.h"
#include "platform/scene/ComponentClasses.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ModelImage.h"
#include "platform/ui/ParticleImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"

namespace app {

void RegisterUiClasses() {
    using namespace platform;
    // RectTransform goes in through AddImplied, unlike the other components here, which use the
    // plain Add. Keep it out of the lists below.
    ComponentClasses::AddImplied<RectTransform>();
    ComponentClasses::Add<Canvas, CanvasGroup, Mask, Image, Text, Row, Column, Grid>();
    ComponentClasses::Add<EventSystem, PhysicsRaycaster, Button, Toggle, Slider, InputField, ScrollView>();
    ComponentClasses::Add<ModelImage, ParticleImage>();
    RegisterUIChannels();
}

}  // namespace app
