/*
 * Fills the panel for one technology, which may be locked, at its top level, ready for research or
 * under research. RefreshView draws all of it and leaves the price in _cost; RefreshProgress and
 * RefreshUpgradeBtn redraw just what changes with time or cash, so they rely on a RefreshView for
 * the same technology.
 */
#include "game/staff/technology/TechNodeDetailView.h"

#include "framework/util/UnitConversion.h"
#include "game/shell/player/Player.h"

namespace game {
namespace {

constexpr int StarsNeededText = 100024;
constexpr int PrerequisiteText = 100025;
constexpr int NextValueText = 100026;

}  // namespace

void TechNodeDetailView::RefreshView(const TechnologyTreeRuntimeData& tree, const TechnologyInfo& tech) {
    using Lock = TechnologyTreeRuntimeData::Lock;
    const Ref<Player> player = Module<Player>();
    const int level = tree.Level(tech.ID);
    const Lock lock = tree.LockOf(tech, player->Star());
    const bool offered = lock == Lock::None && !tree.IsMaxLevel(tech);
    // Research is looked up only when it is offered, so a locked or finished technology shows no
    // progress and no buttons to hurry it.
    const auto research = offered ? tree.Research(tech.ID) : std::nullopt;

    _techIcon->Show(tech, level, lock != Lock::None);
    _techName->Node().SetActive(lock == Lock::None);
    _levelNode->SetActive(level > 0);
    _maxLevel->SetActive(tree.IsMaxLevel(tech));
    _additionDescription->Node().SetActive(tree.IsUnfinished(tech));
    _progressNode->SetActive(offered);
    _upgradeBtn->Node().SetActive(offered && !research);
    // One of these two shows during research: _doubleBtn while the video is still on offer,
    // _speedUpBtn after that.
    _doubleBtn->SetActive(research && !tree.HasAd(tech.ID));
    _speedUpBtn->SetActive(research && tree.HasAd(tech.ID));

    switch (lock) {
        case Lock::Prerequisite:
            _description->SetText(GetText(PrerequisiteText, GetText(tree.Infos().at(tech.Condition).Name)));
            break;
        case Lock::Stars: _description->SetText(GetText(StarsNeededText, tech.Star)); break;
        case Lock::None: Describe(tech, level); break;
    }

    if (research) {
        _adReduceTime->SetText("-" + TimeUtil::CountDownTimeFormat(research->VideoCut(), 2));
        // Each redraw that offers the video counts as one showing of its button.
        if (!tree.HasAd(tech.ID)) _adBtn->Refresh();
        RefreshProgress(*research);
    } else if (offered) {
        // Kept for RefreshUpgradeBtn, which can then check the cash again without the tree.
        _cost = *tree.Price(tech);
        _cash->SetText(UnitConversion::Convert(_cost));
        RefreshUpgradeBtn();
        _progress->fillAmount = 0;
        // Indexed by the present level: at level 2 this is the time that level 3 takes.
        _progressTime->SetText(TimeUtil::CountDownTimeFormat(tech.TimeSpent.at(level), 2));
    }
}

void TechNodeDetailView::Describe(const TechnologyInfo& tech, int level) {
    _techName->SetText(GetText(tech.Name));
    // At level 0 the text quotes the value of level 1, which is what the first research brings.
    _description->SetText(GetText(tech.Description, tech.AddonValue.at(std::max(level, 1))));
    // The top level has no next value, so it leaves before level + 1 is read below.
    if (level == tech.MaxLevel) return _level->SetText("Lv.MAX");

    const auto valueAt = [&](int each) { return std::to_string(tech.AddonValue.at(each)) + tech.Assemble; };
    _level->SetText(fmt::format("Lv.{}", level));
    _additionDescription->SetText(GetText(NextValueText, valueAt(level), valueAt(level + 1)));
}

void TechNodeDetailView::RefreshUpgradeBtn() {
    _upgradeBtn->interactable = Module<Player>()->CheckItem(ItemType::Cash, _cost);
}

void TechNodeDetailView::RefreshProgress(const TechnologyMonitor& research) {
    _progress->fillAmount = research.Progress();
    _progressTime->SetText(TimeUtil::CountDownTimeFormat(research.SecondsLeft(), 2));
    // Both buttons sell the same remaining time, so they carry the same price, and it is renewed
    // together with the countdown.
    for (const Ref<Text>& price : {_gem, _doubleBtnGem}) price->SetText(std::to_string(research.Gems()));
}

}  // namespace game
