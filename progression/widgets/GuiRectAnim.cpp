/*
 * Moves a widget between a shown and a hidden position and takes its related widgets, images and
 * objects along. Show and Hide set the direction, store the callback, hold the button and switch
 * updates on; Update does the sliding and, on arrival, runs the callback and then the end event.
 * The positions depend on a set-up that needs a parent canvas, so the show and hide calls give up
 * when it fails. All movement goes through position and MoveTo, which must agree on the transform
 * they use.
 */
#include "progression/widgets/GuiRectAnim.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progression/widgets/GuiImageAnim.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

AnimDirection GuiRectAnim::oppositeDirection(AnimDirection direction) {
    switch (direction) {
        case AnimDirection::up:
            return AnimDirection::down;
        case AnimDirection::down:
            return AnimDirection::up;
        case AnimDirection::right:
            return AnimDirection::left;
        case AnimDirection::left:
            return AnimDirection::right;
        case AnimDirection::custom:
            break;
    }
    return AnimDirection::custom;
}

void GuiRectAnim::Awake() {
    if (!awaked) {
        SetUp();
    }
}

bool GuiRectAnim::SetUp() {
    ui::Canvas* canvas = gameObject().GetComponentInParent<ui::Canvas>();
    if (canvas == nullptr) {
        gameObject().SetActive(false);
        engine::Console::LogError("canvas==null " + gameObject().name(), &gameObject());
        // awaked is still false here, so the next call that needs set-up tries again.
        return false;
    }
    canvasRect = canvas->rectTransform() != nullptr ? canvas->rectTransform()
                                                    : ui::RectTransform::Of(canvas->gameObject());
    myRect = ui::RectTransform::Of(gameObject());
    myButton = GetComponent<ui::Button>();
    // Set before the Show below, whose own EnsureSetUp would otherwise enter SetUp again.
    awaked = true;
    showPosLocal = position();
    // For a custom direction this sum is the hide position; the other directions replace it in
    // ComputeHidePosition.
    hidePosLocal = showPosLocal + Vector3(hideOrDeltaPos.x, hideOrDeltaPos.y, 0);
    if (showShowAnimAtAwake) {
        ComputeHidePosition();
        MoveTo(hidePosLocal);
        Show();
    }
    if (hideImmediatelyAtAwake) {
        ComputeHidePosition();
        show = false;
        MoveTo(hidePosLocal);
        if (disableObjectOnHide) {
            SetObjectActive(false);
        }
    }
    isAnimating_ = false;
    SetReceivesUpdates(false);
    return true;
}

// Works out the hide positions from the current canvas and widget sizes, so it is called again
// whenever those may matter rather than once.
void GuiRectAnim::ComputeHidePosition() {
    if (myDirection == AnimDirection::custom) {
        oppositeHidePosLocal = -hidePosLocal;
        return;
    }
    const ui::RectTransform* canvas = canvasRect.get();
    const ui::RectTransform* own = myRect.get();
    const Vector2 canvasSize = canvas != nullptr ? canvas->size() : Vector2{};
    const Vector2 ownSize = own != nullptr ? own->size() : Vector2{};
    // Half of each size plus a small extra share. With zakladka 0.01 the margin is 0.51, so a
    // canvas 1000 high and a widget 200 high give an offset of 510 + 102 = 612, which is 12 more
    // than the two halves.
    const float margin = zakladka + 0.5f;
    Vector2 offset;
    switch (myDirection) {
        case AnimDirection::up:
            offset = {0, canvasSize.y * margin + ownSize.y * margin};
            break;
        case AnimDirection::down:
            offset = {0, -(canvasSize.y * margin + ownSize.y * margin)};
            break;
        case AnimDirection::right:
            offset = {canvasSize.x * margin + ownSize.x * margin, 0};
            break;
        case AnimDirection::left:
            offset = {-(canvasSize.x * margin + ownSize.x * margin), 0};
            break;
        case AnimDirection::custom:
            break;
    }
    hideOrDeltaPos = offset;
    hidePosLocal = showPosLocal + Vector3(offset.x, offset.y, 0);
    oppositeHidePosLocal = showPosLocal - Vector3(offset.x, offset.y, 0);
}

void GuiRectAnim::Show(std::function<void()> callback) {
    if (!EnsureSetUp()) {
        return;
    }
    // The first show places the widget at its hide position, since until then it may still sit
    // where the scene put it and would have no distance to slide.
    if (fixFirstShow) {
        fixFirstShow = false;
        ComputeHidePosition();
        MoveTo(hidePosLocal);
    }
    // show turns true when a slide starts, so this branch also covers a slide still on its way in:
    // the new callback runs at once and any pending ones are dropped.
    if (show) {
        onShowEndAction = nullptr;
        onHideEndAction = nullptr;
        if (callback) {
            callback();
        }
        return;
    }
    OnShowStartEvent.Invoke();
    // With opposite exit the widget left on the far side, so it is carried back to the entry side
    // first: direction up enters from above and leaves below.
    if (useOppositeExitDirection) {
        MoveTo(hidePosLocal);
    }
    onShowEndAction = std::move(callback);
    onHideEndAction = nullptr;
    HoldButton();
    isAnimating_ = true;
    tmpTime = engine::Time::unscaledTime();
    // Set before the related widgets are shown, so one that shows this widget in return meets the
    // early return above.
    show = true;
    SetReceivesUpdates(true);
    if (disableObjectOnHide) {
        SetObjectActive(true);
    }
    for (const auto& related : relatedRectAnims) {
        if (GuiRectAnim* anim = related.get()) {
            anim->Show();
        }
    }
    for (const auto& related : relatedImageAnims) {
        if (GuiImageAnim* anim = related.get()) {
            anim->Show();
        }
    }
    for (const auto& object : relatedObjects) {
        if (engine::GameObject* o = object.get()) {
            o->SetActive(true);
        }
    }
}

void GuiRectAnim::Hide(std::function<void()> callback) {
    OnHideStartEvent.Invoke();
    if (!EnsureSetUp()) {
        return;
    }
    for (const auto& related : relatedRectAnims) {
        if (GuiRectAnim* anim = related.get()) {
            anim->Hide();
        }
    }
    for (const auto& related : relatedImageAnims) {
        if (GuiImageAnim* anim = related.get()) {
            anim->Hide();
        }
    }
    for (const auto& object : relatedObjects) {
        if (engine::GameObject* o = object.get()) {
            o->SetActive(false);
        }
    }
    HoldButton();
    ComputeHidePosition();
    // A show cut short by this hide never runs its callback.
    onShowEndAction = nullptr;
    onHideEndAction = std::move(callback);
    isAnimating_ = true;
    tmpTime = engine::Time::unscaledTime();
    show = false;
    SetReceivesUpdates(true);
}

void GuiRectAnim::ShowImmediately() {
    OnShowStartEvent.Invoke();
    if (!EnsureSetUp()) {
        return;
    }
    ReleaseButton();
    isAnimating_ = false;
    show = true;
    MoveTo(showPosLocal);
    if (disableObjectOnHide) {
        SetObjectActive(true);
    }
    for (const auto& related : relatedRectAnims) {
        if (GuiRectAnim* anim = related.get()) {
            anim->ShowImmediately();
        }
    }
    for (const auto& related : relatedImageAnims) {
        if (GuiImageAnim* anim = related.get()) {
            anim->ShowWithoutAnim();
        }
    }
    for (const auto& object : relatedObjects) {
        if (engine::GameObject* o = object.get()) {
            o->SetActive(true);
        }
    }
    OnShowEndEvent.Invoke();
}

void GuiRectAnim::HideImmediately() {
    if (!EnsureSetUp()) {
        return;
    }
    // Holding precedes Hide, which holds again; the second hold keeps the state remembered by the
    // first.
    HoldButton();
    Hide();
    // Has to follow Hide, which recomputes hidePosLocal from the current sizes.
    MoveTo(hidePosLocal);
    if (disableObjectOnHide) {
        SetObjectActive(false);
    }
    for (const auto& related : relatedRectAnims) {
        if (GuiRectAnim* anim = related.get()) {
            anim->HideImmediately();
        }
    }
    for (const auto& related : relatedImageAnims) {
        if (GuiImageAnim* anim = related.get()) {
            anim->HideImmediately();
        }
    }
    for (const auto& object : relatedObjects) {
        if (engine::GameObject* o = object.get()) {
            o->SetActive(false);
        }
    }
}

void GuiRectAnim::Update() {
    deltaTime = static_cast<float>(engine::Time::unscaledTime() - tmpTime);
    const Vector3 target =
        show ? showPosLocal : (useOppositeExitDirection ? oppositeHidePosLocal : hidePosLocal);
    const Vector3 current = position();
    if (Vector3::Distance(current, target) > 0.03f) {
        // The fraction grows with the time since the start: at speed 0.5 and 0.1 seconds it is
        // 0.05, so 100 units left shrink to 95. After two seconds it is 1, and the following
        // Update finds the widget in place.
        MoveTo(current + (target - current) * engine::Mathf::Clamp01(deltaTime * speed));
        return;
    }
    MoveTo(target);
    // The slide is closed before callbacks and events run, so one that starts a new slide keeps
    // its updates switched on.
    isAnimating_ = false;
    SetReceivesUpdates(false);
    if (show) {
        ReleaseButton();
        // Moved out and cleared before the call, so the action can register a new callback by
        // calling Show or Hide without losing it.
        if (auto action = std::move(onShowEndAction)) {
            onShowEndAction = nullptr;
            action();
        }
        OnShowEndEvent.Invoke();
    } else {
        // The object is already inactive when the hide callback and end event run.
        if (disableObjectOnHide) {
            SetObjectActive(false);
        }
        if (auto action = std::move(onHideEndAction)) {
            onHideEndAction = nullptr;
            action();
        }
        OnHideEndEvent.Invoke();
    }
}

// The new hide position lasts for a custom direction; for the others the next Hide computes it
// again from the sizes. A running slide is not interrupted, even with setHidePos.
void GuiRectAnim::RefreshHidePos(Vector2 delta, bool setHidePos) {
    if (!EnsureSetUp()) {
        return;
    }
    hidePosLocal = showPosLocal + Vector3(delta.x, delta.y, 0);
    if (setHidePos && !isAnimating_) {
        MoveTo(hidePosLocal);
    }
}

// Ignored before set-up, which takes the shown position from where the widget stands. It changes
// only the ends of the slide and doesn't move the widget itself.
void GuiRectAnim::SetShowPosition(const Vector3& position) {
    if (awaked) {
        showPosLocal = position;
        ComputeHidePosition();
    }
}

// Before set-up only the object moves, and set-up then captures the shifted place, so the delta
// counts once either way.
void GuiRectAnim::EditPositions(const Vector3& delta) {
    if (awaked) {
        showPosLocal += delta;
        hidePosLocal += delta;
    }
    MoveTo(position() + delta);
}

// Both values change together, so that a set-up still to come, which rebuilds hidePosLocal from
// hideOrDeltaPos, includes the delta.
void GuiRectAnim::EditHideDeltaPosition(Vector2 delta) {
    hideOrDeltaPos += delta;
    hidePosLocal += Vector3(delta.x, delta.y, 0);
}

void GuiRectAnim::HoldButton() {
    ui::Button* button = myButton.get();
    if (dontChangeButton || button == nullptr) {
        return;
    }
    // Only the first hold records the button's state. When a Hide interrupts a Show, the button is
    // already off, and recording that would leave it off for good.
    if (!holdingButton_) {
        holdingButton_ = true;
        buttonWish_ = button->interactable;
    }
    button->interactable = false;
}

void GuiRectAnim::ReleaseButton() {
    ui::Button* button = myButton.get();
    if (dontChangeButton || button == nullptr || !holdingButton_) {
        return;
    }
    holdingButton_ = false;
    button->interactable = buttonWish_;
}

void GuiRectAnim::SetButtonInteractable(bool interactable) {
    // Set-up finds the button, so without it an early call would have nothing to switch.
    EnsureSetUp();
    if (holdingButton_) {
        buttonWish_ = interactable;
    } else if (ui::Button* button = myButton.get()) {
        button->interactable = interactable;
    }
}

bool GuiRectAnim::buttonInteractable() const {
    if (holdingButton_) {
        return buttonWish_;
    }
    const ui::Button* button = myButton.get();
    return button != nullptr && button->interactable;
}

// Falls back to the plain transform while myRect is empty, as it is before set-up; EditPositions
// relies on this.
Vector3 GuiRectAnim::position() const {
    if (const ui::RectTransform* rect = myRect.get()) {
        return rect->localPosition();
    }
    return transform().localPosition();
}

void GuiRectAnim::MoveTo(const Vector3& target) {
    if (ui::RectTransform* rect = myRect.get()) {
        rect->SetLocalPosition(target);
    } else {
        transform().SetLocalPosition(target);
    }
}

void GuiRectAnim::SetObjectActive(bool active) {
    gameObject().SetActive(active);
}

}  // namespace game
