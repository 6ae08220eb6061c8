#pragma once

#include <functional>

#include "framework/core/CoreService.h"
#include "framework/input/IInputService.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace framework {

// Creates one object kept across scene loads, "Event System", holding the UI's event system and
// its standard input module.
class InputService : public CoreService, public IInputService {
public:
    static constexpr const char* FullName = "Tessaron.Input.InputService";
    static constexpr const char* EventSystemObjectName = "Event System";

    // Adds the event system and its input module to the object and returns the event system.
    using EventSystemInstaller = std::function<engine::Behaviour*(engine::GameObject&)>;
    static void SetEventSystemInstaller(EventSystemInstaller installer);

    engine::Behaviour* EventSystem() const override { return eventSystem_.get(); }
    engine::GameObject* EventSystemObject() const { return object_.get(); }

protected:
    void InitializeService() override;
    void DeinitializeService() override;

private:
    engine::Handle<engine::GameObject> object_;
    engine::Handle<engine::Behaviour> eventSystem_;
};

}  // namespace framework
