/*
 * Holds one engine's render state and drives its back end. OnFrame sorts the enabled cameras by
 * depth and passes each to Draw, which gathers the settings and visible renderers into a
 * CameraFrame and raises the camera's hooks before and after drawing. For a back end that draws
 * pictures, BeginFrame and EndFrame enclose this, with the overlay drawn last.
 */
#include "platform/render/RenderWorld.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/engine/EngineLocal.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace render {

RenderWorld::RenderWorld(engine::Engine& engine) : engine_(engine) {
    // Shader::Find searches this list, so a name missing from it gives null.
    for (const char* name :
         {"Standard", "Unlit/Color", "Unlit/Texture", "Skybox/Procedural",
          "Particles/Standard Unlit", "UI/Default", "Custom/Postprocessing/Gauss 5x5 Optimized"}) {
        shaders.push_back(std::make_shared<Shader>(name));
    }
    auto null = std::make_unique<NullRenderBackEnd>();
    // The raw pointer is taken before the move, which leaves `null` empty.
    null_ = null.get();
    backEnd_ = std::move(null);
}

RenderWorld& RenderWorld::Current() {
    return engine::EngineLocal<RenderWorld>::Get();
}

void RenderWorld::SetBackEnd(std::unique_ptr<IRenderBackEnd> backEnd) {
    // Updated with every change of back end, so null_ never points at one that was replaced; for
    // another kind the cast gives null.
    null_ = dynamic_cast<NullRenderBackEnd*>(backEnd.get());
    backEnd_ = std::move(backEnd);
}

std::unique_ptr<IRenderBackEnd> RenderWorld::SwapBackEnd(std::unique_ptr<IRenderBackEnd> backEnd) {
    // Taking ownership first keeps the old back end alive when SetBackEnd assigns the new one.
    std::unique_ptr<IRenderBackEnd> previous = std::move(backEnd_);
    SetBackEnd(std::move(backEnd));
    return previous;
}

void RenderWorld::Draw(Camera& camera) {
    // The hook runs before the frame is filled, so what it changes on the camera or in the
    // settings still counts for this drawing.
    camera.onPreRender.Raise(camera);
    CameraFrame frame;
    frame.camera = camera.gameObject().name();
    frame.frame = engine_.time().frameCount;
    frame.target = camera.targetTexture;
    frame.pixelWidth = camera.pixelWidth();
    frame.pixelHeight = camera.pixelHeight();
    frame.background = camera.backgroundColor;
    frame.settings = settings;
    frame.qualityLevel = qualityLevel;
    const bool pictures = backEnd_->drawsPictures();
    if (pictures) {
        frame.source = &camera;
        frame.visible.reserve(renderers.size());
    }
    for (Renderer* renderer : renderers) {
        // Layer n is bit n of the mask: a mask of 9 (1 + 8) draws layers 0 and 3.
        if (renderer->isVisible() &&
            (camera.cullingMask & (1 << renderer->gameObject().layer())) != 0) {
            frame.renderers++;
            if (pictures) {
                frame.visible.push_back(renderer);
            }
        }
    }
    backEnd_->Draw(frame);
    camera.onPostRender.Raise(camera);
}

void RenderWorld::OnFrame() {
    const bool pictures = backEnd_->drawsPictures();
    if (pictures) {
        backEnd_->BeginFrame(device::Screen::width(), device::Screen::height());
    }
    // Works on a copy because hooks may change `cameras` during the loop. The stable sort keeps
    // cameras of equal depth in list order.
    std::vector<Camera*> order = cameras;
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : order) {
        // A hook of an earlier camera may have switched this one off.
        if (std::find(cameras.begin(), cameras.end(), camera) != cameras.end()) {
            Draw(*camera);
        }
    }
    if (pictures) {
        OverlayBatch batch;
        batch.screenWidth = device::Screen::width();
        batch.screenHeight = device::Screen::height();
        // With no overlay function installed, the batch still goes out with just the screen size
        // set.
        if (overlay) {
            overlay(batch);
        }
        backEnd_->DrawOverlay(batch);
        backEnd_->EndFrame();
    }
}

}  // namespace render
