/*
 * Plays the advertisements plug-in: a request is counted, then throws, is answered later or stays
 * silent, as the script says. The listener has to be set before the request, because the request
 * hands the current one to the delayed answer.
 */
#include "platform/native/standins/AdvertisementsStandIn.h"

#include "platform/engine/EngineLocal.h"
#include "platform/native/JavaBridge.h"
#include "platform/native/standins/StandInDelivery.h"

namespace native {

namespace {

void Answer(const std::shared_ptr<JavaProxy>& listener, std::string id, std::string error,
            bool limit, double delay) {
    if (listener == nullptr) {
        return;
    }
    // The closure shares ownership of the listener and holds its own copies of the values, so a
    // later setListener or script change does not alter an answer already under way.
    DeliverLater(delay, [listener, id = std::move(id), error = std::move(error), limit] {
        listener->Invoke(AdvertisementsStandIn::AnswerMethod, {id, error, limit});
    });
}

}  // namespace

AdvertisementsStandIn& AdvertisementsStandIn::Current() {
    return engine::EngineLocal<AdvertisementsStandIn>::Get();
}

void AdvertisementsStandIn::Define() {
    JavaBridge::DefineClass(ClassName)
        .OnStaticCall(InstanceMethod,
                      [](const JavaArguments&) { return JavaValue{Current().Instance()}; })
        .OnCall(SetListenerMethod,
                [](JavaObject&, const JavaArguments& args) {
                    // No argument, or one that is not a proxy, clears the listener, and later
                    // answers are then dropped.
                    Current().listener_ =
                        args.empty() ? nullptr : ValueOr<std::shared_ptr<JavaProxy>>(args[0], {});
                    return JavaValue{};
                })
        .OnCall(DetermineMethod, [](JavaObject&, const JavaArguments&) {
            Current().Determine();
            return JavaValue{};
        });
}

std::shared_ptr<JavaObject> AdvertisementsStandIn::Instance() {
    if (instance_ == nullptr) {
        instance_ = JavaBridge::New(ClassName);
    }
    return instance_;
}

void AdvertisementsStandIn::Determine() {
    // Counted before the throw, so failed requests show up too.
    ++requests;
    if (script.throws) {
        throw JavaException("java.lang.IllegalStateException: advertising info unavailable");
    }
    if (script.answers) {
        Answer(listener_, script.id, script.errorMessage, script.limitTracking,
               script.delaySeconds);
    }
}

void AdvertisementsStandIn::Inject(std::string id, std::string errorMessage, bool limitTracking) {
    Answer(listener_, std::move(id), std::move(errorMessage), limitTracking, 0);
}

}  // namespace native
