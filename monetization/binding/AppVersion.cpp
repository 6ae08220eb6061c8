/*
 * Turns version texts into four comparable numbers and decides review mode from two of them. Parse
 * repairs the text, then reads it part by part and gives up at the first part it can't accept; the
 * comparison runs from the first part to the last.
 */
#include "monetization/binding/AppVersion.h"

#include <charconv>
#include <string>

namespace game {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    std::string prepared(text);
    for (char& c : prepared) {
        if (c == ',') {
            c = '.';
        }
    }
    // "7" becomes "7.0", while an empty text becomes ".0" and fails below on its empty first part.
    if (prepared.find('.') == std::string::npos) {
        prepared += ".0";
    }
    AppVersion version;
    std::string_view rest(prepared);
    std::size_t count = 0;
    while (true) {
        const std::size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        // Rejects a fifth part before it could be written past the array, and empty parts as in
        // "1..2" or "1.2.".
        if (count == version.parts_.size() || part.empty()) {
            return std::nullopt;
        }
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end check refuses trailing text such as "3b", and the error check numbers too large
        // for an int. "-0" parses to 0, so only the test of its first character catches it.
        if (error != std::errc() || end != part.data() + part.size() || value < 0 ||
            part.front() == '-' || part.front() == '+') {
            return std::nullopt;
        }
        version.parts_[count++] = value;
        if (dot == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(dot + 1);
    }
    if (count < 2) {
        return std::nullopt;
    }
    return version;
}

bool AppVersion::IsInReview(std::string_view applicationVersion, std::string_view storeVersion) {
    const auto application = Parse(applicationVersion);
    const auto store = Parse(storeVersion);
    // Equal versions are not in review: 1.5 against a store version of 1.4 is, 1.5 against 1.5 is
    // not.
    return !application || !store || *application > *store;
}

std::strong_ordering AppVersion::operator<=>(const AppVersion& other) const {
    return parts_ <=> other.parts_;
}

}  // namespace game
