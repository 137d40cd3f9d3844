// What the shell relies on: which view lies over which, which ones let taps through, and its two tables.
#include <regex>

#include "framework/ui/UITableConfig.h"
#include "framework/util/FrameworkConst.h"
#include "game/shell/scene/SceneConfig.h"
#include "game/shell/scene/WorldScene.h"
#include "game/shell/track/AttributionDataTable.h"
#include "tools/content/ContentCheck.h"

namespace tools {
namespace {

using namespace game;

int OrderOf(const UITableInfo& view) {
    return view.OrderLayer + view.LayerCategory * FrameworkConst::LayerCategoryValue;
}

}  // namespace

CONTENT_RULE(ViewLayers) {
    std::map<std::string, UITableInfo> views;
    for (const UITableInfo& view : FromJson<UITableConfig>(Assets::LoadResource<TextAsset>("UITable")->text).Infos) {
        views[view.UIName] = view;
    }
    const auto requireAbove = [&](const std::string& upper, int order, std::string_view lower) {
        check.At(views[upper].Template).Require(OrderOf(views[upper]) > order, "must sort above {}", lower);
    };

    requireAbove("PrivacyConfirmView", WorldScene::LoadingOrder, "the loading screen");
    requireAbove("ResourceBar", OrderOf(views["MainMenu"]), "the main menu");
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
