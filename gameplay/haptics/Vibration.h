#pragma once

namespace game {

// Impact haptics for the game's physical moments, behind one rate limit shared by every
// strength: at most one pulse per 0.15 s of game time, unless a call is forced. Nothing plays
// while the stored switch "vibrationEnabled" is off.
class Vibration {
public:
    static constexpr float maxVibrationInterval = 0.15f;

    static void PlayLightVibe(bool force = false);
    static void PlayMediumVibe(bool force = false);
    // Never forced.
    static void PlayHeavyVibe();
    static bool HaveHapticVibration();

    // Game time before which an unforced pulse is refused.
    static double allowNextSlightVibeTime();
};

}  // namespace game
