/*
 * Checks what drawing is asked to do rather than a rendered scene: a null back end records a
 * CameraFrame for a camera drawn, with its settings, target and renderer count. Tests set up
 * cameras, renderers and settings, run a frame, then read that record through LastFrame. Others
 * call materials, shader lookup, the temporary texture pool and quality levels directly, where
 * object identity shows whether something was copied or reused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/TagsAndLayers.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "tests/support/EngineFixture.h"

namespace render {
namespace {

using engine::Color;

class RenderModelTest : public testing_support::EngineFixture {
protected:
    Camera* MakeCamera(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<Camera>();
    }
    // Returns a reference to the back end's own record, which the next RunFrames replaces, so
    // references into it should be read before the engine runs again.
    const std::vector<CameraFrame>& LastFrame() {
        return RenderWorld::Current().nullBackEnd()->lastFrame();
    }
};

TEST_F(RenderModelTest, EveryEnabledCameraDrawsWithTheCurrentFogAndAmbientLight) {
    Camera* camera = MakeCamera("Main Camera");
    RenderSettingsState& settings = RenderSettings::Current();
    settings.fog = true;
    settings.fogMode = FogMode::Linear;
    settings.fogColor = Color(0.1f, 0.2f, 0.3f);
    settings.fogStartDistance = 20;
    settings.fogEndDistance = 150;
    settings.ambientLight = Color(0.6f, 0.5f, 0.4f);
    settings.skybox = std::make_shared<Material>(Shader::Find("Skybox/Procedural"));
    RunFrames(1);
    ASSERT_EQ(LastFrame().size(), 1u);
    const CameraFrame& frame = LastFrame()[0];
    EXPECT_EQ(frame.camera, "Main Camera");
    EXPECT_TRUE(frame.settings.fog);
    EXPECT_EQ(frame.settings.fogMode, FogMode::Linear);
    EXPECT_EQ(frame.settings.fogColor, Color(0.1f, 0.2f, 0.3f));
    EXPECT_FLOAT_EQ(frame.settings.fogStartDistance, 20);
    EXPECT_FLOAT_EQ(frame.settings.fogEndDistance, 150);
    EXPECT_EQ(frame.settings.ambientLight, Color(0.6f, 0.5f, 0.4f));
    // Compares pointers, so the recorded skybox must be the very same material.
    EXPECT_EQ(frame.settings.skybox, settings.skybox);

    settings.fog = false;
    camera->SetEnabled(false);
    MakeCamera("Second");
    RunFrames(1);
    // Still one entry: the disabled camera is left out, and the record holds the last frame only,
    // not both.
    ASSERT_EQ(LastFrame().size(), 1u);
    EXPECT_EQ(LastFrame()[0].camera, "Second");
    EXPECT_FALSE(LastFrame()[0].settings.fog);
}

TEST_F(RenderModelTest, CamerasDrawByDepthBetweenTheirHooksAndOnRequest) {
    // Late is created first, so creation order alone would give the wrong sequence and depth has
    // to decide.
    Camera* late = MakeCamera("Late");
    late->depth = 5;
    Camera* early = MakeCamera("Early");
    early->depth = -1;
    std::vector<std::string> calls;
    // The hooks are attached to Late alone, so one pre and one post are expected although two
    // cameras draw.
    auto pre = late->onPreRender.Connect([&](Camera&) { calls.push_back("pre"); });
    auto post = late->onPostRender.Connect([&](Camera&) { calls.push_back("post"); });
    RunFrames(1);
    ASSERT_EQ(LastFrame().size(), 2u);
    EXPECT_EQ(LastFrame()[0].camera, "Early");
    EXPECT_EQ(LastFrame()[1].camera, "Late");
    EXPECT_EQ(calls, (std::vector<std::string>{"pre", "post"}));

    late->SetEnabled(false);
    late->targetTexture = std::make_shared<RenderTexture>(64, 32, 16);
    // An explicit Render works on a disabled camera and adds to the record; its width of 64 comes
    // from the target texture, not from the screen.
    late->Render();
    EXPECT_EQ(LastFrame().back().target, late->targetTexture);
    EXPECT_EQ(LastFrame().back().pixelWidth, 64);
}

TEST_F(RenderModelTest, ATargetReadBackIsItsCamerasBackgroundAtItsSize) {
    Camera* camera = MakeCamera("Share");
    camera->SetEnabled(false);
    // Alpha is 0 here, yet the bytes read back must be opaque. The green 0.5 is 127.5 of 255 and
    // is expected as 128.
    camera->backgroundColor = Color(1, 0.5f, 0, 0);
    auto target = std::make_shared<RenderTexture>(8, 4, 24);
    camera->targetTexture = target;
    IRenderBackEnd& backEnd = RenderWorld::Current().backEnd();
    const Bitmap untouched = backEnd.ReadTarget(target);
    EXPECT_EQ(untouched.width, 8);
    EXPECT_EQ(untouched.height, 4);
    EXPECT_EQ(untouched.At(3, 2), Color::black()) << "no camera drew into it yet";

    camera->Render();
    const Bitmap drawn = backEnd.ReadTarget(target);
    ASSERT_EQ(drawn.rgba.size(), 8u * 4 * 4);
    for (std::size_t i = 0; i < drawn.rgba.size(); i += 4) {
        ASSERT_EQ(std::vector<std::uint8_t>(drawn.rgba.begin() + i, drawn.rgba.begin() + i + 4),
                  (std::vector<std::uint8_t>{255, 128, 0, 255}))
            << "pixel " << i / 4 << ": the background, opaque";
    }
}

TEST_F(RenderModelTest, CullingMaskAndEnabledFlagsDecideWhatIsDrawn) {
    Camera* camera = MakeCamera("Cam");
    auto* ground = engine::GameObject::Create("Ground")->AddComponent<MeshRenderer>();
    auto* car = engine::GameObject::Create("Car")->AddComponent<MeshRenderer>();
    car->gameObject().SetLayer(8);
    auto* hidden = engine::GameObject::Create("Hidden")->AddComponent<MeshRenderer>();
    hidden->enabled = false;
    RunFrames(1);
    // Ground and Car count; Hidden does not, because its component is disabled. Masking out layer
    // 8 then removes Car, and deactivating Ground's object leaves none.
    EXPECT_EQ(LastFrame()[0].renderers, 2);
    camera->cullingMask = ~(1 << 8);
    RunFrames(1);
    EXPECT_EQ(LastFrame()[0].renderers, 1);
    ground->gameObject().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(LastFrame()[0].renderers, 0);
}

TEST_F(RenderModelTest, MaterialInstanceIsCopiedOnceAndLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>(Shader::Find("Standard"));
    shared->name = "Water";
    shared->SetColor(Color::blue());
    auto* a = engine::GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call to material() copies the shared material and puts the copy in this renderer,
    // which is why sharedMaterial() returns the instance afterwards. Later calls return the same
    // copy.
    auto instance = a->material();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(a->material(), instance);
    EXPECT_EQ(a->sharedMaterial(), instance);
    EXPECT_EQ(instance->name, "Water (Instance)");
    instance->SetMainTextureOffset({0.25f, 0.5f});
    instance->SetColor(Color::red());
    instance->EnableKeyword("TRANSITION");
    instance->SetFloat("_LerpVal", 0.75f);
    EXPECT_EQ(shared->color(), Color::blue());
    EXPECT_EQ(shared->mainTextureOffset(), engine::Vector2::zero());
    EXPECT_FALSE(shared->IsKeywordEnabled("TRANSITION"));
    // This renderer was never asked for an instance, so it still points at the shared material and
    // shows none of the changes.
    EXPECT_EQ(b->sharedMaterial(), shared);

    EXPECT_TRUE(instance->IsKeywordEnabled("TRANSITION"));
    instance->DisableKeyword("TRANSITION");
    EXPECT_FALSE(instance->IsKeywordEnabled("TRANSITION"));
    EXPECT_FLOAT_EQ(instance->GetFloat("_LerpVal"), 0.75f);
    EXPECT_TRUE(instance->HasProperty("_LerpVal"));
    EXPECT_FALSE(instance->HasProperty("_Missing"));
}

TEST_F(RenderModelTest, ShadersAreFoundOnlyByTheirExactName) {
    ASSERT_NE(Shader::Find("Custom/Postprocessing/Gauss 5x5 Optimized"), nullptr);
    EXPECT_EQ(Shader::Find("Custom/Postprocessing/Gauss 5x5 Optimized")->name(),
              "Custom/Postprocessing/Gauss 5x5 Optimized");
    EXPECT_EQ(Shader::Find("Custom/Postprocessing/Gauss"), nullptr);
}

TEST_F(RenderModelTest, TemporaryImagesAreReusedOnlyAfterRelease) {
    auto a = RenderTexture::GetTemporary(256, 128, 8);
    auto b = RenderTexture::GetTemporary(256, 128, 8);
    EXPECT_NE(a, b);
    EXPECT_EQ(RenderWorld::Current().temporaryInUse, 2);
    RenderTexture::ReleaseTemporary(a);
    // Width, height and depth match the released texture, so the pool hands it back. The variable
    // a still keeps the object alive, so equal pointers mean true reuse and not a recycled
    // address.
    EXPECT_EQ(RenderTexture::GetTemporary(256, 128, 8), a);
    // Both earlier textures are in use again, so this request needs a third one, here with four
    // samples.
    auto other = RenderTexture::GetTemporary(256, 128, 8, 4);
    EXPECT_NE(other, a);
    EXPECT_EQ(other->antiAliasing(), 4);
    EXPECT_EQ(other->depth(), 8);
    EXPECT_TRUE(other->isTemporary());
}

TEST_F(RenderModelTest, QualityHasTwoLevels) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "High"}));
    QualitySettings::SetQualityLevel(0, true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(QualitySettings::lastChangeAppliedExpensiveChanges());
    // Level 7 is past the last index, so it is clamped to 1, the higher of the two.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    RunFrames(1);
    MakeCamera("Cam");
    RunFrames(1);
    EXPECT_EQ(LastFrame()[0].qualityLevel, 1);
}

}  // namespace
}  // namespace render
