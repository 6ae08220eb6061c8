#include "monetization/remote/RemoteValueController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/text/NumberFormat.h"

namespace game {

namespace {

std::optional<RemoteValueController::Values>& RemoteConfig() {
    static std::optional<RemoteValueController::Values> values;
    return values;
}

const std::string* Find(std::string_view key) {
    const auto& values = RemoteConfig();
    if (!values) {
        return nullptr;
    }
    auto it = values->find(key);
    return it == values->end() ? nullptr : &it->second;
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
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

}  // namespace

bool RemoteValueController::IsConfigReady() {
    return RemoteConfig().has_value();
}

std::string RemoteValueController::GetParameter(std::string_view key) {
    return GetParameter(key, std::string());
}

std::string RemoteValueController::GetParameter(std::string_view key,
                                                const std::string& defaultValue) {
    const std::string* value = Find(key);
    return value ? *value : defaultValue;
}

std::string RemoteValueController::GetParameter(std::string_view key, const char* defaultValue) {
    return GetParameter(key, std::string(defaultValue));
}

int RemoteValueController::GetParameter(std::string_view key, int defaultValue) {
    const std::string* value = Find(key);
    if (!value) {
        return defaultValue;
    }
    std::string_view text = Trim(*value);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? parsed
                                                                                     : defaultValue;
}

float RemoteValueController::GetParameter(std::string_view key, float defaultValue) {
    const std::string* value = Find(key);
    if (!value) {
        return defaultValue;
    }
    const std::optional<double> parsed = text::NumberFormat::ParseInvariant(*value);
    return parsed ? static_cast<float>(*parsed) : defaultValue;
}

bool RemoteValueController::GetParameter(std::string_view key, bool defaultValue) {
    const std::string* value = Find(key);
    if (!value) {
        return defaultValue;
    }
    const std::string_view text = Trim(*value);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    return defaultValue;
}

void RemoteValueController::SetRemoteConfig(Values values) {
    RemoteConfig() = std::move(values);
}

void RemoteValueController::ClearRemoteConfig() {
    RemoteConfig().reset();
}

}  // namespace game
