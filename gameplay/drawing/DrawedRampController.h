#pragma once

#include <limits>
#include <span>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}
namespace render {
class Renderer;
}

namespace game {

// The draw mode's 3D ramp: a chain of parts (part 0 on this object, each further part the
// first child of the one before, pivots at their start) pitched by the drawn screen segments,
// with the jump trigger moved just past the end of the drawn ramp.
class DrawedRampController final : public engine::Behaviour {
public:
    // Marks a screen segment that is not drawn.
    static constexpr float NotDrawn = std::numeric_limits<float>::lowest();

    int partsCount = 30;
    engine::Handle<engine::Transform> jumpTriggerTrans;

    void Awake() override;

    // One screen angle (degrees about the screen's z axis) per segment, or NotDrawn.
    void InitRamp(std::span<const float> angles);

    engine::Transform* RampPart(int index) const;

private:
    std::vector<engine::Handle<engine::Transform>> rampParts_;
    engine::Handle<render::Renderer> firstRampRend_;
};

}  // namespace game
