#include "progression/text/GameText.h"

#include <cmath>

#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"
#include "platform/text/NumberFormat.h"

namespace game {

std::optional<std::string> GameText::TryGetString(std::string_view key) {
    framework::ILocalizationService* localization = framework::Core::Localization();
    std::string value;
    if (localization == nullptr || !localization->TryGetString(key, value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> GameText::TryGetStringFormat(std::string_view key,
                                                        std::span<const std::string> values) {
    framework::ILocalizationService* localization = framework::Core::Localization();
    std::string value;
    try {
        if (localization == nullptr || !localization->TryGetStringFormat(key, value, values)) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        // A translation that wants more values than the game has: the caller's own text serves.
        return std::nullopt;
    }
    return value;
}

long long GameText::Nearest(double value) {
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<long long>(std::nearbyint(value));
}

std::string GameText::N0(long long value) {
    return text::NumberFormat::FormatN0Device(static_cast<double>(value));
}

}  // namespace game
