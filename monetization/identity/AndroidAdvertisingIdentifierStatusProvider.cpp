#include "monetization/identity/AndroidAdvertisingIdentifierStatusProvider.h"

#include <memory>
#include <string>

#include "platform/native/JavaBridge.h"

namespace game {

void AndroidAdvertisingIdentifierStatusProvider::RequestAdvertisingIdentifierStatus() {
    auto instance = native::ValueOr<std::shared_ptr<native::JavaObject>>(
        native::JavaBridge::CallStatic(NativeClassName, "getInstance"), nullptr);
    if (instance == nullptr) {
        throw native::JavaException(std::string(NativeClassName) + ".getInstance gave null");
    }
    auto listener = std::make_shared<native::JavaProxy>(ListenerInterfaceName);
    listener->On("onAdvertisingIdentifierStatusReceived",
                 [this, alive = Lifetime()](const native::JavaArguments& args) {
                     if (alive.expired()) {
                         return native::JavaValue{};
                     }
                     const std::string id =
                         !args.empty() ? native::ValueOr<std::string>(args[0], "") : "";
                     const std::string error =
                         args.size() > 1 ? native::ValueOr<std::string>(args[1], "") : "";
                     OnStatusReceived(std::make_shared<AdvertisingIdentifierStatus>(id, error, true));
                     return native::JavaValue{};
                 });
    instance->Call("setListener", {listener});
    instance->Call("determineAdvertisingInfo");
}

}  // namespace game
