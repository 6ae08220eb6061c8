/*
 * Checks a camera's projection against points worked out by hand, its rays, its pixel size and the
 * choice of the main camera. Viewport coordinates run from 0 to 1 and screen coordinates from 0 to
 * the pixel size, both from the bottom left; the third component is the signed distance ahead of
 * the camera. Most tests draw to a 200 x 100 texture with a 90 degree field of view, so at depth d
 * the picture reaches d up and down and 2d to each side.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/EngineFixture.h"

namespace render {
namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class CameraTest : public testing_support::EngineFixture {
protected:
    Camera* MakeCamera(Vector3 position, Quaternion rotation) {
        auto* object = engine::GameObject::Create("Cam");
        object->transform().SetPositionAndRotation(position, rotation);
        auto* camera = object->AddComponent<Camera>();
        // tan(45 deg) = 1 and aspect 2 keep the hand computations short.
        camera->fieldOfView = 90;
        camera->targetTexture = std::make_shared<RenderTexture>(200, 100, 16);
        return camera;
    }
};

TEST_F(CameraTest, ProjectsHandComputedPoints) {
    // For the quarter point, x = 10 in [-20, 20] gives 0.75, or pixel 150. For the point behind
    // off-centre, the depth of -5 makes the half width -10, so x = 2 gives 0.5 + 0.5 * (2 / -10) =
    // 0.4, or pixel 80.
    struct Case {
        const char* what;
        Vector3 world;
        Vector3 viewport;
        Vector3 screen;
    };
    // At 10 m ahead the picture spans x in [-20, 20] and y in [-10, 10].
    const Case cases[] = {
        {"centre", {0, 0, 10}, {0.5f, 0.5f, 10}, {100, 50, 10}},
        {"top right", {20, 10, 10}, {1, 1, 10}, {200, 100, 10}},
        {"bottom left", {-20, -10, 10}, {0, 0, 10}, {0, 0, 10}},
        {"top left", {-20, 10, 10}, {0, 1, 10}, {0, 100, 10}},
        {"quarter", {10, -5, 10}, {0.75f, 0.25f, 10}, {150, 25, 10}},
        {"behind centre", {0, 0, -5}, {0.5f, 0.5f, -5}, {100, 50, -5}},
        // Behind the camera the picture position mirrors through the centre.
        {"behind off-centre", {2, 1, -5}, {0.4f, 0.4f, -5}, {80, 40, -5}},
    };
    Camera* camera = MakeCamera({0, 0, 0}, Quaternion::identity());
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport, c.what);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, c.what);
    }
}

TEST_F(CameraTest, FollowsItsObjectsPositionAndRotation) {
    // Turned 90 degrees to the right: forward is +x and the picture's right is -z.
    Camera* camera = MakeCamera({1, 2, 3}, Quaternion::Euler(0, 90, 0));
    ExpectNear(camera->WorldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10}, "ahead");
    // From the camera this is 10 ahead, 10 up and 20 along -z, the top right corner of the picture
    // at that depth.
    ExpectNear(camera->WorldToViewportPoint({11, 12, -17}), {1, 1, 10}, "top right");
    ExpectNear(camera->WorldToViewportPoint({-4, 2, 3}), {0.5f, 0.5f, -5}, "behind");
    ExpectNear(camera->ViewportToWorldPoint({1, 1, 10}), {11, 12, -17}, "back to world");
}

TEST_F(CameraTest, ScreenPointRaysStartOnTheNearPlaneAndHitTheProjectedPoint) {
    Camera* camera = MakeCamera({0, 1, 0}, Quaternion::identity());
    camera->nearClipPlane = 0.5f;
    Ray centre = camera->ScreenPointToRay({100, 50, 0});
    ExpectNear(centre.origin, {0, 1, 0.5f}, "centre origin");
    ExpectNear(centre.direction, {0, 0, 1}, "centre direction");

    Ray corner = camera->ScreenPointToRay({200, 100, 0});
    // The corner ray runs along (2, 1, 1), whose length is the root of 6.
    const float n = std::sqrt(6.0f);
    ExpectNear(corner.direction, {2 / n, 1 / n, 1 / n}, "corner direction");
    // Half a metre deep, the ray is 1 to the right and 0.5 above the camera, which itself stands
    // at y = 1.
    ExpectNear(corner.origin, {1, 1.5f, 0.5f}, "corner origin");
    // Each metre of depth takes n metres along the ray. The ray starts 0.5 m deep, so that part is
    // taken off to arrive at depth 10.
    const Vector3 hit = corner.GetPoint(10 * n - 0.5f * n);
    ExpectNear(camera->WorldToScreenPoint(hit), {200, 100, 10}, "round trip");
}

TEST_F(CameraTest, PixelSizeComesFromTheTargetElseTheDeviceScreen) {
    Camera* camera = MakeCamera({0, 0, 0}, Quaternion::identity());
    EXPECT_EQ(camera->pixelWidth(), 200);
    camera->targetTexture = nullptr;
    auto& screen = device::StandIn<device::LinuxScreen>();
    screen.widthPixels = 640;
    screen.heightPixels = 480;
    EXPECT_EQ(camera->pixelWidth(), 640);
    EXPECT_EQ(camera->pixelHeight(), 480);
    // The picture's centre follows the new pixel size, at half of 640 x 480.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 3}), {320, 240, 3}, "screen centre");
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created first and left untagged, so that a choice by order alone would pick the wrong
    // camera.
    Camera* other = MakeCamera({0, 0, 0}, Quaternion::identity());
    Camera* tagged = MakeCamera({0, 0, 0}, Quaternion::identity());
    tagged->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Both cameras now carry the tag, but the disabled one must be passed over.
    other->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), other);
    // Switching off the object counts as much as disabling the camera itself.
    other->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace render
