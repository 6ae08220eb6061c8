#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Ray.h"

namespace render {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A perspective view from its object: y up, looking along the object's forward (+z), x to the
// right of the picture. Screen points are pixels from the bottom-left corner, viewport points
// run 0..1 over the picture, and the z of either is the distance along the camera's forward
// (negative behind it). An enabled camera on an active object is drawn every frame; a
// disabled one only when asked through Render.
class Camera final : public engine::Behaviour {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    engine::Color backgroundColor{0.19f, 0.30f, 0.47f, 0};
    int cullingMask = -1;
    // Cameras draw in increasing depth.
    float depth = 0;
    // Null: the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // Raised around every drawing of this camera.
    engine::Event<Camera&> onPreRender;
    engine::Event<Camera&> onPostRender;

    // The first enabled camera tagged "MainCamera" on an active object; null without one.
    static Camera* main();

    // The target texture's size, else the device screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    engine::Vector3 WorldToViewportPoint(const engine::Vector3& world) const;
    engine::Vector3 WorldToScreenPoint(const engine::Vector3& world) const;
    engine::Vector3 ViewportToWorldPoint(const engine::Vector3& viewport) const;
    // From the near plane through the pixel (z of the point is ignored).
    Ray ScreenPointToRay(const engine::Vector3& screen) const;
    Ray ViewportPointToRay(const engine::Vector3& viewport) const;

    // Draws this camera once now, enabled or not.
    void Render();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace render
