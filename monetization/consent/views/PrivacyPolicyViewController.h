#pragma once

#include <string_view>

#include "framework/native/NativeMessageReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace game {

// The object the native privacy dialog sends its acceptance to, by the name
// "core_default_pp_tos_view".
class PrivacyPolicyViewController final : public engine::Behaviour,
                                          public framework::NativeMessageReceiver {
public:
    static constexpr const char* AcceptMessage = "NativePopupClosed";

    engine::Event<> PopupClosed;

    // The player accepted the dialog.
    void NativePopupClosed() { PopupClosed.Raise(); }

    void OnNativeMessage(std::string_view method, std::string_view text) override;
};

}  // namespace game
