/*
 * Swaps two groups of objects while polling the plugin binding for a video. StartCheckingVideo
 * shows one group and hides the other, Update asks at intervals, and the first positive answer
 * makes HideVideoContent swap them back and end the polling.
 */
#include "progression/widgets/VideoContentEnabler.h"

#include "monetization/binding/LVPluginsBinding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace game {

void VideoContentEnabler::SetObjects(const std::vector<engine::Handle<engine::GameObject>>& objects,
                                     bool state) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(state);
        }
    }
}

void VideoContentEnabler::OnEnable() {
    if (showOnEnableDisable) {
        StartCheckingVideo();
    }
}

void VideoContentEnabler::OnDisable() {
    if (showOnEnableDisable) {
        HideVideoContent();
    }
}

void VideoContentEnabler::StartCheckingVideo() {
    if (videoType == BonusType::none) {
        SetObjects(videoContents, false);
        SetObjects(hideWhenLoading, true);
        return;
    }
    SetObjects(videoContents, true);
    SetObjects(hideWhenLoading, false);
    isVideoCached = false;
    checkingVideo = true;
    // Setting the next ask to the present lets the following Update ask at once instead of after a
    // full interval.
    videoCacheTime = engine::Time::unscaledTime();
}

void VideoContentEnabler::HideVideoContent() {
    checkingVideo = false;
    SetObjects(videoContents, false);
    SetObjects(hideWhenLoading, true);
}

void VideoContentEnabler::Update() {
    if (!checkingVideo || engine::Time::unscaledTime() < videoCacheTime) {
        return;
    }
    LVPluginsBinding* binding = LVPluginsBinding::Instance();
    // A missing binding counts as no video, so the polling goes on.
    isVideoCached = binding != nullptr && binding->IsVideoAvailable(videoType);
    if (isVideoCached) {
        HideVideoContent();
    } else {
        videoCacheTime = engine::Time::unscaledTime() + videoCacheInterval;
    }
}

}  // namespace game
