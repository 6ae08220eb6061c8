#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "progression/boards/Board.h"

namespace game {

class BoardAnim;

// Switches between the screens of the main scene and announces each switch: OnBoardHide with
// the board that was current, before the new one shows, then OnBoardShow with the new one.
// Showing a board never checks whether it is already current.
class BoardManager final : public engine::Behaviour {
public:
    // Indexed by the Board value.
    std::vector<engine::Handle<BoardAnim>> boards;
    engine::Event<Board> OnBoardShow;
    engine::Event<Board> OnBoardHide;
    Board currentBoard = Board::playMenu;
    Board nextInQueueBoard = Board::none;

    // The scene's manager, found on first use and cached; null when the scene has none.
    static BoardManager* Instance();

    void ShowBoard(Board board);
    // Shown right after the next ShowBoard, within the same call.
    void ShowAsNextBoard(Board board) { nextInQueueBoard = board; }
    bool CurrentBoardIs(Board board) const { return currentBoard == board; }
    Board CurrentBoard() const { return currentBoard; }
    BoardAnim* GetBoard(Board board) const;
    void HideControlls();
    void HideControlsImmediately();

private:
    static inline engine::Handle<BoardManager> instance_;
};

}  // namespace game
