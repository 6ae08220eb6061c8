#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "progression/boards/Board.h"

namespace game {

class GuiRectAnim;

// A widget shared by several boards: it slides in while one of `showOnBoards` is current and
// out otherwise. With `showFromGameAttempts` above 0 it stays hidden for the whole scene until
// the attempts counter has reached that number.
class CommonBoardElement final : public engine::Behaviour {
public:
    int showFromGameAttempts = -1;
    std::vector<Board> showOnBoards;
    engine::Handle<GuiRectAnim> myAnim;

    void Start() override;

private:
    void Apply(Board board);

    engine::Event<Board>::Connection boardShown_;
};

}  // namespace game
