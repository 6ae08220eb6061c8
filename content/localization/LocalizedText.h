#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/localization/LocalizedEntry.h"
#include "framework/utility/Event.h"
#include "framework/utility/Semaphore.h"

namespace content {

// A text defined by a key or a raw string plus parameters (each a key or a raw string), that
// knows its value in the active language. Every change recomputes it at once and raises
// ValueUpdated, unless a batch edit is open: then the end of the outermost batch recomputes
// once. A key text with parameters is the translation used as a composite format ("{0}"); a
// translation that needs more values than given is logged and shown unformatted. Main thread.
class LocalizedText {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : localizedEntry(std::move(key)) {}
    LocalizedText(std::string text, bool isKey) : localizedEntry(std::move(text), isKey) {}
    LocalizedText(std::string key, std::vector<LocalizedEntry> parameters)
        : localizedEntry(std::move(key)), localizedTextParams(std::move(parameters)) {}
    LocalizedText(std::string text, bool isKey, std::vector<LocalizedEntry> parameters)
        : localizedEntry(std::move(text), isKey), localizedTextParams(std::move(parameters)) {}
    explicit LocalizedText(LocalizedEntry entry) : localizedEntry(std::move(entry)) {}
    LocalizedText(LocalizedEntry entry, std::vector<LocalizedEntry> parameters)
        : localizedEntry(std::move(entry)), localizedTextParams(std::move(parameters)) {}

    // Copies the definition, not the listeners; the copy starts dirty.
    LocalizedText(const LocalizedText& other);
    LocalizedText& operator=(const LocalizedText& other);

    // Recomputes first when something changed.
    const std::string& Value();
    // The last computed value, without recomputing; empty before the first computation.
    const std::string& ToString() const { return value_; }
    std::vector<std::string> Parameters() const;
    bool IsDirty() const { return isDirty_; }

    // std::nullopt stands for a missing text: it is logged and the empty text is used.
    void SetLocalizedStringKey(std::optional<std::string_view> key);
    void SetLocaleKey(std::optional<std::string_view> key) { SetLocalizedStringKey(key); }
    void SetRawString(std::optional<std::string_view> text);
    // A negative index is refused through the throw policy (the text is still marked dirty);
    // an index past the end first adds empty key parameters.
    void SetLocalizedStringParameter(int index, std::optional<std::string_view> key);
    void SetLocaleKeyParameter(int index, std::optional<std::string_view> key) {
        SetLocalizedStringParameter(index, key);
    }
    void SetRawStringParameter(int index, std::optional<std::string_view> text);

    void BeginBatchEdit();
    void EndBatchEdit();
    void MarkDirty();

    framework::Event<> BecameDirty;
    framework::Event<> ValueUpdated;

    LocalizedEntry localizedEntry;
    std::vector<LocalizedEntry> localizedTextParams;

private:
    void SetParameter(int index, LocalizedEntry entry);
    void UpdateValue();

    bool isDirty_ = true;
    framework::Semaphore batchEditingSemaphore_;
    std::string value_;
};

}  // namespace content
