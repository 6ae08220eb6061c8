/*
 * Renders the scene through a dedicated camera into a texture, keeps that texture and writes it to
 * disk as PNG. The work runs in routines: OpenSharePanelCor awaits TakeScreenshotCor when no
 * picture is held yet, then SaveScreenshotCor when one is still due for saving. isTakingScreenshot
 * keeps two pictures from overlapping, and shouldSaveScreenshot is raised with each picture and
 * lowered before the save. OnDisable undoes what an interrupted picture had switched on.
 */
#include "progression/sharing/ScreenshotController.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/device/Screen.h"
#include "platform/engine/Application.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture2D.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// Depth-buffer bits of the picture's render target.
constexpr int kDepthBits = 24;

// Keeps a save directly inside the target folder: "screenshot.png" passes, while "a/b.png", ".."
// and an empty name do not.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Writes the bytes beside the file and renames them over it, so that the path holds either the
// old file or the whole new one, never a part.
bool WriteWhole(const fs::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
    // In the same folder as the target, so the rename stays within one file system.
    const fs::path part = file.string() + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (out == nullptr) {
        error = "cannot open " + part.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Read at once, since fclose may overwrite errno.
    const int writeError = errno;
    // Buffered bytes may be written out only here, so a full disk can show up in fclose after a
    // complete fwrite.
    const bool closed = std::fclose(out) == 0;
    const int closeError = errno;
    std::error_code renamed;
    if (written && closed) {
        fs::rename(part, file, renamed);
    }
    if (!written || !closed || renamed) {
        error = "cannot write " + file.string() + ": " +
                (!written  ? std::strerror(writeError)
                 : !closed ? std::strerror(closeError)
                           : renamed.message());
        std::error_code ignored;
        fs::remove(part, ignored);
        return false;
    }
    return true;
}

}  // namespace

void ScreenshotController::Awake() {
    SceneSingleton::Awake();
    // Cast before halving, so a width of 1125 gives 562.5 and not 562.
    defaultSharePosition = {static_cast<float>(device::Screen::width()) / 2,
                            static_cast<float>(device::Screen::height())};
    if (engine::GameObject* content = screenshotContent.get()) {
        content->SetActive(false);
    }
}

void ScreenshotController::OnDisable() {
    // Routines stop with the object; what they had switched on goes back.
    if (isTakingScreenshot) {
        isTakingScreenshot = false;
        if (engine::GameObject* content = screenshotContent.get()) {
            content->SetActive(false);
        }
    }
}

void ScreenshotController::OpenSharePanel(engine::Vector2 /*position*/) {
    if (isTakingScreenshot) {
        return;
    }
    StartRoutine(OpenSharePanelCor(), OpenSharePanelCorName);
}

engine::Routine ScreenshotController::OpenSharePanelCor() {
    if (screenshotTexture == nullptr) {
        co_await TakeScreenshotCor(
            [this](std::shared_ptr<render::Texture2D> picture) { screenshotTexture = picture; });
    }
    // Without a camera the texture stays null, so nothing is saved and the next call tries again.
    if (screenshotTexture != nullptr && shouldSaveScreenshot) {
        // Lowered before the wait: a second click while the file is settling finds the flag down
        // and starts no second save.
        shouldSaveScreenshot = false;
        co_await SaveScreenshotCor(screenshotTexture, ScreenshotName, {}, {});
    }
}

void ScreenshotController::TakeScreenshot(PictureCallback callback) {
    if (isTakingScreenshot) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    StartRoutine(TakeScreenshotCor(std::move(callback)));
}

engine::Routine ScreenshotController::TakeScreenshotCor(PictureCallback callback) {
    isTakingScreenshot = true;
    shouldSaveScreenshot = true;
    engine::GameObject* content = screenshotContent.get();
    if (content != nullptr) {
        if (const engine::GameObject* target = targetTrans.get()) {
            content->transform().SetPosition(target->transform().position());
        }
        if (!screenshotContentRotations.empty()) {
            // Used as an index, so Range must leave out its upper bound: three rotations give 0, 1
            // or 2.
            const int pick =
                engine::Random::Range(0, static_cast<int>(screenshotContentRotations.size()));
            content->transform().SetLocalEulerAngles(
                screenshotContentRotations[static_cast<std::size_t>(pick)]);
        }
        content->SetActive(true);
    }
    // Lets the frame finish with the content active before the camera renders it.
    co_await engine::EndOfFrame{};
    std::shared_ptr<render::Texture2D> picture = RenderPicture();
    // Looked up again, because the object may have been destroyed during the wait.
    if (engine::GameObject* shown = screenshotContent.get()) {
        shown->SetActive(false);
    }
    // Cleared before the callback, so that a callback may ask for another picture instead of
    // getting null at once.
    isTakingScreenshot = false;
    if (callback) {
        callback(std::move(picture));
    }
}

std::shared_ptr<render::Texture2D> ScreenshotController::RenderPicture() {
    render::Camera* camera = screenshotCamera.get();
    if (camera == nullptr) {
        engine::Console::LogError("ScreenshotController :: TakeScreenshot :: " +
                                  gameObject().name() + " has no screenshot camera");
        return nullptr;
    }
    // A size of zero or less still gives a side of one pixel.
    const int width = std::max(screenshotSize[0], 1);
    const int height = std::max(screenshotSize[1], 1);
    auto target = std::make_shared<render::RenderTexture>(width, height, kDepthBits);
    camera->targetTexture = target;
    camera->Render();
    render::Bitmap pixels = render::RenderWorld::Current().backEnd().ReadTarget(target);
    camera->targetTexture = nullptr;
    return std::make_shared<render::Texture2D>(std::move(pixels));
}

void ScreenshotController::SaveScreenshot(std::shared_ptr<render::Texture2D> picture,
                                          std::string fileName, std::function<void()> success,
                                          std::function<void()> failure) {
    StartRoutine(SaveScreenshotCor(std::move(picture), std::move(fileName), std::move(success),
                                   std::move(failure)));
}

// The parameters are taken by value because the routine outlives the call that started it. One of
// the two callbacks runs at its end, if given; if the object is disabled during the wait, neither
// does.
engine::Routine ScreenshotController::SaveScreenshotCor(std::shared_ptr<render::Texture2D> picture,
                                                        std::string fileName,
                                                        std::function<void()> success,
                                                        std::function<void()> failure) {
    const fs::path file = fs::path(engine::Application::persistentDataPath()) / fileName;
    std::string error;
    bool written = false;
    if (!IsPlainFileName(fileName)) {
        error = "\"" + fileName + "\" is not a plain file name";
    } else if (picture == nullptr || picture->pixels().empty()) {
        error = "there is no picture to write to " + file.string();
    } else {
        const std::vector<std::uint8_t> png = picture->pixels().EncodePng(false);
        if (png.empty()) {
            error = "the picture could not be encoded as PNG for " + file.string();
        } else {
            written = WriteWhole(file, png, error);
        }
    }
    if (!written) {
        engine::Console::LogError("ScreenshotController :: SaveScreenshot :: " + error);
        if (failure) {
            failure();
        }
        co_return;
    }
    // Another program (a share target) may still be reading or copying the file: the save ends
    // once two successive frames see it with the same length.
    const double deadline = engine::Time::realtimeSinceStartup() + fileSettleTimeout;
    std::optional<std::uintmax_t> lastLength;
    while (true) {
        co_await engine::NextFrame{};
        std::error_code missing;
        const std::uintmax_t length = fs::file_size(file, missing);
        // Lengths of 5000, 8000 and 8000 end the wait on the third frame. lastLength starts empty
        // and is emptied when the file is missing, so two sightings in a row are needed.
        if (!missing && lastLength == length) {
            break;
        }
        lastLength = missing ? std::nullopt : std::optional<std::uintmax_t>(length);
        // Checked after the comparison, so a file that settles on the frame of the deadline still
        // counts as saved.
        if (engine::Time::realtimeSinceStartup() >= deadline) {
            engine::Console::LogError("ScreenshotController :: SaveScreenshot :: " + file.string() +
                                      (missing ? " is missing" : " keeps changing") + " " +
                                      std::to_string(fileSettleTimeout) +
                                      " s after it was written");
            if (failure) {
                failure();
            }
            co_return;
        }
    }
    if (success) {
        success();
    }
}

// Each new pixel blends the four old texels around its mapped centre. A width or height of zero or
// less gives an empty bitmap; an empty source gives one of the asked size with no pixels copied.
render::Bitmap ScreenshotController::ScaleTexture(const render::Bitmap& picture, int width,
                                                  int height) {
    render::Bitmap scaled(std::max(width, 0), std::max(height, 0));
    if (picture.empty() || scaled.empty()) {
        return scaled;
    }
    // Clamping repeats the border texels for neighbours that fall outside the picture.
    const auto texel = [&](int x, int y, int channel) {
        x = std::clamp(x, 0, picture.width - 1);
        y = std::clamp(y, 0, picture.height - 1);
        return static_cast<float>(
            picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + channel]);
    };
    for (int y = 0; y < scaled.height; ++y) {
        // Pixel centres of the new picture mapped onto the old one.
        const float sy = (static_cast<float>(y) + 0.5f) * picture.height / scaled.height - 0.5f;
        const int y0 = static_cast<int>(std::floor(sy));
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < scaled.width; ++x) {
            // Shrinking 4 to 2 maps x 0 to 0.5, an even mix of texels 0 and 1. Enlarging 2 to 4
            // maps it to -0.25; floor gives -1 and a weight of 0.75, where a plain cast would give
            // 0 and a negative weight.
            const float sx = (static_cast<float>(x) + 0.5f) * picture.width / scaled.width - 0.5f;
            const int x0 = static_cast<int>(std::floor(sx));
            const float fx = sx - static_cast<float>(x0);
            for (int c = 0; c < 4; ++c) {
                const float top = texel(x0, y0, c) * (1 - fx) + texel(x0 + 1, y0, c) * fx;
                const float bottom =
                    texel(x0, y0 + 1, c) * (1 - fx) + texel(x0 + 1, y0 + 1, c) * fx;
                // The weights sum to 1, so the blend stays within 0 to 255 and fits the byte.
                scaled.rgba[(static_cast<std::size_t>(y) * scaled.width + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
            }
        }
    }
    return scaled;
}

}  // namespace game
