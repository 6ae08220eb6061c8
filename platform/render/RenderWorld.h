#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/RenderBackEnd.h"
#include "platform/render/RenderSettings.h"

namespace render {

class Camera;
class Light;
class Mesh;
class ParticleSystem;
class Renderer;
class RenderTexture;
class Shader;
class Texture2D;

// The running engine's render model: cameras, settings, quality, the temporary-image pool,
// the shaders the renderer has, pictures and meshes read from the assets, and the back end
// that draws each enabled camera in the engine's render phase, in order of depth, then the
// canvases over them.
class RenderWorld {
public:
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::Render;

    explicit RenderWorld(engine::Engine& engine);
    static RenderWorld& Current();

    RenderSettingsState settings;
    int qualityLevel = 1;
    bool qualityExpensiveChanges = false;
    std::vector<std::shared_ptr<RenderTexture>> temporaryPool;
    int temporaryInUse = 0;
    std::vector<std::shared_ptr<const Shader>> shaders;
    std::vector<Camera*> cameras;      // enabled cameras on active objects
    std::vector<Renderer*> renderers;  // every renderer that exists, drawn or not
    std::vector<Light*> lights;                     // enabled lights on active objects
    std::vector<ParticleSystem*> particleSystems;   // enabled systems on active objects
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes;
    // Fills the canvases' quads; the UI installs it. Asked only by a back end that draws.
    std::function<void(OverlayBatch&)> overlay;

    IRenderBackEnd& backEnd() { return *backEnd_; }
    // Null unless the null renderer is in use (the default).
    NullRenderBackEnd* nullBackEnd() { return null_; }
    void SetBackEnd(std::unique_ptr<IRenderBackEnd> backEnd);
    // Puts `backEnd` in and hands back the one that was in use.
    std::unique_ptr<IRenderBackEnd> SwapBackEnd(std::unique_ptr<IRenderBackEnd> backEnd);

    void Draw(Camera& camera);
    void OnFrame();

private:
    engine::Engine& engine_;
    std::unique_ptr<IRenderBackEnd> backEnd_;
    NullRenderBackEnd* null_ = nullptr;
};

}  // namespace render
