#pragma once

#include <string_view>

namespace framework {

// A native proxy component that takes the messages native code sends to its object by name.
// Messages arrive on the main thread.
class NativeMessageReceiver {
public:
    virtual ~NativeMessageReceiver() = default;
    virtual void OnNativeMessage(std::string_view method, std::string_view text) = 0;
};

}  // namespace framework
