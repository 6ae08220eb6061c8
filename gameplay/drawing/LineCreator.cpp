/*
 * Lets the player draw a line of segments with a dragged pointer and turns it into the ramp. A
 * press records where the drag starts, Update stretches the current segment, and NextPart finishes
 * it and takes another once it is long enough. partIndex_ counts the segments taken, so the newest
 * is at partIndex_ - 1. Changes to the finished segments reach the ramp through InitRamp. When
 * gameplay starts the line is saved as text, which RevertLines can rebuild in a later Start.
 */
#include "gameplay/drawing/LineCreator.h"

#include <algorithm>
#include <cmath>

#include "gameplay/drawing/DrawedRampController.h"
#include "gameplay/drawing/LinePart.h"
#include "gameplay/haptics/Vibration.h"
#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/liveops/LiveOpsManager.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "progression/utils/CanvasExtensions.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

namespace {

constexpr const char* kClearLinesKey = "ClearLinesValue";
constexpr float kRadToDeg = 57.29578f;

void Play(ClipType clip, float volume, float pitch) {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(clip, volume, pitch, 0, false);
    }
}

engine::Vector2 Flat(const engine::Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

void LineCreator::Start() {
    if (clearLinesToggle) {
        // Set without notifying, and before the handler is connected, so showing the stored choice
        // doesn't run SetClearLines, which would wipe the saved line and play a sound.
        clearLinesToggle->SetIsOnWithoutNotify(ClearLines());
        toggleChanged_ =
            clearLinesToggle->onValueChanged.Connect([this](bool state) { SetClearLines(state); });
    }
    cam3D_ = render::Camera::main();
    SetButtonsInteractable(false);
    if (!linePart || !handPointer) {
        return;
    }
    partDefaultPos_ = linePart->rectTrans().anchoredPosition();
    handPointerDefaultPos_ = handPointer->anchoredPosition();

    // At least one entry, since the code below uses the first and last parts without checking for
    // an empty list.
    lineParts_.assign(static_cast<std::size_t>(std::max(lineLength, 1)), nullptr);
    lineParts_[0] = linePart.get();
    engine::Transform* parent = linePart->transform().parent();
    for (std::size_t i = 1; i < lineParts_.size(); ++i) {
        engine::GameObject* copy =
            engine::Instantiate(linePart->gameObject(), parent, "Part_" + std::to_string(i));
        lineParts_[i] = copy->GetComponent<LinePart>();
    }
    for (const engine::Handle<LinePart>& part : lineParts_) {
        part->gameObject().SetActive(false);
    }
    currentPart_ = nullptr;
    if (tutorialRamp) {
        tutorialRamp->SetActive(LiveOpsManager::MissionIndex() == 0 &&
                                LiveOpsManager::VariantIndex() == 0);
    }
    // Needs the parts and default positions prepared above.
    RevertLines();
    if (GameManager* manager = GameManager::Instance()) {
        gameplayStart_ = manager->OnGameplayStart.Connect([this] { GameplayStart(); });
    }
    // A drawing restored before the level scene is there reaches the ramp once it has loaded.
    levelLoaded_ = LevelSelectController::LevelLoadedEvent.Connect(
        [this](const std::string&, bool success, const std::vector<engine::GameObject*>*) {
            OnLevelLoaded(success);
        });
    // Set last: until then Update, PointerDown and OnLevelLoaded do nothing, so they never meet a
    // half-built list.
    isReady_ = true;
}

void LineCreator::Update() {
    if (!isReady_ || !pointerDown_ || !stepping_) {
        return;
    }
    // The hand moves by the pointer's travel and doesn't jump to it. With the hand at (100, 50), a
    // drag from (300, 200) to (320, 190) puts it at (120, 40).
    const engine::Vector2 moved = ScreenPointerOnCanvas() - Flat(mouseStartPos_);
    handPointer->SetAnchoredPosition(handPointerStartPos_ + moved);
    // No segment is open on the first step of a line or after an undo. NextPart clears stepping_
    // when none is left to take.
    if (!currentPart_) {
        NextPart();
        if (!stepping_) {
            return;
        }
    }
    // The drawn length is clamped, but currentDist_ keeps the raw distance, which decides below
    // whether the segment is full. With a maximum of 100, a distance of 130 draws 100 and moves
    // on.
    currentDist_ = (DrawingPoint() - currentPartPos0_).magnitude();
    currentPart_->SetPos(currentPartPos0_, std::clamp(currentDist_, minPartHeight, maxPartHeight),
                         engine::Quaternion::Euler(PointingRotationFrom(*currentPart_)));
    if (currentDist_ > maxPartHeight) {
        // Puts the hand back on the segment's end before the next one starts, so the line has no
        // gap and the overshoot is dropped.
        ResetPointerStartPos(*currentPart_);
        NextPart();
    }
}

void LineCreator::OnPointerDown(ui::PointerEventData&) {
    PointerDown();
}

void LineCreator::OnPointerUp(ui::PointerEventData&) {
    PointerUp();
}

void LineCreator::PointerDown() {
    if (pointerDown_ || !isReady_) {
        return;
    }
    pointerDown_ = true;
    handPointerStartPos_ = handPointer->anchoredPosition();
    const engine::Vector2 mouse = ScreenPointerOnCanvas();
    mouseStartPos_ = {mouse.x, mouse.y, 0};
    SetButtonsInteractable(false);
}

// Only a segment still being drawn is taken back: a press and release that never reached a
// frame's drawing step find no such segment and leave the finished ones alone.
void LineCreator::PointerUp() {
    if (!pointerDown_) {
        return;
    }
    pointerDown_ = false;
    // Undo and trash come back only once two segments have been taken.
    if (partIndex_ >= 2) {
        SetButtonsInteractable(true);
    }
    // With a maximum of 100, a segment released at 50 is taken back. One released at 51 stays
    // open, and the next press goes on stretching it.
    if (currentPart_ && !currentPart_->completed && currentDist_ <= maxPartHeight * 0.5f) {
        Undo(false);
    }
}

void LineCreator::NextPart() {
    // The pitch climbs with the count: a start of 1 and a delta of 0.05 give 1.1 for the third
    // segment.
    Play(ClipType::resultPageTick, 0.7f, pitchStart + pitchDelta * static_cast<float>(partIndex_));
    Vibration::PlayMediumVibe();
    if (partIndex_ < static_cast<int>(lineParts_.size())) {
        currentPartPos0_ = DrawingPoint();
        prevPart_ = currentPart_;
        currentPart_ = lineParts_[partIndex_];
        ++partIndex_;
        currentPart_->gameObject().SetActive(true);
        // A segment counts as completed only when the next is taken. The new one first points
        // along the old one, because the hand is resting on its end. After an undo there is no
        // previous part here, and the remaining ones are already completed.
        if (prevPart_) {
            prevPart_->completed = true;
            currentPart_->SetPos(currentPartPos0_, minPartHeight,
                                 engine::Quaternion::Euler(PointingRotationFrom(*prevPart_)));
        }
    } else {
        // All segments are used: the last is completed here because no successor will do it, and
        // drawing stops until an undo or reset.
        currentPart_ = lineParts_.back();
        currentPart_->gameObject().SetActive(true);
        currentPart_->completed = true;
        stepping_ = false;
    }
    InitRamp();
}

void LineCreator::Undo(bool sound) {
    if (partIndex_ <= 0) {
        return;
    }
    --partIndex_;
    HidePart(*lineParts_[partIndex_]);
    // Checked before the sound, because ResetLine plays its own and one undo would otherwise sound
    // twice.
    if (partIndex_ == 0) {
        ResetLine();
        return;
    }
    if (sound) {
        Play(ClipType::buttonDown, 0.5f, 1);
    }
    ResetPointerStartPos(*lineParts_[partIndex_ - 1]);
    // With no open segment, the next drawing step takes the part at partIndex_ afresh. stepping_
    // is set again because a full line had cleared it.
    currentPart_ = nullptr;
    InitRamp();
    stepping_ = true;
}

void LineCreator::ResetLine() {
    Play(ClipType::buttonDown, 0.5f, 1);
    SetButtonsInteractable(false);
    for (const engine::Handle<LinePart>& part : lineParts_) {
        HidePart(*part);
    }
    currentPart_ = nullptr;
    partIndex_ = 0;
    handPointer->SetAnchoredPosition(handPointerDefaultPos_);
    stepping_ = true;
    // With nothing completed, this passes only NotDrawn angles and so doesn't bring the tap prompt
    // back.
    InitRamp();
    HideTapAnim();
}

void LineCreator::HidePart(LinePart& part) {
    part.completed = false;
    part.gameObject().SetActive(false);
    part.rectTrans().SetAnchoredPosition(partDefaultPos_);
}

bool LineCreator::ClearLines() {
    // A negative value means the setting has not been read yet; after that the cached 0 or 1
    // answers.
    if (clearLinesValue_ < 0) {
        clearLinesValue_ = engine::Settings().GetInt(kClearLinesKey, 0);
    }
    return clearLinesValue_ == 1;
}

void LineCreator::SetClearLinesValue(bool value) {
    clearLinesValue_ = value ? 1 : 0;
    engine::Settings().SetInt(kClearLinesKey, clearLinesValue_);
}

void LineCreator::SetClearLines(bool state) {
    SetClearLinesValue(state);
    // Turning the option on also drops the line already saved, so a pending restore finds nothing.
    if (state) {
        SavedLastLines.clear();
    }
    Play(ClipType::buttonDown, 1, state ? 1 : 0.925f);
}

void LineCreator::StartGameplay() {
    // The tap prompt doubles as permission to start: InitRamp shows it once a segment is
    // completed.
    if (!tapShown_) {
        return;
    }
    if (GameManager* manager = GameManager::Instance()) {
        manager->StartGameplay();
    }
}

void LineCreator::GameplayStart() {
    if (pointerDown_) {
        PointerUp();
    }
    SaveLines();
    // Comes last because PointerUp can undo a segment and, through InitRamp, show the prompt
    // again.
    HideTapAnim();
}

void LineCreator::SaveLines() {
    if (ClearLines()) {
        return;
    }
    std::string text;
    for (const engine::Handle<LinePart>& part : lineParts_) {
        // An open segment is left out. The others are joined with '#', so two segments become
        // "a#b" and GetStringValue must not produce that character.
        if (!part->completed) {
            continue;
        }
        if (!text.empty()) {
            text += '#';
        }
        text += part->GetStringValue();
    }
    SavedLastLines = text;
    RevertLastLinesAndCreateIt = true;
}

bool LineCreator::RevertLines() {
    if (!RevertLastLinesAndCreateIt) {
        return false;
    }
    // Cleared before the text is checked, so each save is restored at most once.
    RevertLastLinesAndCreateIt = false;
    if (SavedLastLines.empty()) {
        return false;
    }
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = SavedLastLines.find('#', start);
        // For "a#b" this takes "a", then "b"; on the last pass end is npos and the rest of the
        // text is taken. Text without '#' gives one entry, so n below is at least 1.
        entries.push_back(SavedLastLines.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    const int count = static_cast<int>(lineParts_.size());
    const int n = std::min(static_cast<int>(entries.size()), count);
    for (int i = 0; i < n; ++i) {
        lineParts_[i]->SetStringValue(entries[i]);
        lineParts_[i]->completed = true;
    }
    if (n >= 2) {
        prevPart_ = lineParts_[n - 2];
    }
    SetButtonsInteractable(true);
    ResetPointerStartPos(*lineParts_[n - 1]);
    currentPart_ = nullptr;
    currentDist_ = 0;
    // Must be set before InitRamp, since ShowTapAnim refuses to show the prompt while the count is
    // 0.
    partIndex_ = n;
    InitRamp();
    if (n >= count) {
        // Recreates the state NextPart leaves when the parts run out. The distance above the
        // maximum keeps PointerUp from treating the last segment as a short one.
        currentPart_ = lineParts_.back();
        currentDist_ = maxPartHeight + 1;
        stepping_ = false;
    }
    return true;
}

void LineCreator::ResetPointerStartPos(LinePart& part) {
    // The hand moves first, because both the drag start and the next segment's start are read from
    // its new position.
    handPointer->transform().SetPosition(part.GetEndWorldPos());
    ResetPointerStartPos();
    currentPartPos0_ = DrawingPoint();
}

void LineCreator::ResetPointerStartPos() {
    handPointerStartPos_ = handPointer->anchoredPosition();
    const engine::Vector2 mouse = ScreenPointerOnCanvas();
    mouseStartPos_ = {mouse.x, mouse.y, 0};
}

void LineCreator::InitRamp() {
    const std::vector<float> angles = Angles();
    const bool anyCompleted = std::any_of(angles.begin(), angles.end(), [](float angle) {
        return angle != DrawedRampController::NotDrawn;
    });
    if (anyCompleted) {
        ShowTapAnim(false);
    }
    if (DrawedRampController* ramp = RampController()) {
        ramp->InitRamp(angles);
    }
}

std::vector<float> LineCreator::Angles() const {
    std::vector<float> angles(lineParts_.size(), DrawedRampController::NotDrawn);
    for (std::size_t i = 0; i < lineParts_.size(); ++i) {
        if (lineParts_[i] && lineParts_[i]->completed) {
            // Segment i drives ramp part i, so an unfinished one keeps its slot as NotDrawn and
            // isn't skipped.
            angles[i] = lineParts_[i]->transform().eulerAngles().z;
        }
    }
    return angles;
}

LinePart* LineCreator::Part(int index) const {
    return index >= 0 && index < static_cast<int>(lineParts_.size()) ? lineParts_[index].get()
                                                                     : nullptr;
}

void LineCreator::ShowTapAnim(bool force) {
    if (!force && (partIndex_ <= 0 || tapShown_)) {
        return;
    }
    tapShown_ = true;
    if (tapGuiAnim) {
        tapGuiAnim->Show();
    }
}

void LineCreator::HideTapAnim() {
    if (!tapShown_) {
        return;
    }
    tapShown_ = false;
    if (tapGuiAnim) {
        tapGuiAnim->Hide();
    }
}

void LineCreator::OnLevelLoaded(bool success) {
    if (!success || !isReady_) {
        return;
    }
    // Forgets the ramp found earlier, so InitRamp looks it up again and sends the whole drawing to
    // it.
    rampController_ = nullptr;
    InitRamp();
}

void LineCreator::SetButtonsInteractable(bool value) {
    if (trashButton) {
        trashButton->SetInteractable(value);
    }
    if (undoButton) {
        undoButton->SetInteractable(value);
    }
}

engine::Vector3 LineCreator::PointingRotationFrom(const LinePart& part) const {
    const engine::Vector3 v =
        (part.transform().position() - handPointer->transform().position()).normalized();
    // The vector runs from the hand back to the part, hence the added 90. A hand straight above
    // gives -90 + 90 = 0; one directly to the right gives 180 + 90 = 270, the same turn as -90,
    // which the ramp takes as level.
    return {0, 0, std::atan2(v.y, v.x) * kRadToDeg + 90};
}

engine::Vector2 LineCreator::ScreenPointerOnCanvas() const {
    // Without a canvas the pointer reads as zero, so a drag never moves the hand.
    if (!canvas) {
        return {};
    }
    const ui::RectTransform* rect = ui::RectTransform::Of(canvas->gameObject());
    return CanvasExtensions::ScreenToCanvas(*rect, input::Input::mousePosition(), cam3D_.get());
}

engine::Vector2 LineCreator::DrawingPoint() const {
    return handPointer->anchoredPosition() + handPointerDeltaPos;
}

DrawedRampController* LineCreator::RampController() {
    if (!rampController_) {
        rampController_ = engine::FindFirstObject<DrawedRampController>();
    }
    return rampController_.get();
}

}  // namespace game
