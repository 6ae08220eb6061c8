#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/native/JavaProxy.h"

namespace native {

// The Java side's advertising-identifier plug-in: the static call
// "fetchAdvertisingIdInfo"(listener) answers the listener's "AdvertisingIdInfoReceived"
// (bool isLimitAdTrackingEnabled, String id, String errorMessage). Without a script it never
// answers.
class AdvertisingIdStandIn {
public:
    static constexpr const char* ClassName = "com.tessaron.gaid.GoogleAdvertisingId";
    static constexpr const char* FetchMethod = "fetchAdvertisingIdInfo";
    static constexpr const char* AnswerMethod = "AdvertisingIdInfoReceived";
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::PreRender;

    struct Script {
        bool answers = false;
        double delaySeconds = 0;  // real seconds from the fetch to the answer
        std::string id;
        bool limitAdTracking = false;
        std::string errorMessage;
        // The fetch itself throws, as a missing plug-in does.
        bool throws = false;
    };

    explicit AdvertisingIdStandIn(engine::Engine&) {}
    void OnFrame() {}

    // The running engine's stand-in.
    static AdvertisingIdStandIn& Current();
    // Defines the Java class on the bridge; its calls reach the running engine's stand-in.
    static void Define();

    Script script;
    int fetches = 0;

    // Sends an answer to the last listener on the next frame, whatever the script says: a late or
    // a repeated answer.
    void Inject(bool limitAdTracking, std::string id, std::string errorMessage);

private:
    void Fetch(std::shared_ptr<JavaProxy> listener);

    std::shared_ptr<JavaProxy> lastListener_;
};

}  // namespace native
