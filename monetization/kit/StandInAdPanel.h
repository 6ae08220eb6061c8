#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace ui {
class RectTransform;
class Text;
}  // namespace ui

namespace game {

// The stand-in ad kit's video on the screen: a panel over the whole canvas that names the
// placement, counts down in real time (the game's time is stopped while a video plays) and
// offers a close control. It reads the pointer itself, because the screen's input is switched
// off while a video plays, as it is under a phone's own ad. It hides itself at the end of the
// countdown or when closed, and tells the stand-in kit which it was.
class StandInAdPanel final : public engine::Behaviour {
public:
    engine::Handle<ui::Text> title;
    engine::Handle<ui::Text> countdown;
    engine::Handle<ui::RectTransform> closeControl;

    void Show(const std::string& placement, double seconds);
    void Update() override;

private:
    void ShowRemaining();
    void End(bool watchedToTheEnd);

    double remaining_ = 0;
};

}  // namespace game
