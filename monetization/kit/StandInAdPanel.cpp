#include "monetization/kit/StandInAdPanel.h"

#include <algorithm>
#include <cmath>

#include "monetization/kit/ScriptedAdKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

namespace game {

void StandInAdPanel::Show(const std::string& placement, double seconds) {
    remaining_ = seconds;
    if (title) {
        title->SetText("AD: " + placement);
    }
    ShowRemaining();
    gameObject().SetActive(true);
}

void StandInAdPanel::Update() {
    remaining_ -= engine::Time::unscaledDeltaTime();
    // The click is tested before the time, so a close click in the countdown's last frame still
    // cancels.
    if (input::Input::GetMouseButtonDown(0) && closeControl &&
        ui::RectTransformUtility::RectangleContainsScreenPoint(*closeControl,
                                                               input::Input::mousePosition())) {
        End(false);
        return;
    }
    if (remaining_ <= 0) {
        End(true);
        return;
    }
    ShowRemaining();
}

void StandInAdPanel::ShowRemaining() {
    if (countdown) {
        // Rounded up: 4.2 seconds left reads 5, and 0 appears only when no time is left.
        const int seconds = static_cast<int>(std::ceil(std::max(remaining_, 0.0)));
        countdown->SetText("REWARD IN " + std::to_string(seconds) + " S");
    }
}

void StandInAdPanel::End(bool watchedToTheEnd) {
    // Hidden before the report, so a Show made while the kit handles the result is not hidden
    // again.
    gameObject().SetActive(false);
    ScriptedAdKit::Script().PanelEnded(watchedToTheEnd);
}

}  // namespace game
