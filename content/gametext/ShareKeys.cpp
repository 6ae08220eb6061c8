/*
 * Draws one index at random and uses it on two parallel arrays, so that a translation key always
 * comes with its own English default.
 */
#include "content/gametext/ShareKeys.h"

#include <span>

#include "platform/engine/math/Random.h"

namespace content {

namespace {

// Leaves both outputs as they were when there is nothing to pick from.
void Pick(std::span<const char* const> keys, std::span<const char* const> defaults,
          std::string& key, std::string& defaultText) {
    // Arrays of unequal length have no dependable pairing, and the index below could run past the
    // shorter one.
    if (keys.empty() || keys.size() != defaults.size()) {
        return;
    }
    const auto index =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(keys.size())));
    key = keys[index];
    defaultText = defaults[index];
}

}  // namespace

void ShareKeys::GetRandomShareTitle(std::string& key, std::string& defaultText) {
    Pick(ShareTitle_Keys, ShareTitle_Defaults, key, defaultText);
}

void ShareKeys::GetRandomShareKey(std::string& key, std::string& defaultText) {
    Pick(ShareMessages_Keys, ShareMessages_Defaults, key, defaultText);
}

}  // namespace content
