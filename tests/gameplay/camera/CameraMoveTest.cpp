/*
 * Plays the main scene frame by frame and checks how the follow camera sets its view and easing
 * rates for a state, eases them, orbits, shakes and keeps the car in the picture. The tests open
 * the scene with OpenMainWith, put the camera in a state or write its fields directly, then
 * advance frames and read the fields or the lens back. Case tables feed the parameterized suites.
 * Order matters throughout: the scene must be open before Camera(), Car() or Lens() are used, and
 * values a test plants must follow SetState, which writes several of the same fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "progression/cars/NewCarCounterManager.h"
#include "tests/gameplay/camera/CameraFixture.h"

namespace {

using camera_test::Wide;
using engine::Quaternion;
using engine::Vector3;
using game::CameraMove;
using State = game::CameraState;

class CameraMoveTest : public camera_test::CameraFixture {
protected:
    // Changes the car and waits until the camera follows the new one.
    void SwitchCar(int carID) {
        game::NewCarCounterManager* cars = game::NewCarCounterManager::Instance();
        // Taken before the change, so that the wait below can tell the new car from the one being
        // replaced.
        engine::Handle<game::RearWheelDrive> old = Car();
        cars->ChangeCar(carID);
        // A timeout fails the test but, as with any fatal assertion in a helper, returns only from
        // this helper; the caller's next lines still run.
        ASSERT_TRUE(RunUntilGame(
            [&] {
                // Waiting for the camera's target as well as for the load means the caller checks
                // the view only once the camera points at the new car.
                return cars->IsCarLoaded() && Car() != nullptr && Car() != old.get() &&
                       Camera()->target.get() == &Car()->transform();
            },
            5));
    }
};

// What SetState leaves behind; nullopt where the state keeps the value it found.
struct StateCase {
    const char* name;
    State state;
    Wide wide;
    std::optional<float> fieldOfView;
    std::optional<float> speed;
    // This rate scales real time in the lens easing, so 2 closes the gap to the target view twice
    // as fast as 1.
    std::optional<float> fieldOfViewChange;
    // Not optional, because every row of the table expects the state to write it, if only back to
    // 1.
    float localPositionSpeed;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of its raw bytes.
void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.name;
}

// Wide multiplies the start's rates by four (4, 1, 1 becomes 16, 4, 4), while downhill only
// doubles its speed and goes from 0.75 to 2. The jump rows leave speed and fieldOfViewChange
// empty: the jump eases its speed over later frames instead of setting it in the call.
const StateCase kStates[] = {
    {"start_narrow", State::start, Wide::narrow, std::nullopt, 4, 1, 1},
    {"start_wide_car", State::start, Wide::wideCar, std::nullopt, 16, 4, 4},
    {"start_wide_level", State::start, Wide::wideLevel, std::nullopt, 16, 4, 4},
    {"downhill_narrow", State::downhill, Wide::narrow, 120, 4, 0.75f, 1},
    {"downhill_wide_car", State::downhill, Wide::wideCar, 120, 8, 2, 1},
    {"downhill_wide_level", State::downhill, Wide::wideLevel, 120, 8, 2, 1},
    {"before_jump_wide_car", State::beforeJump, Wide::wideCar, 90, 2, 1, 1},
    // In the air only the level makes the view wide, never the car.
    {"jump_narrow", State::jump, Wide::narrow, 100, std::nullopt, std::nullopt, 1},
    {"jump_wide_car", State::jump, Wide::wideCar, 100, std::nullopt, std::nullopt, 1},
    {"jump_wide_level", State::jump, Wide::wideLevel, 120, std::nullopt, std::nullopt, 1},
    {"landing_narrow", State::landing, Wide::narrow, 60, 8, 1, 1},
    {"landing_wide_car", State::landing, Wide::wideCar, 60, 8, 1, 1},
    {"landing_wide_level", State::landing, Wide::wideLevel, 87.5f, 8, 1, 1},
    {"finish_narrow", State::finish, Wide::narrow, std::nullopt, 4, 1, 1},
    {"finish_wide_car", State::finish, Wide::wideCar, std::nullopt, 16, 4, 4},
    {"start_live_ops", State::startLiveOps, Wide::narrow, 90, 16, 2, 6},
    {"close_to_target_wide_car", State::closeToTarget, Wide::wideCar, 60, 4, 1, 1},
};

class StateTableTest : public CameraMoveTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateTableTest, EachStateSetsItsFieldOfViewAndEasingRatesOnce) {
    const StateCase& c = GetParam();
    OpenMainWith(c.wide);
    CameraMove& camera = *Camera();
    // Gives prevState a known value. In the landing rows the next call goes from landing to
    // landing, and it must still write its values, for example 33 back to 60.
    camera.SetState(State::landing);
    // Values a state does not set stay as they were.
    constexpr float kUntouched = 33;
    // Planted after the landing call, which would overwrite them, and equal to no expected value
    // in the table. No frame runs before the checks, so no easing can move them either.
    camera.targetFieldOfView = kUntouched;
    camera.speed = kUntouched;
    camera.speedFieldOfViewChange = kUntouched;
    camera.camLocalPosSpeed = kUntouched;

    camera.SetState(c.state);
    EXPECT_EQ(camera.cameraState, c.state);
    EXPECT_EQ(camera.prevState, State::landing);
    // An empty column turns into 33 here, so the same line proves both that a value was set and
    // that one was left alone.
    EXPECT_FLOAT_EQ(camera.targetFieldOfView, c.fieldOfView.value_or(kUntouched));
    EXPECT_FLOAT_EQ(camera.speed, c.speed.value_or(kUntouched));
    EXPECT_FLOAT_EQ(camera.speedFieldOfViewChange, c.fieldOfViewChange.value_or(kUntouched));
    EXPECT_FLOAT_EQ(camera.camLocalPosSpeed, c.localPositionSpeed);
}

// Test names must be unique and hold only letters, digits and underscores, which is why the case
// names are written that way.
INSTANTIATE_TEST_SUITE_P(States, StateTableTest, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraMoveTest, TheJumpEasesTheTurnRateUpToItsGoalInRealTimeAndALaterStateEndsIt) {
    OpenMainWith(Wide::narrow);
    CameraMove& camera = *Camera();
    camera.SetState(State::beforeJump);
    // Slowing game time to a quarter separates the two clocks. From a speed of 2, a frame of 1/60
    // s would ease to 2.5 by real time but only to 2.125 by game time.
    engine::Time::SetTimeScale(0.25f);
    camera.SetState(State::jump);
    // The jump leaves the speed as it found it, so this is the value the easing starts from.
    float last = camera.speed;
    RunFrames(1);
    EXPECT_NEAR(camera.speed, engine::Mathf::Lerp(last, 32, engine::Time::unscaledDeltaTime()),
                1e-4f);
    // The easing closes the gap exponentially: from 30 down to 0.1 takes about ln(300) = 5.7
    // seconds, inside the 8 allowed at 60 frames a second. The exact comparison can end the loop
    // early only because the speed finally lands on 32.
    for (int frame = 0; frame < 60 * 8 && camera.speed != 32; ++frame) {
        EXPECT_GT(camera.speed, last);
        last = camera.speed;
        RunFrames(1);
    }
    EXPECT_EQ(camera.speed, 32) << "within 0.1 of the goal it lands on it";
    EXPECT_LT(engine::Time::unscaledTime(), 12) << "eased by real, not game time";

    // Brings the speed down from 32 again, so that the second jump has something to ease.
    camera.SetState(State::beforeJump);
    camera.SetState(State::jump);
    // Half a second is far too short to reach 32, so the landing interrupts an easing that is
    // still running. Were it to go on, the next 60 frames would pull the speed from 8 towards 32.
    RunFrames(30);
    camera.SetState(State::landing);
    RunFrames(60);
    EXPECT_EQ(camera.speed, 8) << "the landing's rate holds once the jump's easing has ended";
}

TEST_F(CameraMoveTest,
       AWideCarOrLevelOpensThePlayMenuViewToNinetyAndANarrowCarBringsBackTheScenes) {
    OpenMainWith(Wide::narrow);
    CameraMove& camera = *Camera();
    EXPECT_EQ(camera.startTargetFieldOfView, 60);
    EXPECT_EQ(camera.targetFieldOfView, 60);
    EXPECT_EQ(Lens().fieldOfView, 60);

    SwitchCar(kWideCar);
    EXPECT_TRUE(camera.ItsWideCam());
    EXPECT_EQ(camera.targetFieldOfView, 90);
    // Even at a rate of 1, a gap of 30 degrees shrinks to the snap distance of 0.05 in about
    // ln(600) = 6.4 seconds, so 8 are enough.
    RunFor(8);
    EXPECT_EQ(Lens().fieldOfView, 90) << "eased all the way, without overshooting";

    SwitchCar(0);
    EXPECT_FALSE(camera.ItsWideCam());
    EXPECT_EQ(camera.targetFieldOfView, 60);

    // A loaded level re-applies the rule; a failed load does not.
    SetLevelWide(true);
    // The second argument tells whether the load succeeded. The level is already wide here, so an
    // unchanged 60 shows that the failed load was ignored.
    game::LevelSelectController::LevelLoadedEvent.Raise("Level11", false, nullptr);
    EXPECT_EQ(camera.targetFieldOfView, 60);
    game::LevelSelectController::LevelLoadedEvent.Raise("Level11", true, nullptr);
    EXPECT_EQ(camera.targetFieldOfView, 90);
    // Outside the start states the rule leaves the state's view alone.
    camera.SetState(State::downhill);
    // With both car and level narrow the rule would bring back 60, so a view still at 120 shows
    // that it was not applied.
    SetLevelWide(false);
    game::LevelSelectController::LevelLoadedEvent.Raise("Level11", true, nullptr);
    EXPECT_EQ(camera.targetFieldOfView, 120);
}

struct FieldOfViewCase {
    const char* name;
    float from;
    float to;
    float rate;
    // True when the first frame must already land exactly on the target.
    bool snaps;
};

void PrintTo(const FieldOfViewCase& c, std::ostream* out) {
    *out << c.name;
}

class FieldOfViewTest : public CameraMoveTest,
                        public ::testing::WithParamInterface<FieldOfViewCase> {};

TEST_P(FieldOfViewTest, EasesByRealTimeTimesItsRateAndSnapsWithinAPointZeroFive) {
    const FieldOfViewCase& c = GetParam();
    OpenMainWith(Wide::narrow);
    CameraMove& camera = *Camera();
    // Lens, target and rate are written directly, without a state change, so the frame's easing
    // alone accounts for what the lens shows next.
    Lens().fieldOfView = c.from;
    camera.targetFieldOfView = c.to;
    camera.speedFieldOfViewChange = c.rate;
    engine::Time::SetTimeScale(0.5f);
    RunFrames(1);
    const float eased =
        engine::Mathf::Lerp(c.from, c.to, engine::Time::unscaledDeltaTime() * c.rate);
    // The case at 120.1 moves to about 120.098 in a frame of 1/60 s, still more than 0.05 away, so
    // it must not snap; the one at 120.04 starts inside that distance and must.
    if (c.snaps) {
        EXPECT_EQ(Lens().fieldOfView, c.to);
    } else {
        EXPECT_NEAR(Lens().fieldOfView, eased, 1e-4f);
        EXPECT_NE(Lens().fieldOfView, c.to);
    }
    // Left to run, it closes in from one side and ends exactly on the target.
    const float side = c.to - c.from;
    // The slowest case, 60 degrees at a rate of 0.75, needs about ln(1200) / 0.75 = 9.5 seconds,
    // well within the 30 allowed.
    for (int frame = 0; frame < 60 * 30 && Lens().fieldOfView != c.to; ++frame) {
        RunFrames(1);
        // The product is negative only when the remaining gap has changed sign. Narrowing from 120
        // to 60 has a side of -60, and a lens at 59 would give 1 x -60.
        ASSERT_GE((c.to - Lens().fieldOfView) * side, 0) << "overshot at frame " << frame;
    }
    EXPECT_EQ(Lens().fieldOfView, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldOfViewTest,
    ::testing::Values(FieldOfViewCase{"widening", 60, 120, 0.75f, false},
                      FieldOfViewCase{"narrowing", 120, 60, 4, false},
                      FieldOfViewCase{"just_outside_the_snap", 120.1f, 120, 1, false},
                      FieldOfViewCase{"inside_the_snap_above", 120.04f, 120, 1, true},
                      FieldOfViewCase{"inside_the_snap_below", 59.97f, 60, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The orbiting yaw over `seconds` of real time; the car stands still on the start.
struct OrbitCase {
    const char* name;
    State state;
    Wide wide;
    // When set, the yaw turns back at a fixed speed instead of orbiting, and the orbit rate stays
    // as it was.
    bool disableAutoRotation;
    float timeScale;
    double seconds;
    float startRate;
    // Expected yaw in degrees, counted from 0; the orbits turn in the negative direction.
    float increment;
    float rate;
};

void PrintTo(const OrbitCase& c, std::ostream* out) {
    *out << c.name;
}

// The rate falls (in flight) or grows (at the finish) by one degree per second each second:
// the yaw moves by the rate's integral, less half a frame's worth per frame.
constexpr float Flight(float t) {
    // After 2 seconds this gives -(40 - 2) = -38. It holds only up to t = 20, where the rate
    // reaches zero and the yaw rests at -200; the 25 second case therefore still expects
    // Flight(20).
    return -(20 * t - t * t / 2);
}

// At 30 degrees a second, 4 seconds would turn the yaw back by 120, but it stops at -75, the
// level's heading. The capped finish orbit takes 40 seconds to reach 40 degrees a second (800
// degrees) and holds it for 10 more (400), which makes -1200.
const OrbitCase kOrbits[] = {
    {"flight_orbit_slows", State::jump, Wide::narrow, false, 1, 2, 20, Flight(2), 18},
    {"flight_orbit_runs_on_real_time", State::jump, Wide::narrow, false, 0.25f, 2, 20, Flight(2),
     18},
    {"flight_orbit_stops_at_rest", State::landing, Wide::narrow, false, 1, 25, 20, Flight(20), 0},
    {"turns_back_at_thirty", State::jump, Wide::narrow, true, 1, 1, 20, -30, 20},
    {"turns_back_in_game_time", State::jump, Wide::narrow, true, 0.5f, 1, 20, -15, 20},
    {"turns_back_at_sixty_when_wide", State::jump, Wide::wideCar, true, 1, 1, 20, -60, 20},
    {"turns_back_to_the_level_heading", State::jump, Wide::narrow, true, 1, 4, 20, -75, 20},
    {"finish_orbit_speeds_up", State::finish, Wide::narrow, false, 1, 10, 0, -50, 10},
    {"finish_orbit_caps_at_forty", State::finish, Wide::narrow, false, 1, 50, 0,
     -(40 * 40 / 2.0f + 40 * 10), 40},
};

class OrbitTest : public CameraMoveTest, public ::testing::WithParamInterface<OrbitCase> {};

TEST_P(OrbitTest, TheYawRateDecaysInFlightGrowsAtTheFinishAndTurnsBackLate) {
    const OrbitCase& c = GetParam();
    OpenMainWith(c.wide);
    CameraMove& camera = *Camera();
    camera.SetState(c.state);
    // Written after SetState, so the measured yaw starts from 0 and the case's own rate whatever
    // the state change did.
    camera.currentTargetRotationIncrement = 0;
    camera.currentTargetRotationIncrementDelta = c.startRate;
    camera.disableAutoRotation = c.disableAutoRotation;
    camera.finishTargetCameraPos = Car()->transform().position();
    engine::Time::SetTimeScale(c.timeScale);
    RunFor(c.seconds);
    // The tolerance grows with the run, to 2.55 degrees after 50 seconds, because stepping the
    // rate once per frame drifts from the exact integral; a rate change of 40 adds about 40 / 120
    // = 0.33 degrees.
    const float slack = static_cast<float>(c.seconds) * 0.05f + 0.05f;
    EXPECT_NEAR(camera.currentTargetRotationIncrement, c.increment, slack);
    EXPECT_NEAR(camera.currentTargetRotationIncrementDelta, c.rate, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Orbits, OrbitTest, ::testing::ValuesIn(kOrbits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraMoveTest, TheFinishCameraCirclesTheStoppingPointLookingAtIt) {
    OpenMainWith(Wide::narrow);
    CameraMove& camera = *Camera();
    // Three units away from the standing car, so a camera circling the car instead of the stopping
    // point would fail the checks.
    const Vector3 stop = Car()->transform().position() + Vector3{0, 0, 3};
    camera.finishTargetCameraPos = stop;
    camera.SetState(State::finish);
    camera.currentTargetRotationIncrementDelta = 20;
    RunFor(4);
    std::vector<float> bearings;
    for (int i = 0; i < 3; ++i) {
        const Vector3 eye = camera.camTrans->position();
        EXPECT_NEAR(Vector3::Distance(eye, stop), camera.flyingAndLandingTargetDelta.magnitude(),
                    0.5f);
        // Viewport coordinates run from 0 to 1 across the picture, so 0.5 on both axes is its
        // middle.
        const Vector3 seen = Lens().WorldToViewportPoint(stop);
        EXPECT_NEAR(seen.x, 0.5f, 0.02f);
        EXPECT_NEAR(seen.y, 0.5f, 0.02f);
        bearings.push_back(std::atan2(eye.x - stop.x, eye.z - stop.z) * engine::Mathf::Rad2Deg);
        RunFor(1);
    }
    // DeltaAngle takes the short way round, which matters when a bearing crosses from 180 to -180.
    // The rate starts at 20 and gains one degree per second each second, so the two spans should
    // be near 24.5 and 25.5 degrees.
    const float first = std::fabs(engine::Mathf::DeltaAngle(bearings[0], bearings[1]));
    const float second = std::fabs(engine::Mathf::DeltaAngle(bearings[1], bearings[2]));
    EXPECT_GT(first, 5) << "degrees in a second";
    EXPECT_GT(second, first) << "ever faster";
}

TEST_F(CameraMoveTest, ShakeDrawsFromTheFiveSmallTurnsAndStopsOnTheLastOne) {
    OpenMainWith(Wide::narrow);
    CameraMove& camera = *Camera();
    const Quaternion rest = Quaternion::Euler(90, 0, 0);
    for (const Quaternion& turn : camera.shakeRotationDelta) {
        const float angle = Quaternion::Angle(turn, rest);
        EXPECT_TRUE(angle == 0 || std::fabs(angle - CameraMove::amplitude) < 0.01f) << angle;
    }
    RunFrames(30);
    EXPECT_EQ(camera.camTrans->localRotation(), rest) << "no shake unless asked";

    camera.SetShake(true);
    std::set<int> drawn;
    // If the five turns are equally likely, the chance of missing one in 200 draws is negligible,
    // so the count below is stable.
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1);
        const Quaternion now = camera.camTrans->localRotation();
        int match = -1;
        for (int i = 0; i < 5; ++i) {
            if (Quaternion::Angle(now, camera.shakeRotationDelta[static_cast<std::size_t>(i)]) <
                1e-3f) {
                match = i;
            }
        }
        // A match on each frame means the camera jumps straight to one of the turns and never
        // shows a blend of two.
        ASSERT_NE(match, -1) << "frame " << frame;
        drawn.insert(match);
    }
    EXPECT_EQ(drawn.size(), 5u);

    camera.SetShake(false);
    // Read before more frames run: the camera must hold the turn drawn last rather than go back to
    // rest.
    const Quaternion last =
        camera.shakeRotationDelta[static_cast<std::size_t>(camera.currentShakeDeltaIndex)];
    RunFrames(20);
    EXPECT_LT(Quaternion::Angle(camera.camTrans->localRotation(), last), 1e-3f);
}

TEST_F(CameraMoveTest, EveryStateOfARunKeepsTheCarInViewAndClose) {
    OpenMainWith(Wide::narrow);
    CameraMove& camera = *Camera();
    std::vector<State> reached{camera.cameraState};
    float farthest = 0;
    auto check = [&] {
        if (camera.cameraState != reached.back()) {
            // Two switches may fall in one frame (two triggers in its fixed steps); a trigger
            // that fires twice sets its state twice.
            if (camera.prevState != reached.back() && camera.prevState != camera.cameraState) {
                reached.push_back(camera.prevState);
            }
            reached.push_back(camera.cameraState);
        }
        const Vector3 car = Car()->transform().position();
        const Vector3 seen = Lens().WorldToViewportPoint(car);
        // Checked first, because a point behind the camera can still project to coordinates inside
        // the picture.
        ASSERT_GT(seen.z, 0) << "behind the camera in state "
                             << static_cast<int>(camera.cameraState);
        ASSERT_TRUE(seen.x > 0.1f && seen.x < 0.9f && seen.y > 0.1f && seen.y < 0.9f)
            << "off the picture at (" << seen.x << ", " << seen.y << ") in state "
            << static_cast<int>(camera.cameraState) << " at " << engine::Time::time();
        farthest = std::max(farthest, Vector3::Distance(camera.camTrans->position(), car));
    };
    ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
    ui.HoldPointer(true);
    // The clock bounds both loops, so a run that gets stuck ends in a failed sequence check
    // instead of hanging.
    while (!Car()->afterJump && engine::Time::time() < 60) {
        RunFrames(1);
        check();
    }
    ui.HoldPointer(false);
    while (game::GameManager::inGameplay && engine::Time::time() < 90) {
        RunFrames(1);
        check();
    }
    // Compares the whole sequence, so a skipped, repeated or out-of-order state fails.
    EXPECT_EQ(reached, (std::vector<State>{State::start, State::downhill, State::beforeJump,
                                           State::jump, State::landing, State::finish}));
    EXPECT_LT(farthest, 20) << "the car is never a speck";
}

}  // namespace
