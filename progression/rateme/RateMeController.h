#pragma once

namespace game {

// The rate-me prompt. Until the prompt exists it never asks.
class RateMeController {
public:
    static inline bool showRateMeAtSceneReload = false;
    static bool CanShowRateMe() { return false; }
};

}  // namespace game
