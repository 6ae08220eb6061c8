#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/native/JavaObject.h"
#include "platform/native/JavaProxy.h"

namespace native {

// The Java side's advertisements plug-in: "getInstance"() gives the one instance; on it
// "setListener"(listener) registers the listener and "determineAdvertisingInfo"() answers the
// listener's "onAdvertisingIdentifierStatusReceived"(String adId, String errorMessage,
// bool isLimitTrackingEnabled). Without a script it never answers.
class AdvertisementsStandIn {
public:
    static constexpr const char* ClassName = "com.tessaron.advertisements.NativeAdvertisements";
    static constexpr const char* InstanceMethod = "getInstance";
    static constexpr const char* SetListenerMethod = "setListener";
    static constexpr const char* DetermineMethod = "determineAdvertisingInfo";
    static constexpr const char* AnswerMethod = "onAdvertisingIdentifierStatusReceived";
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::PreRender;

    struct Script {
        bool answers = false;
        double delaySeconds = 0;  // real seconds from the request to the answer
        std::string id;
        std::string errorMessage;
        bool limitTracking = false;
        bool throws = false;
    };

    explicit AdvertisementsStandIn(engine::Engine&) {}
    void OnFrame() {}

    static AdvertisementsStandIn& Current();
    static void Define();

    Script script;
    int requests = 0;

    // Sends an answer to the registered listener on the next frame, whatever the script says.
    void Inject(std::string id, std::string errorMessage, bool limitTracking);

private:
    std::shared_ptr<JavaObject> Instance();
    void Determine();

    std::shared_ptr<JavaObject> instance_;
    std::shared_ptr<JavaProxy> listener_;
};

}  // namespace native
