#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

// The celebration particles while the car is inside the finish zone. For now it only switches
// itself and its render-texture view on and off; the particles it will shoot are not there
// yet, so it shoots nothing.
class ResultPageParticleController final : public engine::Behaviour {
public:
    // Seconds between two shots, and the half-width of their spread.
    float particleShootDelay = 0.5f;
    float deltaX = 5;
    engine::Handle<engine::GameObject> renderTextureObject;

    void Enable();
    void Disable();
};

}  // namespace game
