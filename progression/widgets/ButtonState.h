#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The pressed look of a control: while a pointer holds it, the moved object takes its down
// position and scale and the down objects show; on release (and whenever the component is
// enabled) the up values and objects come back.
class ButtonState final : public engine::Behaviour,
                          public ui::IPointerDownHandler,
                          public ui::IPointerUpHandler {
public:
    // The object that moves and scales; this one when not set.
    engine::Handle<engine::Transform> moved;
    bool usePosition = false;
    engine::Vector3 upPosition;
    engine::Vector3 downPosition;
    bool useScale = false;
    engine::Vector3 upScale = engine::Vector3::one();
    engine::Vector3 downScale = engine::Vector3::one();
    std::vector<engine::Handle<engine::GameObject>> upObjects;
    std::vector<engine::Handle<engine::GameObject>> downObjects;

    void OnEnable() override;
    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;

private:
    void Apply(bool down);
};

}  // namespace game
