#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Bitmap.h"
#include "progression/utils/SceneSingleton.h"

namespace engine {
class GameObject;
}
namespace render {
class Camera;
class Texture2D;
}  // namespace render

namespace game {

// The share picture: a square rendering of the scene by its own camera, with the picture's
// frame and logo (`screenshotContent`) shown only while it is rendered, kept for the rest of the
// scene and saved once as "screenshot.png" in the persistent-data folder. Sharing ends with the
// saved file; no share sheet is opened. The picture comes from the back end that draws the
// frame: OpenGL draws the real one; a back end that draws no pictures gives the picture's size in
// the camera's background colour.
class ScreenshotController final : public SceneSingleton<ScreenshotController> {
public:
    static constexpr const char* OpenSharePanelCorName = "OpenSharePanelCor";
    static constexpr const char* ScreenshotName = "screenshot.png";
    using PictureCallback = std::function<void(std::shared_ptr<render::Texture2D>)>;

    bool availableInAndroid = false;
    engine::Handle<engine::GameObject> screenshotContent;
    // Euler angles in degrees; each picture gives the content one of them, chosen at random.
    // Empty: the content keeps its scene rotation.
    std::vector<engine::Vector3> screenshotContentRotations;
    engine::Handle<render::Camera> screenshotCamera;
    // The picture's width and height in pixels.
    std::array<int, 2> screenshotSize = {1024, 1024};
    // Screen pixels; the top centre of the screen unless a caller passes its own.
    engine::Vector2 defaultSharePosition;
    // The last picture, 8-bit RGB (opaque RGBA in memory); null until one is taken.
    std::shared_ptr<render::Texture2D> screenshotTexture;
    bool isTakingScreenshot = false;
    bool shouldSaveScreenshot = false;
    // Optional: the content is moved to this object's position for each picture.
    engine::Handle<engine::GameObject> targetTrans;
    // How long a save waits for the written file to keep one length over two frames, in real
    // seconds, before it counts as failed.
    float fileSettleTimeout = 5;

    void Awake() override;
    void OnDisable() override;

    // Takes the picture unless the scene has one, and saves it unless it was saved; ignored
    // while a picture is being taken. The position is where a share sheet would point from;
    // none is opened.
    void OpenSharePanel(engine::Vector2 position);
    void OpenSharePanel() { OpenSharePanel(defaultSharePosition); }
    // Null at once while a picture is being taken; otherwise a new picture when it is ready.
    void TakeScreenshot(PictureCallback callback);
    // Writes the picture as PNG into the persistent-data folder under `fileName` (a plain file
    // name) and calls `success` once the file has settled, else `failure`; each may be empty.
    void SaveScreenshot(std::shared_ptr<render::Texture2D> picture, std::string fileName,
                        std::function<void()> success, std::function<void()> failure);
    // A new picture of the given size, sampled bilinearly.
    static render::Bitmap ScaleTexture(const render::Bitmap& picture, int width, int height);
    void SetCameraTarget(engine::GameObject* target) { targetTrans = target; }
    bool IsAvailable() const { return availableInAndroid; }

private:
    engine::Routine OpenSharePanelCor();
    engine::Routine TakeScreenshotCor(PictureCallback callback);
    engine::Routine SaveScreenshotCor(std::shared_ptr<render::Texture2D> picture,
                                      std::string fileName, std::function<void()> success,
                                      std::function<void()> failure);
    // Draws the camera into a render target of `screenshotSize` and reads it back.
    std::shared_ptr<render::Texture2D> RenderPicture();
};

}  // namespace game
