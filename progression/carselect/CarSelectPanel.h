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

class CarSelectButton;
struct CarSettings;

// The car-select board's list: one button per car of the roster, built from a template button
// once the roster is up, special cars first (in `specialCarsOrder`, then the rest of them in
// roster order), then the ordinary cars in roster order. The first opening in a scene starts at
// the top; a later one scrolls to the car the roster last selected or unlocked.
class CarSelectPanel final : public SceneSingleton<CarSelectPanel> {
public:
    // The car id to scroll to at the next opening; -1 for none. The roster sets it when it
    // selects or unlocks a car.
    static inline int ShowSliderOnID = -1;

    // Slide-in speed of the button at each list position (a slide widget on its first child).
    engine::AnimationCurve guiSpeedCurve = engine::AnimationCurve::EaseInOut(0, 0.7f, 10, 0.2f);
    // The template, which becomes one of the buttons; the others are copies beside it.
    engine::Handle<CarSelectButton> originButton;
    // Names of special cars in the order they head the list.
    std::vector<std::string> specialCarsOrder;
    engine::Handle<ui::ScrollRect> scrollRect;
    // The buttons in display order.
    std::vector<engine::Handle<CarSelectButton>> carButtons;
    bool itsFirstShowPanel = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RefreshButtons();
    // The list position `ShowSliderOnID` scrolls to, as a normalised vertical position.
    float ScrollPositionFor(int carID) const;

private:
    void BuildList();
    std::vector<int> DisplayOrder(const std::vector<CarSettings>& roster) const;
    void OnBoardShow(Board board);
    void LeaveFromUnderAnOverlay(Board shown);

    bool built_ = false;
    engine::Event<>::Connection rosterReady_;
    engine::Event<Board>::Connection boardShown_;
    engine::Event<const CarSettings&>::Connection unlocked_;
    engine::Event<const CarSettings&>::Connection tried_;
};

}  // namespace game
