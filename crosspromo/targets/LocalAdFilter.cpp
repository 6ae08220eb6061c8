#include "crosspromo/targets/LocalAdFilter.h"

#include <exception>

#include "platform/device/Apps.h"

namespace game {

bool LocalAdFilter::CanShowAd(const AdFilterArgs& args) {
    try {
        return !device::Apps::IsAppInstalled(args.bundleId);
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace game
