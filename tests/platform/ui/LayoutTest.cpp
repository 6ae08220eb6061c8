/*
 * Runs layout groups, the content size fitter and elements built from JSON through real frames,
 * then compares the resulting rectangles with sums worked out by hand. Each test builds its
 * elements, sets the fields and calls RunFrames(1), since the layout is applied during a frame and
 * not at the moment a field is set. Child() makes the elements to be arranged and ExpectRect()
 * checks where they ended up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistration.h"
#include "tests/platform/ui/UiTestScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector2;

class LayoutTest : public testing_support::EngineFixture {
protected:
    // The JSON test names its components by type string, so the registry has to know the UI types
    // before the template is built.
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        ui::RegisterUiTypes(registry);
    }

    // A negative preferredHeight means that no LayoutElement is added at all; zero would add one
    // that asks for no height.
    ui::RectTransform& Child(engine::GameObject& parent, const char* name, Vector2 size,
                             float preferredHeight = -1) {
        ui::RectTransform& rect = ui_test::MakeRect(parent, name, size);
        if (preferredHeight >= 0) {
            rect.gameObject().AddComponent<ui::LayoutElement>()->preferredHeightValue =
                preferredHeight;
        }
        return rect;
    }

    // Each check carries the object's name, so a failure among several siblings shows which one is
    // misplaced.
    static void ExpectRect(const ui::RectTransform& rect, Vector2 anchored, Vector2 size) {
        EXPECT_NEAR(rect.anchoredPosition().x, anchored.x, 1e-3) << rect.gameObject().name();
        EXPECT_NEAR(rect.anchoredPosition().y, anchored.y, 1e-3) << rect.gameObject().name();
        EXPECT_NEAR(rect.size().x, size.x, 1e-3) << rect.gameObject().name();
        EXPECT_NEAR(rect.size().y, size.y, 1e-3) << rect.gameObject().name();
    }
};

TEST_F(LayoutTest, AColumnStacksItsChildrenFromTheTopWithPaddingAndSpacing) {
    ui::Canvas& canvas = ui_test::MakeCanvas();
    ui::RectTransform& panel = ui_test::MakeRect(canvas.gameObject(), "Column", {300, 500});
    auto* column = panel.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    // The first two values are the sides and the last two the top and bottom: 300 - 10 - 10 leaves
    // the children 280 wide.
    column->padding = {10, 10, 20, 20};
    column->spacing = 5;
    // With expansion on, the column's unused height would be shared out and the rows would not
    // keep their 50 and 80.
    column->childForceExpandHeight = false;
    ui::RectTransform& first = Child(panel.gameObject(), "First", {50, 50}, 50);
    ui::RectTransform& hidden = Child(panel.gameObject(), "Hidden", {50, 50}, 70);
    ui::RectTransform& second = Child(panel.gameObject(), "Second", {50, 50}, 80);
    ui::RectTransform& free = Child(panel.gameObject(), "Free", {40, 40}, 90);
    // Free stays active but opts out of the layout: it keeps the position set by hand, and its 90
    // is missing from the column's preferred height.
    free.gameObject().GetComponent<ui::LayoutElement>()->ignoreLayoutFlag = true;
    free.SetAnchoredPosition({7, 7});
    hidden.gameObject().SetActive(false);
    RunFrames(1);

    // Widths fill the 280 between the paddings; tops at 20 and 20 + 50 + 5 below the top edge.
    ExpectRect(first, {10 + 140, -20 - 25}, {280, 50});
    // Positions run from the column's upper-left corner to the child's centre. Second's top is at
    // -75 and half its height is 40, so its y is -115; Hidden takes neither height nor spacing.
    ExpectRect(second, {10 + 140, -75 - 40}, {280, 80});
    // localPosition starts from the panel's centre instead, where the top edge is at 250: 250 - 20
    // - 25 gives 205.
    EXPECT_NEAR(first.localPosition().y, 250 - 45, 1e-3);
    EXPECT_NEAR(free.anchoredPosition().x, 7, 1e-3);
    EXPECT_NEAR(column->preferredHeight(), 20 + 50 + 5 + 80 + 20, 1e-3);

    hidden.gameObject().SetActive(true);
    RunFrames(1);
    // Once active, Hidden takes its place between the two and pushes Second down by its 70 plus
    // one more spacing, from -115 to -190.
    ExpectRect(second, {150, -20 - 50 - 5 - 70 - 5 - 40}, {280, 80});
}

TEST_F(LayoutTest, ARowCentresFixedSizeChildrenAndFlexibleOnesShareTheRest) {
    ui::Canvas& canvas = ui_test::MakeCanvas();
    ui::RectTransform& panel = ui_test::MakeRect(canvas.gameObject(), "Row", {400, 100});
    auto* row = panel.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = 10;
    // While the group doesn't control the sizes, the children keep their own 100 x 60 and are only
    // moved.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childAlignment = ui::TextAnchor::MiddleCenter;
    ui::RectTransform& a = Child(panel.gameObject(), "A", {100, 60});
    ui::RectTransform& b = Child(panel.gameObject(), "B", {100, 60});
    ui::RectTransform& c = Child(panel.gameObject(), "C", {100, 60});
    RunFrames(1);
    // 320 of 400 used: 40 to spare on each side; heights centred in 100.
    ExpectRect(a, {40 + 50, -50}, {100, 60});
    ExpectRect(b, {150 + 50, -50}, {100, 60});
    ExpectRect(c, {260 + 50, -50}, {100, 60});

    row->childControlWidth = true;
    row->childForceExpandWidth = true;
    // The two flags above are plain fields; switching the group off and on makes it lay out its
    // children again with the new values.
    row->SetEnabled(false);
    row->SetEnabled(true);
    RunFrames(1);
    // No minimum or preferred widths: the three share 400 - 20 equally.
    ExpectRect(a, {63.333f, -50}, {126.667f, 60});
    // Each child gets 380 / 3 = 126.667, so C's centre lies half of that short of the right edge,
    // at 400 - 63.333. The height stays 60 because childControlHeight is still off.
    ExpectRect(c, {336.667f, -50}, {126.667f, 60});
}

TEST_F(LayoutTest, AFitterSizesATextToItsMeasuredWidthAndFollowsNewText) {
    ui::Canvas& canvas = ui_test::MakeCanvas();
    ui::RectTransform& rect = ui_test::MakeRect(canvas.gameObject(), "Label", {10, 10});
    auto* text = rect.gameObject().AddComponent<ui::Text>();
    text->SetFontSize(40);
    text->SetText("Hello");
    // The fitter replaces the 10 x 10 the label was created with, on both axes.
    auto* fitter = rect.gameObject().AddComponent<ui::ContentSizeFitter>();
    fitter->horizontalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    RunFrames(1);
    const auto font = ui::FontLibrary::Builtin();
    ASSERT_NE(font, nullptr);
    // The expected size is measured with the built-in font at the same size of 40, so the test
    // doesn't depend on particular glyph widths. The text was given no font and has to fall back
    // on that one.
    EXPECT_NEAR(rect.size().x, font->MeasureWidth("Hello", 40), 1e-3);
    EXPECT_NEAR(rect.size().y, font->LineHeight(40), 1e-3);

    text->SetText("Hello\n<b>Hello</b> world");
    RunFrames(1);
    // The wider of the two lines sets the width. The bold tags must add nothing to it, so the
    // second line measures the same as a plain "Hello world".
    EXPECT_NEAR(rect.size().x, font->MeasureWidth("Hello world", 40), 1e-3);
    EXPECT_NEAR(rect.size().y, 2 * font->LineHeight(40), 1e-3);
}

TEST_F(LayoutTest, AnElementFromDataWithoutAPlacementSitsAtItsAnchors) {
    // A 420 x 140 button with strips on its top and bottom edges, and a bar centred in a panel
    // whose pivot is its top edge; only the panel gives an anchored position.
    const auto data = nlohmann::json::parse(R"({"name": "Button", "components": [
        {"type": "RectTransform", "sizeDelta": [420, 140]}], "children": [
        {"name": "Top", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
            "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 40]}]},
        {"name": "Bottom", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
            "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 40]}]},
        {"name": "Panel", "components": [{"type": "RectTransform", "pivot": [0.5, 1],
            "sizeDelta": [400, 100], "anchoredPosition": [0, 70]}], "children": [
            {"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [400, 20]}]}]}]})");
    ui::Canvas& canvas = ui_test::MakeCanvas();
    engine::GameObject* button =
        engine::BuildTemplate(engine(), "Button", data, &canvas.transform(), nullptr);
    ASSERT_NE(button, nullptr);
    RunFrames(1);
    const auto edges = ui::RectTransform::Of(*button)->GetWorldCorners();
    const float bottom = edges[0].y;
    // World units per layout unit, taken from the button's known height of 140. Dividing by it,
    // after subtracting the bottom edge, makes the checks independent of the canvas scale and of
    // where the button sits.
    const float perUnit = (edges[1].y - edges[0].y) / 140;
    struct Case {
        const char* path;
        float bottom, top;  // above the button's bottom edge
    };
    // Panel's top-edge pivot is 70 above the button's centre, which is the button's top at 140, so
    // Panel spans 40..140. Bar gives no position and must sit on Panel's centre at 90, so its 20
    // units span 80..100.
    for (const Case& c :
         {Case{"Top", 100, 140}, Case{"Bottom", 0, 40}, Case{"Panel/Bar", 80, 100}}) {
        const engine::Transform* element = button->transform().Find(c.path);
        ASSERT_NE(element, nullptr) << c.path;
        const auto corners = ui::RectTransform::Of(element->gameObject())->GetWorldCorners();
        EXPECT_NEAR((corners[0].y - bottom) / perUnit, c.bottom, 1e-3) << c.path;
        EXPECT_NEAR((corners[1].y - bottom) / perUnit, c.top, 1e-3) << c.path;
    }
}

}  // namespace
