#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/native/standins/PrivacyPopupStandIn.h"
#include "progression/boards/Board.h"

namespace ui {
class Text;
}

namespace game {

// The privacy dialog as the game draws it where the device has none: while the Java-side
// dialog is up, the consent board shows its texts over whatever board was current, with links
// to the two documents and the accept button; the back key shows the dialog's cancel message.
// Accepting closes the dialog and returns to the board it covered. Another board that comes up
// meanwhile does not push it away: the dialog is shown again over it. The dialog's wish to
// pause the game is not followed: the board covers the menus, where game time moves nothing,
// and a stopped clock would keep a headless run whose script never accepts from noticing.
class PrivacyPopupBoard final : public engine::Behaviour {
public:
    engine::Handle<ui::Text> titleText;
    engine::Handle<ui::Text> contentText;
    engine::Handle<ui::Text> privacyPolicyLabel;
    engine::Handle<ui::Text> termsOfServiceLabel;
    engine::Handle<ui::Text> acknowledgeLabel;
    engine::Handle<ui::Text> cancelText;
    // Hidden when the dialog has no address for its document.
    engine::Handle<engine::GameObject> privacyPolicyButton;
    engine::Handle<engine::GameObject> termsOfServiceButton;

    void Start() override;
    void Update() override;

    // Wired to the board's controls.
    void Accept();
    void OpenPrivacyPolicy();
    void OpenTermsOfService();

    bool IsPresenting() const { return presenting_; }

private:
    void Present(const native::PrivacyPopupStandIn::Popup& popup);
    void Dismiss();
    void OnBoardShown(Board board);

    engine::Event<const native::PrivacyPopupStandIn::Popup&>::Connection shown_;
    engine::Event<>::Connection closed_;
    engine::Event<Board>::Connection boardShown_;
    bool presenting_ = false;
    Board returnBoard_ = Board::playMenu;
};

}  // namespace game
