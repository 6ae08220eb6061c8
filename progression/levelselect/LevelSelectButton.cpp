/*
 * Ties one level's button, picture and locked or unlocked content to a single state. Init sets the
 * index and picture and hooks the click, SetButtonState switches the look, and ButtonClicked
 * passes a tap to LevelSelectController before raising its own event. Init has to run first, as it
 * supplies the index and the coming-soon flag the others use.
 */
#include "progression/levelselect/LevelSelectButton.h"

#include "content/gametext/SetTextParameter.h"
#include "gameplay/levels/LevelSelectController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(active);
    }
}

}  // namespace

void LevelSelectButton::Init(int levelIndex, const std::string& picture, bool comingSoon) {
    index = levelIndex;
    itsComingSoon = comingSoon;
    // A repeated Init with the same button keeps its listener, so one tap is not handled twice; a
    // different button takes the listener over.
    if (ui::Button* target = button.get(); target != nullptr && target != listened_.get()) {
        if (ui::Button* old = listened_.get()) {
            old->onClick.RemoveListener(clickListener_);
        }
        listened_ = target;
        clickListener_ = target->onClick.AddListener([this] { ButtonClicked(); });
    }
    SetActive(comingSoonContent, comingSoon);
    if (ui::Button* target = button.get()) {
        target->SetEnabled(!comingSoon);
    }
    if (ui::Image* image = levelImage.get(); image != nullptr && !picture.empty()) {
        image->sprite = picture;
    }
    // The index counts from 0 and the title from 1, so index 0 reads as level 1.
    content::SetTextParameter::SetValueTxt(title.get(), levelIndex + 1, "LEVEL: ");
    // SetButtonState returns early when nothing changes, so the flag is set to the opposite first
    // to make the call apply everything.
    buttonState = false;
    SetButtonState(true);
}

void LevelSelectButton::SetButtonState(bool unlocked) {
    if (itsComingSoon) {
        if (ui::Image* image = levelImage.get()) {
            image->color = unlockColor;
        }
        SetActive(lockedContent, !unlocked && !hideLockedContentOnComingSoon);
        SetActive(unlockedContent, false);
        // buttonState stays false here, which makes ButtonClicked ignore taps on a coming-soon
        // button.
        return;
    }
    if (unlocked == buttonState) {
        return;
    }
    buttonState = unlocked;
    // A locked level is greyed out and no control until it unlocks.
    if (ui::Button* target = button.get()) {
        target->SetInteractable(unlocked);
    }
    if (ui::Image* image = levelImage.get()) {
        image->color = unlocked ? unlockColor : lockedColor;
    }
    SetActive(lockedContent, !unlocked);
    SetActive(unlockedContent, unlocked);
}

void LevelSelectButton::ButtonClicked() {
    if (!buttonState) {
        return;
    }
    if (LevelSelectController* levels = LevelSelectController::Instance()) {
        levels->ButtonLevel(index);
    }
    ButtonClickedEvent.Invoke();
}

void LevelSelectButton::OnDestroy() {
    if (ui::Button* old = listened_.get()) {
        old->onClick.RemoveListener(clickListener_);
    }
    listened_ = {};
}

}  // namespace game
