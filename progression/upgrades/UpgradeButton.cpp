/*
 * Shows one track's level, price and offer, and passes grayed or active state on to the clickable
 * parts. SetLevel has to run before SetState and SetGray, because it sets maxUpgrade, which
 * overrides what both are asked to show. Empty handles are skipped, so a button may lack some of
 * its parts.
 */
#include "progression/upgrades/UpgradeButton.h"

#include <string>

#include "content/labels/Label.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "progression/coins/CoinsManager.h"
#include "progression/upgrades/CarParameterManager.h"
#include "progression/widgets/AnimatedObject.h"
#include "progression/widgets/GuiRectAnim.h"
#include "progression/widgets/RotateButton.h"

namespace game {

namespace {

void SetObjectActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(active);
    }
}

}  // namespace

void UpgradeButton::SetLevel(int level) {
    // The text counts from one while the level counts from zero, so the top level 199 is worded as
    // 200.
    maxUpgrade = level >= CarParameterManager::MaxUpgradesLevels;
    if (ui::Text* text = levelValueTxt.get()) {
        // A label words the level itself ("LEVEL {0}" in its language); a plain text in English.
        if (auto* label = dynamic_cast<content::Label*>(text)) {
            label->SetParameter(0, std::to_string(level + 1));
        } else {
            text->SetText("LEVEL " + std::to_string(level + 1));
        }
    }
}

void UpgradeButton::SetPrice(int value) {
    price = value;
    if (ui::Text* text = coinValueTxt.get()) {
        text->SetText(std::to_string(value));
    }
}

void UpgradeButton::SetState(State value) {
    // Kept even at the top level, where none of the offer content is shown.
    state = value;
    if (maxUpgrade) {
        SetObjectActive(forCoins, false);
        SetObjectActive(forVideoAd, false);
        SetObjectActive(maxLevelContent, true);
        return;
    }
    SetObjectActive(forCoins, state == State::forCoins);
    SetObjectActive(forVideoAd, state == State::forVideo);
    SetObjectActive(maxLevelContent, false);
}

void UpgradeButton::SetGray(bool gray) {
    // The top level stays grayed even when the caller passes false.
    const bool grayed = gray || maxUpgrade;
    SetButtonInteractable(!grayed);
    if (RotateButton* wobble = rotateButton.get()) {
        if (grayed) {
            wobble->Reset();
        } else {
            wobble->Enable();
        }
    }
}

void UpgradeButton::SetButtonInteractable(bool interactable) {
    ui::Button* button = gameObject().GetComponent<ui::Button>();
    if (!button) {
        return;
    }
    // With a slide widget present, the button itself is not touched here; the widget gets the wish
    // instead.
    if (GuiRectAnim* slide = GetComponent<GuiRectAnim>()) {
        slide->SetButtonInteractable(interactable);
    } else {
        button->SetInteractable(interactable);
    }
    ui::Graphic* target = button->targetGraphic.get();
    // A target graphic on another object takes touches by itself, so it is switched too; one on
    // this object is left alone.
    if (target && &target->gameObject() != &gameObject()) {
        target->raycastTarget = interactable;
    }
}

void UpgradeButton::PlayDontEnoughCoinsAnim(bool withCoinsManager) {
    if (AnimatedObject* anim = dontEnoughCoinsAnim.get()) {
        anim->SetEnabled(true);
    }
    // The manager's click handler passes false, so only the button's own animation plays there.
    if (withCoinsManager) {
        if (CoinsManager* coins = CoinsManager::Instance()) {
            coins->PlayDontEnoughCoinsAnim();
        }
    }
}

}  // namespace game
