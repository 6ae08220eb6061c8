#include "monetization/consent/views/PrivacyPopupBoard.h"

#include "platform/device/Links.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "progression/boards/BoardManager.h"

namespace game {

namespace {

void SetText(const engine::Handle<ui::Text>& text, const std::string& value) {
    if (ui::Text* target = text.get()) {
        target->SetText(value);
    }
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void PrivacyPopupBoard::Start() {
    native::PrivacyPopupStandIn& popup = native::PrivacyPopupStandIn::Current();
    shown_ = popup.Shown.Connect(
        [this](const native::PrivacyPopupStandIn::Popup& shown) { Present(shown); });
    closed_ = popup.Closed.Connect([this] { Dismiss(); });
    if (BoardManager* boards = BoardManager::Instance()) {
        boardShown_ = boards->OnBoardShow.Connect([this](Board board) { OnBoardShown(board); });
    }
    // A dialog opened before the connections above were made has already raised Shown, so it is
    // picked up here.
    if (popup.Showing()) {
        Present(*popup.Showing());
    }
}

void PrivacyPopupBoard::Update() {
    // The back key only reveals the cancel message; the dialog stays open.
    if (presenting_ && input::Input::GetKeyDown(input::KeyCode::Escape)) {
        if (ui::Text* cancel = cancelText.get()) {
            cancel->gameObject().SetActive(true);
        }
    }
}

void PrivacyPopupBoard::Present(const native::PrivacyPopupStandIn::Popup& popup) {
    SetText(titleText, popup.title);
    SetText(contentText, popup.description);
    SetText(privacyPolicyLabel, popup.privacyPolicyButtonLabel);
    SetText(termsOfServiceLabel, popup.termsOfServiceButtonLabel);
    SetText(acknowledgeLabel, popup.acknowledgeButtonLabel);
    SetText(cancelText, popup.cancelMessage);
    // Hidden again for each dialog, so a message revealed during an earlier one does not carry
    // over.
    if (ui::Text* cancel = cancelText.get()) {
        cancel->gameObject().SetActive(false);
    }
    SetShown(privacyPolicyButton, !popup.privacyPolicyUrl.empty());
    SetShown(termsOfServiceButton, !popup.termsOfServiceUrl.empty());
    presenting_ = true;
    BoardManager* boards = BoardManager::Instance();
    // If the consent board is already current, returnBoard_ keeps its value, so that Dismiss never
    // takes the consent board as the one to return to.
    if (boards != nullptr && !boards->CurrentBoardIs(Board::consent)) {
        returnBoard_ = boards->CurrentBoard();
        boards->ShowBoard(Board::consent);
    }
}

void PrivacyPopupBoard::OnBoardShown(Board board) {
    if (!presenting_ || board == Board::consent) {
        return;
    }
    // Another board came up over the dialog: it shows again over that board, right after it,
    // unless another board is queued first; then this runs again when that one shows.
    returnBoard_ = board;
    BoardManager* boards = BoardManager::Instance();
    if (boards != nullptr && boards->nextInQueueBoard == Board::none) {
        boards->ShowAsNextBoard(Board::consent);
    }
}

void PrivacyPopupBoard::Dismiss() {
    if (!presenting_) {
        return;
    }
    // Cleared before the board changes: otherwise OnBoardShown would take the returning board for
    // one covering the dialog and queue the consent board again.
    presenting_ = false;
    BoardManager* boards = BoardManager::Instance();
    // If another board is current when the dialog closes, it stays.
    if (boards != nullptr && boards->CurrentBoardIs(Board::consent)) {
        boards->ShowBoard(returnBoard_);
    }
}

void PrivacyPopupBoard::Accept() {
    native::PrivacyPopupStandIn::Current().Accept();
}

void PrivacyPopupBoard::OpenPrivacyPolicy() {
    if (const auto& popup = native::PrivacyPopupStandIn::Current().Showing()) {
        device::Links::OpenURL(popup->privacyPolicyUrl);
    }
}

void PrivacyPopupBoard::OpenTermsOfService() {
    if (const auto& popup = native::PrivacyPopupStandIn::Current().Showing()) {
        device::Links::OpenURL(popup->termsOfServiceUrl);
    }
}

}  // namespace game
