/*
 * Shows or hides a widget through the `GuiRectAnim` on its own object: `Start` applies the current
 * board at once, and the `OnBoardShow` connection then feeds later boards to `Apply`.
 */
#include "progression/boards/CommonBoardElement.h"

#include <algorithm>

#include "gameplay/runflow/GameManager.h"
#include "platform/engine/GameObject.h"
#include "progression/boards/BoardManager.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

void CommonBoardElement::Start() {
    myAnim = GetComponent<GuiRectAnim>();
    BoardManager* boards = BoardManager::Instance();
    if (boards != nullptr) {
        boardShown_ = boards->OnBoardShow.Connect([this](Board board) { Apply(board); });
        Apply(boards->CurrentBoard());
    }
    // Comes after the first `Apply` so that this `Hide` has the last word; with the connection
    // cut, a later board cannot bring the widget back.
    if (showFromGameAttempts > 0 && GameManager::AttemptsCounter() < showFromGameAttempts) {
        boardShown_.Disconnect();
        if (GuiRectAnim* anim = myAnim.get()) {
            anim->Hide();
        }
    }
}

void CommonBoardElement::Apply(Board board) {
    GuiRectAnim* anim = myAnim.get();
    if (anim == nullptr) {
        return;
    }
    if (std::find(showOnBoards.begin(), showOnBoards.end(), board) != showOnBoards.end()) {
        anim->Show();
    } else {
        anim->Hide();
    }
}

}  // namespace game
