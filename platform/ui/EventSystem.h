#pragma once

#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/GraphicRaycaster.h"

namespace ui {

class StandaloneInputModule;

// Routes pointer input to the canvases. Only the current event system works: the most recently
// enabled one that is still enabled. Each frame it has its input module (on the same object)
// process the pointers. Switching it off drops pointers that are down and every tap until it is
// switched on again.
class EventSystem final : public engine::Behaviour {
public:
    static EventSystem* current();

    std::optional<RaycastResult> RaycastAll(engine::Vector2 screenPoint) const;
    bool IsPointerOverGameObject(engine::Vector2 screenPoint) const;
    StandaloneInputModule* inputModule() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace ui
