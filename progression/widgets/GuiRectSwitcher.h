#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector2.h"
#include "progression/boards/Board.h"

namespace ui {
class Button;
}

namespace game {

class GuiImageAnim;
class GuiRectAnim;

// A fold-out menu: the slide widgets under `content` fold into the button, each one spacing
// further, and unfold with speeds read from `guiSpeedCurve` at their rank among the visible
// items. The spacing is measured between the first two items' parents after a layout pass.
class GuiRectSwitcher final : public engine::Behaviour {
public:
    engine::AnimationCurve guiSpeedCurve = engine::AnimationCurve::EaseInOut(0, 0.7f, 10, 0.2f);
    bool defaultValue = false;
    engine::Handle<ui::Button> button;
    engine::Handle<engine::GameObject> content;
    bool hideWithBoard = false;
    engine::Handle<GuiImageAnim> backgroundImageAnim;
    std::vector<engine::Handle<GuiRectAnim>> items;
    std::vector<engine::Handle<engine::GameObject>> itemParents;
    bool toggleValue = false;
    engine::Vector2 posShift;

    void SwitchToggle();
    void ButtonClick();

    void Awake() override;
    void Start() override;

private:
    void MeasureShift();
    void BoardShown(Board board);

    engine::Event<Board>::Connection boardShown_;
};

}  // namespace game
