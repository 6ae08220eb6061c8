#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"
#include "platform/engine/math/Color.h"
#include "progression/cars/CarSettings.h"
#include "progression/carselect/CarValueBar.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace game {

// One car of the car-select list: its picture, a numbered title, its value bars, the perk
// badges of a special car, and what its state allows. An unlocked or tried car is selected by a
// tap; a locked car shows a try control (wired in the scene to `TryCarByVideo`) instead.
class CarSelectButton final : public engine::Behaviour {
public:
    static constexpr const char* CarTitleLocalKey = "car_id";
    static constexpr const char* CarRareTitleLocalKey = "rare_id";

    int Index = -1;
    CarSettings carSettings;
    // 1 when the car can be selected (unlocked or tried), 0 when not, -1 before the first state.
    int buttonStateValue = -1;

    engine::Handle<ui::Text> title;
    engine::Handle<ui::Image> carImage;
    engine::Handle<ui::Button> button;
    engine::Color unlockColor = engine::Color::white();
    engine::Color lockedColor{0.35f, 0.35f, 0.35f, 1};
    engine::Handle<engine::GameObject> unlockedContent;
    engine::Handle<engine::GameObject> lockedContent;
    engine::Handle<engine::GameObject> temporaryLockedContent;
    engine::Handle<engine::GameObject> temporaryUnlockedContent;
    engine::Handle<engine::GameObject> videoIcon;
    // Bar i shows the car's value of CarParameterValues::ValueType i.
    std::vector<CarValueBar> valueBars;
    std::vector<engine::Handle<engine::GameObject>> specialObjects;
    std::vector<engine::Handle<engine::GameObject>> moreCoinsBadges;
    std::vector<engine::Handle<engine::GameObject>> boostBadges;
    std::vector<engine::Handle<ui::Text>> boostLabels;
    // Raised after a tap selected the car.
    engine::PersistentEvent ButtonClickedEvent;

    // `index`: the car's roster id; `displayIndex`: the ordinary cars before it in the roster;
    // `specialPosition`: a special car's place among the special cars in display order.
    void Init(int index, int displayIndex, int specialPosition, const CarSettings& car);
    void SetButtonState(bool isUnlocked, bool isUnlockedTemporary);
    void ButtonClicked();
    void TryCarByVideo();
    void CleanUp();

    void OnDestroy() override;

private:
    void ShowTitle(int displayIndex, int specialPosition);
    void ShowPerks();

    // The (unlocked, tried) pair the contents show, so a tried car that unlocks for good
    // changes its contents although it stays selectable.
    std::optional<std::pair<bool, bool>> shownState_;
    engine::Event<>::Id clickListener_ = 0;
    engine::Handle<ui::Button> listened_;
};

}  // namespace game
