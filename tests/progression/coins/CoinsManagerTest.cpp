/*
 * Builds a small scene around a CoinsManager, drives it through its public calls and compares the
 * places where a balance shows up: the value in memory, the stored text, the counter's text and
 * the recorded change events. The settings outlive Restart(), which is how the tests reopen the
 * game on the same saved data. Because the balance is read when the manager wakes, each test that
 * needs a starting balance writes it to the settings before calling MakeManager(). Tests that
 * count events clear the recorded ones after start-up, as waking up raises one as well.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "progression/coins/CoinsManager.h"
#include "progression/debug/DebugController.h"
#include "progression/points/HitPointAnim.h"
#include "progression/widgets/AnimatedObject.h"
#include "progression/widgets/GuiRectAnim.h"
#include "tests/progression/EconomyFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using game::CoinsManager;

// The balance is an unsigned 32-bit number, so this is both the value that adding stops at and the
// largest text that start-up accepts.
constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
// Changes are saved under the text key. The legacy integer key is only a fallback, read when no
// text is stored, so with "7" and 99 both present the balance is 7.
constexpr const char* kStringKey = "coinsValueString";
constexpr const char* kLegacyKey = "coinsValue";

class CoinsManagerTest : public progression_test::EconomyFixture {
protected:
    // A manager with one counter on a slide widget, a spend marker and a refusal animation,
    // woken once everything is wired.
    CoinsManager& MakeManager() {
        engine::GameObject& canvas = MakeCanvas().gameObject();
        slide = &MakeSlide(canvas, "Panel");
        ui::RectTransform& counterRect = MakeRect(slide->gameObject(), "Coins", {300, 80});
        // An arbitrary but recognisable place: the spend test expects the marker to land at
        // exactly x 120, y 340.
        counterRect.transform().SetPosition({120, 340, 0});
        counter = counterRect.gameObject().AddComponent<ui::Text>();

        engine::GameObject* markerObject =
            engine::GameObject::Create("Marker", &canvas.transform());
        // The marker starts hidden so that finding it active after a spend proves that the spend
        // switched it on.
        markerObject->SetActive(false);
        markerObject->AddComponent<ui::RectTransform>();
        marker = markerObject->AddComponent<game::HitPointAnim>();
        marker->txt = markerObject->AddComponent<ui::Text>();

        engine::GameObject* refusalObject = engine::GameObject::Create("NotEnough");
        refusal = refusalObject->AddComponent<game::AnimatedObject>();
        // HasCoins() plays the refusal by enabling this component, so it has to start disabled for
        // the tests to tell the difference.
        refusal->SetEnabled(false);

        engine::GameObject* object = engine::GameObject::Create("CoinsManager");
        // The object stays inactive while its fields are filled in. Start-up writes the balance to
        // the counter, so waking earlier would run it with no counter attached.
        object->SetActive(false);
        auto* manager = object->AddComponent<CoinsManager>();
        manager->coinsTxts = {counter};
        manager->coinsTxtsAnims = {slide};
        manager->spendCoinsAnim = marker;
        manager->dontEnoughCoinsAnim = refusal;
        object->SetActive(true);
        return *manager;
    }

    // Keeps a missing key apart from a stored empty text: the first is expected after a first
    // launch, the second after a failed read that leaves the text as it was.
    std::optional<std::string> StoredText() {
        if (!settings().HasKey(kStringKey)) {
            return std::nullopt;
        }
        return settings().GetString(kStringKey);
    }

    // These are null until MakeManager() runs, and each call replaces them, so after a Restart()
    // they must not be used before the next MakeManager().
    game::GuiRectAnim* slide = nullptr;
    ui::Text* counter = nullptr;
    game::HitPointAnim* marker = nullptr;
    game::AnimatedObject* refusal = nullptr;
};

struct StoredBalanceCase {
    const char* name;
    std::optional<std::string> storedText;
    std::optional<int> legacy;
    std::uint32_t balance;
    // Empty means that the key must still be absent after start-up.
    std::optional<std::string> textAfterStartUp;
    bool logsError;
};

TEST_F(CoinsManagerTest, StartUpReadsTheStoredBalanceOnce) {
    // Text that can't be read gives a balance of 0 and stays in the settings unchanged. A legacy
    // integer keeps its bits and is read as unsigned, so -1 becomes 4294967295 and the lowest int
    // becomes 2147483648. Those two are saved as text at once, while a plain 250 leaves the text
    // key absent until the next change.
    const StoredBalanceCase cases[] = {
        {"first launch", std::nullopt, std::nullopt, 0, std::nullopt, false},
        {"stored text", "1234", std::nullopt, 1234, "1234", false},
        {"blanks and a plus sign", " +42 ", std::nullopt, 42, " +42 ", false},
        {"the text wins over the legacy value", "7", 99, 7, "7", false},
        {"the largest balance", "4294967295", std::nullopt, kMax, "4294967295", false},
        {"past 32 bits", "4294967296", std::nullopt, 0, "4294967296", true},
        {"negative text", "-1", std::nullopt, 0, "-1", true},
        {"not a number", "12abc", std::nullopt, 0, "12abc", true},
        {"a fraction", "1.5", std::nullopt, 0, "1.5", true},
        {"empty text", "", std::nullopt, 0, "", true},
        {"legacy value", std::nullopt, 250, 250, std::nullopt, false},
        {"negative legacy value", std::nullopt, -1, kMax, "4294967295", false},
        {"lowest legacy value", std::nullopt, std::numeric_limits<int>::min(), 2147483648u,
         "2147483648", false},
    };
    for (const StoredBalanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The settings survive Restart(), so without these deletions a row would inherit the keys
        // of the row before it.
        settings().DeleteKey(kStringKey);
        settings().DeleteKey(kLegacyKey);
        if (c.storedText) {
            settings().SetString(kStringKey, *c.storedText);
        }
        if (c.legacy) {
            settings().SetInt(kLegacyKey, *c.legacy);
        }
        coinChanges.clear();
        // The capture has to begin before the manager is made, because the error is logged while
        // it wakes.
        support::ConsoleCapture console;

        CoinsManager& manager = MakeManager();

        EXPECT_EQ(manager.coinValueFast, c.balance);
        EXPECT_EQ(manager.CoinValue(), c.balance);
        EXPECT_EQ(counter->text(), std::to_string(c.balance));
        // Start-up raises exactly one event, from 0 to the balance, even on a first launch where
        // that is {0, 0}.
        EXPECT_EQ(coinChanges, (std::vector<CoinChange>{{0, c.balance}}));
        EXPECT_EQ(StoredText(), c.textAfterStartUp);
        bool loggedError = false;
        for (const auto& line : console.lines()) {
            loggedError |= line.level == engine::ConsoleLevel::Error;
        }
        EXPECT_EQ(loggedError, c.logsError);
        if (c.legacy) {
            EXPECT_EQ(settings().GetInt(kLegacyKey), *c.legacy) << "never written";
        }
    }
}

TEST_F(CoinsManagerTest, AnUnreadableTextIsReplacedByTheNextChange) {
    settings().SetString(kStringKey, "garbage");
    support::ConsoleCapture console;
    CoinsManager& manager = MakeManager();
    manager.AddCoins(10, true, true);
    // The unreadable text counted as 0, so 0 + 10 is saved over it.
    EXPECT_EQ(StoredText(), "10");
}

TEST_F(CoinsManagerTest, TheBalanceSurvivesAReopen) {
    settings().SetInt(kLegacyKey, 250);
    MakeManager().AddCoins(5, true, true);
    EXPECT_EQ(StoredText(), "255");

    Restart();
    CoinsManager& reopened = MakeManager();
    // Both keys exist by now, 250 as the legacy value and "255" as text. Reading 255 shows that
    // the text wins after a reopen.
    EXPECT_EQ(reopened.coinValueFast, 255u);
    reopened.SpendCoins(55);

    Restart();
    EXPECT_EQ(MakeManager().coinValueFast, 200u);
    EXPECT_EQ(settings().GetInt(kLegacyKey), 250) << "the legacy value is left alone";
}

TEST_F(CoinsManagerTest, AddingSaturatesAtTheLargestBalance) {
    settings().SetString(kStringKey, std::to_string(kMax - 5));
    CoinsManager& manager = MakeManager();
    coinChanges.clear();

    manager.AddCoins(100, true, true);
    manager.AddCoins(kMax, true, false);
    manager.DoubleCoins();

    EXPECT_EQ(manager.coinValueFast, kMax);
    // Three calls but two events. The first add is cut from kMax + 95 to kMax, the second still
    // reports {kMax, kMax} although nothing changed, and doubling a full balance reports nothing.
    EXPECT_EQ(coinChanges, (std::vector<CoinChange>{{kMax - 5, kMax}, {kMax, kMax}}));
    EXPECT_EQ(StoredText(), "4294967295");
    EXPECT_EQ(counter->text(), "4294967295");
}

TEST_F(CoinsManagerTest, NegativeAmountsAreIgnored) {
    settings().SetString(kStringKey, "30");
    CoinsManager& manager = MakeManager();
    coinChanges.clear();
    manager.AddCoins(-5, true, true);
    manager.SpendCoins(-5);
    EXPECT_EQ(manager.coinValueFast, 30u);
    // A negative amount must not act as the opposite operation, and it raises no event either.
    EXPECT_TRUE(coinChanges.empty());
}

TEST_F(CoinsManagerTest, SpendingSavesAndShowsTheSpentAmountAtTheShownCounter) {
    settings().SetString(kStringKey, "30");
    CoinsManager& manager = MakeManager();
    // The marker takes the counter's position only while the counter's slide is shown, so the
    // slide has to be opened before spending.
    slide->ShowImmediately();
    coinChanges.clear();

    manager.SpendCoins(10);
    EXPECT_EQ(StoredText(), "20");
    EXPECT_EQ(marker->txt->text(), "-10");
    EXPECT_TRUE(marker->gameObject().activeSelf());
    EXPECT_EQ(marker->transform().position().x, 120);
    EXPECT_EQ(marker->transform().position().y, 340);

    support::ConsoleCapture console;
    // Spending 50 with 20 left stops at 0 instead of wrapping round. The event carries the real
    // change, {20, 0}, while the marker shows the full request.
    manager.SpendCoins(50);
    EXPECT_EQ(manager.coinValueFast, 0u);
    EXPECT_EQ(StoredText(), "0");
    EXPECT_EQ(marker->txt->text(), "-50") << "the amount asked for";
    EXPECT_EQ(console.texts(), (std::vector<std::string>{"COINS VALUE ABOVE MIN! SET 0!"}));
    EXPECT_EQ(coinChanges, (std::vector<CoinChange>{{30, 20}, {20, 0}}));
}

TEST_F(CoinsManagerTest, TheSpendMarkerFallsBackToTheOriginWithoutAShownCounter) {
    settings().SetString(kStringKey, "30");
    CoinsManager& manager = MakeManager();
    // The counter is still wired and placed at 120, 340; hiding its slide is enough to send the
    // marker to the origin.
    slide->HideImmediately();
    manager.SpendCoins(10);
    EXPECT_EQ(marker->transform().position(), engine::Vector3());
}

TEST_F(CoinsManagerTest, HasCoinsPlaysTheRefusalOnlyWhenAsked) {
    struct Case {
        int val;
        bool showAnim;
        bool affordable;
        bool animates;
    };
    // With a balance of 30, asking for exactly 30 is affordable and 31 is not. Zero and negative
    // amounts count as affordable.
    const Case cases[] = {
        {0, true, true, false},    {-1, true, true, false}, {30, true, true, false},
        {31, false, false, false}, {31, true, false, true},
    };
    settings().SetString(kStringKey, "30");
    CoinsManager& manager = MakeManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.val);
        // An earlier refusal would leave the component enabled, so each row starts from a disabled
        // one.
        refusal->SetEnabled(false);
        EXPECT_EQ(manager.HasCoins(c.val, c.showAnim), c.affordable);
        EXPECT_EQ(refusal->enabled(), c.animates);
        EXPECT_EQ(manager.coinValueFast, 30u);
    }
}

TEST_F(CoinsManagerTest, AnUnforcedAddWaitsForTheNextSave) {
    settings().SetString(kStringKey, "30");
    CoinsManager& manager = MakeManager();
    // An add with both flags false changes the balance in memory and the counter at once.
    // CoinValue() follows the stored balance, so it stays at 30 until Save() while the counter
    // already reads 35.
    manager.AddCoins(5, false, false);
    EXPECT_EQ(counter->text(), "35");
    EXPECT_EQ(StoredText(), "30");
    EXPECT_EQ(manager.CoinValue(), 30u);
    manager.Save();
    EXPECT_EQ(StoredText(), "35");
    EXPECT_EQ(manager.CoinValue(), 35u);
}

TEST_F(CoinsManagerTest, AShownCounterPulsesInGameTime) {
    CoinsManager& manager = MakeManager();
    slide->ShowImmediately();
    manager.AddCoins(5, true, true);
    // Read before any frame has run, so the pulse must take its first step inside AddCoins()
    // itself.
    const float firstStep = counter->transform().localScale().x;
    EXPECT_GT(firstStep, 1.15f);
    EXPECT_LE(firstStep, 1.25f);

    engine::Time::SetTimeScale(0);
    RunFrames(30);
    EXPECT_FLOAT_EQ(counter->transform().localScale().x, firstStep) << "frozen at time scale 0";

    engine::Time::SetTimeScale(1);
    // Twelve frames at normal speed are enough for the pulse to finish and put the scale back to
    // exactly 1.
    RunFrames(12);
    EXPECT_EQ(counter->transform().localScale(), engine::Vector3(1, 1, 1));

    slide->HideImmediately();
    manager.AddCoins(5, true, true);
    EXPECT_EQ(counter->transform().localScale(), engine::Vector3(1, 1, 1)) << "hidden: no pulse";
}

TEST_F(CoinsManagerTest, DoublingWorksOnlyInMarketingBuilds) {
    // Half the range, rounded down: doubled it gives 4294967294, which just fits. Doubling that
    // again would not fit, and DoubleCoins() then leaves the balance alone instead of stopping at
    // the maximum as AddCoins() does.
    settings().SetString(kStringKey, "2147483647");
    CoinsManager& manager = MakeManager();
    manager.DoubleCoins();
    EXPECT_EQ(manager.coinValueFast, 2147483647u);

    game::DebugController::SetDebugValue(game::DebugValueType::MARKETING_BUILD, true);
    manager.DoubleCoins();
    EXPECT_EQ(manager.coinValueFast, 4294967294u);
    EXPECT_EQ(StoredText(), "4294967294");
    manager.DoubleCoins();
    EXPECT_EQ(manager.coinValueFast, 4294967294u) << "above half the range it does nothing";
}

TEST_F(CoinsManagerTest, InstanceFindsTheSceneManager) {
    CoinsManager& manager = MakeManager();
    EXPECT_EQ(CoinsManager::Instance(), &manager);
    Restart();
    // Once the scene is gone the lookup gives null, not a pointer to the old manager.
    EXPECT_EQ(CoinsManager::Instance(), nullptr);
}

}  // namespace
