#pragma once

#include "framework/core/CoreService.h"
#include "framework/input/IInputService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventSystem.h"

namespace framework {

// Creates one object kept across scene loads, "Event System", holding the UI's event system and
// its standard input module.
class InputService : public CoreService, public IInputService {
public:
    static constexpr const char* FullName = "Tessaron.Input.InputService";
    static constexpr const char* EventSystemObjectName = "Event System";

    ui::EventSystem* EventSystem() const override { return eventSystem_.get(); }
    engine::GameObject* EventSystemObject() const { return object_.get(); }

protected:
    void InitializeService() override;
    void DeinitializeService() override;

private:
    engine::Handle<engine::GameObject> object_;
    engine::Handle<ui::EventSystem> eventSystem_;
};

}  // namespace framework
