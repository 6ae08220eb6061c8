/*
 * Masks an identifier for logging but keeps its length: "abcdef12" becomes "****ef12" and "abc"
 * becomes "***".
 */
#include "monetization/identity/AdvertisingIdInfo.h"

namespace game {

std::string MaskAdvertisingId(const std::string& id) {
    constexpr std::size_t kShown = 4;
    // Also keeps the unsigned subtraction below from wrapping around.
    if (id.size() <= kShown) {
        return std::string(id.size(), '*');
    }
    return std::string(id.size() - kShown, '*') + id.substr(id.size() - kShown);
}

}  // namespace game
