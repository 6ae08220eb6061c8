/*
 * Checks which UI element a screen point lands on, and that the geometry helpers agree with the
 * raycaster about where elements are. Most tests share the scene made by Build(), and HitAt()
 * reduces a raycast to the name of the object it found. The last two tests lay out a canvas of
 * their own, because they need other anchors or overlapping buttons. Points are screen pixels, so
 * they have to be scaled whenever the screen differs from the 1080 x 1920 reference.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PressPoint.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector2;

class HitTestTest : public testing_support::EngineFixture {
protected:
    // Canvas 1080 x 1920. Panel: 400 x 400, pivot at its lower-left corner on the canvas
    // centre, scaled by a half. Corner: 100 x 100 in the panel's upper-right corner, pivot
    // there, scaled by two, so it covers the panel's upper-right quarter.
    void Build() {
        canvas_ = &ui_test::MakeCanvas();
        ui::RectTransform& panel =
            ui_test::MakeRect(canvas_->gameObject(), "Panel", {400, 400}, {0, 0}, {0, 0});
        panel.transform().SetLocalScale({0.5f, 0.5f, 1});
        panel.gameObject().AddComponent<ui::Image>();
        // Both scales apply here: 100 x 2 x 0.5 gives 100 canvas units, so Corner spans 640..740
        // while Panel spans 540..740.
        ui::RectTransform& corner =
            ui_test::MakeRect(panel.gameObject(), "Corner", {100, 100}, {0, 0}, {1, 1}, {1, 1});
        corner.transform().SetLocalScale({2, 2, 1});
        corner.gameObject().AddComponent<ui::Image>();
        // Created last and stretched over the whole canvas, Glass lies above Panel and Corner. If
        // it took part in raycasts, it would be the hit wherever the tests expect one of those
        // two.
        ui::RectTransform& glass = ui_test::MakeRect(canvas_->gameObject(), "Glass", {0, 0});
        glass.SetAnchors({0, 0}, {1, 1});
        glass.gameObject().AddComponent<ui::Image>()->raycastTarget = false;
    }

    // Takes screen pixels. A miss becomes the word "nothing", which no object in these scenes is
    // called, so hits and misses can be compared as plain strings.
    std::string HitAt(Vector2 point) {
        auto hit = ui::GraphicRaycaster::Raycast(point);
        return hit ? hit->gameObject->name() : "nothing";
    }

    ui::Canvas* canvas_ = nullptr;
};

TEST_F(HitTestTest, FindsTheTopmostTargetThroughPivotsAndScales) {
    struct Case {
        int screenWidth, screenHeight;
        Vector2 point;  // in units of the 1080 x 1920 reference
        const char* expected;
    };
    // Panel covers x 540..740, y 960..1160; Corner covers x 640..740, y 1060..1160.
    const Case cases[] = {
        {1080, 1920, {700, 1150}, "Corner"},  {1080, 1920, {645, 1065}, "Corner"},
        {1080, 1920, {600, 1000}, "Panel"},   {1080, 1920, {735, 1000}, "Panel"},
        {1080, 1920, {745, 1000}, "nothing"}, {1080, 1920, {535, 1100}, "nothing"},
        {1080, 1920, {300, 300}, "nothing"},  {540, 960, {700, 1150}, "Corner"},
        {540, 960, {600, 1000}, "Panel"},     {540, 960, {745, 1000}, "nothing"},
        {2160, 3840, {645, 1065}, "Corner"},  {2160, 3840, {535, 1100}, "nothing"},
    };
    // The scene is built once and the screen is resized under it. No frame runs between a resize
    // and the raycast, so the canvas has to use the new size straight away.
    Build();
    for (const Case& c : cases) {
        ui_test::SetScreen(c.screenWidth, c.screenHeight);
        // All the screens listed have the same 9:16 shape, so one factor taken from the width fits
        // both axes. On 540 x 960 it is 0.5, and {700, 1150} becomes the pixel {350, 575}.
        const float scale = static_cast<float>(c.screenWidth) / 1080.0f;
        EXPECT_EQ(HitAt(c.point * scale), c.expected)
            << c.point.x << "," << c.point.y << " on " << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST_F(HitTestTest, WorldCornersAndScreenConversionsAgree) {
    Build();
    const auto& cornerRect =
        *ui::RectTransform::Of(canvas_->transform().Find("Panel/Corner")->gameObject());
    // Index 0 is the lower-left corner and index 2 the upper-right one.
    const auto corners = cornerRect.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 640, 1e-3);
    EXPECT_NEAR(corners[0].y, 1060, 1e-3);
    EXPECT_NEAR(corners[2].x, 740, 1e-3);
    EXPECT_NEAR(corners[2].y, 1160, 1e-3);
    const Vector2 centre = ui::RectTransformUtility::ScreenCenter(cornerRect);
    EXPECT_NEAR(centre.x, 690, 1e-3);
    EXPECT_NEAR(centre.y, 1110, 1e-3);
    // The result is measured from the rectangle's pivot in its own units. The pivot is the
    // upper-right corner at {740, 1160} and the scales cancel out (2 x 0.5), so {640, 1060} gives
    // {-100, -100}.
    const auto local =
        ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(cornerRect, {640, 1060});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, -100, 1e-3);
    EXPECT_NEAR(local->y, -100, 1e-3);
    EXPECT_TRUE(ui::RectTransformUtility::RectangleContainsScreenPoint(cornerRect, {700, 1100}));
    // Ten units left of Corner's edge but still inside Panel, so the test is on the rectangle
    // itself and not on its parent.
    EXPECT_FALSE(ui::RectTransformUtility::RectangleContainsScreenPoint(cornerRect, {630, 1100}));
}

TEST_F(HitTestTest, InactiveDisabledAndNonBlockingBranchesAreSeenThrough) {
    Build();
    engine::GameObject& corner = canvas_->transform().Find("Panel/Corner")->gameObject();
    const Vector2 point{700, 1150};
    // Corner is taken out of the raycast in one way at a time and restored before the next, so
    // each "Panel" has a single cause. The last step disables the group itself, after which its
    // blocksRaycasts value no longer counts.
    corner.SetActive(false);
    EXPECT_EQ(HitAt(point), "Panel");
    corner.SetActive(true);
    corner.GetComponent<ui::Image>()->SetEnabled(false);
    EXPECT_EQ(HitAt(point), "Panel");
    corner.GetComponent<ui::Image>()->SetEnabled(true);
    auto* group = corner.AddComponent<ui::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt(point), "Panel");
    group->SetEnabled(false);
    EXPECT_EQ(HitAt(point), "Corner");
}

TEST_F(HitTestTest, ElementsKeepTheirAnchorsWhenTheScreenChangesShape) {
    ui::Canvas& canvas = ui_test::MakeCanvas();
    // Zero makes the scale follow the width alone, so a taller screen adds canvas height instead
    // of changing the scale.
    canvas.matchWidthOrHeight = 0;
    ui::RectTransform& top = ui_test::MakeRect(canvas.gameObject(), "Top", {200, 100}, {0, -50},
                                               {0.5f, 0.5f}, {0.5f, 1});
    // The anchor is the middle of the canvas's top edge, while localPosition is measured from the
    // canvas centre: half of 1920 less 50 gives 910.
    EXPECT_NEAR(top.localPosition().y, 960 - 50, 1e-3);
    ui_test::SetScreen(1080, 2400);  // a taller phone: the canvas grows to 1080 x 2400
    EXPECT_NEAR(canvas.size().y, 2400, 1e-3);
    EXPECT_NEAR(top.localPosition().y, 1200 - 50, 1e-3);
    // The offset from the anchor is what stays fixed; the local position is derived from it again
    // when the canvas grows.
    EXPECT_NEAR(top.anchoredPosition().y, -50, 1e-3);
    ui_test::SetScreen(540, 960);  // same shape, half the pixels: the canvas keeps its size
    EXPECT_NEAR(canvas.size().x, 1080, 1e-3);
    EXPECT_NEAR(canvas.scaleFactor(), 0.5f, 1e-5);
}

TEST_F(HitTestTest, PressPointReachesTheControlAndNoOtherOverIt) {
    // A menu in miniature: a full-screen start area; over it a button under a panel at the
    // centre, and a wide button that the panel covers in the middle.
    ui::Canvas& canvas = ui_test::MakeCanvas();
    ui::RectTransform& area = ui_test::MakeRect(canvas.gameObject(), "TapToStart", {0, 0});
    area.SetAnchors({0, 0}, {1, 1});
    area.gameObject().AddComponent<ui::Image>();
    area.gameObject().AddComponent<ui::Button>();
    // Creation order decides what lies on top, and Panel comes last. It reaches 150 units from the
    // centre each way, so it hides all of Under. Side spans x -210..210 and y 30..170, which
    // leaves 60 units free at each end and a strip along its top.
    ui::Button& under = ui_test::MakeButton(canvas.gameObject(), "Under", {100, 100});
    ui::Button& side = ui_test::MakeButton(canvas.gameObject(), "Side", {420, 140}, {0, 100});
    ui::Image& panel = ui_test::MakeImage(canvas.gameObject(), "Panel", {300, 300});

    const Vector2 centre = ui::RectTransformUtility::ScreenCenter(area);
    // The middle of the start area is covered, so a search that tried only the centre would fail
    // here.
    ASSERT_EQ(HitAt(centre), "Panel");
    const auto onArea = ui::FindPressPoint(area.gameObject());
    ASSERT_TRUE(onArea.has_value());
    EXPECT_EQ(HitAt(*onArea), "TapToStart");
    const auto onSide = ui::FindPressPoint(side.gameObject());
    ASSERT_TRUE(onSide.has_value());
    EXPECT_EQ(HitAt(*onSide), "Side");
    EXPECT_FALSE(ui::FindPressPoint(under.gameObject()).has_value())
        << "covered everywhere, it cannot be pressed";

    // Side's lower edge is 30 units above the centre, so removing Panel and Under is enough to
    // uncover the middle. The centre is then the point expected back, not just some free one.
    panel.gameObject().SetActive(false);
    under.gameObject().SetActive(false);
    const auto free = ui::FindPressPoint(area.gameObject());
    ASSERT_TRUE(free.has_value());
    EXPECT_NEAR(free->x, centre.x, 1e-3);
    EXPECT_NEAR(free->y, centre.y, 1e-3);
}

}  // namespace
