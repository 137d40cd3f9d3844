// The small signs that float over an NPC. Each is on the root of its template, whose first child is the visible part.
#pragma once

#include <map>
#include <string>

#include "game/Namespace.h"
#include "platform/assets/Assets.h"
#include "platform/scene/SceneObject.h"

namespace platform {
struct Element;
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace game {

class Display : public Component {
public:
    // What the display was made for, and may be used for again.
    const std::string& Content() const { return _content; }
    // False for content that this kind cannot show.
    bool SetContent(const std::string& content);

    virtual void Show(Ref<SceneObject> target);
    void Hide();

protected:
    virtual bool Present(const std::string& /*content*/) { return true; }

private:
    void LateUpdate() override;

    std::string _content;
    Ref<SceneObject> _target;
};

// What a customer wants, or why it is leaving. The template lists the <EmojiConfig name sprite/> that it knows.
class EmojiDisplay : public Display {
public:
    void ReadContent(const Element& element);

private:
    bool Present(const std::string& emoji) override;

    std::map<std::string, Asset<Sprite>> _emojiConfigs;
    Ref<Image> _icon;
    DESCRIBE(EmojiDisplay, (), _icon)
};

class NameDisplay : public Display {
    bool Present(const std::string& name) override;

    Ref<Text> _label;
    DESCRIBE(NameDisplay, (), _label)
};

// Marks the customers of a team reservation. Its content is "<index into _tags>,<name of the event>".
class TagDisplay : public Display {
    bool Present(const std::string& tag) override;

    Ref<Image> _tagImage;
    Ref<Text> _eventName;
    std::vector<Asset<Sprite>> _tags;
    DESCRIBE(TagDisplay, (), _tagImage, _eventName, _tags)
};

class ProgressDisplay : public Display {
public:
    void Show(Ref<SceneObject> target) override;
    void UpdateProgress(float fraction);

private:
    Ref<Image> _fill;
    DESCRIBE(ProgressDisplay, (), _fill)
};

// How much trash a cleaner carries.
class CleanerStatus : public Display {
public:
    void UpdateContent(int count, int total);

private:
    Ref<Image> _fill;
    Ref<Text> _count;
    DESCRIBE(CleanerStatus, (), _fill, _count)
};

}  // namespace game
