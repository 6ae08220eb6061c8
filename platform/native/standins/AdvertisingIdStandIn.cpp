/*
 * Plays the advertising-identifier plug-in, where each fetch brings its own listener. Fetch counts
 * the call, lets the script fail it, remembers the listener and may schedule the answer; Inject
 * reuses the remembered listener.
 */
#include "platform/native/standins/AdvertisingIdStandIn.h"

#include "platform/engine/EngineLocal.h"
#include "platform/native/JavaBridge.h"
#include "platform/native/standins/StandInDelivery.h"

namespace native {

namespace {

// The Java side keeps the listener until it has answered, as the plug-in does.
void Answer(const std::shared_ptr<JavaProxy>& listener, bool limit, std::string id,
            std::string error, double delay) {
    if (listener == nullptr) {
        return;
    }
    DeliverLater(delay, [listener, limit, id = std::move(id), error = std::move(error)] {
        listener->Invoke(AdvertisingIdStandIn::AnswerMethod, {limit, id, error});
    });
}

}  // namespace

AdvertisingIdStandIn& AdvertisingIdStandIn::Current() {
    return engine::EngineLocal<AdvertisingIdStandIn>::Get();
}

void AdvertisingIdStandIn::Define() {
    JavaBridge::DefineClass(ClassName).OnStaticCall(FetchMethod, [](const JavaArguments& args) {
        auto listener = args.empty() ? nullptr : ValueOr<std::shared_ptr<JavaProxy>>(args[0], {});
        Current().Fetch(std::move(listener));
        return JavaValue{};
    });
}

void AdvertisingIdStandIn::Fetch(std::shared_ptr<JavaProxy> listener) {
    // Counts fetches that throw as well.
    ++fetches;
    if (script.throws) {
        throw JavaException("java.lang.IllegalStateException: advertising id unavailable");
    }
    // Thrown before lastListener_ is touched, so Inject still reaches the listener of the last
    // accepted fetch.
    if (listener == nullptr) {
        throw JavaException("java.lang.NullPointerException: listener");
    }
    // Stored even when the script gives no answer, which lets Inject supply one later.
    lastListener_ = listener;
    if (script.answers) {
        Answer(listener, script.limitAdTracking, script.id, script.errorMessage,
               script.delaySeconds);
    }
}

void AdvertisingIdStandIn::Inject(bool limitAdTracking, std::string id,
                                  std::string errorMessage) {
    // Before the first accepted fetch the listener is null and Answer drops the call.
    Answer(lastListener_, limitAdTracking, std::move(id), std::move(errorMessage), 0);
}

}  // namespace native
