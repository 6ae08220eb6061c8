/*
 * Builds the scrolling list of cars from the roster and keeps its buttons, scroll position and
 * visibility in step with the game. `BuildList` runs once, from either the roster's initialisation
 * event or `Start`, whichever finds the manager ready first. It creates buttons in roster order,
 * arranges them in display order and then connects to the board and unlock events. From then on
 * `RefreshButtons` reads the lock states from the manager, and `OnBoardShow` scrolls to the car
 * that `ShowSliderOnID` names.
 */
#include "progression/carselect/CarSelectPanel.h"

#include <algorithm>

#include "framework/logging/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "progression/boards/BoardAnim.h"
#include "progression/boards/BoardManager.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/carselect/CarSelectButton.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

using Log = framework::ClassLog<"CarSelectPanel">;

void CarSelectPanel::Awake() {
    SceneSingleton<CarSelectPanel>::Awake();
    // The list is built once: later raises find it built.
    rosterReady_ = NewCarCounterManager::CarManagerInitialized.Connect([this] { BuildList(); });
}

void CarSelectPanel::Start() {
    // A panel made after the roster's start still gets its list.
    NewCarCounterManager* cars = NewCarCounterManager::Instance();
    if (!built_ && cars != nullptr && cars->IsInitialized()) {
        BuildList();
    }
}

// Returns roster ids: special cars named in `specialCarsOrder` first, then the other special cars,
// then the ordinary ones, each later group in roster order. For a roster A, S1, B, S2, where S1
// and S2 are special and only S2 is named, the result is 3, 1, 0, 2.
std::vector<int> CarSelectPanel::DisplayOrder(const std::vector<CarSettings>& roster) const {
    std::vector<int> order;
    for (const std::string& name : specialCarsOrder) {
        for (std::size_t id = 0; id < roster.size(); ++id) {
            // Keeps a name that occurs twice in `specialCarsOrder` from listing its car twice.
            const bool listed =
                std::find(order.begin(), order.end(), static_cast<int>(id)) != order.end();
            if (roster[id].isSpecial && roster[id].name == name && !listed) {
                order.push_back(static_cast<int>(id));
            }
        }
    }
    for (std::size_t id = 0; id < roster.size(); ++id) {
        if (roster[id].isSpecial &&
            std::find(order.begin(), order.end(), static_cast<int>(id)) == order.end()) {
            order.push_back(static_cast<int>(id));
        }
    }
    for (std::size_t id = 0; id < roster.size(); ++id) {
        if (!roster[id].isSpecial) {
            order.push_back(static_cast<int>(id));
        }
    }
    return order;
}

void CarSelectPanel::BuildList() {
    NewCarCounterManager* cars = NewCarCounterManager::Instance();
    CarSelectButton* origin = originButton.get();
    if (built_ || cars == nullptr) {
        return;
    }
    // Set before the origin is checked, so a missing button is reported once and later calls
    // return at once.
    built_ = true;
    if (origin == nullptr) {
        Log::ErrorFormat(&gameObject(), 0, "CarSelectPanel on \"{0}\" has no button to copy",
                         gameObject().name());
        return;
    }
    const std::vector<CarSettings>& roster = cars->carParameters;
    const std::vector<int> order = DisplayOrder(roster);
    // Switched off while the list is built; the buttons are switched on in the last loop, once
    // they are filled and placed.
    origin->gameObject().SetActive(false);
    engine::Transform* parent = origin->transform().parent();

    std::vector<CarSelectButton*> byId(roster.size(), nullptr);
    int displayIndex = 0;
    for (std::size_t id = 0; id < roster.size(); ++id) {
        // The origin itself serves as the button of car 0, and the other cars get copies of it.
        // `Init` then replaces the settings, title and badges that a copy took over.
        CarSelectButton* button = origin;
        if (id > 0) {
            button =
                engine::Instantiate(origin->gameObject(), parent)->GetComponent<CarSelectButton>();
        }
        const int carID = static_cast<int>(id);
        // Special cars lead the display order, so their place in `order` is also their place among
        // themselves. In the example at `DisplayOrder`, S2 gets 0 and S1 gets 1, while A and B get
        // display indices 0 and 1.
        const auto at = std::find(order.begin(), order.end(), carID) - order.begin();
        const int specialPosition = roster[id].isSpecial ? static_cast<int>(at) : -1;
        button->Init(carID, displayIndex, specialPosition, roster[id]);
        if (!roster[id].isSpecial) {
            ++displayIndex;
        }
        byId[id] = button;
    }

    carButtons.clear();
    for (std::size_t position = 0; position < order.size(); ++position) {
        CarSelectButton* button = byId[static_cast<std::size_t>(order[position])];
        // Going through the positions in ascending order leaves the buttons already placed where
        // they are. `carButtons` ends up in display order, so its index is not a car id.
        button->transform().SetSiblingIndex(static_cast<int>(position));
        carButtons.emplace_back(button);
    }
    for (std::size_t position = 0; position < carButtons.size(); ++position) {
        CarSelectButton* button = carButtons[position].get();
        const auto& children = button->gameObject().children();
        if (!children.empty()) {
            if (auto* slide = children.front()->GetComponent<GuiRectAnim>()) {
                // The curve is evaluated at the display position, so the speed of the slide
                // depends on the place in the list and not on the car.
                slide->speed = guiSpeedCurve.Evaluate(static_cast<float>(position));
            }
            children.front()->transform().SetLocalPosition({0, 0, 0});
        }
        button->transform().SetLocalPosition({0, 0, 0});
        button->gameObject().SetActive(true);
        // Left until the copying is over: the origin may be an ordinary car, and cleaning it
        // earlier would take the decorations away from copies made for special cars.
        button->CleanUp();
    }

    if (BoardAnim* board = gameObject().GetComponentInParent<BoardAnim>()) {
        board->RefreshAdditionalContent(false);
    }
    if (!scrollRect) {
        scrollRect = gameObject().GetComponentInChildren<ui::ScrollRect>(true);
    }
    if (BoardManager* boards = BoardManager::Instance()) {
        boardShown_ = boards->OnBoardShow.Connect([this](Board board) { OnBoardShow(board); });
    }
    unlocked_ = NewCarCounterManager::UnlockedCarEvent.Connect(
        [this](const CarSettings&) { RefreshButtons(); });
    tried_ = NewCarCounterManager::UnlockedTemporaryCarEvent.Connect(
        [this](const CarSettings&) { RefreshButtons(); });
    // The two events report later changes only, so the states that hold now are fetched here.
    RefreshButtons();
}

void CarSelectPanel::RefreshButtons() {
    NewCarCounterManager* cars = NewCarCounterManager::Instance();
    if (cars == nullptr) {
        return;
    }
    for (const auto& handle : carButtons) {
        if (CarSelectButton* button = handle.get()) {
            button->SetButtonState(cars->IsCarUnlocked(button->Index),
                                   cars->IsCarUnlockedTemporary(button->Index));
        }
    }
}

// Turns a car's display position into a scroll value, with 1 for the top and 0 for the bottom:
// among 5 buttons, position 1 gives 1 - 1/4 = 0.75. An id without a button is used as the position
// itself, so 9 gives -1.25 and is clamped to 0.
float CarSelectPanel::ScrollPositionFor(int carID) const {
    int position = carID;
    for (std::size_t p = 0; p < carButtons.size(); ++p) {
        if (carButtons[p] && carButtons[p]->Index == carID) {
            position = static_cast<int>(p);
            break;
        }
    }
    const int last = static_cast<int>(carButtons.size()) - 1;
    // One button leaves nothing to scroll; an id that names no button keeps the list in range.
    if (last <= 0) {
        return 1;
    }
    return std::clamp(1 - static_cast<float>(position) / static_cast<float>(last), 0.0f, 1.0f);
}

void CarSelectPanel::OnBoardShow(Board board) {
    if (board != Board::carSelect) {
        LeaveFromUnderAnOverlay(board);
        return;
    }
    ui::ScrollRect* scroll = scrollRect.get();
    // The first showing starts at the top and leaves `ShowSliderOnID` untouched, so a car
    // requested before it is scrolled to on the next showing. Later showings use the request once
    // and reset it to -1.
    if (itsFirstShowPanel) {
        itsFirstShowPanel = false;
        if (scroll != nullptr) {
            ui::Canvas::ForceUpdateCanvases();
            scroll->SetVerticalNormalizedPosition(1);
        }
    } else if (ShowSliderOnID != -1 && scroll != nullptr) {
        // The buttons have just come into view: their layout first, so the list has its size.
        ui::Canvas::ForceUpdateCanvases();
        scroll->SetVerticalNormalizedPosition(ScrollPositionFor(ShowSliderOnID));
        ShowSliderOnID = -1;
    }
    RefreshButtons();
}

// A try video is asked for over the list, and its success goes to the play menu; leaving the
// waiting overlay hides only the overlay, so the list would stay over the menu.
void CarSelectPanel::LeaveFromUnderAnOverlay(Board shown) {
    BoardManager* boards = BoardManager::Instance();
    if (boards == nullptr) {
        return;
    }
    BoardAnim* incoming = boards->GetBoard(shown);
    BoardAnim* list = boards->GetBoard(Board::carSelect);
    // The list is hidden only for a board that hides others. One with `dontHideOther` set, such as
    // an overlay, leaves the list visible beneath it.
    if (list != nullptr && list->isShown && incoming != nullptr && !incoming->dontHideOther) {
        list->Hide();
    }
}

// The handlers capture `this`, and the roster's events are static and outlive the panel, so a
// connection left open could call into a destroyed object.
void CarSelectPanel::OnDestroy() {
    rosterReady_.Disconnect();
    boardShown_.Disconnect();
    unlocked_.Disconnect();
    tried_.Disconnect();
}

}  // namespace game
