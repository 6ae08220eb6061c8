#pragma once

#include "platform/engine/Behaviour.h"

namespace game {

// Keeps an object only on the platforms it is meant for: on this (Android-like) build an
// object with `Android` off is destroyed at its start, or earlier when the scene's checker
// runs. The `iOS` flag is kept for the scene data and has no effect here.
class PlatformActivator final : public engine::Behaviour {
public:
    bool iOS = true;
    bool Android = true;
    bool checkedActivation = false;

    void CheckActivation();
    void Start() override;
};

// Runs every platform switch of the loaded scenes at its start, so objects meant for other
// platforms are gone before the first frame's updates.
class PlatfromActivatorChecker final : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game
