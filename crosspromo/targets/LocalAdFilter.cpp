/*
 * Turns the device's answer around: installed gives false, not installed gives true, and a
 * std::exception from the lookup is logged and also gives true.
 */
#include "crosspromo/targets/LocalAdFilter.h"

#include <exception>

#include "framework/logging/Log.h"
#include "platform/device/Apps.h"

namespace game {

bool LocalAdFilter::CanShowAd(const AdFilterArgs& args) {
    try {
        return !device::Apps::IsAppInstalled(args.bundleId);
    } catch (const std::exception& error) {
        framework::Log::WarningFormat(
            "[CP] Could not tell whether {0} is installed; its ad is shown.\n{1}", args.bundleId,
            error.what());
        return true;
    }
}

}  // namespace game
