/*
 * Forwards a button click to the SocialController for the network set on this object. Start fills
 * the references the scene left empty and registers the listener, whose id OnDestroy uses to
 * remove it; a missing button or controller is logged.
 */
#include "progression/social/SocialButton.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/social/SocialController.h"

namespace game {

void SocialButton::Start() {
    if (!controller) {
        controller = SocialController::Instance();
    }
    if (!button) {
        button = GetComponent<ui::Button>();
    }
    if (ui::Button* b = button.get()) {
        // Captures a handle, so a click after this object is gone does nothing.
        listener_ = b->onClick.AddListener([self = engine::Handle<SocialButton>(this)] {
            if (SocialButton* social = self.get()) {
                social->OnClick();
            }
        });
    } else {
        engine::Console::LogError("SocialButton :: Start :: no button on " + gameObject().name());
    }
}

void SocialButton::OnDestroy() {
    // An id of 0 means Start registered no listener.
    if (ui::Button* b = button.get(); b != nullptr && listener_ != 0) {
        b->onClick.RemoveListener(listener_);
    }
}

void SocialButton::OnClick() {
    if (socialType == SocialTypeEnum::NONE) {
        return;
    }
    if (SocialController* social = controller.get()) {
        social->ShowSocial(socialType);
    } else {
        engine::Console::LogError("SocialButton :: OnClick :: the scene has no SocialController (" +
                                  gameObject().name() + ")");
    }
}

}  // namespace game
