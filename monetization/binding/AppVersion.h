#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace game {

// A version of two to four non-negative decimal parts (major, minor, build, revision), as the
// store and the application name theirs. A missing part counts below any present one, so 1.2
// is below 1.2.0.
class AppVersion {
public:
    // Reads a version text after the usual repairs: every "," reads as "."; a text without "."
    // gets ".0". Nothing when the text is not a version.
    static std::optional<AppVersion> Parse(std::string_view text);

    // Review mode: the application is newer than the store's version, or either is unreadable.
    static bool IsInReview(std::string_view applicationVersion, std::string_view storeVersion);

    std::strong_ordering operator<=>(const AppVersion& other) const;
    bool operator==(const AppVersion& other) const = default;

private:
    // -1 for an absent part.
    std::array<long long, 4> parts_{-1, -1, -1, -1};
};

}  // namespace game
