/*
 * Writes or clears a number in a text, choosing at run time between a Label and a plain text, so
 * callers need not know which they hold.
 */
#include "content/gametext/SetTextParameter.h"

#include <string>

#include "content/labels/Label.h"

namespace content {

void SetTextParameter::SetValueTxt(ui::Text* text, long long value, std::string_view prefix,
                                   std::string_view suffix) {
    if (text == nullptr) {
        return;
    }
    if (auto* label = dynamic_cast<Label*>(text)) {
        // Prefix and suffix are not used for a Label, since its own wording surrounds the number.
        label->SetUseNonLocalizedTextInput(false);
        label->SetParameter(0, std::to_string(value));
        return;
    }
    std::string shown(prefix);
    shown += std::to_string(value);
    shown += suffix;
    text->SetText(std::move(shown));
}

void SetTextParameter::ClearValueTxt(ui::Text* text) {
    if (text == nullptr) {
        return;
    }
    if (auto* label = dynamic_cast<Label*>(text)) {
        label->SetTextDirectly("");
        return;
    }
    text->SetText("");
}

}  // namespace content
