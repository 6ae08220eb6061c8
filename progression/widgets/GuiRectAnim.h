#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace ui {
class Button;
class RectTransform;
}  // namespace ui

namespace game {

class GuiImageAnim;

enum class AnimDirection { up = 0, down = 1, right = 2, left = 3, custom = 4 };

// Slides a canvas rectangle between its place on screen (its local position at set-up) and a
// hide position just off the screen's edge on the side of `myDirection`. A slide closes a
// fraction clamp(seconds since its start x speed, 0, 1) of the remaining distance each frame, in
// real time, so it moves while the game's time scale is 0 and ends within 0.03 units.
//
// From the start of a slide until the widget rests on screen again, its button is held
// non-interactable; once it rests on screen the button takes back the state its owner chose
// (`SetButtonInteractable`), so a control its owner switched off stays off after a show.
class GuiRectAnim final : public engine::Behaviour {
public:
    AnimDirection myDirection = AnimDirection::up;
    bool useOppositeExitDirection = false;
    engine::Vector2 hideOrDeltaPos;
    float speed = 0.5f;
    bool hideImmediatelyAtAwake = false;
    bool showShowAnimAtAwake = false;
    bool disableObjectOnHide = false;
    engine::Vector3 showPosLocal;
    engine::Vector3 hidePosLocal;
    bool show = false;
    engine::Handle<ui::RectTransform> myRect;
    engine::Handle<ui::RectTransform> canvasRect;
    double tmpTime = 0;
    float deltaTime = 0;
    bool dontChangeButton = false;
    float zakladka = 0.01f;
    engine::Handle<ui::Button> myButton;
    std::vector<engine::Handle<GuiRectAnim>> relatedRectAnims;
    std::vector<engine::Handle<GuiImageAnim>> relatedImageAnims;
    std::vector<engine::Handle<engine::GameObject>> relatedObjects;
    bool awaked = false;
    std::function<void()> onShowEndAction;
    std::function<void()> onHideEndAction;
    engine::PersistentEvent OnShowStartEvent;
    engine::PersistentEvent OnShowEndEvent;
    engine::PersistentEvent OnHideStartEvent;
    engine::PersistentEvent OnHideEndEvent;
    engine::Vector3 oppositeHidePosLocal;
    bool fixFirstShow = true;

    bool IsAnimating() const { return isAnimating_; }

    // The owner's choice for the button on this object: applied at once while no slide holds
    // the button, else when the widget comes to rest on screen.
    void SetButtonInteractable(bool interactable);
    // That choice (not the held state).
    bool buttonInteractable() const;

    void Show(std::function<void()> callback = {});
    void Hide(std::function<void()> callback = {});
    void ShowImmediately();
    void HideImmediately();
    void RefreshHidePos(engine::Vector2 delta, bool setHidePos);
    void SetShowPosition(const engine::Vector3& position);
    void EditPositions(const engine::Vector3& delta);
    void EditHideDeltaPosition(engine::Vector2 delta);
    static AnimDirection oppositeDirection(AnimDirection direction);

    // Argument-less forms for scene wiring.
    void ShowAnim() { Show(); }
    void HideAnim() { Hide(); }

    void Awake() override;
    void Update() override;

private:
    // False (with the object switched off) when there is no canvas above the widget.
    bool SetUp();
    bool EnsureSetUp() { return awaked || SetUp(); }
    void ComputeHidePosition();
    void HoldButton();
    void ReleaseButton();
    engine::Vector3 position() const;
    void MoveTo(const engine::Vector3& position);
    void SetObjectActive(bool active);

    bool isAnimating_ = false;
    bool holdingButton_ = false;
    bool buttonWish_ = true;
};

}  // namespace game
