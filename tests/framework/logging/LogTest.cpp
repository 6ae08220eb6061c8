/*
 * Sends messages through the static Log facade from a class with its own category, from a free
 * function and from the test itself. A recording configuration then shows which of them got past
 * the category filters.
 */
#include "framework/logging/Log.h"

#include <gtest/gtest.h>

#include "tests/framework/logging/RecordingOutput.h"

namespace game::screens {

class Board {
public:
    using Log = framework::ClassLog<"Tessaron.Game.Board">;
    static void Show(int id) { Log::InfoFormat("show {0}", id); }
    static void Hide() { Log::Warning("hide"); }
};

void Loose() {
    framework::Log::Error("loose");
}

}  // namespace game::screens

namespace framework {
namespace {

using testing_support::RecordingConfig;

// The facade's calls reach the process logger with the categories of the calling class.
TEST(LogTest, ClassCategoryAndMethodDecideWithTheProcessLogger) {
    // Show is silenced by its method category. Severity picks kinds and is no lower bound:
    // game.screens admits Warning, so the Error from Loose is dropped. Hide passes because Board
    // logs under its own category and not under game.screens.
    auto config = std::make_shared<RecordingConfig>(
        Severity::All,
        std::vector{CategoryConfig{"Tessaron.Game.Board.Show", Severity::None, 0, false},
                    CategoryConfig{"game.screens", Severity::Warning, 0, false}});
    Log::AddConfig(config);
    game::screens::Board::Show(3);
    game::screens::Board::Hide();
    game::screens::Loose();
    Log::InfoFormat(2u, "{0}-{1}", "x", 1.5);
    // The logger is shared by the process, so the configuration is taken out again; its records
    // stay readable through the pointer held here.
    Log::RemoveConfig(config);
    EXPECT_EQ(config->lastCreated->messages(), (std::vector<std::string>{"hide", "x-1.5"}));
    EXPECT_EQ(config->lastCreated->records.back().priority, 2u);
    EXPECT_TRUE(Log::IsCreated());
}

}  // namespace
}  // namespace framework
