#pragma once

namespace game {

// The back key's handlers. Until the back key is connected to the screens' buttons, only the
// waiting-screen switch exists: while it is set the key must be ignored.
class BackButtonHandler {
public:
    static inline bool IsWaitingScreen = false;
};

}  // namespace game
