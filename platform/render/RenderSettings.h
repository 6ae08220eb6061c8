#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/render/Light.h"

namespace render {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's look that is not tied to one object: fog, sky, ambient light and the sun. Fields
// are public; every camera draws with the values they hold when it renders.
struct RenderSettingsState {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    std::shared_ptr<Material> skybox;
    engine::Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    // Null: the brightest enabled light.
    engine::Handle<Light> sun;
};

class RenderSettings {
public:
    // The running engine's settings, to read or change.
    static RenderSettingsState& Current();
    // The light meshes are lit by: `sun` when it is set and enabled, else the brightest
    // enabled light; null when there is none.
    static Light* Sun();
};

}  // namespace render
