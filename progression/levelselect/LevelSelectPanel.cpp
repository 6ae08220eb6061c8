/*
 * Creates the level buttons from a template and keeps their locked state and scroll position up to
 * date. Awake waits for the level controller's InitializedEvent, and BuildList then makes the
 * buttons and connects the board and unlock events. From there an unlock or an opening of the
 * board refreshes the buttons. ShowSliderOnID is static and carries the pending scroll target from
 * the build to the next opening.
 */
#include "progression/levelselect/LevelSelectPanel.h"

#include <algorithm>

#include "framework/logging/Log.h"
#include "gameplay/levels/LevelSelectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "progression/boards/BoardAnim.h"
#include "progression/boards/BoardManager.h"
#include "progression/levelselect/LevelSelectButton.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

using Log = framework::ClassLog<"LevelSelectPanel">;

void LevelSelectPanel::Awake() {
    SceneSingleton<LevelSelectPanel>::Awake();
    if (!scrollRect) {
        scrollRect = gameObject().GetComponentInChildren<ui::ScrollRect>(true);
    }
    if (LevelSelectButton* origin = originButton.get()) {
        // The template stays hidden until BuildList has filled it in and shows it as the first
        // button.
        origin->gameObject().SetActive(false);
    }
    // The list is built once: later raises find it built.
    levelsReady_ = LevelSelectController::InitializedEvent.Connect([this] { BuildList(); });
}

void LevelSelectPanel::BuildList() {
    LevelSelectController* levels =
        levelManager ? levelManager.get() : LevelSelectController::Instance();
    LevelSelectButton* origin = originButton.get();
    if (built_ || levels == nullptr) {
        return;
    }
    // Set once a controller is found, so a raise without one leaves the list to a later raise. It
    // comes before the template check, so a missing template is logged once.
    built_ = true;
    levelManager = levels;
    if (origin == nullptr) {
        Log::ErrorFormat(&gameObject(), 0, "LevelSelectPanel on \"{0}\" has no button to copy",
                         gameObject().name());
        return;
    }
    ShowSliderOnID = levels->CurrentSelectedLevelIndex();
    const std::vector<LevelSettings>& list = levels->LevelParameters();
    const int count = static_cast<int>(list.size());
    engine::Transform* parent = origin->transform().parent();
    levelButtons.clear();
    // Runs one step past the levels: with three levels, i = 0 to 2 are levels and i = 3 is the
    // coming-soon button. With no levels the template itself becomes that button. The comingSoon
    // checks below keep list from being read at count.
    for (int i = 0; i <= count; ++i) {
        LevelSelectButton* button = origin;
        if (i > 0) {
            button = engine::Instantiate(origin->gameObject(), parent)
                         ->GetComponent<LevelSelectButton>();
        }
        const bool comingSoon = i == count;
        button->gameObject().SetName(comingSoon ? "ComingSoon"
                                                : list[static_cast<std::size_t>(i)].sceneName);
        button->Init(
            i, comingSoon ? levels->comingSoonSprite : list[static_cast<std::size_t>(i)].sprite,
            comingSoon);
        levelButtons.emplace_back(button);
    }
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        LevelSelectButton* button = levelButtons[i].get();
        const auto& children = button->gameObject().children();
        if (!children.empty()) {
            if (auto* slide = children.front()->GetComponent<GuiRectAnim>()) {
                slide->speed = guiSpeedCurve.Evaluate(static_cast<float>(i));
            }
            children.front()->transform().SetLocalPosition({0, 0, 0});
        }
        button->transform().SetLocalPosition({0, 0, 0});
        button->gameObject().SetActive(true);
    }
    if (BoardAnim* board = gameObject().GetComponentInParent<BoardAnim>()) {
        board->RefreshAdditionalContent(false);
    }
    // Init left the level buttons unlocked; this sets their real state.
    RefreshButtons();
    if (BoardManager* boards = BoardManager::Instance()) {
        boardShown_ = boards->OnBoardShow.Connect([this](Board board) { OnBoardShow(board); });
    }
    levelUnlocked_ = LevelSelectController::LevelUnlockedEvent.Connect(
        [this](int, const std::string&) { RefreshButtons(); });
}

void LevelSelectPanel::RefreshButtons() {
    LevelSelectController* levels = levelManager.get();
    if (levels == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        if (LevelSelectButton* button = levelButtons[i].get()) {
            // The closing button is asked about too, with an index one past the last level. It
            // takes no taps either way; the answer can affect just its locked content.
            button->SetButtonState(levels->IsLevelUnlocked(static_cast<int>(i)));
        }
    }
}

float LevelSelectPanel::ScrollPositionFor(int index) const {
    const int last = static_cast<int>(levelButtons.size()) - 1;
    // One button leaves nothing to scroll; a stored index past the list keeps it in range.
    if (last <= 0) {
        return 1;
    }
    // With four buttons, index 1 gives 1 - 1/3, about 0.67. A stored index of 9 gives 1 - 9/3 =
    // -2, which is clamped to 0, the bottom of the list.
    return std::clamp(1 - static_cast<float>(index) / static_cast<float>(last), 0.0f, 1.0f);
}

void LevelSelectPanel::OnBoardShow(Board board) {
    if (board != Board::levelSelect) {
        return;
    }
    if (ShowSliderOnID != -1) {
        if (ui::ScrollRect* scroll = scrollRect.get()) {
            // The buttons have just come into view: their layout first, so the list has its size.
            ui::Canvas::ForceUpdateCanvases();
            scroll->SetVerticalNormalizedPosition(ScrollPositionFor(ShowSliderOnID));
        }
        // Cleared after one opening, so the next one keeps the player's own scroll position.
        ShowSliderOnID = -1;
    }
    RefreshButtons();
}

void LevelSelectPanel::ClickBackButton() {
    if (LevelSelectController* levels = levelManager.get()) {
        levels->ButtonBack();
    }
}

// The controller's events are static and can outlive this panel, and their callbacks capture it,
// so the connections must end here.
void LevelSelectPanel::OnDestroy() {
    levelsReady_.Disconnect();
    levelUnlocked_.Disconnect();
    boardShown_.Disconnect();
}

}  // namespace game
