/*
 * Keeps the clock for named clips: Play picks a clip from the public list and rewinds, and Update
 * moves the time on until the clip wraps or stops. The playing clip is remembered by name and
 * looked up again each frame, so edits to the list take effect at once.
 */
#include "platform/render/Animation.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace render {

const AnimationClipInfo* Animation::Find(std::string_view name) const {
    for (const AnimationClipInfo& info : clips) {
        if (info.name == name) {
            return &info;
        }
    }
    return nullptr;
}

bool Animation::Play() {
    if (!clip.empty()) {
        return Play(clip);
    }
    return !clips.empty() && Play(clips.front().name);
}

bool Animation::Play(std::string_view name) {
    if (Find(name) == nullptr) {
        return false;
    }
    // Reached only once the name is known, so a failed call leaves the current clip running.
    playing_ = std::string(name);
    time_ = 0;
    return true;
}

void Animation::Stop() {
    playing_.clear();
    time_ = 0;
}

float Animation::GetSpeed(std::string_view name) const {
    for (const auto& [clipName, speed] : speeds_) {
        if (clipName == name) {
            return speed;
        }
    }
    return 1;
}

void Animation::SetSpeed(std::string_view name, float speed) {
    for (auto& [clipName, value] : speeds_) {
        if (clipName == name) {
            value = speed;
            return;
        }
    }
    speeds_.emplace_back(std::string(name), speed);
}

float Animation::GetClipLength(std::string_view name) const {
    const AnimationClipInfo* info = Find(name);
    return info != nullptr ? info->length : 0;
}

void Animation::Start() {
    // A clip started by code before Start keeps playing instead of being replaced by the default.
    if (playAutomatically && !isPlaying()) {
        Play();
    }
}

void Animation::Update() {
    const AnimationClipInfo* info = Find(playing_);
    if (info == nullptr) {
        return;
    }
    // A negative speed runs the clock forward as well, since only its size counts.
    time_ += engine::Time::deltaTime() * std::fabs(GetSpeed(playing_));
    if (time_ < info->length) {
        return;
    }
    // The overshoot is carried into the next round: at length 2, a time of 2.2 becomes 0.2. A
    // looping clip of length 0 stops here, because fmod by zero would give NaN.
    if (info->loop && info->length > 0) {
        time_ = std::fmod(time_, info->length);
    } else {
        Stop();
    }
}

}  // namespace render
