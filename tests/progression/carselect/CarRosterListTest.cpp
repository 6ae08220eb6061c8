/*
 * Runs the car list against rosters written by each test. OpenWithRoster builds a temporary assets
 * folder of links around an edited Main.json, then restarts the game, and Configure points the
 * engine at that folder. The tests then read the list panel and its rows, and TearDown deletes the
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "progression/boards/BoardManager.h"
#include "progression/carselect/CarSelectButton.h"
#include "progression/carselect/CarSelectPanel.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace {

namespace fs = std::filesystem;
using game::Board;

constexpr const char* kRows = "Canvas/carSelect/Body/List/Content/";

// The real main scene with a roster of the test's own: the game's assets, with "Main" holding
// the given cars.
class CarRosterListTest : public run_test::RunFixture {
protected:
    // The base class goes first so that the game is torn down before the assets folder it was
    // configured with disappears. The path is empty if no roster was ever installed.
    void TearDown() override {
        RunFixture::TearDown();
        if (!mirror_.empty()) {
            fs::remove_all(mirror_);
        }
    }

    // Leaves the default assets in place until OpenWithRoster has set the mirror path, so only a
    // start after that uses the edited scene.
    void Configure(engine::EngineOptions& options) override {
        if (!mirror_.empty()) {
            options.assetsDir = mirror_;
        }
    }

    void OpenWithRoster(const nlohmann::json& roster) {
        // Read before the restart, while the running game still points at the assets to copy from.
        const fs::path source = engine::Application::dataPath();
        mirror_ = testing_support::MakeTempFolder("airtime-roster");
        for (const auto& entry : fs::directory_iterator(source)) {
            // The scenes folder must be a real directory. If it were linked, writing Main.json
            // below would overwrite the game's own scene.
            if (entry.path().filename() != "scenes") {
                fs::create_symlink(entry.path(), mirror_ / entry.path().filename());
            }
        }
        fs::create_directory(mirror_ / "scenes");
        for (const auto& entry : fs::directory_iterator(source / "scenes")) {
            // Main.json is left out for the same reason: opening a link for writing would change
            // its target.
            if (entry.path().filename() != "Main.json") {
                fs::create_symlink(entry.path(), mirror_ / "scenes" / entry.path().filename());
            }
        }
        std::ifstream in(source / "scenes" / "Main.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        for (nlohmann::json& object : scene["objects"]) {
            if (object["name"] == "CarRoot") {
                // Relies on the roster sitting in the first component of CarRoot. The rest of the
                // scene is kept as it was.
                object["components"][0]["carParameters"] = roster;
            }
        }
        // The unnamed stream closes at the end of this statement, so the whole file is on disk
        // before Restart loads it.
        std::ofstream(mirror_ / "scenes" / "Main.json") << scene.dump();
        Restart();
        OpenMain();
        game::BoardManager::Instance()->ShowBoard(Board::carSelect);
        RunFor(2);
    }

    // The rows' names in the order the list shows them.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& handle : game::CarSelectPanel::Instance()->carButtons) {
            names.push_back(handle->gameObject().name());
        }
        return names;
    }

    fs::path mirror_;
};

TEST_F(CarRosterListTest, SpecialCarsComeFirstAndOrdinaryCarsCountWithoutThem) {
    withFramework = true;
    // JetCar is deliberately second in the roster, so its first place in the list can only come
    // from sorting. The explicit array call keeps the braces from being read as a JSON object.
    OpenWithRoster(nlohmann::json::array({
        {{"name", "Hatchback"}, {"sprite", "Cars/Hatchback"}},
        {{"name", "JetCar"}, {"isSpecial", true}, {"addMoreBoostFactor", 1.3}},
        {{"name", "Sedan"}},
        {{"name", "Pickup"}},
    }));
    ASSERT_EQ(Shown(), (std::vector<std::string>{"JetCar", "Hatchback", "Sedan", "Pickup"}));
    const engine::Transform& rows =
        support::UiHarness::Find("Canvas/carSelect/Body/List/Content")->transform();
    // Four children for four cars means no template or leftover row remains under Content.
    ASSERT_EQ(rows.childCount(), 4);
    EXPECT_EQ(rows.GetChild(0)->gameObject().name(), "JetCar") << "laid out in that order too";

    struct Title {
        const char* car;
        const char* title;
    };
    // Special and ordinary cars are numbered separately: Hatchback is the second row but still
    // CAR: 1, because JetCar does not use up a number.
    for (const Title& row : {Title{"JetCar", "RARE: 1"}, Title{"Hatchback", "CAR: 1"},
                             Title{"Sedan", "CAR: 2"}, Title{"Pickup", "CAR: 3"}}) {
        EXPECT_EQ(ui.TextAt(std::string(kRows) + row.car + "/Title"), row.title) << row.car;
    }
    // The badge shows the gain over a factor of 1, so 1.3 becomes 30%.
    EXPECT_EQ(ui.TextAt(std::string(kRows) + "JetCar/BoostBadge/Value"), "30%");
    EXPECT_TRUE(ui.IsActive(std::string(kRows) + "JetCar/BoostBadge"));
    EXPECT_FALSE(ui.IsActive(std::string(kRows) + "JetCar/CoinsBadge")) << "no coins perk";
    EXPECT_TRUE(ui.IsActive(std::string(kRows) + "JetCar/SpecialFrame"));
    // A null result means that the object does not exist, which is stricter than the inactive
    // CoinsBadge checked above.
    EXPECT_EQ(support::UiHarness::Find(std::string(kRows) + "Sedan/SpecialFrame"), nullptr)
        << "an ordinary car's decorations are gone";
}

// With one button the position would divide by zero; the list stays at its top.
TEST_F(CarRosterListTest, ASingleCarListStaysAtTheTop) {
    OpenWithRoster(nlohmann::json::array({{{"name", "Hatchback"}}}));
    game::CarSelectPanel* panel = game::CarSelectPanel::Instance();
    ASSERT_EQ(Shown(), (std::vector<std::string>{"Hatchback"}));
    EXPECT_EQ(panel->ScrollPositionFor(0), 1);
    // Set before the board is left and shown again, because the request is consumed on opening and
    // OpenWithRoster has already opened it once. The value -1 afterwards means that no request is
    // pending.
    game::CarSelectPanel::ShowSliderOnID = 0;
    game::BoardManager::Instance()->ShowBoard(Board::playMenu);
    RunFor(2);
    game::BoardManager::Instance()->ShowBoard(Board::carSelect);
    RunFor(2);
    EXPECT_EQ(game::CarSelectPanel::ShowSliderOnID, -1) << "the second opening used it";
    // The tap shows that the only row can still be reached after the list was positioned.
    EXPECT_TRUE(ui.Tap(std::string(kRows) + "Hatchback"));
}

}  // namespace
