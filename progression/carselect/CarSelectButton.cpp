/*
 * Fills one entry of the car list and turns its taps into calls on `NewCarCounterManager`. `Init`
 * comes first and stores the car's settings, on which the title, the perks, `CleanUp` and
 * `SetButtonState` depend. `SetButtonState` then switches the contents whenever the lock state
 * changes, and its `buttonStateValue` decides whether `ButtonClicked` passes the tap on to
 * `ChangeCar`.
 */
#include "progression/carselect/CarSelectButton.h"

#include <cstdio>
#include <string>

#include "content/gametext/SetTextParameter.h"
#include "content/labels/Label.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/upgrades/CarParameterValues.h"
#include "progression/widgets/AnimatedObject.h"

namespace game {

namespace {

// Seconds between the starts of the special cars' decorations, per roster id, so they do not
// pulse in step.
constexpr float kSpecialAnimOffsetPerCar = 0.25f;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(active);
    }
}

void SetAllActive(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        SetActive(object, active);
    }
}

// The boost perk in percent as a float shows with at most seven significant digits, so the
// float error of a factor such as 1.3 never reaches the screen ("30", not "29.999996").
std::string BoostPercent(float factor) {
    const float percent = (factor - 1) * 100;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(percent));
    return buffer;
}

}  // namespace

void CarSelectButton::Init(int index, int displayIndex, int specialPosition,
                           const CarSettings& car) {
    Index = index;
    carSettings = car;
    gameObject().SetName(car.name);
    // A repeated `Init` with the same button keeps its single listener, so one tap does not select
    // twice. If `button` now names another control, the listener moves there.
    if (ui::Button* target = button.get(); target != nullptr && target != listened_.get()) {
        if (ui::Button* old = listened_.get()) {
            old->onClick.RemoveListener(clickListener_);
        }
        listened_ = target;
        clickListener_ = target->onClick.AddListener([this] { ButtonClicked(); });
    }
    if (ui::Image* image = carImage.get(); image != nullptr && !car.sprite.empty()) {
        image->sprite = car.sprite;
    }
    ShowTitle(displayIndex, specialPosition);
    for (std::size_t i = 0; i < valueBars.size(); ++i) {
        valueBars[i].RefreshBar(CarParameterValues::GetValuePercent(
            index, static_cast<CarParameterValues::ValueType>(i)));
    }
    ShowPerks();
}

// Numbers start at 1 and run separately for the two kinds: display index 0 gives 1 after "CAR: ",
// and special position 2 gives "RARE: 3" on a plain text. A `Label` takes the localized title with
// the same number.
void CarSelectButton::ShowTitle(int displayIndex, int specialPosition) {
    ui::Text* text = title.get();
    if (text == nullptr) {
        return;
    }
    if (!carSettings.isSpecial) {
        content::SetTextParameter::SetValueTxt(text, displayIndex + 1, "CAR: ");
        return;
    }
    const std::string number = std::to_string(specialPosition + 1);
    if (auto* label = dynamic_cast<content::Label*>(text)) {
        label->SetText(framework::LocalizationKey(CarRareTitleLocalKey), number);
    } else {
        text->SetText("RARE: " + number);
    }
}

// Badges are switched off as well as on, because a button copied from another may carry that one's
// state.
void CarSelectButton::ShowPerks() {
    const bool special = carSettings.isSpecial;
    SetAllActive(specialObjects, special);
    SetAllActive(moreCoinsBadges, special && carSettings.addMoreCoins);
    SetAllActive(boostBadges, special && carSettings.CanAddMoreBoost());
    if (!special) {
        return;
    }
    if (!specialObjects.empty() && specialObjects.front()) {
        if (auto* anim = specialObjects.front()->GetComponent<AnimatedObject>()) {
            // Car 4 starts its decoration at 1 second, car 5 at 1.25. Only the first special
            // object gets the offset.
            anim->SetDeltaStartTime(static_cast<float>(Index) * kSpecialAnimOffsetPerCar);
        }
    }
    const std::string percent = BoostPercent(carSettings.addMoreBoostFactor) + "%";
    for (const auto& handle : boostLabels) {
        if (ui::Text* label = handle.get()) {
            label->SetText(percent);
        }
    }
}

// Destroys an ordinary car's decorations for good, so it must not run on a button that is still to
// be copied for a special car.
void CarSelectButton::CleanUp() {
    if (carSettings.isSpecial) {
        return;
    }
    for (auto& object : specialObjects) {
        if (engine::GameObject* decoration = object.get()) {
            engine::Destroy(decoration);
        }
    }
    specialObjects.clear();
}

void CarSelectButton::SetButtonState(bool isUnlocked, bool isUnlockedTemporary) {
    // Stands before the early return, so the icon is switched on again even when the state has not
    // changed.
    SetActive(videoIcon, true);
    // The pair is compared rather than `buttonStateValue`: going from (false, true) to (true,
    // true) leaves the value at 1 but must swap the tried contents for the unlocked ones.
    // `shownState_` starts empty, so the first call goes through.
    const std::pair<bool, bool> state{isUnlocked, isUnlockedTemporary};
    if (shownState_ == state) {
        return;
    }
    shownState_ = state;
    buttonStateValue = isUnlocked || isUnlockedTemporary ? 1 : 0;
    // A car that cannot be selected is no control: its try control is the one to tap.
    if (ui::Button* target = button.get()) {
        target->SetInteractable(buttonStateValue == 1);
    }
    if (ui::Image* image = carImage.get()) {
        image->color = buttonStateValue == 1 ? unlockColor : lockedColor;
    }
    // A special car shows the unlocked look whatever flags were passed in, overriding the tint set
    // just above.
    if (carSettings.isSpecial) {
        if (ui::Image* image = carImage.get()) {
            image->color = unlockColor;
        }
        SetActive(unlockedContent, true);
        SetActive(lockedContent, false);
        SetActive(temporaryLockedContent, false);
        SetActive(temporaryUnlockedContent, false);
        for (const CarValueBar& bar : valueBars) {
            bar.RefreshState(true, true);
        }
        return;
    }
    // Exactly one of unlocked, tried and locked holds. A permanent unlock outranks a try, so
    // (true, true) shows as unlocked.
    const bool tried = !isUnlocked && isUnlockedTemporary;
    const bool locked = !isUnlocked && !isUnlockedTemporary;
    SetActive(unlockedContent, isUnlocked);
    SetActive(temporaryUnlockedContent, tried);
    SetActive(lockedContent, locked);
    SetActive(temporaryLockedContent, locked);
    for (const CarValueBar& bar : valueBars) {
        bar.RefreshState(isUnlocked, false);
    }
}

void CarSelectButton::ButtonClicked() {
    // Also turns away calls made before the first `SetButtonState`, when the value is still -1.
    if (buttonStateValue != 1) {
        return;
    }
    if (NewCarCounterManager* cars = NewCarCounterManager::Instance()) {
        cars->ChangeCar(Index);
    }
    ButtonClickedEvent.Invoke();
}

void CarSelectButton::TryCarByVideo() {
    if (NewCarCounterManager* cars = NewCarCounterManager::Instance()) {
        cars->TryUnlockCarByVideo(Index);
    }
}

void CarSelectButton::OnDestroy() {
    // The listener captures `this`, so one left on a button that outlives this object would call
    // into a destroyed instance.
    if (ui::Button* old = listened_.get()) {
        old->onClick.RemoveListener(clickListener_);
    }
    listened_ = {};
}

}  // namespace game
