#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/RenderBackEnd.h"
#include "platform/render/RenderSettings.h"

namespace render {

class Camera;
class Renderer;
class RenderTexture;
class Shader;

// The running engine's render model: cameras, settings, quality, the temporary-image pool,
// the shaders the renderer has, and the back end that draws each enabled camera in the
// engine's render phase, in order of depth.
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
    std::vector<Camera*> cameras;  // enabled cameras on active objects
    // Every renderer that exists, visible or not, so a frame never searches the scene for them.
    std::vector<Renderer*> renderers;

    IRenderBackEnd& backEnd() { return *backEnd_; }
    // Null unless the null renderer is in use (the default).
    NullRenderBackEnd* nullBackEnd() { return null_; }
    void SetBackEnd(std::unique_ptr<IRenderBackEnd> backEnd);

    void Draw(Camera& camera);
    void OnFrame();

private:
    engine::Engine& engine_;
    std::unique_ptr<IRenderBackEnd> backEnd_;
    NullRenderBackEnd* null_ = nullptr;
};

}  // namespace render
