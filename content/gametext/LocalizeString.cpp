/*
 * Asks the localization service for a text and falls back to the caller's default when there is no
 * service or the answer is empty. The formatted lookup has one more fallback, for a translation
 * that cannot take the given values. The share lookups let ShareKeys pick a key with its default
 * and then go through GetLocalize.
 */
#include "content/gametext/LocalizeString.h"

#include <vector>

#include "content/gametext/ShareKeys.h"
#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/logging/Log.h"
#include "framework/text/Formatter.h"

namespace content {

using Log = framework::ClassLog<"Tessaron.Game.LocalizeString">;

namespace {

// The format filled with the values; the format as it is when it wants more values (logged).
std::string FillDefault(std::string_view key, std::string_view format,
                        std::span<const std::string> values) {
    std::vector<framework::FormatArg> args(values.begin(), values.end());
    std::string out;
    std::string error;
    // A failure is reported by the return value and not thrown, so a bad default cannot break the
    // caller: "{0} of {1}" with one value is shown with its placeholders.
    if (!framework::Formatter::TryFormatTo(out, format, args, error)) {
        Log::ErrorFormat("The default text of \"{0}\" cannot be formatted with {1} values: {2}",
                         key, values.size(), error);
        return std::string(format);
    }
    return out;
}

}  // namespace

std::string LocalizeString::GetLocalize(std::string_view key, std::string_view defaultText) {
    framework::ILocalizationService* service = framework::Core::Localization();
    if (service == nullptr) {
        return std::string(defaultText);
    }
    std::string text = service->GetString(key);
    return text.empty() ? std::string(defaultText) : text;
}

std::string LocalizeString::GetStringFormat(std::string_view key, std::string_view defaultFormat,
                                            std::span<const std::string> values) {
    if (framework::ILocalizationService* service = framework::Core::Localization()) {
        try {
            // Only a FormatException leads on to the default text; any other exception reaches the
            // caller.
            if (std::string text = service->GetStringFormat(key, values); !text.empty()) {
                return text;
            }
        } catch (const framework::FormatException& error) {
            // A translation (a remote one, perhaps) that wants more values than the game has.
            Log::ErrorFormat(
                "The translation of \"{0}\" cannot be formatted with {1} values: {2}; the "
                "default text is shown",
                key, values.size(), error.Message());
        }
    }
    // Reached without a service, after an empty translation and after a failed one. The default is
    // filled with the same values, so its placeholders must count them in the same order as the
    // translations do.
    return defaultFormat.empty() ? std::string() : FillDefault(key, defaultFormat, values);
}

std::string LocalizeString::GetRandomShareTitle() {
    std::string key;
    std::string defaultText;
    // Key and default are filled by one call, so that the fallback belongs to the key picked.
    ShareKeys::GetRandomShareTitle(key, defaultText);
    return GetLocalize(key, defaultText);
}

std::string LocalizeString::GetRandomShareText() {
    std::string key;
    std::string defaultText;
    ShareKeys::GetRandomShareKey(key, defaultText);
    return GetLocalize(key, defaultText);
}

}  // namespace content
