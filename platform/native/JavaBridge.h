#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/JavaClassDefinition.h"
#include "platform/native/JavaObject.h"
#include "platform/native/JavaProxy.h"
#include "platform/native/JavaValue.h"

namespace native {

// The Java side of the device, simulated in process: classes addressed by their Java names
// ("com.vantrel.sdk.firebase.core.Analytics"), scripted by whoever stands in for them (the SDK
// stand-ins, tests), and the messages Java code sends to named engine objects. Every call is
// recorded so that tests can assert on what the game asked for. Safe from any thread.
//
//     JavaBridge::DefineClass("com.example.Clock")
//         .OnStaticCall("now", [](const JavaArguments&) { return JavaValue{std::int64_t{42}}; });
//     auto now = JavaBridge::CallStatic<std::int64_t>("com.example.Clock", "now", {}, 0);
class JavaBridge {
public:
    struct Call {
        std::string className;
        std::string method;  // "<init>" for a constructor
        JavaArguments arguments;
        bool isStatic = false;
    };

    // Replaces an earlier definition of the same name.
    static JavaClassDefinition& DefineClass(std::string className);
    static bool HasClass(std::string_view className);

    // Throws JavaException for an unknown class.
    static std::shared_ptr<JavaObject> New(std::string_view className,
                                           JavaArguments arguments = {});
    // Throws JavaException for an unknown class or static method.
    static JavaValue CallStatic(std::string_view className, std::string_view method,
                                JavaArguments arguments = {});
    template <class T>
    static T CallStatic(std::string_view className, std::string_view method,
                        JavaArguments arguments, T fallback) {
        return ValueOr<T>(CallStatic(className, method, std::move(arguments)), std::move(fallback));
    }

    // Reads a static field; recorded as a static call named after the field. Throws
    // JavaException for an unknown class or field.
    static JavaValue GetStatic(std::string_view className, std::string_view field);

    // Messages from Java code to an engine object by name, as (object, method, text).
    using MessageReceiver = std::function<void(std::string_view object, std::string_view method,
                                               std::string_view text)>;
    static void SetMessageReceiver(MessageReceiver receiver);
    // Returns false when nobody receives messages.
    static bool SendMessage(std::string_view object, std::string_view method,
                            std::string_view text);

    static std::vector<Call> Calls();
    static std::vector<Call> CallsTo(std::string_view className, std::string_view method);
    static void ClearCalls();
    // Forgets every class definition and recorded call.
    static void Reset();

private:
    friend class JavaObject;
    static void Record(Call call);
};

}  // namespace native
