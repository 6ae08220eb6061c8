/*
 * Base fixture for tests that deal with coins, upgrades and analytics. SetUp() resets the static
 * state first, then starts the base fixture, and finally connects two listeners that append to
 * coinChanges and events. Tests compare those lists with what they expect.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/analytics/EventManager.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "progression/coins/CoinsManager.h"
#include "progression/upgrades/CarParameterManager.h"
#include "tests/monetization/MonetizationProcess.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/progression/debug/DebugProcess.h"

namespace progression_test {

// Every test starts as a fresh process would: the process-wide flags of the binding, the
// remote values, the debug flags and the upgrades are back at their launch values. It records
// coin changes and analytics events.
class EconomyFixture : public ProgressionFixture {
protected:
    // The defaulted comparison lets a test match a whole list of changes in one expectation.
    struct CoinChange {
        std::uint32_t oldCoins;
        std::uint32_t newCoins;
        bool operator==(const CoinChange&) const = default;
    };
    struct SentEvent {
        std::string name;
        game::EventManager::Parameters parameters;
        bool operator==(const SentEvent&) const = default;
    };

    void SetUp() override {
        // These values are static and outlive a single test, so they are reset before the base
        // SetUp() runs; anything it starts then already sees the launch values.
        monetization_test::ResetMonetizationProcess();
        debug_test::ResetDebugProcess();
        game::CarParameterManager::appStart = true;
        game::GameManager::inGameplay = false;
        game::GameManager::liveOps = false;
        ProgressionFixture::SetUp();
        // Connected after the base SetUp(), so coin changes made while it runs are not recorded.
        coinsConnection_ = game::CoinsManager::CoinsChangedEvent.Connect(
            [this](std::uint32_t from, std::uint32_t to) {
                coinChanges.push_back({from, to});
            });
        eventsConnection_ = game::EventManager::EventSent.Connect(
            [this](const std::string& name, const game::EventManager::Parameters& parameters) {
                events.push_back({name, parameters});
            });
    }

    static engine::SettingsStore& settings() { return engine::Settings(); }

    std::vector<CoinChange> coinChanges;
    std::vector<SentEvent> events;

private:
    // The callbacks write to the two lists through this. Members are destroyed in reverse order,
    // so the connections declared here go before the lists do.
    engine::Event<std::uint32_t, std::uint32_t>::Connection coinsConnection_;
    engine::Event<const std::string&, const game::EventManager::Parameters&>::Connection
        eventsConnection_;
};

}  // namespace progression_test
