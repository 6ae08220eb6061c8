/*
 * Connects a button click to the ScreenshotController's share routine. Start fills whichever of
 * the two references the scene left empty and registers the click listener; OnDestroy takes it off
 * again through the id Start stored. Without a controller a click is only logged, and the lookup
 * is not repeated at click time.
 */
#include "progression/sharing/ScreenshotButton.h"

#include "platform/device/Screen.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "progression/sharing/ScreenshotController.h"

namespace game {

void ScreenshotButton::Start() {
    if (!controller) {
        controller = ScreenshotController::Instance();
    }
    if (!button) {
        button = GetComponent<ui::Button>();
    }
    if (ui::Button* b = button.get()) {
        // The handle, not a raw this, lets a late click find the object gone and do nothing.
        listener_ = b->onClick.AddListener([self = engine::Handle<ScreenshotButton>(this)] {
            if (ScreenshotButton* share = self.get()) {
                share->OnClick();
            }
        });
    } else {
        engine::Console::LogError("ScreenshotButton :: Start :: no button on " +
                                  gameObject().name());
    }
}

void ScreenshotButton::OnDestroy() {
    if (ui::Button* b = button.get(); b != nullptr && listener_ != 0) {
        b->onClick.RemoveListener(listener_);
    }
}

void ScreenshotButton::OnClick() {
    ScreenshotController* share = controller.get();
    if (share == nullptr) {
        engine::Console::LogError(
            "ScreenshotButton :: OnClick :: the scene has no ScreenshotController (" +
            gameObject().name() + ")");
        return;
    }
    engine::Vector2 position = share->defaultSharePosition;
    if (const render::Camera* camera = guiCamera.get()) {
        // Measured from the top of the screen, as a share sheet places itself.
        const engine::Vector3 point = camera->WorldToScreenPoint(transform().position());
        // With a screen height of 1080, a point at y 200 becomes 880.
        position = {point.x, static_cast<float>(device::Screen::height()) - point.y};
    }
    share->OpenSharePanel(position);
}

}  // namespace game
