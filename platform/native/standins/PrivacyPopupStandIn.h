#pragma once

#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"

namespace native {

// The Java side's privacy dialog. "ConfigureTosAndPrivacyPolicyPopup"(bool pauseGame) and
// "ShowTosAndPrivacyPolicyPopup"(eight strings) are static calls; accepting the dialog sends
// "NativePopupClosed" to the engine object "core_default_pp_tos_view". Linux has no such
// dialog: whoever draws it in the game listens to Shown and Closed and calls Accept when the
// player accepts. Only a script accepts without a player.
class PrivacyPopupStandIn {
public:
    static constexpr const char* ClassName = "com.vantrel.privacy.PrivacyPopup";
    static constexpr const char* ConfigureMethod = "ConfigureTosAndPrivacyPolicyPopup";
    static constexpr const char* ShowMethod = "ShowTosAndPrivacyPolicyPopup";
    static constexpr const char* ReceiverObject = "core_default_pp_tos_view";
    static constexpr const char* ClosedMessage = "NativePopupClosed";
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::PreRender;

    // The texts of one dialog, in the order of the show call's arguments.
    struct Popup {
        std::string title;
        std::string description;
        std::string termsOfServiceButtonLabel;
        std::string privacyPolicyButtonLabel;
        std::string acknowledgeButtonLabel;
        std::string termsOfServiceUrl;
        std::string privacyPolicyUrl;
        std::string cancelMessage;
    };

    struct Script {
        // Accepts each dialog by itself, `acceptAfterSeconds` of real time after it was shown.
        bool acceptsByItself = false;
        double acceptAfterSeconds = 0;
    };

    explicit PrivacyPopupStandIn(engine::Engine&) {}
    void OnFrame() {}

    static PrivacyPopupStandIn& Current();
    static void Define();

    Script script;
    bool pauseGameWhileShown = false;
    int shows = 0;

    // The dialog on screen, if any. A second show while one is up replaces its texts.
    const std::optional<Popup>& Showing() const { return showing_; }

    // Raised on the frame after the show call.
    engine::Event<const Popup&> Shown;
    // Raised when the dialog goes away, at the accept.
    engine::Event<> Closed;

    // The player accepts: the dialog closes now and the message reaches its receiver on the
    // next frame. Nothing happens while no dialog is up.
    void Accept();

private:
    void Show(Popup popup);

    std::optional<Popup> showing_;
    int generation_ = 0;
};

}  // namespace native
