#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace render {

// A directional light: it shines along its object's forward (+z) axis from infinitely far
// away, like the sun. The renderer lights every mesh with the scene's sun (see RenderSettings)
// plus the ambient light.
class Light final : public engine::Behaviour {
public:
    engine::Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace render
