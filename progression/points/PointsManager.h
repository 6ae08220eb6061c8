#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "progression/points/PointsType.h"
#include "progression/utils/SceneSingleton.h"

namespace physics {
class Rigidbody;
}
namespace ui {
class Text;
}

namespace game {

class GuiRectAnim;
class HitPointAnim;

struct PointsNotification {
    PointsType pointsType = PointsType::none;
    int txtVal = 0;
};

// Turns what the car does in a run into points: rolls and flips counted from the car's spin
// after the jump, drift time, jump speed, landing and total distance, and hits. Awards wait in
// a queue for the notification widget; each one reaches the result page's reward once it has
// been shown (or skipped at the end of a run). The scene reloads after every run, so every
// run starts from zero.
class PointsManager final : public SceneSingleton<PointsManager> {
public:
    static constexpr std::size_t kTypes = 8;

    std::array<int, kTypes> currentPoints{};
    std::array<float, kTypes> pointsToCoinsFactor{10, 10, 10, 1, 1, 1, 1, 20};
    std::array<bool, kTypes> enabledPointsType{true, true, true, true, true, true, true, true};
    std::array<std::string, kTypes> pointTypeLabelsKeys{
        "barrel_roll", "front_flip",       "back_flip",      "drift",
        "jump_speed",  "landing_distance", "total_distance", ""};
    std::vector<PointsType> notSkippablePointsTypes{PointsType::totalDistance};
    float value360f = 360;

    engine::Handle<engine::Transform> targetParent;
    engine::Handle<physics::Rigidbody> targetRigid;

    float barrelRollsRight = 0;
    float barrelRollsLeft = 0;
    float frontFlips = 0;
    float backFlips = 0;
    float sumOfRotationBarrelRollLeft = 0;
    float sumOfRotationBarrelRollRight = 0;
    float sumOfRotationBackFlip = 0;
    float sumOfRotationFrontFlip = 0;

    float totalDriftPoints = 0;
    float driftPointsThreshold = 10;
    float currentDriftPoints = 0;
    float driftPointsMultiuplier = 4;
    bool drifting = false;

    engine::Handle<ui::Text> notificationTxtLabel;
    engine::Handle<ui::Text> notificationTxtValue;
    engine::Handle<GuiRectAnim> notificationAnim;
    float notificationAnimSpeed = 0.5f;
    engine::Handle<ui::Text> driftNotificationTxtLabel;
    engine::Handle<ui::Text> driftNotificationTxtValue;
    engine::Handle<GuiRectAnim> driftNotificationAnim;
    std::vector<engine::Handle<HitPointAnim>> hitNotificationAnimBuffer;
    int hitNotificationAnimBufferIndex = -1;

    std::deque<PointsNotification> pointsNotificationQueue;
    bool pointsNotificationCorutineRunning = false;
    PointsType currentShownNotificationType = PointsType::none;
    int currentPointsMultiplier = 1;
    bool speedUp = false;
    bool allowSkipNotifications = false;
    bool checking = false;

    // Every notification as it goes on the widget: its label and value text.
    engine::Event<const std::string&, const std::string&> NotificationShown;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void ChangeTargetTrans(physics::Rigidbody* body);
    void StartCheckingPoints();
    void AddDriftPoints();
    void CancelDrift();
    void AddJumpSpeedPoints(float speedInKMPH);
    void AddDistancePoints(float meters);
    void AddTotalDistancePoints(float meters);
    void ShowHitNotification(engine::Vector3 worldPosition);
    void SetSpeedUp(bool state, bool skipNotifications);
    int GetCurrentTotalDistance() const { return currentPoints[Index(PointsType::totalDistance)]; }
    HitPointAnim* HitNotificationPointAnim();
    std::string PointLabelString(PointsType type, bool upperCase) const;

    // One frame of counting: the car's spin in its own axes (degrees per second, x right, y up,
    // z forward) over `seconds` of real time.
    void CountRotation(engine::Vector3 localDegreesPerSecond, float seconds);
    void ShowPointsNotification(PointsType type, int value);

    static constexpr std::size_t Index(PointsType type) { return static_cast<std::size_t>(type); }

private:
    void CountDrift(float seconds);
    void AwardTricks();
    void AddReward(int value);
    void SetNotificationSpeed(float speed);
    void ShowDriftWidget();
    void HideDriftWidget();
    engine::Routine NotificationQueue();

    engine::Event<>::Connection stopConnection_;
    engine::RoutineHandle driftHide_;
    bool driftWidgetShown_ = false;
};

}  // namespace game
