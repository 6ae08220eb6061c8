/*
 * Start finds the image and sets the first deadline; Update toggles the image once the deadline
 * has passed.
 */
#include "progression/widgets/ButtonBlink.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

namespace game {

void ButtonBlink::Start() {
    image_ = gameObject().GetComponent<ui::Image>();
    nextBlinkTime = engine::Time::time() + blinkInterval;
}

void ButtonBlink::Update() {
    if (engine::Time::time() < nextBlinkTime) {
        return;
    }
    if (ui::Image* image = image_.get()) {
        image->SetEnabled(!image->enabled());
    }
    // Counted from now rather than from the old deadline, so a long frame causes one toggle, not
    // several.
    nextBlinkTime = engine::Time::time() + blinkInterval;
}

}  // namespace game
