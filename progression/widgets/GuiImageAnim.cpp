/*
 * Runs a fade as a small state machine: Show and Hide record a start time and a direction in show
 * and switch updates on, and Update moves the colour until it arrives, then switches updates off
 * again. The two end colours come from the image itself at set-up, so each public call makes sure
 * set-up has happened first.
 */
#include "progression/widgets/GuiImageAnim.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace game {

void GuiImageAnim::Awake() {
    EnsureSetUp();
}

void GuiImageAnim::EnsureSetUp() {
    if (!awaked) {
        SetUp();
    }
}

void GuiImageAnim::SetUp() {
    awaked = true;
    image = GetComponent<ui::Graphic>();
    button = GetComponent<ui::Button>();
    showColor = imageColor();
    hideColor = showColor;
    hideColor.a = 0;
    if (hideImmediatelyAtAwake) {
        engine::Color transparent = imageColor();
        transparent.a = 0;
        SetImageColor(transparent);
        SetButtonInteractable(false);
        if (disableObjectOnHide) {
            gameObject().SetActive(false);
        }
        SetImageEnabled(false);
    }
    // Updates stay off while nothing fades. Show and Hide switch them on after EnsureSetUp, since
    // a late set-up would otherwise cancel the fade here.
    SetReceivesUpdates(false);
}

void GuiImageAnim::Show() {
    EnsureSetUp();
    SetButtonInteractable(true);
    tmpTime = engine::Time::unscaledTime();
    show = true;
    SetReceivesUpdates(true);
    SetImageEnabled(true);
    if (disableObjectOnHide) {
        gameObject().SetActive(true);
    }
}

void GuiImageAnim::Hide() {
    EnsureSetUp();
    // The button goes dead at the start of the fade, not at its end, so a fading control can't be
    // clicked through it.
    SetButtonInteractable(false);
    tmpTime = engine::Time::unscaledTime();
    show = false;
    SetReceivesUpdates(true);
}

void GuiImageAnim::Update() {
    deltaTime = static_cast<float>(engine::Time::unscaledTime() - tmpTime);
    const engine::Color target = show ? showColor : hideColor;
    const engine::Color current = imageColor();
    // Only alpha decides arrival. The fraction grows with time: at speed 0.5 it is 0.1 after 0.2
    // seconds and 1 after two seconds, when the colour lands on the target and the next Update
    // finishes.
    if (std::fabs(current.a - target.a) > 0.03f) {
        SetImageColor(
            engine::Color::Lerp(current, target, engine::Mathf::Clamp01(deltaTime * speed)));
        return;
    }
    SetImageColor(target);
    if (show) {
        SetButtonInteractable(true);
    } else {
        SetImageEnabled(false);
        SetButtonInteractable(false);
        if (disableObjectOnHide) {
            gameObject().SetActive(false);
        }
    }
    SetReceivesUpdates(false);
}

void GuiImageAnim::ShowWithoutAnim() {
    EnsureSetUp();
    SetButtonInteractable(true);
    show = true;
    SetImageColor(showColor);
    SetImageEnabled(true);
    if (disableObjectOnHide) {
        gameObject().SetActive(true);
    }
}

void GuiImageAnim::HideImmediately() {
    EnsureSetUp();
    SetButtonInteractable(false);
    show = false;
    SetImageColor(hideColor);
    SetImageEnabled(false);
    SetReceivesUpdates(false);
    if (disableObjectOnHide) {
        gameObject().SetActive(false);
    }
}

void GuiImageAnim::SetColor(engine::Color color) {
    // Set-up comes first, because a later one would overwrite the new colours with the image's
    // own.
    EnsureSetUp();
    showColor = color;
    hideColor = color;
    hideColor.a = 0;
    // Jumps straight to the end colour of the current direction, even in the middle of a fade.
    SetImageColor(show ? showColor : hideColor);
}

void GuiImageAnim::SetButtonInteractable(bool interactable) {
    if (ui::Button* b = button.get()) {
        b->interactable = interactable;
    }
}

void GuiImageAnim::SetImageEnabled(bool enabled) {
    if (ui::Graphic* g = image.get()) {
        g->SetEnabled(enabled);
    }
}

void GuiImageAnim::SetImageColor(engine::Color color) {
    if (ui::Graphic* g = image.get()) {
        g->SetColor(color);
    }
}

engine::Color GuiImageAnim::imageColor() const {
    const ui::Graphic* g = image.get();
    // White stands in when the object has no graphic, so the fade logic still has a colour to work
    // with.
    return g != nullptr ? g->color : engine::Color::white();
}

}  // namespace game
