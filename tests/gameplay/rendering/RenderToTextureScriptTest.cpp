/*
 * Builds a preview scene and checks how the preview script starts up, draws, stops and reports a
 * missing camera. MakePreview creates the cameras, two switched-off images and the script, then
 * runs a frame so that start-up is over before a test calls StartRender or toggles the object.
 * PreviewFramesDrawn then reads the null back end's list of the last frame, so drawing is checked
 * by camera name and not by pixels. The tests share the camera, images and object through the
 * fixture's fields.
 */
#include <gtest/gtest.h>

#include "app/TypeRegistration.h"
#include "gameplay/rendering/RenderToTextureScript.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::RenderToTextureScript;

// A preview with its camera and two raw images, on the null renderer.
class RenderToTextureScriptTest : public testing_support::EngineFixture {
protected:
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
    }

    // The clear mode is set before the script's first frame, so a test chooses what start-up
    // finds. The returned reference belongs to the component on previewObject_.
    RenderToTextureScript& MakePreview(render::CameraClearFlags clear, bool startStopOnEnable) {
        // The screen's camera draws every frame, so each frame's list is fresh.
        engine::GameObject::Create("MainCamera")->AddComponent<render::Camera>();
        camera_ = engine::GameObject::Create("PreviewCamera")->AddComponent<render::Camera>();
        camera_->clearFlags = clear;
        for (const char* name : {"Image1", "Image2"}) {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->AddComponent<ui::RectTransform>();
            auto* image = object->AddComponent<ui::RawImage>();
            // Switched off here so that a later enabled() of true can only come from the script.
            image->SetEnabled(false);
            images_.push_back(image);
        }
        previewObject_ = engine::GameObject::Create("Preview");
        auto* preview = previewObject_->AddComponent<RenderToTextureScript>();
        // The camera, switch and images must be in place before the frame below, in which the
        // script starts up.
        preview->previewCamera = camera_;
        preview->startStopOnEnable = startStopOnEnable;
        for (ui::RawImage* image : images_) {
            preview->previewTexture.emplace_back(image);
        }
        RunFrames(1);
        return *preview;
    }

    // Counts by camera name, so the screen's own camera does not add to it. Zero means the last
    // frame had no preview drawing.
    int PreviewFramesDrawn() const {
        int drawn = 0;
        for (const auto& frame : render::RenderWorld::Current().nullBackEnd()->lastFrame()) {
            drawn += frame.camera == "PreviewCamera" ? 1 : 0;
        }
        return drawn;
    }

    render::Camera* camera_ = nullptr;
    engine::GameObject* previewObject_ = nullptr;
    std::vector<ui::RawImage*> images_;
};

TEST_F(RenderToTextureScriptTest, StartUpMakesTheImageAndLeavesTheCameraOffClearingToClearWhite) {
    RenderToTextureScript& preview = MakePreview(render::CameraClearFlags::Depth, false);
    ASSERT_NE(preview.previewRender(), nullptr);
    EXPECT_EQ(preview.previewRender()->width(), 512);
    EXPECT_EQ(preview.previewRender()->height(), 512);
    EXPECT_EQ(preview.previewRender()->depth(), 16);
    EXPECT_EQ(preview.previewRender()->antiAliasing(), 1);
    EXPECT_FALSE(preview.previewRender()->autoGenerateMips);
    EXPECT_TRUE(preview.previewRender()->expectsRestore);
    EXPECT_FALSE(camera_->enabled());
    // The camera came in with Depth, so SolidColor here shows that start-up replaced the mode.
    EXPECT_EQ(camera_->clearFlags, render::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera_->backgroundColor, engine::Color(1, 1, 1, 0));
    EXPECT_FALSE(preview.isRendering());
    EXPECT_EQ(PreviewFramesDrawn(), 0);

    // A camera that clears to the sky keeps it.
    auto* sky = engine::GameObject::Create("Sky")->AddComponent<render::Camera>();
    auto* other = engine::GameObject::Create("Other")->AddComponent<RenderToTextureScript>();
    other->previewCamera = sky;
    RunFrames(1);
    EXPECT_EQ(sky->clearFlags, render::CameraClearFlags::Skybox);
}

TEST_F(RenderToTextureScriptTest, APreviewDrawsAtOnceIntoTheImageTheScreenImagesShowUntilStopped) {
    RenderToTextureScript& preview = MakePreview(render::CameraClearFlags::Nothing, false);
    // Start-up made this image at 512 by 512, so asking for 256 by 128 below cannot be met by
    // reusing it.
    const auto first = preview.previewRender();
    preview.StartRender(256, 128);
    EXPECT_TRUE(preview.isRendering());
    EXPECT_EQ(PreviewFramesDrawn(), 1) << "drawn once at once";
    ASSERT_NE(preview.previewRender(), first) << "a new size makes a new image";
    EXPECT_EQ(preview.previewRender()->width(), 256);
    EXPECT_EQ(preview.previewRender()->height(), 128);
    EXPECT_EQ(preview.previewRender()->antiAliasing(), 1);
    EXPECT_EQ(camera_->targetTexture, preview.previewRender());
    for (ui::RawImage* image : images_) {
        EXPECT_TRUE(image->enabled());
        EXPECT_EQ(image->mainTexture, preview.previewRender());
    }
    // StartRender drew without a frame being run. This ordinary frame checks that the camera also
    // stays on afterwards.
    RunFrames(1);
    EXPECT_EQ(PreviewFramesDrawn(), 1) << "and then every frame";

    const auto same = preview.previewRender();
    // Called with no size while running, it must keep the current 256 by 128 image and not replace
    // it.
    preview.StartRender();
    EXPECT_EQ(preview.previewRender(), same) << "a running preview is left alone";

    preview.StopRender();
    EXPECT_FALSE(preview.isRendering());
    EXPECT_FALSE(camera_->enabled());
    EXPECT_EQ(camera_->targetTexture, nullptr);
    // The list describes the last frame only, so a new frame has to run before the count can fall
    // to zero.
    RunFrames(1);
    EXPECT_EQ(PreviewFramesDrawn(), 0);

    support::ConsoleCapture console;
    preview.StopRender();
    EXPECT_TRUE(console.texts().empty()) << "stopping a stopped preview does nothing";
}

TEST_F(RenderToTextureScriptTest, WithStartStopOnEnableTheObjectsSwitchRunsThePreview) {
    RenderToTextureScript& preview = MakePreview(render::CameraClearFlags::SolidColor, true);
    EXPECT_FALSE(preview.isRendering()) << "the first enable comes before start-up";
    // Start-up has run by now, so this off and on gives the script a second enable, the one that
    // starts the preview.
    previewObject_->SetActive(false);
    previewObject_->SetActive(true);
    EXPECT_TRUE(preview.isRendering());
    previewObject_->SetActive(false);
    EXPECT_FALSE(preview.isRendering());
    EXPECT_FALSE(camera_->enabled());
}

TEST_F(RenderToTextureScriptTest, APreviewWithoutACameraSaysSo) {
    auto* preview = engine::GameObject::Create("Lonely")->AddComponent<RenderToTextureScript>();
    RunFrames(1);
    // Capturing begins after the start-up frame, so the single message expected below comes from
    // StartRender.
    support::ConsoleCapture console;
    preview->StartRender();
    EXPECT_FALSE(preview->isRendering());
    ASSERT_EQ(console.texts().size(), 1u);
    EXPECT_NE(console.texts()[0].find("'Lonely' has no preview camera"), std::string::npos);
}

}  // namespace
