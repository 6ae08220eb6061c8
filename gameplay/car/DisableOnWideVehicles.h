#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class ComponentRegistry;
class GameObject;
}  // namespace engine

namespace game {

struct CarSettings;

// Swaps scene objects for a wide vehicle: with a wide car selected its own object and
// `toDisable` are off and `toEnable` on; with any other car the other way round. It follows
// every car the roster selects.
class DisableOnWideVehicles final : public engine::Behaviour {
public:
    static void Register(engine::ComponentRegistry& registry);

    std::vector<engine::Handle<engine::GameObject>> toDisable;
    std::vector<engine::Handle<engine::GameObject>> toEnable;

    void Awake() override;

private:
    void Apply(bool wide);

    engine::Event<const CarSettings&>::Connection selectedConnection_;
};

}  // namespace game
