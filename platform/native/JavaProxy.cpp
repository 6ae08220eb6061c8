/*
 * Keeps a proxy's handlers by method name and runs the one a call names.
 */
#include "platform/native/JavaProxy.h"

namespace native {

JavaProxy& JavaProxy::On(std::string method, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[std::move(method)] = std::move(handler);
    return *this;
}

JavaValue JavaProxy::Invoke(std::string_view method, const JavaArguments& arguments) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        auto found = handlers_.find(method);
        if (found == handlers_.end()) {
            return {};
        }
        // The copy lets the handler run unlocked, so it may itself call On or Invoke.
        handler = found->second;
    }
    return handler(arguments);
}

}  // namespace native
