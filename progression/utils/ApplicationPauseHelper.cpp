/*
 * Stores the flag before raising the event, so listeners asking IsApplicationPaused get the new
 * state.
 */
#include "progression/utils/ApplicationPauseHelper.h"

namespace game {

void ApplicationPauseHelper::SetPauseState(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    event_.Raise(paused);
}

}  // namespace game
