#pragma once

#include "framework/utility/Event.h"
#include "platform/engine/Behaviour.h"

namespace framework {

// Tells others when its object is destroyed, enabled or disabled.
class ComponentWatcher : public engine::Behaviour {
public:
    Event<> Destroyed;
    Event<> Enabled;
    Event<> Disabled;

    void OnEnable() override { Enabled.Raise(); }
    void OnDisable() override { Disabled.Raise(); }
    void OnDestroy() override { Destroyed.Raise(); }
};

}  // namespace framework
