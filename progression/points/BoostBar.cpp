/*
 * Passes the given share to the fill image, if there is one.
 */
#include "progression/points/BoostBar.h"

#include "platform/ui/Image.h"

namespace game {

void BoostBar::BarFillAmount(float fillAmount) {
    if (ui::Image* image = fillImage.get()) {
        image->SetFillAmount(fillAmount);
    }
}

}  // namespace game
