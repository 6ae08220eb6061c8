/*
 * Turns board switches into readable text that a test can compare with an expected sequence.
 * Attach connects one listener for hides and one for shows, and both append to the same list,
 * which keeps their order relative to one another.
 */
#pragma once

#include <string>
#include <vector>

#include "progression/boards/Board.h"
#include "progression/boards/BoardManager.h"

namespace support {

// Records the board manager's switches as "hide <board>" and "show <board>" in order.
class BoardLog {
public:
    // Both listeners hold this log's address, so the log has to stay where it is while they are
    // connected.
    void Attach(game::BoardManager& manager) {
        hide_ = manager.OnBoardHide.Connect(
            [this](game::Board b) { entries.push_back("hide " + Name(b)); });
        show_ = manager.OnBoardShow.Connect(
            [this](game::Board b) { entries.push_back("show " + Name(b)); });
    }

    // The switch has no default, so a compiler that checks enum switches can point out a board
    // added without a name here.
    static std::string Name(game::Board board) {
        switch (board) {
            case game::Board::none:
                return "none";
            case game::Board::playMenu:
                return "playMenu";
            case game::Board::gamePlay:
                return "gamePlay";
            case game::Board::resultPage:
                return "resultPage";
            case game::Board::offlineEarnings:
                return "offlineEarnings";
            case game::Board::levelSelect:
                return "levelSelect";
            case game::Board::waitForPM:
                return "waitForPM";
            case game::Board::rateMe:
                return "rateMe";
            case game::Board::carSelect:
                return "carSelect";
            case game::Board::languages:
                return "languages";
            case game::Board::liveOps_playMenu:
                return "liveOps_playMenu";
            case game::Board::liveOps_resultPage:
                return "liveOps_resultPage";
            case game::Board::settings:
                return "settings";
            case game::Board::consent:
                return "consent";
        }
        // Reached by a value without a case, which is then logged as its number.
        return std::to_string(static_cast<int>(board));
    }

    // Oldest first. Attach does not empty it, so a test that wants a fresh start clears it.
    std::vector<std::string> entries;

private:
    engine::Event<game::Board>::Connection hide_, show_;
};

}  // namespace support
