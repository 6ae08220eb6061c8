/*
 * Adds up spin and drift time frame by frame and turns them, together with the jumps, distances
 * and hits that callers report, into rewards on the result page. Spin, jump and distance awards
 * pass through one queue and are paid by its routine; drift and hits are paid directly.
 * StartCheckingPoints needs a target from ChangeTargetTrans first, and a gameplay stop ends the
 * counting and settles an open drift. While `GameManager::liveOps` is set, tricks, new drifts,
 * jumps and distances are ignored and hits still pay.
 */
#include "progression/points/PointsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "progression/points/HitPointAnim.h"
#include "progression/result/ResultScreenManager.h"
#include "progression/text/GameText.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

namespace {

void Play(ClipType clip) {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(clip);
    }
}

void SetText(const engine::Handle<ui::Text>& text, std::string value) {
    if (ui::Text* label = text.get()) {
        label->SetText(std::move(value));
    }
}

int Nearest(double value) {
    return static_cast<int>(GameText::Nearest(value));
}

}  // namespace

void PointsManager::Start() {
    if (GuiRectAnim* anim = notificationAnim.get()) {
        // The baseline for SetSpeedUp. Both speeds are derived from this stored value, so repeated
        // calls do not compound: 0.5 becomes 1.75 however often it is sped up.
        notificationAnimSpeed = anim->speed;
    }
    if (GameManager* manager = GameManager::Instance()) {
        // Update stops counting once `checking` is false, so an open drift has to be settled here;
        // CancelDrift does not look at that flag and still pays it.
        stopConnection_ = manager->OnGameplayStop.Connect([this] {
            checking = false;
            CancelDrift();
        });
    }
    checking = false;
}

void PointsManager::OnDestroy() {
    // The handler captures `this`, so it must not outlive the object.
    stopConnection_.Disconnect();
}

void PointsManager::ChangeTargetTrans(physics::Rigidbody* body) {
    targetRigid = body;
    targetParent = body != nullptr ? &body->transform() : nullptr;
}

void PointsManager::StartCheckingPoints() {
    if (targetRigid) {
        checking = true;
    }
}

void PointsManager::Update() {
    if (!checking) {
        return;
    }
    const float seconds = engine::Time::unscaledDeltaTime();
    if (physics::Rigidbody* body = targetRigid.get()) {
        // The spin is turned into the body's own axes, so that roll (z) and pitch (x) stay apart
        // whichever way the car faces.
        const engine::Vector3 local =
            body->transform().InverseTransformDirection(body->angularVelocity()) *
            engine::Mathf::Rad2Deg;
        CountRotation(local, seconds);
    } else {
        // The body is gone, so only drift goes on. CountRotation calls CountDrift itself, so drift
        // advances once a frame on either path.
        CountDrift(seconds);
    }
}

// Each direction has its own sum, so turning back does not undo a turn: 200 degrees of roll one
// way and 200 the other count as 1 + 1 rolls, not as none.
void PointsManager::CountRotation(engine::Vector3 localDegreesPerSecond, float seconds) {
    const float rx = localDegreesPerSecond.x * seconds;
    const float rz = localDegreesPerSecond.z * seconds;
    if (rz < 0) {
        sumOfRotationBarrelRollLeft -= rz;
    } else {
        sumOfRotationBarrelRollRight += rz;
    }
    if (rx < 0) {
        sumOfRotationFrontFlip -= rx;
    } else {
        sumOfRotationBackFlip += rx;
    }
    // Rounding to the nearest lets a turn count from just over half: 180 / 360 = 0.5 goes to 0
    // (halves to even, the default mode), 181 gives 1, and 540 gives 2. Sums and counts are paired
    // crosswise by name: negative z spin gathers in `sumOfRotationBarrelRollLeft` and counts as
    // `barrelRollsRight`.
    barrelRollsRight = std::nearbyint(sumOfRotationBarrelRollLeft / value360f);
    barrelRollsLeft = std::nearbyint(sumOfRotationBarrelRollRight / value360f);
    frontFlips = std::nearbyint(sumOfRotationBackFlip / value360f);
    backFlips = std::nearbyint(sumOfRotationFrontFlip / value360f);
    CountDrift(seconds);
    if (!GameManager::liveOps) {
        AwardTricks();
    }
}

void PointsManager::CountDrift(float seconds) {
    if (!drifting) {
        return;
    }
    currentDriftPoints += seconds * driftPointsMultiuplier;
    // At the default 4 points a second the threshold of 10 takes more than 2.5 s to pass. Until
    // then nothing is shown, and a drift that ends earlier is dropped unpaid.
    if (currentDriftPoints <= driftPointsThreshold) {
        return;
    }
    if (!driftWidgetShown_ && enabledPointsType[Index(PointsType::drift)]) {
        ShowDriftWidget();
    }
    SetText(driftNotificationTxtValue,
            GameText::N0(GameText::Nearest(currentDriftPoints *
                                           pointsToCoinsFactor[Index(PointsType::drift)])));
}

// The counts stay as computed this frame after the sums are zeroed, so a count that drops
// because its sums went is seen, and awarded, next frame.
void PointsManager::AwardTricks() {
    // For tricks `currentPoints` holds the count last seen, not coins, and a change queues the
    // flat factor: barrel rolls going from 0 to 1 store 1 and queue 10.
    auto award = [this](PointsType type, float count) {
        const int n = static_cast<int>(count);
        if (n == currentPoints[Index(type)]) {
            return false;
        }
        currentPoints[Index(type)] = n;
        ShowPointsNotification(type, Nearest(pointsToCoinsFactor[Index(type)]));
        return true;
    };
    if (award(PointsType::barrelRolls, barrelRollsRight + barrelRollsLeft)) {
        // The partial flip turn gathered during a roll is thrown away, so it does not carry over
        // into a later flip; the flips below do the same to the rolls.
        sumOfRotationBackFlip = 0;
        sumOfRotationFrontFlip = 0;
    }
    if (award(PointsType::frontFlips, frontFlips)) {
        sumOfRotationBarrelRollLeft = 0;
        sumOfRotationBarrelRollRight = 0;
    }
    if (award(PointsType::backFlips, backFlips)) {
        sumOfRotationBarrelRollLeft = 0;
        sumOfRotationBarrelRollRight = 0;
    }
}

void PointsManager::ShowDriftWidget() {
    driftWidgetShown_ = true;
    SetText(driftNotificationTxtLabel, PointLabelString(PointsType::drift, true));
    SetText(driftNotificationTxtValue, "");
    if (GuiRectAnim* anim = driftNotificationAnim.get()) {
        anim->Show();
    }
    Play(ClipType::pointsShow);
}

void PointsManager::HideDriftWidget() {
    driftWidgetShown_ = false;
    if (GuiRectAnim* anim = driftNotificationAnim.get()) {
        anim->Hide();
    }
    Play(ClipType::pointsHide);
}

void PointsManager::AddDriftPoints() {
    if (GameManager::liveOps || !checking || drifting) {
        return;
    }
    drifting = true;
    // A drift begun within a second of the last one keeps the widget up. `driftWidgetShown_` is
    // then still true, so the widget is not animated in again.
    StopRoutine(driftHide_);
}

// Pays the whole drift in one go: 3 s at the defaults make 12 points, above the threshold of 10,
// so 12 is added. A second call finds `drifting` false and pays nothing.
void PointsManager::CancelDrift() {
    if (!drifting) {
        return;
    }
    drifting = false;
    if (currentDriftPoints > driftPointsThreshold) {
        totalDriftPoints += currentDriftPoints;
        AddReward(Nearest(currentDriftPoints));
    }
    currentDriftPoints = 0;
    StopRoutine(driftHide_);
    if (gameObject().activeInHierarchy()) {
        driftHide_ = CallLater(1, [this] { HideDriftWidget(); });
    }
}

void PointsManager::AddJumpSpeedPoints(float speedInKMPH) {
    if (GameManager::liveOps) {
        return;
    }
    const std::size_t i = Index(PointsType::jumpSpeed);
    // Stored even when the kind is disabled. The reward comes only from the queue, so a disabled
    // kind keeps its figure but pays nothing.
    currentPoints[i] = Nearest(pointsToCoinsFactor[i] * speedInKMPH);
    ShowPointsNotification(PointsType::jumpSpeed, currentPoints[i]);
}

void PointsManager::AddDistancePoints(float meters) {
    if (GameManager::liveOps) {
        return;
    }
    const std::size_t i = Index(PointsType::landingDistance);
    currentPoints[i] = Nearest(pointsToCoinsFactor[i] * meters);
    ShowPointsNotification(PointsType::landingDistance, currentPoints[i]);
}

void PointsManager::AddTotalDistancePoints(float meters) {
    if (GameManager::liveOps) {
        return;
    }
    const std::size_t i = Index(PointsType::totalDistance);
    // GetCurrentTotalDistance reads this figure, which is therefore ready before its notification
    // has been shown.
    currentPoints[i] = Nearest(pointsToCoinsFactor[i] * meters);
    ShowPointsNotification(PointsType::totalDistance, currentPoints[i]);
}

void PointsManager::ShowHitNotification(engine::Vector3 worldPosition) {
    const std::size_t i = Index(PointsType::hit);
    if (!enabledPointsType[i]) {
        return;
    }
    // The random term shifts the award in steps of 5: with the default factor of 20, a draw of -1
    // pays 15 and a draw of 0 pays 20.
    const int a = Nearest(pointsToCoinsFactor[i]) + 5 * engine::Random::Range(-1, 2);
    // Hits accumulate, while the jump and distance figures are overwritten. The reward is added
    // before a marker is looked for, so a hit pays even with none to show.
    currentPoints[i] += a;
    AddReward(a);
    if (HitPointAnim* marker = HitNotificationPointAnim()) {
        engine::Vector3 at;
        if (GameManager* manager = GameManager::Instance()) {
            at = manager->GetWorldToCanvasPosition(worldPosition);
        }
        marker->Show(at, GameText::N0(a), false);
    }
    Play(ClipType::crashCoins);
}

HitPointAnim* PointsManager::HitNotificationPointAnim() {
    if (hitNotificationAnimBuffer.empty()) {
        return nullptr;
    }
    const int size = static_cast<int>(hitNotificationAnimBuffer.size());
    // The index starts at -1, so the first hit takes marker 0; three markers go 0, 1, 2, 0. The
    // one used longest ago is taken again even if it is still fading.
    hitNotificationAnimBufferIndex = (hitNotificationAnimBufferIndex + 1) % size;
    return hitNotificationAnimBuffer[static_cast<std::size_t>(hitNotificationAnimBufferIndex)]
        .get();
}

void PointsManager::SetSpeedUp(bool state, bool skipNotifications) {
    speedUp = state;
    if (state) {
        allowSkipNotifications = skipNotifications;
        SetNotificationSpeed(notificationAnimSpeed * 3.5f);
    } else {
        SetNotificationSpeed(notificationAnimSpeed);
    }
}

void PointsManager::SetNotificationSpeed(float speed) {
    if (GuiRectAnim* anim = notificationAnim.get()) {
        anim->speed = speed;
    }
}

std::string PointsManager::PointLabelString(PointsType type, bool upperCase) const {
    // `none` has index 8, one past the last key, so it is clamped to 7 rather than read beyond the
    // array.
    const std::string& key = pointTypeLabelsKeys[std::min(Index(type), kTypes - 1)];
    std::string label;
    if (auto text = GameText::TryGetString(key)) {
        label = *text;
    } else {
        // A key without a text is made readable instead: barrel_roll becomes "barrel roll".
        label = key;
        std::replace(label.begin(), label.end(), '_', ' ');
    }
    if (upperCase) {
        for (char& c : label) {
            // toupper is undefined for negative values other than EOF, and a plain char may be
            // negative, hence the cast.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return label;
}

void PointsManager::AddReward(int value) {
    if (ResultScreenManager* result = ResultScreenManager::Instance()) {
        result->AddTotalReward(value);
    }
}

void PointsManager::ShowPointsNotification(PointsType type, int value) {
    // `none` has to be ruled out before the lookup, as its index 8 lies beyond the eight flags.
    // Drift and hits are paid by their own methods, so queueing them too would pay them twice.
    if (type == PointsType::drift || type == PointsType::hit || type == PointsType::none ||
        !enabledPointsType[Index(type)]) {
        return;
    }
    pointsNotificationQueue.push_back({type, value});
    // While the object is inactive the entry just waits, until a later call finds it active. The
    // flag keeps a single routine at work, and is set before the start so that the routine's own
    // clearing of it comes last.
    if (!pointsNotificationCorutineRunning && gameObject().activeInHierarchy()) {
        pointsNotificationCorutineRunning = true;
        currentPointsMultiplier = 1;
        StartRoutine(NotificationQueue());
    }
}

// Shows one entry at a time and pays it when its showing ends. If the next in line is of the same
// kind, it takes over the widget: two barrel rolls of 10 show as 10, then as "x2" with 20, and
// only that 20 is paid.
engine::Routine PointsManager::NotificationQueue() {
    while (!pointsNotificationQueue.empty()) {
        const PointsNotification shown = pointsNotificationQueue.front();
        pointsNotificationQueue.pop_front();
        currentShownNotificationType = shown.pointsType;
        std::string label = PointLabelString(shown.pointsType, true);
        int value = shown.txtVal;
        if (currentPointsMultiplier > 1) {
            label += " x" + std::to_string(currentPointsMultiplier);
            value = shown.txtVal * currentPointsMultiplier;
        }
        const bool skippable =
            std::find(notSkippablePointsTypes.begin(), notSkippablePointsTypes.end(),
                      shown.pointsType) == notSkippablePointsTypes.end();
        // Skipped entries are paid without waiting a frame, so a row of them drains at once.
        // `value` already includes the multiplier, so a streak begun on screen is paid in full.
        if (allowSkipNotifications && skippable) {
            currentPointsMultiplier = 1;
            AddReward(value);
            continue;
        }
        const std::string valueText = GameText::N0(value);
        SetText(notificationTxtLabel, label);
        SetText(notificationTxtValue, valueText);
        if (GuiRectAnim* anim = notificationAnim.get()) {
            anim->Show();
        }
        Play(ClipType::pointsShow);
        NotificationShown.Raise(label, valueText);
        const double end = engine::Time::unscaledTime() + (speedUp ? 1.0 : 2.0);
        bool replaced = false;
        while (true) {
            co_await engine::NextFrame{};
            if (!pointsNotificationQueue.empty() &&
                pointsNotificationQueue.front().pointsType == shown.pointsType) {
                ++currentPointsMultiplier;
                replaced = true;
                break;
            }
            const double waiting = static_cast<double>(pointsNotificationQueue.size());
            // Each waiting entry takes 0.66 s off the showing: with two waiting, 2 s shrinks to
            // 0.68 s, and the sped-up 1 s is over at the first check.
            if (engine::Time::unscaledTime() >= end - 0.66 * waiting) {
                break;
            }
        }
        // Not paid here, since the next entry's value times the multiplier stands for the whole
        // streak.
        if (replaced) {
            continue;
        }
        AddReward(value);
        if (GuiRectAnim* anim = notificationAnim.get()) {
            anim->Hide();
        }
        Play(ClipType::pointsHide);
        // Reset before the pause, so an entry of the same kind that arrives during it starts again
        // without a multiplier.
        currentPointsMultiplier = 1;
        co_await engine::WaitRealSeconds{0.25f};
    }
    // Nothing is awaited between finding the queue empty and this line, so no entry can slip in
    // unseen; a later one finds the flag clear.
    pointsNotificationCorutineRunning = false;
    currentShownNotificationType = PointsType::none;
}

}  // namespace game
