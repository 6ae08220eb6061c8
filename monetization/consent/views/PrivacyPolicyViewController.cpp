/*
 * Turns the native dialog's accept message into the PopupClosed event; a message with another
 * method name is only logged, and the message text is not used.
 */
#include "monetization/consent/views/PrivacyPolicyViewController.h"

#include <string>

#include "framework/logging/Log.h"

namespace game {

void PrivacyPolicyViewController::OnNativeMessage(std::string_view method, std::string_view) {
    if (method == AcceptMessage) {
        NativePopupClosed();
        return;
    }
    framework::Log::WarningFormat("{0} ignores the native message '{1}'.",
                                  "PrivacyPolicyViewController", std::string(method));
}

}  // namespace game
