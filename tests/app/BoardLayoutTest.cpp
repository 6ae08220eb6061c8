/*
 * Loads the main scene at two screen sizes, opens boards and checks that graphics which should
 * stay apart do not overlap. Graphics collects the visible ones with their screen rectangles and
 * nearest button, and ExpectNothingCovered compares them in pairs. SetUp sets the screen size
 * before the test loads the scene, so the boards are laid out for that size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameworkBootstrap.h"
#include "app/TypeRegistration.h"
#include "framework/config/ConfigTools.h"
#include "framework/core/Core.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/boards/BoardManager.h"
#include "progression/languages/LanguagesPanel.h"
#include "tests/app/FrameworkSceneFixture.h"

namespace {

// What a board of the main scene shows once it has slid in, on a portrait phone and in a
// landscape window.
class BoardLayoutTest : public app_test::FrameworkSceneFixture,
                        public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        FrameworkSceneFixture::SetUp();
        auto& screen = device::StandIn<device::LinuxScreen>();
        screen.widthPixels = GetParam().first;
        screen.heightPixels = GetParam().second;
        SkipTheLanguageList();
    }

    // One visible graphic. Graphics of the same button share the control pointer, and it is null
    // for those outside any button, so comparing pointers tells whether two belong together.
    struct Drawn {
        const engine::GameObject* object;
        float left, bottom, right, top;     // screen pixels
        const engine::GameObject* control;  // the control it is part of, if any
    };

    // Every graphic that shows under `boardPath`, with its rectangle on the screen.
    static std::vector<Drawn> Graphics(const char* boardPath) {
        std::vector<Drawn> drawn;
        engine::GameObject::FindAtPath(boardPath)->VisitHierarchy(
            false, [&](const engine::GameObject& object) {
                const auto* graphic = object.GetComponent<ui::Graphic>();
                // A disabled or fully transparent graphic covers nothing on the screen, so it is
                // left out.
                if (graphic == nullptr || !graphic->enabled() || graphic->color.a <= 0) {
                    return true;
                }
                const engine::GameObject* control = nullptr;
                // Starts at the graphic itself and stops at the nearest button, so both a button's
                // own image and a label deep inside it get that button.
                for (const engine::GameObject* up = &object; up != nullptr && !control;
                     up = up->parent()) {
                    control = up->GetComponent<ui::Button>() != nullptr ? up : nullptr;
                }
                // Corners 0 and 2 lie opposite each other, which is enough to describe an upright
                // rectangle.
                const auto corners = ui::RectTransform::Of(object)->GetWorldCorners();
                drawn.push_back(
                    {&object, corners[0].x, corners[0].y, corners[2].x, corners[2].y, control});
                return true;
            });
        return drawn;
    }

    static bool Within(const engine::GameObject* inner, const engine::GameObject* outer) {
        // Starts at the object itself, so an object counts as within itself.
        for (const engine::GameObject* up = inner; up != nullptr; up = up->parent()) {
            if (up == outer) {
                return true;
            }
        }
        return false;
    }

    // No control covers anything outside it, and the texts of one control leave each other
    // room (a pixel of touching allowed).
    static void ExpectNothingCovered(const char* boardPath) {
        const std::vector<Drawn> drawn = Graphics(boardPath);
        // With nothing drawn the loops would compare no pairs and the test would pass without
        // checking anything.
        ASSERT_FALSE(drawn.empty()) << boardPath;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const Drawn& a = drawn[i];
                const Drawn& b = drawn[j];
                // A child normally lies on top of its ancestor, as a label does on its button's
                // image, so such pairs are not compared.
                if (Within(a.object, b.object) || Within(b.object, a.object)) {
                    continue;
                }
                const bool bothTexts = a.object->GetComponent<ui::Text>() != nullptr &&
                                       b.object->GetComponent<ui::Text>() != nullptr;
                // Two graphics outside any button both have null here and count as equal, so
                // background art may overlap freely. A button's graphic against one outside it, or
                // in another button, is compared.
                const bool controlOverOther = a.control != b.control;
                const bool textsOfOneControl =
                    a.control != nullptr && a.control == b.control && bothTexts;
                if (!controlOverOther && !textsOfOneControl) {
                    continue;
                }
                // Rectangles overlap only if they do so on both axes, by more than a pixel. If a
                // ends at 100, b starting at 99 is allowed since 99 < 99 is false, while b
                // starting at 98 counts.
                const bool overlap = a.left < b.right - 1 && b.left < a.right - 1 &&
                                     a.bottom < b.top - 1 && b.bottom < a.top - 1;
                EXPECT_FALSE(overlap) << a.object->name() << " and " << b.object->name()
                                      << " overlap on " << boardPath;
            }
        }
    }

    void ShowBoard(game::Board board) {
        game::BoardManager::Instance()->ShowBoard(board);
        // Lets two seconds pass so that the board has slid in before its rectangles are read.
        RunFor(2);
    }
};

TEST_P(BoardLayoutTest, OnThePlayMenuAndInARunNoControlCoversAnythingElse) {
    ASSERT_TRUE(LoadScene("Main"));
    ShowBoard(game::Board::playMenu);
    ExpectNothingCovered("Canvas/playMenu");
    ShowBoard(game::Board::gamePlay);
    ExpectNothingCovered("Canvas/gamePlay");
}

// The pairs are width and height in pixels, in the order SetUp reads them.
INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, BoardLayoutTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1280, 720}));

}  // namespace
