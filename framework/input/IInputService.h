#pragma once

#include "framework/core/ICoreService.h"

namespace ui {
class EventSystem;
}

namespace framework {

// Owns the UI's persistent event system.
class IInputService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Input.IInputService";

    // The event-system component the service created, or null.
    virtual ui::EventSystem* EventSystem() const = 0;
};

}  // namespace framework
