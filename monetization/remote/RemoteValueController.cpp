/*
 * Connects the game to the remote configuration service and reads typed values from it.
 * InitializeRemoteConfigService leads to HookUp, at once or when the framework starts, and HookUp
 * passes the service's fetch outcomes on as this class's own events. The typed reads go through
 * Find, which gives null unless the service is hooked up and loaded, and then fall back to the
 * caller's default. Text that does not parse as a whole falls back in the same way.
 */
#include "monetization/remote/RemoteValueController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "framework/core/Core.h"
#include "monetization/remote/ScriptedRemoteConfig.h"

namespace game {

namespace {

bool Blank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && Blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && Blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// The invariant culture's "any" number style for the parts a remote value can hold: thousands
// separators are allowed in the whole part only, and dropped.
std::optional<float> ParseInvariantFloat(std::string_view text) {
    text = Trim(text);
    std::string plain;
    std::size_t i = 0;
    // from_chars accepts a leading minus but no plus, so the plus is dropped and the minus copied.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            plain += '-';
        }
        ++i;
    }
    // A comma counts as a thousands separator only after a digit: "1,234.5" becomes "1234.5",
    // while ",5" stops the loop at once and is refused below.
    bool digits = false;
    for (; i < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] == ',' && digits));
         ++i) {
        if (text[i] != ',') {
            plain += text[i];
            digits = true;
        }
    }
    // Takes over the rest unchanged, from the decimal point or exponent on. A comma in it is
    // refused: "1.5,0" gives no value.
    plain.append(text.substr(i));
    if (plain.empty() || plain == "-" || plain.find(',') != std::string::npos) {
        return std::nullopt;
    }
    // from_chars would also read words such as "inf" and "nan"; asking for a digit or point after
    // the sign keeps them out.
    const char* first = plain.data() + (plain[0] == '-' ? 1 : 0);
    if (!std::isdigit(static_cast<unsigned char>(*first)) && *first != '.') {
        return std::nullopt;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                              std::chars_format::general);
    // Leftover text ("1.5x") and numbers beyond a float's range ("1e99") both give no value.
    if (error != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool RemoteValueController::IsConfigReady() {
    if (!RemoteConfigServiceIsReady) {
        return false;
    }
    // Looked up anew on each call, because the service can be gone although the flag from the last
    // hook-up is still set.
    const IRemoteValuesSource* service = RemoteConfigService();
    return service != nullptr && service->IsRemoteConfigLoaded();
}

IRemoteValuesSource* RemoteValueController::RemoteConfigService() {
    return ScriptedRemoteConfig::Service();
}

// Listeners to the two fetched events should be connected first: HookUp can raise one of them
// before this returns. The latest call's forceFetchConfig replaces an earlier one.
void RemoteValueController::InitializeRemoteConfigService(bool forceFetchConfig) {
    forceFetchRemoteConfig = forceFetchConfig;
    if (framework::Core::IsInitialized()) {
        HookUp();
    } else if (coreStarted_ == 0) {
        coreStarted_ = framework::Core::InitializationSucceeded().Subscribe([] { HookUp(); });
    }
}

// Also drops a hook-up still waiting for the framework's start, which would otherwise connect
// after the binding has let go. Reads give defaults from here on.
void RemoteValueController::DeinitializeRemoteConfigService() {
    if (coreStarted_ != 0) {
        framework::Core::InitializationSucceeded().Unsubscribe(coreStarted_);
        coreStarted_ = 0;
    }
    loadingSucceeded_.Disconnect();
    loadingFailed_.Disconnect();
    RemoteConfigServiceIsReady = false;
}

void RemoteValueController::HookUp() {
    // The wait for the start is over, however this was reached; clearing the id lets a later
    // initialization subscribe again.
    if (coreStarted_ != 0) {
        framework::Core::InitializationSucceeded().Unsubscribe(coreStarted_);
        coreStarted_ = 0;
    }
    IRemoteValuesSource* service = RemoteConfigService();
    RemoteConfigServiceIsReady = service != nullptr;
    if (service == nullptr) {
        RemoteConfigFetchedFailEvent.Raise();
        return;
    }
    // Values already there are reported at once, with no connection to the service; a requested
    // fetch is not made and its flag stays set.
    if (service->IsRemoteConfigLoaded()) {
        RemoteConfigFetchedSuccessfulEvent.Raise();
        return;
    }
    loadingFailed_ =
        service->RemoteConfigLoadingFailed.Connect([] { RemoteConfigFetchedFailEvent.Raise(); });
    loadingSucceeded_ = service->RemoteConfigLoadingSucceeded.Connect(
        [] { RemoteConfigFetchedSuccessfulEvent.Raise(); });
    // Comes after the connections, so the outcome finds its listeners. The flag is cleared first,
    // so one request makes one fetch.
    if (forceFetchRemoteConfig) {
        forceFetchRemoteConfig = false;
        service->FetchRemoteConfig();
    }
}

// The pointer leads into the service's own map and holds only until the values are replaced, so
// callers copy or parse it at once. An entry with empty text is found, too: a text read then
// returns the empty text, not the default.
const std::string* RemoteValueController::Find(std::string_view key) {
    if (!IsConfigReady()) {
        return nullptr;
    }
    const Values& values = RemoteConfigService()->RemoteConfig();
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

std::string RemoteValueController::GetParameter(std::string_view key) {
    return GetParameter(key, std::string());
}

std::string RemoteValueController::GetParameter(std::string_view key,
                                                const std::string& defaultValue, bool toUpper) {
    const std::string* value = Find(key);
    std::string text = value != nullptr ? *value : defaultValue;
    return toUpper ? Upper(std::move(text)) : text;
}

// Needed for literal defaults: without it a char pointer would convert to bool more readily than
// to std::string and pick the bool overload. The pointer must not be null.
std::string RemoteValueController::GetParameter(std::string_view key, const char* defaultValue,
                                                bool toUpper) {
    return GetParameter(key, std::string(defaultValue), toUpper);
}

int RemoteValueController::GetParameter(std::string_view key, int defaultValue) {
    const std::string* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    std::string_view text = Trim(*value);
    // from_chars takes no plus sign, so "+7" is read as 7. "+-7" keeps its plus and therefore
    // fails.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be one int: "12abc", "3.5" and the overflowing "2147483648" all give
    // the default.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? parsed
                                                                                     : defaultValue;
}

float RemoteValueController::GetParameter(std::string_view key, float defaultValue) {
    const std::string* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    return ParseInvariantFloat(*value).value_or(defaultValue);
}

bool RemoteValueController::GetParameter(std::string_view key, bool defaultValue) {
    const std::string* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    const std::string_view text = Trim(*value);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    // Other spellings, "1" and "yes" among them, count as unparsed.
    return defaultValue;
}

// With ',' the text ",a,,b," is trimmed to "a,,b" and gives "a", "" and "b"; text made of
// separators alone gives an empty list. Blanks stay in the parts.
std::vector<std::string> RemoteValueController::GetSplitParameters(
    char separator, std::string_view key, const std::string& defaultValue) {
    // Kept in a local because rest is only a view into it.
    const std::string text = GetParameter(key, defaultValue);
    std::string_view rest(text);
    while (!rest.empty() && rest.front() == separator) {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && rest.back() == separator) {
        rest.remove_suffix(1);
    }
    std::vector<std::string> parts;
    if (rest.empty()) {
        return parts;
    }
    for (std::size_t at = rest.find(separator); at != std::string_view::npos;
         at = rest.find(separator)) {
        parts.emplace_back(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    parts.emplace_back(rest);
    return parts;
}

}  // namespace game
