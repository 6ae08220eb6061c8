#pragma once

#include <array>
#include <string>

namespace game {

// The kinds of consent a player gives, as bit flags; a mask combines several.
enum class ConsentType : int {
    None = 0,
    PrivacyPolicy = 1,
    Analytics = 2,
    Profiling = 4,
    AdvertisingIdentifier = 8,
    Over16YearsOld = 16,
    All = 31,
};

enum class ConsentStatus : int { Unknown = 0, Granted = 1, Denied = 2 };

constexpr ConsentType operator|(ConsentType a, ConsentType b) {
    return static_cast<ConsentType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ConsentType operator&(ConsentType a, ConsentType b) {
    return static_cast<ConsentType>(static_cast<int>(a) & static_cast<int>(b));
}
// The types of `mask` that are not in `removed`.
constexpr ConsentType Without(ConsentType mask, ConsentType removed) {
    return static_cast<ConsentType>(static_cast<int>(mask) & ~static_cast<int>(removed));
}
constexpr bool Contains(ConsentType mask, ConsentType type) {
    return type != ConsentType::None && (mask & type) == type;
}
constexpr bool Meets(ConsentType mask, ConsentType other) {
    return (mask & other) != ConsentType::None;
}

// The five single types, in ascending order.
inline constexpr std::array<ConsentType, 5> ConsentTypeValues = {
    ConsentType::PrivacyPolicy, ConsentType::Analytics, ConsentType::Profiling,
    ConsentType::AdvertisingIdentifier, ConsentType::Over16YearsOld};

constexpr bool IsSingleConsentType(ConsentType type) {
    for (ConsentType single : ConsentTypeValues) {
        if (single == type) {
            return true;
        }
    }
    return false;
}

// A type's name, or a mask's as its single names joined by ", " ("PrivacyPolicy, Analytics");
// "None" and "All" for those masks, and the number for bits no type has.
std::string ToString(ConsentType type);
std::string ToString(ConsentStatus status);

// One type and its status.
struct ConsentState {
    game::ConsentType ConsentType = game::ConsentType::None;
    game::ConsentStatus ConsentStatus = game::ConsentStatus::Unknown;

    bool operator==(const ConsentState&) const = default;
};

}  // namespace game
