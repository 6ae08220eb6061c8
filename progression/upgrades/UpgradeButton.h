#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace ui {
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class AnimatedObject;
class RotateButton;

// The button of one upgrade track: its level, its price, and whether it sells the next level
// for coins or for a rewarded video. At the top level it shows only its top-level content.
class UpgradeButton final : public engine::Behaviour {
public:
    enum class State { forCoins = 0, forVideo = 1 };

    engine::Handle<AnimatedObject> dontEnoughCoinsAnim;
    engine::Handle<ui::Text> coinValueTxt;
    engine::Handle<ui::Text> levelValueTxt;
    engine::Handle<engine::GameObject> forCoins;
    engine::Handle<engine::GameObject> forVideoAd;
    engine::Handle<engine::GameObject> maxLevelContent;
    // Where the level-up marker shows.
    engine::Handle<ui::RectTransform> notificationPos;
    // The wobble of a button that can be used; at rest while grayed.
    engine::Handle<RotateButton> rotateButton;

    State state = State::forCoins;
    int price = 0;
    bool maxUpgrade = false;
    engine::Event<> OnButtonAction;

    // The click.
    void ButtonAction() { OnButtonAction.Raise(); }
    void SetLevel(int level);
    void SetPrice(int value);
    void SetState(State value);
    // Grayed (also at the top level): not interactable, wobble at rest.
    void SetGray(bool gray);
    // Through the button's slide widget when it has one, so a slide that ends never turns a
    // grayed button back on.
    void SetButtonInteractable(bool interactable);
    void PlayDontEnoughCoinsAnim(bool withCoinsManager);
};

}  // namespace game
