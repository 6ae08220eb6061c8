/*
 * Fetches the advertising identifier from the Java class through a listener whose callback turns
 * the Java arguments into an AdvertisingIdInfo for the base service. The base also handles a
 * missing answer and an exception from the Java call.
 */
#include "monetization/identity/AndroidAdvertisingIdService.h"

#include <memory>
#include <string>

#include "framework/logging/Log.h"
#include "platform/native/JavaBridge.h"

namespace game {

using framework::Log;

void AndroidAdvertisingIdService::FetchAdvertisingIdInfo() {
    Log::InfoFormat("{0}::FetchAdvertisingIdInfo", ServiceTypeName());
    auto listener = std::make_shared<native::JavaProxy>(ListenerInterfaceName);
    listener->On("AdvertisingIdInfoReceived",
                 [this, alive = Lifetime()](const native::JavaArguments& args) {
                     // The Java side can hold the listener longer than the service lives, so this
                     // test must come before any use of the captured service.
                     if (alive.expired()) {
                         return native::JavaValue{};
                     }
                     // The arguments are read by position, and a missing one counts as false or
                     // empty text. For example, true and "abc" give Denied, the identifier "abc"
                     // and no error.
                     const bool limited = !args.empty() && native::ValueOr<bool>(args[0], false);
                     const std::string id =
                         args.size() > 1 ? native::ValueOr<std::string>(args[1], "") : "";
                     const std::string error =
                         args.size() > 2 ? native::ValueOr<std::string>(args[2], "") : "";
                     Log::InfoFormat(
                         "{0}::AdvertisingIdInfoReceived isLimitAdTrackingEnabled: {1} id: {2} "
                         "errorMessage: {3}",
                         ServiceTypeName(), limited, MaskAdvertisingId(id), error);
                     OnAdvertisingIdInfoReceived(AdvertisingIdInfo{
                         true, id, limited ? ConsentStatus::Denied : ConsentStatus::Granted,
                         error});
                     return native::JavaValue{};
                 });
    native::JavaBridge::CallStatic(NativeClassName, "fetchAdvertisingIdInfo", {listener});
}

}  // namespace game
