#pragma once

#include "gameplay/sound/ClipType.h"
#include "platform/engine/Behaviour.h"
#include "progression/boards/Board.h"

namespace game {

// Behind plain buttons that switch to one board; a board that is already current is left alone,
// so a second tap neither replays its entrance nor clicks.
class GameStateChanger final : public engine::Behaviour {
public:
    Board boardToChange = Board::playMenu;
    bool playSound = true;
    ClipType soundClip = ClipType::buttonDown;

    void ChangeState();
};

}  // namespace game
