#include "framework/diagnostics/Exceptions.h"

#include <string>

#include "platform/engine/Console.h"

namespace framework {

void Exceptions::ApplyThrowExceptionsText(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    SetThrowExceptions(lower == "true");
}

Event<const std::exception&>& Exceptions::WouldThrow() {
    static Event<const std::exception&> event;
    return event;
}

void Exceptions::Report(const std::exception& exception) {
    WouldThrow().Raise(exception);
    // The error console, not the filtered logger: the policy must be visible whatever the
    // logger's filters say.
    engine::Console::LogError(std::string("Exception has not been thrown! ") + exception.what());
}

}  // namespace framework
