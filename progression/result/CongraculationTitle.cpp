/*
 * Switches on the end-of-run title's animations, one when gameplay stops and the others in list
 * order as `InvokeAnim` is called.
 */
#include "progression/result/CongraculationTitle.h"

#include <algorithm>

#include "gameplay/runflow/GameManager.h"
#include "progression/widgets/AnimatedObject.h"

namespace game {

void CongraculationTitle::Start() {
    if (GameManager* manager = GameManager::Instance()) {
        gameplayStop_ = manager->OnGameplayStop.Connect([this] {
            if (AnimatedObject* anim = endGameAnim.get()) {
                anim->SetEnabled(true);
            }
        });
    }
}

void CongraculationTitle::InvokeAnim(int index) {
    // An index past the end means the last entry; an empty list gives -1 and skips the loop.
    const int last = std::min(index, static_cast<int>(anims.size()) - 1);
    for (int i = enabledUpTo_ + 1; i <= last; ++i) {
        if (AnimatedObject* anim = anims[static_cast<std::size_t>(i)].get()) {
            anim->SetEnabled(true);
        }
    }
    // Never moves back, so a call with 1 after 2 replays nothing.
    enabledUpTo_ = std::max(enabledUpTo_, last);
}

}  // namespace game
