// The markers that float over a room. The room makes, drives and removes them.
#pragma once

#include <vector>

#include "game/Namespace.h"
#include "game/staff/skills/SkillType.h"
#include "game/world/WorldTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The countdown of a build or upgrade, with the noise of the site. Times are in seconds.
class BuildingHubView : public Component {
public:
    void Show(float total, float left);
    void Refresh(float left);

private:
    void OnDestroy() override;

    Ref<Image> _progressImg;
    Ref<Text> _timeTxt;
    Ref<AudioSource> _audioSource;
    float _total = 0;
    std::optional<int> _shownSeconds;
    DESCRIBE(BuildingHubView, (), _progressImg, _timeTxt, _audioSource)
};

// What is left of an active skill, in uses or in seconds.
class SkillHubView : public Component {
public:
    void Show(float total, float left, SkillType skillType, SectorType sectorType);
    void Refresh(float left) { _progressImg->fillAmount = Clamp01(left / _total); }

private:
    // The order of `_skillIcons`.
    enum Icon { Revenue, ServeTime, Speed, BoardingTime, TrainingTime };
    static std::optional<Icon> SkillAddonIcon(SkillType skillType, SectorType sectorType);

    Ref<Image> _progressImg;
    Ref<Image> _icon;
    std::vector<Asset<Sprite>> _skillIcons;
    float _total = 0;
    DESCRIBE(SkillHubView, (), _progressImg, _icon, _skillIcons)
};

class CountHubView : public Component {
public:
    void SetCount(int count) { _textMesh->SetText(std::to_string(count)); }

private:
    Ref<Text> _textMesh;
    DESCRIBE(CountHubView, (), _textMesh)
};

// The stars that a lot needs.
class StarHubView : public CountHubView {
    DESCRIBE(StarHubView, (CountHubView))
};

// The trash that blocks a room.
class TrashHubView : public CountHubView {
public:
    // Shrinks away and then destroys itself.
    void Clean();

    DESCRIBE(TrashHubView, (CountHubView))
};

// A thumbs-up, which pops in.
class ThumbUp : public Component {
    void Start() override;
};

}  // namespace game
