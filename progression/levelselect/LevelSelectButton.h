#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"
#include "platform/engine/math/Color.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace game {

// One level of the level-select list, or the closing coming-soon button. An unlocked level is
// white and a tap makes it current and loads it; a locked one is greyed and ignores taps; the
// coming-soon button never reacts.
class LevelSelectButton final : public engine::Behaviour {
public:
    // Raised after a tap on an unlocked level.
    engine::PersistentEvent ButtonClickedEvent;
    // A Label keeps its own wording and takes the level's number as parameter 0.
    engine::Handle<ui::Text> title;
    engine::Handle<ui::Button> button;
    engine::Handle<ui::Image> levelImage;
    engine::Color unlockColor = engine::Color::white();
    engine::Color lockedColor{0.35f, 0.35f, 0.35f, 1};
    engine::Handle<engine::GameObject> lockedContent;
    engine::Handle<engine::GameObject> unlockedContent;
    engine::Handle<engine::GameObject> comingSoonContent;
    bool hideLockedContentOnComingSoon = false;
    int index = -1;
    // Unlocked and clickable.
    bool buttonState = false;
    bool itsComingSoon = false;

    void Init(int levelIndex, const std::string& picture, bool comingSoon);
    void SetButtonState(bool unlocked);
    void ButtonClicked();

    void OnDestroy() override;

private:
    engine::Event<>::Id clickListener_ = 0;
    engine::Handle<ui::Button> listened_;
};

}  // namespace game
