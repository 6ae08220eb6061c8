#pragma once

#include <vector>

#include "monetization/binding/BonusType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

// Holds back what needs a rewarded video until one is ready: `videoContents` are the loading
// placeholder, shown while the binding has no video of `videoType`, and `hideWhenLoading` the
// content that needs it. It asks every `videoCacheInterval` seconds of real time. For the type
// `none` the content shows at once.
class VideoContentEnabler final : public engine::Behaviour {
public:
    bool showOnEnableDisable = false;
    std::vector<engine::Handle<engine::GameObject>> videoContents;
    std::vector<engine::Handle<engine::GameObject>> hideWhenLoading;
    BonusType videoType = BonusType::none;
    bool checkingVideo = false;
    bool isVideoCached = false;
    double videoCacheTime = 0;
    // Seconds of real time between asks.
    float videoCacheInterval = 0.2f;

    void StartCheckingVideo();
    void HideVideoContent();
    static void SetObjects(const std::vector<engine::Handle<engine::GameObject>>& objects,
                           bool state);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace game
