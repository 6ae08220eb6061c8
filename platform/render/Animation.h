#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace render {

// One named clip of an object's animation: how long it runs and whether it repeats.
struct AnimationClipInfo {
    std::string name;
    float length = 1;
    bool loop = false;
};

// Plays named clips on a prop, one at a time, in game time. What a clip moves belongs to the
// renderer; the model keeps which clip plays, where it is and at what speed.
class Animation final : public engine::Behaviour {
public:
    std::vector<AnimationClipInfo> clips;
    // The default clip's name; empty: the first clip.
    std::string clip;
    bool playAutomatically = true;

    // Plays the default clip; false without one.
    bool Play();
    // Restarts the named clip; false when there is no clip of that name.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return !playing_.empty(); }
    bool IsPlaying(std::string_view name) const { return !playing_.empty() && playing_ == name; }
    const std::string& playingClip() const { return playing_; }

    // Speed of a clip's state (1 by default; 0 holds it).
    float GetSpeed(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);
    // Seconds; 0 for an unknown clip.
    float GetClipLength(std::string_view name) const;
    // Seconds into the playing clip.
    float time() const { return time_; }

    void Start() override;
    void Update() override;

private:
    const AnimationClipInfo* Find(std::string_view name) const;

    std::vector<std::pair<std::string, float>> speeds_;
    std::string playing_;
    float time_ = 0;
};

}  // namespace render
