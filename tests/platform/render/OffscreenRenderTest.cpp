/*
 * Builds small scenes, draws them at 320 by 240 and checks the pixels against values worked out
 * another way: projected points, physics ray casts, or glyphs rasterized directly by FreeType. The
 * fixture installs an OffscreenRenderer in the shared RenderWorld before a test body runs. A test
 * then makes its camera, meshes or canvas elements, calls Frame to advance the engine once and
 * read the picture, and probes the result. Bitmap rows count downward while screen points count
 * upward, so projected world positions go through AtScreen before they index a frame.
 */
#include "platform/render/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/text/TextShaper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FallbackFontFace.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/FreeTypeFace.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace render {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Takes the largest difference among red, green and blue and ignores alpha, so a limit bounds each
// channel separately. Pure green against pure blue gives 1; a limit of 0.02 allows about five
// steps of 255.
float Distance(const Color& a, const Color& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// Draws frames with the OpenGL back end on llvmpipe and reads their pixels back.
class OffscreenRenderTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& screen = device::StandIn<device::LinuxScreen>();
        screen.widthPixels = kWidth;
        screen.heightPixels = kHeight;
        std::string error;
        auto renderer = OffscreenRenderer::Create(error);
        ASSERT_NE(renderer, nullptr) << error;
        // The plain pointer has to be taken before the move, which empties renderer. From then on
        // the RenderWorld holds the object, and renderer_ is usable only while that back end stays
        // installed.
        renderer_ = renderer.get();
        RenderWorld::Current().SetBackEnd(std::move(renderer));
    }

    Camera& MakeCamera(Vector3 position, Vector3 euler) {
        GameObject* object = GameObject::Create("Camera");
        object->transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
        return *object->AddComponent<Camera>();
    }

    // Position is in world space even with a parent, while scale is relative to it: the car's Body
    // passes (0, 3, 14) under a parent at that same point and lands on it, not at twice the
    // offset.
    MeshRenderer& MakeMesh(const char* name, const char* mesh, Vector3 position, Vector3 scale,
                           Color color, engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform().SetPosition(position);
        object->transform().SetLocalScale(scale);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->materialData.color = color;
        return *renderer;
    }

    ui::Canvas& MakeCanvas() {
        GameObject* object = GameObject::Create("Canvas");
        object->AddComponent<ui::RectTransform>();
        auto* canvas = object->AddComponent<ui::Canvas>();
        // One canvas unit per screen pixel keeps expected positions plain.
        canvas->referenceResolution = {kWidth, kHeight};
        ui::Canvas::ForceUpdateCanvases();
        return *canvas;
    }

    // Anchors keep their defaults, which the tests count on to make (0, 0) the centre of the
    // screen: a 200 by 100 element there covers columns 60 to 259 and rows 70 to 169.
    ui::RectTransform& MakeElement(ui::Canvas& canvas, const char* name, Vector2 size, Vector2 at) {
        GameObject* object = GameObject::Create(name, &canvas.transform());
        auto* rect = object->AddComponent<ui::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return *rect;
    }

    Bitmap Frame() {
        RunFrames(1);
        return renderer_->ReadFrame();
    }

    // Screen points count from the bottom; bitmaps from the top.
    static Color AtScreen(const Bitmap& frame, Vector3 screen) {
        // Truncation picks the pixel that contains the point, and the subtraction flips the row: a
        // screen y of 0.4 reads row 239, and 239.4 reads row 0. The point must project inside the
        // picture.
        return frame.At(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }

    // How much a glyph covers, in whole pixels.
    static float Ink(const ui::GlyphBitmap& glyph) {
        float ink = 0;
        for (unsigned char v : glyph.coverage) {
            ink += v / 255.0f;
        }
        return ink;
    }
    // How much black text darkened a white square around a point (bitmap pixels).
    static float InkAround(const Bitmap& frame, int cx, int cy, int half) {
        // Red alone is enough because the text is black on white, where 1 minus red is the
        // coverage. The square is half open, so half = 60 reads 120 by 120 pixels. It must lie
        // within the white element, since a darker background would be counted as ink.
        float drawn = 0;
        for (int y = cy - half; y < cy + half; ++y) {
            for (int x = cx - half; x < cx + half; ++x) {
                drawn += 1 - frame.At(x, y).r;
            }
        }
        return drawn;
    }

    OffscreenRenderer* renderer_ = nullptr;
};

TEST_F(OffscreenRenderTest, SkyColourAtTheTopAndFogColourTowardTheHorizon) {
    MakeCamera({0, 2, 0}, {0, 0, 0});
    MakeMesh("Ground", "Plane", {0, 0, 0}, {200, 1, 200}, Color(0.3f, 0.6f, 0.25f));
    RenderSettingsState& look = RenderSettings::Current();
    look.skybox = std::make_shared<Material>(Shader::Find("Skybox/Procedural"));
    const Color sky(0.25f, 0.45f, 0.85f);
    look.skybox->SetColor(sky);
    look.fog = true;
    look.fogMode = FogMode::Linear;
    look.fogColor = Color(0.85f, 0.7f, 0.55f);
    look.fogStartDistance = 10;
    look.fogEndDistance = 120;

    const Bitmap frame = Frame();
    // A level view with a 60 degree field: the top row looks 30 degrees up, into the zenith.
    EXPECT_LT(Distance(frame.At(kWidth / 2, 0), sky), 0.02f);
    // The horizon sits at the middle row: ground beyond the fog's end and sky at the horizon
    // both take the fog's colour.
    for (int row : {kHeight / 2 - 1, kHeight / 2 + 2}) {
        // Row 119 is just above the middle and sees sky. Row 122 has its centre 2.5 pixels below
        // the middle, where the view from 2 units up meets the ground about 166 units away, past
        // the fog's end at 120.
        EXPECT_LT(Distance(frame.At(kWidth / 2, row), look.fogColor), 0.03f) << "row " << row;
    }
    // Near ground is barely fogged.
    EXPECT_GT(Distance(frame.At(kWidth / 2, kHeight - 2), look.fogColor), 0.2f);

    look.fog = false;
    const Bitmap clear = Frame();
    EXPECT_GT(Distance(clear.At(kWidth / 2, kHeight / 2 - 1), look.fogColor), 0.1f);
}

TEST_F(OffscreenRenderTest, CarColourWhereTheCameraProjectsItAndItsShadowBelow) {
    Camera& camera = MakeCamera({0, 1.5f, 0}, {5, 0, 0});
    GameObject* ground = GameObject::Create("Ground");
    // One unit tall and centred at -0.5, so the top surface lies at y = 0, where the shadow is
    // sampled below.
    ground->transform().SetPosition({0, -0.5f, 20});
    ground->transform().SetLocalScale({60, 1, 60});
    ground->AddComponent<physics::BoxCollider>();
    ground->AddComponent<MeshRenderer>()->materialData.color = Color(0.8f, 0.8f, 0.8f);

    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition({0, 3, 14});
    auto* body = car->AddComponent<physics::Rigidbody>();
    body->SetUseGravity(false);
    car->AddComponent<physics::BoxCollider>()->SetSize({2, 1, 4});
    MakeMesh("Body", "Cube", {0, 3, 14}, {2, 1, 4}, Color(0.9f, 0.1f, 0.1f), &car->transform());

    const Bitmap frame = Frame();
    const Color paint = AtScreen(frame, camera.WorldToScreenPoint({0, 3, 14}));
    EXPECT_GT(paint.r, 0.35f);
    EXPECT_GT(paint.r, 2.5f * paint.g);
    EXPECT_GT(paint.r, 2.5f * paint.b);

    // The car's underside is at 2.5, higher than the camera at 1.5, so the car cannot hide the
    // ground point straight beneath it.
    const Color shadow = AtScreen(frame, camera.WorldToScreenPoint({0, 0, 14}));
    // The car reaches 1 unit to either side, so points 6 units out are clear of it. Their match
    // with each other shows evenly lit ground, which ties the dark patch to the car.
    const Color beside = AtScreen(frame, camera.WorldToScreenPoint({6, 0, 14}));
    EXPECT_LT(shadow.r, beside.r * 0.75f) << "the ground under the car is darkened";
    EXPECT_LT(Distance(beside, AtScreen(frame, camera.WorldToScreenPoint({-6, 0, 14}))), 0.02f);
}

TEST_F(OffscreenRenderTest, BoxIsDrawnExactlyWhereItsColliderIs) {
    Camera& camera = MakeCamera({0, 0, -7}, {0, 0, 0});
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::black();
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPositionAndRotation({1, 0.5f, 0}, Quaternion::Euler(0, 30, 10));
    // Scenery is sized by its collider; the object's scale applies to both.
    box->transform().SetLocalScale({1, 1.25f, 1});
    auto* collider = box->AddComponent<physics::BoxCollider>();
    // With the scale, the box is 5 wide, 1.6 * 1.25 = 2 high and 1.5 deep, and its centre is
    // shifted by (0.5, -0.375, 0) before rotation. An offset centre, uneven scale and tilt
    // together would expose a transform applied in a different order by drawing and physics.
    collider->SetSize({5, 1.6f, 1.5f});
    collider->SetCenter({0.5f, -0.3f, 0});
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->materialData.shader = "Unlit/Color";

    const Bitmap frame = Frame();
    int disagreements = 0;
    int covered = 0;
    // Samples 30 rows of 40 points. Starting at 4 with steps of 8 keeps the two-pixel
    // neighbourhood inside the picture: the last sample, (316, 236), reads up to (318, 238).
    for (int y = 4; y < kHeight; y += 8) {
        for (int x = 4; x < kWidth; x += 8) {
            const Ray ray = camera.ScreenPointToRay(
                {static_cast<float>(x) + 0.5f, static_cast<float>(kHeight - 1 - y) + 0.5f, 0});
            const bool hit = physics::Physics::Raycast(ray.origin, ray.direction, 100.0f);
            // A sample on the very edge may fall either way: it agrees when a neighbouring
            // pixel does.
            bool anyDrawn = false;
            bool allDrawn = true;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const bool drawn = frame.At(x + dx, y + dy).r > 0.5f;
                    anyDrawn = anyDrawn || drawn;
                    allDrawn = allDrawn && drawn;
                }
            }
            covered += hit ? 1 : 0;
            // Counts a hit with nothing drawn in the 25 pixels around it, or a miss with all 25
            // drawn. A mixed neighbourhood is an edge and agrees with either answer.
            disagreements += (hit && !anyDrawn) || (!hit && allDrawn) ? 1 : 0;
        }
    }
    // Guards against empty agreement: a box missing from both picture and physics would give no
    // disagreements.
    EXPECT_GT(covered, 150);
    EXPECT_EQ(disagreements, 0);
}

TEST_F(OffscreenRenderTest, RenderTextureShowsOnARawImage) {
    Camera& main = MakeCamera({0, 0, -5}, {0, 0, 0});
    main.clearFlags = CameraClearFlags::SolidColor;
    main.backgroundColor = Color(0, 0, 1, 1);
    Camera& preview = MakeCamera({0, 0, -5}, {0, 0, 0});
    preview.clearFlags = CameraClearFlags::SolidColor;
    preview.backgroundColor = Color(0, 1, 0, 1);
    preview.targetTexture = std::make_shared<RenderTexture>(64, 64, 16);
    // The preview draws first and sees only a white cube in the middle.
    preview.depth = -1;
    preview.cullingMask = 1 << 5;
    MakeMesh("Model", "Cube", {0, 0, 0}, {1, 1, 1}, Color::white()).gameObject().SetLayer(5);
    main.cullingMask = ~(1 << 5);

    ui::Canvas& canvas = MakeCanvas();
    auto* raw = MakeElement(canvas, "Preview", {100, 100}, {0, 0})
                    .gameObject()
                    .AddComponent<ui::RawImage>();
    // The same texture object is the preview camera's target and the image's source, so the image
    // shows what that camera drew earlier in the same frame.
    raw->mainTexture = preview.targetTexture;

    const Bitmap frame = Frame();
    EXPECT_LT(Distance(frame.At(10, 10), Color(0, 0, 1)), 0.01f) << "the main camera's background";
    // The image covers columns 110 to 209, so column 115 is 5 pixels inside its left edge. The
    // cube fills roughly the middle fifth of the preview and stays clear of it.
    EXPECT_LT(Distance(frame.At(kWidth / 2 - 45, kHeight / 2), Color(0, 1, 0)), 0.01f)
        << "the preview's background inside the raw image";
    EXPECT_GT(frame.At(kWidth / 2, kHeight / 2).r, 0.3f) << "the preview's cube in its middle";
}

TEST_F(OffscreenRenderTest, ACameraDrawnOnRequestIsReadBackFromItsTarget) {
    Camera& share = MakeCamera({0, 0, -5}, {0, 0, 0});
    share.SetEnabled(false);
    share.clearFlags = CameraClearFlags::SolidColor;
    share.backgroundColor = Color(0, 1, 0, 1);
    MakeMesh("Model", "Cube", {0, 0, 0}, {1, 1, 1}, Color::white());
    RunFrames(1);

    auto target = std::make_shared<RenderTexture>(96, 64, 24);
    share.targetTexture = target;
    share.Render();
    const Bitmap picture = RenderWorld::Current().backEnd().ReadTarget(target);
    ASSERT_EQ(picture.width, 96);
    ASSERT_EQ(picture.height, 64);
    EXPECT_LT(Distance(picture.At(2, 2), Color(0, 1, 0)), 0.01f) << "the background";
    EXPECT_EQ(picture.At(2, 2).a, 1.0f) << "opaque";
    EXPECT_GT(picture.At(48, 32).r, 0.3f) << "the cube in the middle";
}

TEST_F(OffscreenRenderTest, ButtonGlyphsMatchFreeTypesBitmapInsideTheButton) {
    MakeCamera({0, 0, -5}, {0, 0, 0}).clearFlags = CameraClearFlags::SolidColor;
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& button = MakeElement(canvas, "Button", {200, 100}, {0, 0});
    button.gameObject().AddComponent<ui::Image>()->color = Color::white();
    GameObject* label = GameObject::Create("Label", &button.transform());
    auto* rect = label->AddComponent<ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<ui::Text>();
    text->SetText("R");
    text->SetFontSize(64);
    text->alignment = ui::TextAnchor::MiddleCenter;
    text->color = Color::black();

    const Bitmap frame = Frame();
    // Where the glyph landed: every pixel the text darkened, inside the button's rectangle.
    const int left = kWidth / 2 - 100, right = kWidth / 2 + 100;
    const int top = kHeight / 2 - 50, bottom = kHeight / 2 + 50;
    // The box starts inside out, with minimum above maximum, so a frame without dark pixels leaves
    // x1 below x0 and the check after the loop catches it.
    int x0 = kWidth, x1 = -1, y0 = kHeight, y1 = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color c = frame.At(x, y);
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            if (inside && c.r < 0.99f) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
            if (!inside) {
                ASSERT_LT(Distance(c, Color::white()), 1.0f);
            }
        }
    }
    ASSERT_GE(x1, x0) << "no glyph was drawn";

    // FreeType's bitmap of the same glyph at the same pixel size, unhinted as the atlas draws.
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    // The label sets no font, so the comparison also relies on the default font drawing R with
    // this face.
    const std::string file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_EQ(FT_New_Face(library, file.c_str(), 0, &face), 0);
    // A width of 0 means the same as the height, and sizes are in 1/64 point. At 72 dots per inch
    // one point is one pixel, so 64 * 64 asks for the 64 pixels of SetFontSize(64).
    FT_Set_Char_Size(face, 0, 64 * 64, 72, 72);
    ASSERT_EQ(FT_Load_Char(face, 'R', FT_LOAD_RENDER | FT_LOAD_NO_HINTING), 0);
    const FT_Bitmap& glyph = face->glyph->bitmap;
    // The drawn box is the bitmap's, less rows and columns of zero coverage.
    int fx0 = static_cast<int>(glyph.width), fx1 = -1, fy0 = static_cast<int>(glyph.rows), fy1 = -1;
    for (int y = 0; y < static_cast<int>(glyph.rows); ++y) {
        for (int x = 0; x < static_cast<int>(glyph.width); ++x) {
            // Rows are pitch bytes apart, which may exceed the width. The limit matches the 0.99
            // used on the frame: coverage 3 leaves 252 / 255 = 0.988, counted as dark, while 2
            // leaves 0.992, which is not.
            if (glyph.buffer[y * glyph.pitch + x] > 2) {
                fx0 = std::min(fx0, x);
                fx1 = std::max(fx1, x);
                fy0 = std::min(fy0, y);
                fy1 = std::max(fy1, y);
            }
        }
    }
    EXPECT_EQ(x1 - x0, fx1 - fx0);
    EXPECT_EQ(y1 - y0, fy1 - fy0);
    float worst = 0;
    for (int y = fy0; y <= fy1; ++y) {
        for (int x = fx0; x <= fx1; ++x) {
            const float expected = 1 - glyph.buffer[y * glyph.pitch + x] / 255.0f;
            // Lines up the two boxes at their top left corners, so placement on screen is not
            // compared, only shape: with fx0 = 2 and x0 = 140, glyph column 5 is held against
            // frame column 143.
            worst = std::max(worst, std::fabs(frame.At(x0 + x - fx0, y0 + y - fy0).r - expected));
        }
    }
    EXPECT_LT(worst, 3.0f / 255) << "pixel for pixel FreeType's coverage";
    // The face goes first, since closing the library also destroys the faces still open in it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

// A font made of several faces, as the built-in font is: DejaVu Serif first, which has neither
// Chinese nor Arabic, then DejaVu Sans and WenQuanYi Micro Hei.
std::shared_ptr<ui::Font> SerifWithFallbacks() {
    std::vector<std::unique_ptr<ui::IFontFace>> faces;
    for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}) {
        auto face = ui::FreeTypeFace::Open(file);
        // One font that cannot be opened spoils the whole result, so the caller stops on null
        // instead of testing with a shorter chain.
        if (face == nullptr) {
            return nullptr;
        }
        faces.push_back(std::move(face));
    }
    return std::make_shared<ui::Font>("Serif",
                                      std::make_unique<ui::FallbackFontFace>(std::move(faces)));
}

TEST_F(OffscreenRenderTest, EachCharacterIsDrawnByTheFaceThatHoldsIt) {
    MakeCamera({0, 0, -5}, {0, 0, 0}).clearFlags = CameraClearFlags::SolidColor;
    ui::Canvas& canvas = MakeCanvas();
    const auto serif = SerifWithFallbacks();
    ASSERT_NE(serif, nullptr);
    const auto plainSerif = ui::FontLibrary::Get("DejaVu Serif");
    ASSERT_NE(plainSerif, nullptr);
    struct Case {
        const char* text;
        char32_t character;
        const char* face;
        float x;
    };
    // Each text holds the same single character as its char32_t. Offsets of 80 put the 120-pixel
    // elements at columns 20 to 139 and 180 to 299, so neither glyph can add ink to the other's
    // count.
    const Case cases[] = {{"\u4e2d", U'\u4e2d', "WenQuanYi Micro Hei", -80},
                          {"\u0634", U'\u0634', "DejaVu Sans", 80}};
    for (const Case& c : cases) {
        ASSERT_FALSE(plainSerif->HasCharacter(c.character)) << c.text;
        ASSERT_TRUE(serif->HasCharacter(c.character)) << c.text;
        ASSERT_NE(serif->FaceFor(c.character), nullptr) << c.text;
        EXPECT_EQ(serif->FaceFor(c.character)->familyName(), c.face) << c.text;
        ui::RectTransform& element = MakeElement(canvas, c.face, {120, 120}, {c.x, 0});
        auto* white = element.gameObject().AddComponent<ui::Image>();
        white->color = Color::white();
        GameObject* label = GameObject::Create("Label", &element.transform());
        auto* rect = label->AddComponent<ui::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<ui::Text>();
        text->SetFont(serif);
        text->SetText(c.text);
        text->SetFontSize(72);
        text->alignment = ui::TextAnchor::MiddleCenter;
        text->color = Color::black();
        // Layout measures the character with the face that draws it.
        EXPECT_GT(text->preferredWidth(), 20) << c.text;
    }
    const Bitmap frame = Frame();
    for (const Case& c : cases) {
        ui::GlyphBitmap expected;
        ASSERT_TRUE(serif->FaceFor(c.character)
                        ->Rasterize(c.character, 72, ui::FontStyle::Normal, expected));
        // A blank glyph would make the comparison below pass with nothing drawn.
        EXPECT_GT(Ink(expected), 50) << c.text;
        const int cx = kWidth / 2 + static_cast<int>(c.x);
        EXPECT_NEAR(InkAround(frame, cx, kHeight / 2, 60), Ink(expected), Ink(expected) * 0.02f)
            << c.text << ": the whole glyph, not a box";
    }
}

TEST_F(OffscreenRenderTest, ADevanagariConjunctIsDrawnAsItsShapedGlyph) {
    MakeCamera({0, 0, -5}, {0, 0, 0}).clearFlags = CameraClearFlags::SolidColor;
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& element = MakeElement(canvas, "Box", {200, 160}, {0, 0});
    element.gameObject().AddComponent<ui::Image>()->color = Color::white();
    GameObject* label = GameObject::Create("Label", &element.transform());
    auto* rect = label->AddComponent<ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<ui::Text>();
    // KA + VIRAMA + SSA: the conjunct KSSA, one glyph where the characters are three.
    const std::string conjunct = "\u0915\u094D\u0937";
    text->SetText(conjunct);
    text->SetFontSize(64);
    text->alignment = ui::TextAnchor::MiddleCenter;
    text->color = Color::black();
    const Bitmap frame = Frame();

    const auto font = ui::FontLibrary::Builtin();
    auto* face = dynamic_cast<ui::FreeTypeFace*>(font->FaceFor(U'\u0915'));
    ASSERT_NE(face, nullptr);
    // Glyph ids mean something only within one font face, so the shaper must open the same file
    // and index that later rasterizes them.
    auto shaper = text::TextShaper::Open(face->file(), face->faceIndex());
    ASSERT_NE(shaper, nullptr);
    float shapedInk = 0;
    for (const text::ShapedGlyph& glyph : shaper->Shape(conjunct, 64)) {
        ui::GlyphBitmap bitmap;
        ASSERT_TRUE(face->RasterizeGlyph(glyph.glyphId, 64, ui::FontStyle::Normal, bitmap));
        shapedInk += Ink(bitmap);
    }
    float separateInk = 0;
    for (char32_t c : {U'\u0915', U'\u094D', U'\u0937'}) {
        ui::GlyphBitmap bitmap;
        ASSERT_TRUE(face->Rasterize(c, 64, ui::FontStyle::Normal, bitmap));
        separateInk += Ink(bitmap);
    }
    // Makes the final check meaningful: the two totals must lie more than 10% apart, while the
    // drawn text has to be within 2% of the shaped one.
    ASSERT_GT(std::fabs(shapedInk - separateInk), shapedInk * 0.1f)
        << "the conjunct differs from its letters side by side";
    // Half = 80 reads columns 80 to 239 and rows 40 to 199, inside the 200 by 160 white box.
    EXPECT_NEAR(InkAround(frame, kWidth / 2, kHeight / 2, 80), shapedInk, shapedInk * 0.02f);
}

}  // namespace
}  // namespace render
