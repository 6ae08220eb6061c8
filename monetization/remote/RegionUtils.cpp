/*
 * Decides whether the player counts as being in a Chinese region, from three signs of which one is
 * enough. The device region comes from the ad kit through UsedRegion, which keeps it in a cache
 * held per engine. The two language signs are read afresh whenever the test gets to them.
 */
#include "monetization/remote/RegionUtils.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "framework/core/Core.h"
#include "framework/core/ILanguage.h"
#include "framework/core/ILocalizationService.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/kit/IAdKit.h"
#include "platform/device/Locale.h"
#include "platform/engine/EngineLocal.h"

namespace game {

namespace {

constexpr std::string_view ChineseRegionSigns[] = {"CN"};
// The system's English names of the Chinese languages.
constexpr std::string_view ChineseLanguage[] = {"Chinese", "ChineseSimplified",
                                                "ChineseTraditional"};
constexpr std::string_view ChineseLanguageNames[] = {"Chinese", "ChineseSimplified",
                                                     "ChineseTraditional"};

// The region once read: the engine's, so a relaunch reads it afresh.
struct UsedRegionCache {
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::Input;
    explicit UsedRegionCache(engine::Engine&) {}
    void OnFrame() {}

    // Set only together with a non-empty usedRegion; until then UsedRegion keeps asking the kit.
    bool isUsedRegion = false;
    std::string usedRegion;
};

// The name of the language the player sees, empty while no localization service runs.
std::string ActiveLanguageName() {
    const framework::ILocalizationService* localization = framework::Core::Localization();
    const framework::ILanguage* language =
        localization != nullptr ? localization->ActiveLanguage() : nullptr;
    return language != nullptr ? language->Name() : std::string();
}

template <std::size_t N>
bool OneOf(std::string_view value, const std::string_view (&set)[N]) {
    // Exact and case-sensitive: "CN" matches, "cn" does not, which is why UsedRegion returns upper
    // case.
    return std::find(std::begin(set), std::end(set), value) != std::end(set);
}

}  // namespace

bool RegionUtils::IsChineseRegion() {
    // The tests stop at the first match, so a Chinese system language answers without reading the
    // region.
    return OneOf(device::Locale::systemLanguage(), ChineseLanguage) ||
           OneOf(UsedRegion(), ChineseRegionSigns) ||
           OneOf(ActiveLanguageName(), ChineseLanguageNames);
}

std::string RegionUtils::UsedRegion() {
    UsedRegionCache& cache = engine::EngineLocal<UsedRegionCache>::Get();
    if (!cache.isUsedRegion && LVPluginsBinding::IsReady) {
        std::string region = IAdKit::Current().GetDeviceRegion();
        for (char& c : region) {
            // toupper is undefined for negative values, hence the step through unsigned char.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        // An empty answer is not kept, so a kit that learns the region later is still heard.
        if (!region.empty()) {
            cache.usedRegion = std::move(region);
            cache.isUsedRegion = true;
        }
    }
    return cache.usedRegion;
}

}  // namespace game
