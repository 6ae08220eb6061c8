/*
 * Feeds spins, jumps, drifts and hits to a points manager and checks both the notifications it
 * shows and the coins that reach the result page. Awards for the widget queue up and are paid when
 * their notification leaves, so tests let time run before reading the total; hits and finished
 * drifts are paid at once. The fixture builds just the two managers and records each notification
 * through the manager's event.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/TypeRegistration.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/device/Device.h"
#include "platform/device/Locale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "progression/points/HitPointAnim.h"
#include "progression/points/PointsManager.h"
#include "progression/result/ResultScreenManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::PointsManager;
using game::PointsType;
using game::ResultScreenManager;
using Shown = std::pair<std::string, std::string>;

// A points manager and the result page it pays into, without the rest of the main scene;
// every notification that goes on the widget is recorded.
class PointsManagerTest : public testing_support::EngineFixture {
protected:
    // The mode flag is static and is cleared before the managers exist. The locale fixes the
    // grouping of shown numbers, such as "1,234". One frame at the end lets the new components
    // start before a test calls them.
    void SetUp() override {
        EngineFixture::SetUp();
        game::GameManager::liveOps = false;
        device::StandIn<device::LinuxLocale>().SetLocale("en_US");
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        points = managers->AddComponent<PointsManager>();
        result = managers->AddComponent<ResultScreenManager>();
        connection = points->NotificationShown.Connect(
            [this](const std::string& label, const std::string& value) {
                shown.emplace_back(label, value);
            });
        RunFrames(1);
    }

    void TearDown() override {
        // The connection is cut while the manager that owns the event still exists; the base
        // TearDown comes after it.
        connection.Disconnect();
        game::GameManager::liveOps = false;
        EngineFixture::TearDown();
    }

    // Creating a component needs its type registered, and this test does not load a scene that
    // would show which ones are needed, so the whole set goes in.
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
    }

    // Feeds a recorded spin: `frames` frames of 1/64 s (exact in binary, so sums are exact) at
    // `degreesPerSecond` in the car's axes.
    void Spin(engine::Vector3 degreesPerSecond, int frames) {
        // 64 frames make exactly one second, so 360 degrees per second add up to one full turn of
        // 5.625 degrees a frame. The engine also runs a frame each time, so awards come up during
        // the spin and not all at its end.
        for (int i = 0; i < frames; ++i) {
            points->CountRotation(degreesPerSecond, 1.0f / 64);
            RunFrames(1);
        }
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& [label, value] : shown) {
            labels.push_back(label);
        }
        return labels;
    }

    PointsManager* points = nullptr;
    ResultScreenManager* result = nullptr;
    std::vector<Shown> shown;
    engine::Event<const std::string&, const std::string&>::Connection connection;
};

struct SpinCase {
    const char* name;
    std::vector<std::pair<engine::Vector3, int>> spins;
    std::vector<std::string> labels;
};

class TrickCountingTest : public PointsManagerTest,
                          public ::testing::WithParamInterface<SpinCase> {};

// Turns are the summed degrees divided by 360 and rounded: 190 gives 0.53 and counts as one, 180
// gives 0.5 and counts as none. Rotation about z is a roll in either direction, about x a flip
// whose sign tells front from back, and about y it earns nothing.
TEST_P(TrickCountingTest, RecordedSpinsGiveTheirAwardsInOrder) {
    for (const auto& [rate, frames] : GetParam().spins) {
        Spin(rate, frames);
    }
    // Notifications are shown one after another, about two seconds each, so the four of the
    // longest case need more than eight seconds to be paid.
    RunFor(12);
    EXPECT_EQ(Labels(), GetParam().labels);
    EXPECT_FALSE(points->pointsNotificationCorutineRunning);
    // Each trick pays 10, so the total also shows that no award was paid twice or dropped.
    EXPECT_EQ(result->totalReward, 10 * static_cast<long long>(GetParam().labels.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Spins, TrickCountingTest,
    ::testing::Values(SpinCase{"full_roll", {{{0, 0, 360}, 64}}, {"BARREL ROLL"}},
                      SpinCase{"full_roll_the_other_way", {{{0, 0, -360}, 64}}, {"BARREL ROLL"}},
                      // 180 degrees is half a turn: ties go to even, so no roll.
                      SpinCase{"half_roll", {{{0, 0, 180}, 64}}, {}},
                      SpinCase{"a_little_over_half_a_roll", {{{0, 0, 190}, 64}}, {"BARREL ROLL"}},
                      SpinCase{"nose_down_flip", {{{360, 0, 0}, 64}}, {"FRONT FLIP"}},
                      SpinCase{"nose_up_flip", {{{-360, 0, 0}, 64}}, {"BACK FLIP"}},
                      SpinCase{"yaw_is_no_trick", {{{0, 720, 0}, 64}}, {}},
                      // The flip clears the roll sums, so the roll count drops and awards again,
                      // which clears the flip sums: roll, flip, roll, flip.
                      SpinCase{"roll_then_flip",
                               {{{0, 0, 360}, 64}, {{360, 0, 0}, 64}},
                               {"BARREL ROLL", "FRONT FLIP", "BARREL ROLL", "FRONT FLIP"}}),
    [](const auto& info) { return std::string(info.param.name); });

// While a kind is on the widget, another award of it raises the shown amount instead of queueing.
// Three tens end as one payment of 30, not as 10 + 20 + 30.
TEST_F(PointsManagerTest, RepeatsOfTheShownKindMultiplyItAndPayOnce) {
    for (int i = 0; i < 3; ++i) {
        points->ShowPointsNotification(PointsType::barrelRolls, 10);
        RunFrames(2);
    }
    RunFor(4);
    EXPECT_EQ(shown,
              (std::vector<Shown>{
                  {"BARREL ROLL", "10"}, {"BARREL ROLL x2", "20"}, {"BARREL ROLL x3", "30"}}));
    EXPECT_EQ(result->totalReward, 30);
}

TEST_F(PointsManagerTest, AWidgetWithThreeWaitingLeavesAlmostAtOnce) {
    // The first award takes the widget and the three different kinds after it wait, which is the
    // number that cuts its time short. The total of 1 shows that it has left and the next has not.
    points->ShowPointsNotification(PointsType::jumpSpeed, 1);
    for (PointsType type :
         {PointsType::landingDistance, PointsType::totalDistance, PointsType::barrelRolls}) {
        points->ShowPointsNotification(type, 1);
    }
    RunFrames(3);
    EXPECT_EQ(result->totalReward, 1) << "the first leaves after 0.02 s, not 2 s";
}

struct AwardCase {
    const char* name;
    // A pointer to the manager's method, so one test body can serve all the kinds that turn a
    // measured value into points.
    void (PointsManager::*award)(float);
    PointsType type;
    float factor;
    float input;
    int points;
    const char* label;
    const char* value;
};

class PointsKindTest : public PointsManagerTest, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(PointsKindTest, AnAwardIsShownInGroupsAndPaidOnceShown) {
    const AwardCase& c = GetParam();
    // Points are the input times the factor, rounded with halves going to the even number: 4000.5
    // times 3 is 12001.5 and becomes 12002. The factor has to be set before the award is made.
    points->pointsToCoinsFactor[PointsManager::Index(c.type)] = c.factor;
    (points->*c.award)(c.input);
    // The points are counted at once, but the coins wait for the notification to leave.
    EXPECT_EQ(points->currentPoints[PointsManager::Index(c.type)], c.points);
    EXPECT_EQ(result->totalReward, 0) << "paid when the widget leaves";
    RunFor(3);
    EXPECT_EQ(shown, (std::vector<Shown>{{c.label, c.value}}));
    EXPECT_EQ(result->totalReward, c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PointsKindTest,
    ::testing::Values(
        AwardCase{"jump_speed", &PointsManager::AddJumpSpeedPoints, PointsType::jumpSpeed, 10,
                  123.45f, 1234, "JUMP SPEED", "1,234"},
        // Halves go to the even neighbour before they are shown or paid.
        AwardCase{"landing_half_down", &PointsManager::AddDistancePoints,
                  PointsType::landingDistance, 1, 122.5f, 122, "LANDING DISTANCE", "122"},
        AwardCase{"landing_half_up", &PointsManager::AddDistancePoints, PointsType::landingDistance,
                  1, 123.5f, 124, "LANDING DISTANCE", "124"},
        AwardCase{"total_distance", &PointsManager::AddTotalDistancePoints,
                  PointsType::totalDistance, 3, 4000.5f, 12002, "TOTAL DISTANCE", "12,002"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointsManagerTest, AtTheEndSkippableAwardsArePaidUnshownButTheTotalDistanceShows) {
    points->SetSpeedUp(true, true);
    points->AddJumpSpeedPoints(50);
    points->AddDistancePoints(40);
    points->AddTotalDistancePoints(300);
    // 0.9 s and then 0.2 s more enclose the one second a notification lasts while sped up. The
    // skipped 50 and 40 are there from the start, and the 300 joins them after it.
    RunFor(0.9);
    EXPECT_EQ(shown, (std::vector<Shown>{{"TOTAL DISTANCE", "300"}}));
    EXPECT_EQ(result->totalReward, 90) << "the skipped awards are paid at once";
    RunFor(0.2);
    EXPECT_EQ(result->totalReward, 390) << "shown for 1 s while sped up";
}

TEST_F(PointsManagerTest, DrawModeGivesNothingButHits) {
    game::GameManager::liveOps = true;
    // 60 frames make 337.5 degrees, about 0.94 of a turn, which would round to a barrel roll
    // outside this mode.
    Spin({0, 0, 360}, 60);
    points->AddJumpSpeedPoints(50);
    points->AddDistancePoints(40);
    points->AddTotalDistancePoints(300);
    points->ShowHitNotification({});
    RunFor(3);
    EXPECT_TRUE(shown.empty());
    // The single hit is worth 20, give or take 5, and is paid without going on the widget, so the
    // record stays empty.
    EXPECT_GE(result->totalReward, 15);
    EXPECT_LE(result->totalReward, 25);
}

TEST_F(PointsManagerTest, DriftsPayOnlyAboveTheThresholdAndAddUp) {
    points->checking = true;
    // The second number is the running total, not the pay of that drift: 2 s stay under the
    // threshold and add nothing, and each drift of 5 s adds 20.
    const std::vector<std::pair<double, long long>> drifts = {{2, 0}, {5, 20}, {5, 40}};
    for (const auto& [seconds, reward] : drifts) {
        points->AddDriftPoints();
        RunFor(seconds);
        points->CancelDrift();
        EXPECT_EQ(result->totalReward, reward) << "after a drift of " << seconds << " s";
    }
    // Drift points build up from frame times, so the sum is compared with a tolerance.
    EXPECT_NEAR(points->totalDriftPoints, 40, 0.1);
}

TEST_F(PointsManagerTest, HitsVaryByFiveAndUseTheMarkersInTurn) {
    std::vector<game::HitPointAnim*> markers;
    for (int i = 0; i < 3; ++i) {
        auto* marker = engine::GameObject::Create("Marker")->AddComponent<game::HitPointAnim>();
        markers.push_back(marker);
        points->hitNotificationAnimBuffer.emplace_back(marker);
    }
    long long paid = 0;
    for (int hit = 0; hit < 7; ++hit) {
        points->ShowHitNotification({});
        // Hits are paid within the call, with no frame run, so the difference from the last total
        // is this hit's own award.
        const long long award = result->totalReward - paid;
        paid = result->totalReward;
        EXPECT_TRUE(award == 15 || award == 20 || award == 25) << award;
        // The index stays on the marker just used: seven hits over three markers give 0, 1, 2, 0,
        // 1, 2, 0.
        EXPECT_EQ(points->hitNotificationAnimBufferIndex, hit % 3);
        EXPECT_TRUE(markers[static_cast<std::size_t>(hit % 3)]->gameObject().activeSelf());
    }
    EXPECT_EQ(points->currentPoints[PointsManager::Index(PointsType::hit)], paid);
}

}  // namespace
