#pragma once

namespace game {

// The result page's swinging multiplier needle. Until it is built the needle is off
// (`MultiplierTypeID` 0), so the video multiplier comes from the remote values.
class MultiplierNeedle {
public:
    static int MultiplierTypeID() { return 0; }
    static void StartCounter() {}
    static void StopCounter(bool) {}
    static int CurrentMultiplier() { return 0; }
    static void DisableInputBlockers() {}
};

}  // namespace game
