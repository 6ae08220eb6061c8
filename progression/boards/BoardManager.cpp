/*
 * Runs the switch from one board to the next, together with any queued board, in a single loop.
 * The current board changes between the two events, so hide listeners still read the old value and
 * show listeners the new one.
 */
#include "progression/boards/BoardManager.h"

#include "gameplay/sound/SfxManager.h"
#include "platform/engine/GameObject.h"
#include "progression/boards/BoardAnim.h"

namespace game {

BoardManager* BoardManager::Instance() {
    if (BoardManager* cached = instance_.get()) {
        return cached;
    }
    // Searched again whenever the cached handle no longer yields a manager.
    instance_ = engine::FindFirstObject<BoardManager>();
    return instance_.get();
}

BoardAnim* BoardManager::GetBoard(Board board) const {
    const int index = static_cast<int>(board);
    // Board::none is -1 and yields null, as does a value past the list's end.
    if (index < 0 || index >= static_cast<int>(boards.size())) {
        return nullptr;
    }
    return boards[static_cast<std::size_t>(index)].get();
}

void BoardManager::ShowBoard(Board board) {
    for (;;) {
        BoardAnim* incoming = GetBoard(board);
        if (currentBoard != Board::none) {
            BoardAnim* outgoing = GetBoard(currentBoard);
            // An overlay leaves a normal board visible beneath it, but replaces another overlay.
            // Going from overlay to normal hides the overlay.
            const bool overlayOverNormal = incoming != nullptr && incoming->dontHideOther &&
                                           !(outgoing != nullptr && outgoing->dontHideOther);
            if (outgoing != nullptr && !overlayOverNormal) {
                outgoing->Hide();
            }
        }
        OnBoardHide.Raise(currentBoard);
        currentBoard = board;
        if (incoming != nullptr) {
            incoming->Show();
        }
        OnBoardShow.Raise(currentBoard);
        if (currentBoard == Board::playMenu) {
            if (SfxManager* sfx = SfxManager::Instance()) {
                sfx->PlaySound(ClipType::buttonSlide);
            }
        }
        if (nextInQueueBoard == Board::none) {
            return;
        }
        board = nextInQueueBoard;
        // Cleared before looping, so each queued board shows once.
        nextInQueueBoard = Board::none;
    }
}

void BoardManager::HideControlls() {
    if (BoardAnim* current = GetBoard(currentBoard)) {
        current->HideControls();
    }
}

void BoardManager::HideControlsImmediately() {
    if (BoardAnim* current = GetBoard(currentBoard)) {
        current->HideControlsImmediately();
    }
}

}  // namespace game
