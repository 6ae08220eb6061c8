#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "progression/utils/SceneSingleton.h"

namespace physics {
class Rigidbody;
}

namespace game {

// Run points. Until tricks and notifications are counted here it keeps what the car reported,
// and no notification is ever running.
class PointsManager final : public SceneSingleton<PointsManager> {
public:
    void StartCheckingPoints() { checking = true; }
    void AddJumpSpeedPoints(float speed) { jumpSpeed = speed; }
    void AddDistancePoints(float distance) {
        landingDistance = distance;
        ++distanceAwards;
    }
    void AddTotalDistancePoints(float distance) {
        totalDistance = distance;
        ++totalDistanceAwards;
    }
    void AddDriftPoints() { drifting = true; }
    void CancelDrift() { drifting = false; }
    void ShowHitNotification(engine::Vector3) { ++hits; }
    void SetSpeedUp(bool, bool) { speedUp = true; }
    void ChangeTargetTrans(physics::Rigidbody* body) { target = body; }

    bool pointsNotificationCorutineRunning = false;
    bool checking = false;
    bool drifting = false;
    bool speedUp = false;
    float jumpSpeed = 0;
    float landingDistance = 0;
    float totalDistance = 0;
    int distanceAwards = 0;
    int totalDistanceAwards = 0;
    int hits = 0;
    engine::Handle<physics::Rigidbody> target;
};

}  // namespace game
