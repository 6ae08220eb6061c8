#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "progression/social/SocialTypeEnum.h"

namespace ui {
class Button;
}

namespace game {

class SocialController;

// A button that opens one network's page through the scene's SocialController. The controller
// and the button default to the scene's controller and the button on the same object.
class SocialButton final : public engine::Behaviour {
public:
    SocialTypeEnum socialType = SocialTypeEnum::NONE;
    engine::Handle<SocialController> controller;
    engine::Handle<ui::Button> button;

    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Event<>::Id listener_ = 0;
};

}  // namespace game
