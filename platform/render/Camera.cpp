/*
 * Converts points between the world, the viewport (0 to 1 across the picture) and pixels, for a
 * perspective camera looking along its own +z. The screen versions only scale by the pixel size
 * and leave the projection to the viewport ones. While enabled, a camera is in the RenderWorld's
 * list, which is where main() searches.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.h"
#include "platform/engine/EngineLocal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderWorld.h"

namespace render {

using engine::Vector3;

Camera* Camera::main() {
    // The first tagged camera wins; OnEnable appends, so among several that is normally the one
    // enabled earliest.
    for (Camera* camera : RenderWorld::Current().cameras) {
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    return targetTexture != nullptr ? targetTexture->width() : device::Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture != nullptr ? targetTexture->height() : device::Screen::height();
}

float Camera::aspect() const {
    // The height is raised to at least 1 so that an empty target does not divide by zero.
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(pixelHeight(), 1));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = transform().InverseTransformDirection(world - transform().position());
    const float tanHalf = std::tan(fieldOfView * engine::Mathf::Deg2Rad * 0.5f);
    // On the camera's plane the point has no picture position; the centre stands in for it.
    if (view.z == 0) {
        return {0.5f, 0.5f, 0};
    }
    // The field of view is vertical, so only x takes the aspect. At 90 degrees and aspect 2, a
    // view point (2, 1, 2) gives 0.5 on both axes, which becomes (0.75, 0.75, 2).
    const float x = view.x / (view.z * tanHalf * aspect());
    const float y = view.y / (view.z * tanHalf);
    // z is the depth along the view axis, not the distance. Behind the camera it is negative and x
    // and y come out mirrored, so callers need to check its sign.
    return {(x + 1) * 0.5f, (y + 1) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float tanHalf = std::tan(fieldOfView * engine::Mathf::Deg2Rad * 0.5f);
    // Undoes WorldToViewportPoint, with z as the depth: (0.75, 0.75, 2) from the example there
    // returns to (2, 1, 2).
    const Vector3 view{(viewport.x * 2 - 1) * tanHalf * aspect() * viewport.z,
                       (viewport.y * 2 - 1) * tanHalf * viewport.z, viewport.z};
    return transform().position() + transform().TransformDirection(view);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const float tanHalf = std::tan(fieldOfView * engine::Mathf::Deg2Rad * 0.5f);
    const Vector3 view{(viewport.x * 2 - 1) * tanHalf * aspect(), (viewport.y * 2 - 1) * tanHalf,
                       1};
    const Vector3 direction = transform().TransformDirection(view);
    // The direction still has a depth of 1 here, so scaling it by nearClipPlane starts the ray on
    // the near plane, even towards the corners. Normalizing first would start it short of that
    // plane.
    return Ray{transform().position() + direction * nearClipPlane, direction.normalized()};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(pixelWidth()),
                               screen.y / static_cast<float>(pixelHeight()), 0});
}

void Camera::Render() {
    RenderWorld::Current().Draw(*this);
}

void Camera::OnEnable() {
    RenderWorld::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    // TryGet may return null, and then there is no list left to leave.
    if (RenderWorld* world = engine::EngineLocal<RenderWorld>::TryGet()) {
        std::erase(world->cameras, this);
    }
}

}  // namespace render
