// What the shell relies on: which view lies over which, which ones let taps through, and its two tables.
#include <regex>

#include "framework/ui/UITableConfig.h"
#include "framework/ui/widgets/UIAnimationListener.h"
#include "framework/util/FrameworkConst.h"
#include "game/shell/scene/SceneConfig.h"
#include "game/shell/scene/WorldScene.h"
#include "game/shell/track/AttributionDataTable.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/ComponentClasses.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIElement.h"
#include "tools/content/ContentCheck.h"

namespace tools {
namespace {

using namespace game;

int OrderOf(const UITableInfo& view) {
    return view.OrderLayer + view.LayerCategory * FrameworkConst::LayerCategoryValue;
}

std::vector<UITableInfo> Views() {
    return FromJson<UITableConfig>(Assets::LoadResource<TextAsset>("UITable")->text).Infos;
}

const Element& RootOf(const UITableInfo& view) {
    const Element& root = Assets::Load<Template>(view.TemplatePath)->Declaration();
    return root.children.size() == 1 ? root.children.front() : root;
}

// The element itself, or one of the children that are no nodes of their own, that makes a T.
template <class T>
const Element* PartOf(const Element& node) {
    const auto isA = [](const Element& element) {
        const ComponentClass* type = ComponentClasses::Find(element.name);
        return type && dynamic_cast<T*>(type->create().get());
    };
    if (isA(node)) return &node;
    const auto part =
        std::ranges::find_if(node.children, [&](const Element& child) { return !child.Has("name") && isA(child); });
    return part == node.children.end() ? nullptr : &*part;
}

// Whether taps anywhere on the screen land on the node, or on one inside it through nodes that fill their parents.
bool CoversTheScreen(const Element& node) {
    const bool fills = node.GetOr<std::string>("size", "*") == "*" && !node.Has("margin") && !node.Has("at");
    if (!fills || !node.GetOr("active", true)) return false;
    if (const Element* group = PartOf<CanvasGroup>(node); group && !group->GetOr("blocksRaycasts", true)) return false;
    if (const Element* graphic = PartOf<Graphic>(node); graphic && graphic->GetOr("raycastTarget", true)) return true;
    return std::ranges::any_of(node.children,
                               [](const Element& child) { return child.Has("name") && CoversTheScreen(child); });
}

}  // namespace

CONTENT_RULE(ViewLayers) {
    std::map<std::string, UITableInfo> views;
    for (const UITableInfo& view : Views()) {
        views[view.UIName] = view;
    }
    const auto requireAbove = [&](const std::string& upper, int order, std::string_view lower) {
        check.At(views[upper].Template).Require(OrderOf(views[upper]) > order, "must sort above {}", lower);
    };

    requireAbove("PrivacyConfirmView", WorldScene::LoadingOrder, "the loading screen");
    requireAbove("ResourceBar", OrderOf(views["MainMenu"]), "the main menu");
    // The bar saves its order to lift it for a while, and 0 stands for none saved.
    check.At(views["ResourceBar"].Template).Require(OrderOf(views["ResourceBar"]) != 0, "must not sort at 0");
    const std::set<std::string> overPanels = {"GemLackView", "ProcessingWaitView", "TipsDialog",
                                              "ExitDialog",  "PrivacyConfirmView", "GuideView"};
    for (const auto& [name, view] : views) {
        if (name != "ExitDialog") requireAbove("ExitDialog", OrderOf(view), name);
        if (!view.Modal || overPanels.contains(name)) continue;
        for (const char* upper : {"GemLackView", "TipsDialog"}) requireAbove(upper, OrderOf(view), name);
    }
    for (const char* name : {"MainMenu", "ResourceBar", "FeverFrame", "FeverNotice", "ThumbUpView", "RewardView",
                             "ToastView", "SkillNavigationBar", "SkillSelectView", "GuideView"}) {
        check.At(views[name].Template).Require(!views[name].Modal, "must not be modal");
    }
}

// The input mask swallows taps while a view's event is handled, so it must lie over whatever view raised it.
CONTENT_RULE(InputMaskIsOnTop) {
    const auto root = Assets::LoadResource<Template>("UIRoot");
    root->Inspect([&](SceneObject& canvas) {
        const Ref<SceneObject> mask = canvas.FindDescendant("InputMask");
        const Ref<Canvas> sorting = mask ? mask->GetComponent<Canvas>() : nullptr;
        if (!check.At("UIRoot").Require(static_cast<bool>(sorting), "has no InputMask with a canvas of its own"))
            return;
        for (const UITableInfo& view : Views()) {
            // Views opened over the modal ones climb by tens, so leave a margin.
            check.At(view.Template)
                .Require(OrderOf(view) + 1000 < sorting->sortingOrder, "sorts too near the input mask");
        }
    });
}

// A dialog stops every tap beside it; the head-up display and the effects over it let them reach the world.
CONTENT_RULE(ModalViewsBlockAndOthersLetTapsThrough) {
    for (const UITableInfo& view : Views()) {
        check.At(view.Template).Attempt([&] {
            const bool covers = CoversTheScreen(RootOf(view));
            if (view.Modal) check.At(view.Template).Require(covers, "is modal but has no full-screen blocker");
            if (!view.Modal)
                check.At(view.Template).Require(!covers, "is not modal but takes taps over the whole screen");
        });
    }
}

// An animated view closes only when its animator reports the end of the close state, which "exit" starts.
CONTENT_RULE(AnimatedViewsReportTheirClose) {
    for (const UITableInfo& view : Views()) {
        const auto place = check.At(view.Template);
        place.Attempt([&] {
            const Element& root = RootOf(view);
            const Element* listener = PartOf<UIAnimationListener>(root);
            if (!listener || listener->GetOr<std::string>("Target", "").empty()) return;
            const Element* animator = PartOf<Animator>(root);
            if (!place.Require(animator && animator->Has("controller"), "is animated but has no animator")) return;
            const auto controller = Assets::Load<AnimatorController>(animator->Get("controller"));
            const auto exit = std::ranges::find(controller->parameters, "exit");
            const auto closes = [&](const AnimatorController::State& state) {
                return state.event == "OnCloseAnimationDone" &&
                       std::ranges::any_of(state.when, [&](const AnimatorController::Condition& condition) {
                           return exit != controller->parameters.end() && condition.above &&
                                  condition.parameter ==
                                      static_cast<std::size_t>(exit - controller->parameters.begin());
                       });
            };
            const bool reports = std::ranges::any_of(controller->layers, [&](const AnimatorController::Layer& layer) {
                return std::ranges::any_of(layer.states, closes);
            });
            place.Require(reports, "never reports the end of its close animation");
        });
    }
}

// Other features place their buttons and notices at these anchors, and show these buttons when they have a use.
CONTENT_RULE(MainMenuHasItsAnchors) {
    Assets::Load<Template>("Views/MainMenu")->Inspect([&](SceneObject& menu) {
        const auto place = check.At("Views/MainMenu");
        for (const char* anchor :
             {"campaign_welcome", "campaign_season", "campaign_gemsbank", "campaign_roulette", "ad_reward_node"}) {
            place.Require(static_cast<bool>(menu.FindDescendant(anchor)), "has no node \"{}\"", anchor);
        }
        for (const char* hidden : {"reservation_btn", "message_btn", "fever_node", "nav_btn", "dailyReward_btn",
                                   "tempSave_btn", "boost_limit_node"}) {
            const Ref<SceneObject> node = menu.FindDescendant(hidden);
            place.Require(node && !node->ActiveSelf(), "must have \"{}\", hidden at first", hidden);
        }
    });
}

CONTENT_RULE(SceneConfigTexts) {
    const SceneModel& config = check.Table<SceneConfig>("SceneConfig").value;
    for (const int id :
         {config.notificationBuildTitle, config.notificationBuildContent, config.notificationOfflineTitle,
          config.notificationOfflineContent, config.notification24Title, config.notification24Content}) {
        check.Row("SceneConfig", "value").Text(id);
    }
}

CONTENT_RULE(AttributionTokens) {
    const auto& table = check.Table<AttributionDataTable>("Attribution");
    const std::regex form("[a-z0-9]{6}");
    std::set<std::string> seen;
    const auto checkToken = [&](const std::string& token) {
        check.Row("Attribution", token).Require(std::regex_match(token, form), "is not six letters or digits");
        check.Row("Attribution", token).Require(seen.insert(token).second, "stands for two milestones");
    };
    checkToken(table.FirstPurchase);
    for (const std::string& token : table.Purchases) {
        if (!token.empty()) checkToken(token);
    }
    for (const auto& [stars, token] : table.Stars) checkToken(token);
    for (const auto& [technology, ladder] : table.Technologies) {
        for (const auto& [level, token] : ladder) checkToken(token);
    }
}

}  // namespace tools
