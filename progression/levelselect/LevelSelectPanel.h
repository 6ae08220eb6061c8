#pragma once

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/AnimationCurve.h"
#include "progression/boards/Board.h"
#include "progression/utils/SceneSingleton.h"

namespace ui {
class ScrollRect;
}

namespace game {

class LevelSelectButton;
class LevelSelectController;

// The level-select board's list: one button per level and a closing coming-soon button, built
// once per scene from a template button when the level list is up. The first opening after a
// build scrolls to the current level; later openings keep the player's scroll position.
class LevelSelectPanel final : public SceneSingleton<LevelSelectPanel> {
public:
    // The level index to scroll to at the next opening; -1 for none.
    static inline int ShowSliderOnID = -1;

    // Slide-in speed of each button (a slide widget on its first child) by its index.
    engine::AnimationCurve guiSpeedCurve = engine::AnimationCurve::EaseInOut(0, 0.7f, 10, 0.2f);
    // The template, which becomes the first button.
    engine::Handle<LevelSelectButton> originButton;
    engine::Handle<LevelSelectController> levelManager;
    engine::Handle<ui::ScrollRect> scrollRect;
    std::vector<engine::Handle<LevelSelectButton>> levelButtons;

    void Awake() override;
    void OnDestroy() override;

    void RefreshButtons();
    void ClickBackButton();
    // The normalised vertical position that shows the button at `index`.
    float ScrollPositionFor(int index) const;

private:
    void BuildList();
    void OnBoardShow(Board board);

    bool built_ = false;
    engine::Event<>::Connection levelsReady_;
    engine::Event<int, const std::string&>::Connection levelUnlocked_;
    engine::Event<Board>::Connection boardShown_;
};

}  // namespace game
