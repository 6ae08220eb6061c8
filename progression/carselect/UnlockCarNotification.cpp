/*
 * Runs the unlock banner on top of a slide widget, whose `show` flag is the one record of whether
 * the banner is up. Showing sets the picture and may schedule a delayed hide; a tap or that delay
 * slides it out again.
 */
#include "progression/carselect/UnlockCarNotification.h"

#include "gameplay/sound/SfxManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "progression/boards/BoardManager.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

void UnlockCarNotification::Start() {
    instance_ = this;
    transform().SetLocalPosition({0, 0, 0});
}

bool UnlockCarNotification::Shown() const {
    const GuiRectAnim* anim = notificationAnim.get();
    return anim != nullptr && anim->show;
}

void UnlockCarNotification::ShowNotification(float displayTime, int carID,
                                             const std::string& picture) {
    // A hide still pending from an earlier banner would otherwise cut this one short.
    CancelInvoke("HideNotification");
    currentUnlockedCarID = carID;
    if (ui::Image* image = notificationImage.get()) {
        image->SetEnabled(!picture.empty());
        image->sprite = picture;
    }
    if (GuiRectAnim* anim = notificationAnim.get()) {
        anim->Show();
    }
    if (displayTime > 0) {
        Invoke("HideNotification", displayTime);
    }
}

void UnlockCarNotification::HideNotification() {
    if (GuiRectAnim* anim = notificationAnim.get()) {
        anim->Hide();
    }
}

void UnlockCarNotification::NotificationClicked() {
    // Taps count only while the widget is marked as shown, so one banner cannot open the board
    // twice once it is hiding.
    if (!Shown()) {
        return;
    }
    CancelInvoke("HideNotification");
    HideNotification();
    BoardManager* boards = BoardManager::Instance();
    if (boards == nullptr || !boards->CurrentBoardIs(Board::playMenu)) {
        return;
    }
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(ClipType::buttonDown);
    }
    boards->ShowBoard(Board::carSelect);
}

}  // namespace game
