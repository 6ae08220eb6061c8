/*
 * Turns a key or raw string and its parameters into a display string, cached in value_ and guarded
 * by isDirty_. The setters replace an entry and end in MarkDirty, which raises BecameDirty and,
 * with no batch open, runs UpdateValue. Inside a batch only the flag is set, and EndBatchEdit or a
 * call to Value() does the work. UpdateValue stores the result, clears the flag and raises
 * ValueUpdated. Code that writes the public entry or parameter list directly must call MarkDirty
 * itself, or the old value stays.
 */
#include "content/localization/LocalizedText.h"

#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"
#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/logging/Log.h"
#include "framework/text/Formatter.h"

namespace content {

using Log = framework::ClassLog<"Tessaron.Localization.LocalizedText">;

namespace {

// Only a missing key is logged; an empty but present one passes silently.
std::string KeyOrEmpty(std::optional<std::string_view> key) {
    if (!key) {
        Log::Warning("Setting null reference as a key. Make sure this was intended!");
        return {};
    }
    return std::string(*key);
}

std::string TextOrEmpty(std::optional<std::string_view> text) {
    if (!text) {
        Log::Warning("Setting null reference as a text. Make sure this was intended!");
        return {};
    }
    return std::string(*text);
}

}  // namespace

LocalizedText::LocalizedText(const LocalizedText& other)
    : localizedEntry(other.localizedEntry), localizedTextParams(other.localizedTextParams) {}

LocalizedText& LocalizedText::operator=(const LocalizedText& other) {
    if (this != &other) {
        localizedEntry = other.localizedEntry;
        localizedTextParams = other.localizedTextParams;
        // Assignment raises no event and leaves value_ as it was. This object keeps its own
        // listeners, and they hear of the new text at the next recomputation, for example from
        // Value().
        isDirty_ = true;
    }
    return *this;
}

const std::string& LocalizedText::Value() {
    if (isDirty_) {
        UpdateValue();
    }
    return value_;
}

std::vector<std::string> LocalizedText::Parameters() const {
    std::vector<std::string> values;
    values.reserve(localizedTextParams.size());
    for (const LocalizedEntry& parameter : localizedTextParams) {
        values.push_back(parameter.Value());
    }
    return values;
}

void LocalizedText::SetLocalizedStringKey(std::optional<std::string_view> key) {
    localizedEntry = LocalizedEntry(KeyOrEmpty(key), true);
    MarkDirty();
}

void LocalizedText::SetRawString(std::optional<std::string_view> text) {
    localizedEntry = LocalizedEntry(TextOrEmpty(text), false);
    MarkDirty();
}

void LocalizedText::SetLocalizedStringParameter(int index, std::optional<std::string_view> key) {
    SetParameter(index, LocalizedEntry(KeyOrEmpty(key), true));
}

void LocalizedText::SetRawStringParameter(int index, std::optional<std::string_view> text) {
    SetParameter(index, LocalizedEntry(TextOrEmpty(text), false));
}

void LocalizedText::SetParameter(int index, LocalizedEntry entry) {
    if (index < 0) {
        framework::Exceptions::Throw(
            framework::ArgumentException("Index has to be greater than 0", "index"));
    } else {
        const auto slot = static_cast<std::size_t>(index);
        if (slot >= localizedTextParams.size()) {
            // Fills the gap before the new entry. With 1 parameter and index 3, resize(3) adds
            // slots 1 and 2 and push_back lands in slot 3; with index equal to the size, resize
            // changes nothing.
            localizedTextParams.resize(slot);
            localizedTextParams.push_back(std::move(entry));
        } else {
            localizedTextParams[slot] = std::move(entry);
        }
    }
    MarkDirty();
}

void LocalizedText::BeginBatchEdit() {
    batchEditingSemaphore_.Raise();
}

void LocalizedText::EndBatchEdit() {
    batchEditingSemaphore_.Release();
    // A Value() call inside the batch has already cleared the flag, so nothing is recomputed or
    // raised here unless a change came after it.
    if (isDirty_ && batchEditingSemaphore_.IsUnlocked()) {
        UpdateValue();
    }
}

void LocalizedText::MarkDirty() {
    isDirty_ = true;
    BecameDirty.Raise();
    if (batchEditingSemaphore_.IsUnlocked()) {
        UpdateValue();
    }
}

void LocalizedText::UpdateValue() {
    framework::ILocalizationService* service = framework::Core::Localization();
    const bool isKey = localizedEntry.isValueLocalizedStringKey;
    const std::string& key = localizedEntry.localizedStringKey;
    std::string result;
    if (service == nullptr) {
        result = isKey ? key : localizedEntry.rawString;
    } else if (const std::vector<std::string> parameters = Parameters(); parameters.empty()) {
        // Without parameters the text is not formatted, so braces in a raw string stay as written.
        result = isKey ? service->GetString(key) : localizedEntry.rawString;
    } else {
        try {
            if (isKey) {
                result = service->GetStringFormat(key, parameters);
            } else {
                std::vector<framework::FormatArg> args(parameters.begin(), parameters.end());
                std::string error;
                if (!framework::Formatter::TryFormatTo(result, localizedEntry.rawString, args,
                                                       error)) {
                    throw framework::FormatException(error);
                }
            }
        } catch (const framework::FormatException& e) {
            Log::ErrorFormat(
                "Incorrect parameters count ({0}) in LocalizedText using localized string key "
                "\"{1}\". FormatException message: {2}",
                parameters.size(), key, e.Message());
            // Replaces whatever the failed formatting left in result.
            result = isKey ? service->GetString(key) : localizedEntry.rawString;
        }
    }
    value_ = std::move(result);
    // The flag must be cleared before the event: a listener that calls Value() while it is still
    // set would start UpdateValue again, and so on without end.
    isDirty_ = false;
    ValueUpdated.Raise();
}

}  // namespace content
