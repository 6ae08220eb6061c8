#pragma once

#include <string>

#include "content/localization/LocalizedTextComponent.h"
#include "platform/engine/PersistentEvent.h"

namespace content {

// Passes every new value of its text to the calls wired to textChanged (a Text's SetText, for
// example), so any text-bearing object can show a translation without code.
class LocalizedTextSetter : public LocalizedTextComponent {
public:
    // Wired calls without an argument of their own receive the text.
    engine::PersistentEvent textChanged;
    // The key of the older layout; moved into localizedText at start when that is empty.
    std::string localizedStringKey;

    void Initialize() override;
    void TextUpdated() override;
};

// The older name of LocalizedTextSetter.
class LocaleTextSetter : public LocalizedTextSetter {};

}  // namespace content
