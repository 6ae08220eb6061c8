#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class ComponentRegistry;
}
namespace render {
class Camera;
class RenderTexture;
}  // namespace render
namespace ui {
class RawImage;
}

namespace game {

// A preview camera drawn into an offscreen image that screen images show (a 3D model inside
// a menu). The camera stays off and draws only while a preview runs.
class RenderToTextureScript final : public engine::Behaviour {
public:
    struct ResolutionStruct {
        int width = 512;
        int height = 512;
        int antiAliasing = 1;
    };

    // Later enables start the preview and disables stop it.
    bool startStopOnEnable = false;
    engine::Handle<render::Camera> previewCamera;
    std::vector<engine::Handle<ui::RawImage>> previewTexture;
    ResolutionStruct renderResolution;

    bool isRendering() const { return isRendering_; }
    const std::shared_ptr<render::RenderTexture>& previewRender() const { return previewRender_; }

    void Init();
    void StartRender();
    void StartRender(int width, int height, int antiAliasing = 1);
    void StopRender();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Register(engine::ComponentRegistry& registry);

private:
    std::shared_ptr<render::RenderTexture> MakeImage() const;

    bool isRendering_ = false;
    bool isStartDone = false;
    bool isReady = false;
    std::shared_ptr<render::RenderTexture> previewRender_;
};

}  // namespace game
