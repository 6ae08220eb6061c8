#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace ui {
class Button;
}

namespace game {

class BoardAnim;

// The back key (Escape) presses the on-screen back or close button of whatever is on top. Each
// such button carries a handler; the handlers of the running game share one stack, the most
// recently registered on top, and only the top one answers the key. An alternative handler
// (`itsAlternativeFor` not empty) never joins the stack: it stands in for its main buttons
// while none of them can act and nothing else is on top.
//
// The key does nothing while a waiting screen is up, within half a second of any registration
// or click, and when no handler may act; the game never quits on it. A handler registers when
// its object is enabled and again whenever its board shows, and leaves the stack when it is
// disabled, destroyed or (with `unsubscribeOnClick`) clicked, so no handler outlives its scene.
class BackButtonHandler final : public engine::Behaviour {
public:
    // A waiting screen is up (a rewarded video or interstitial is awaited); the key is ignored.
    static inline bool IsWaitingScreen = false;
    // Seconds of real time after a registration or a click during which the key is ignored.
    static constexpr double kKeyPause = 0.5;

    bool unsubscribeOnClick = true;
    std::vector<engine::Handle<BackButtonHandler>> itsAlternativeFor;

    // `checkForAlternative`: asked on behalf of an alternative, whether this main button (or
    // something above it) keeps the alternative from acting.
    bool CanClick(bool checkForAlternative);
    // Runs on every click of the button, by touch or by the key.
    void ButtonClicked();
    void UnsubscribeButton();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Register();
    void SetUp();

    bool isInited_ = false;
    bool canClick_ = false;
    bool itsAlternative_ = false;
    engine::Handle<ui::Button> button_;
    engine::Handle<engine::GameObject> buttonObject_;
    engine::Handle<BoardAnim> board_;
    engine::Event<>::Id clickListener_ = 0;
    engine::Event<>::Connection boardShow_;
};

}  // namespace game
