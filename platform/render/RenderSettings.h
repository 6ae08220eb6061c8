#pragma once

#include <memory>

#include "platform/engine/math/Color.h"

namespace render {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's look that is not tied to one object: fog, sky and ambient light. Fields are
// public; every camera draws with the values they hold when it renders.
struct RenderSettingsState {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    std::shared_ptr<Material> skybox;
    engine::Color ambientLight{0.2f, 0.2f, 0.2f, 1};
};

class RenderSettings {
public:
    // The running engine's settings, to read or change.
    static RenderSettingsState& Current();
};

}  // namespace render
