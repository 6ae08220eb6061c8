#pragma once

namespace audio {

// What the player hears as a whole: the master volume and a pause that holds every source
// (delayed starts included) where it is.
class AudioListener {
public:
    static float volume();
    // Clamped to 0..1.
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace audio
