/*
 * Shows the configured board on request, returning before the click sound when there is no board
 * manager or that board is already current.
 */
#include "gameplay/runflow/GameStateChanger.h"

#include "gameplay/sound/SfxManager.h"
#include "progression/boards/BoardManager.h"

namespace game {

void GameStateChanger::ChangeState() {
    BoardManager* boards = BoardManager::Instance();
    if (boards == nullptr || boards->CurrentBoardIs(boardToChange)) {
        return;
    }
    if (playSound) {
        if (SfxManager* sfx = SfxManager::Instance()) {
            sfx->PlaySound(soundClip);
        }
    }
    boards->ShowBoard(boardToChange);
}

}  // namespace game
