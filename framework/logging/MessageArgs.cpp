/*
 * Produces a message's text by appending to the caller's string: a builder comes first, then a
 * format with arguments, otherwise the stored text.
 */
#include "framework/logging/MessageArgs.h"

#include "framework/text/Formatter.h"

namespace framework {

void MessageArgs::AppendTo(std::string& out) const {
    if (build_ != nullptr) {
        out.append(build_(builder_));
    } else if (formatted_) {
        Formatter::FormatTo(out, format_, args_);
    } else {
        out.append(format_);
    }
}

std::string MessageArgs::GetMessage() const {
    std::string out;
    AppendTo(out);
    return out;
}

}  // namespace framework
