#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace render {
class Camera;
}
namespace ui {
class Button;
}

namespace game {

class ScreenshotController;

// The share button: a click shares the scene's picture through the ScreenshotController. The
// controller and the button default to the scene's controller and the button on this object.
class ScreenshotButton final : public engine::Behaviour {
public:
    // The camera of the button's canvas, when the share should point from the button.
    engine::Handle<render::Camera> guiCamera;
    engine::Handle<ScreenshotController> controller;
    engine::Handle<ui::Button> button;

    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Event<>::Id listener_ = 0;
};

}  // namespace game
