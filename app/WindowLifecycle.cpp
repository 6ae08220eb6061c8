/*
 * Turns window notices into the engine's focus, pause and quit calls, with two flags that keep
 * pause and quit from being sent twice.
 */
#include "app/WindowLifecycle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"

namespace app {

void WindowLifecycle::Handle(input::SdlInput::Notice notice) {
    using Notice = input::SdlInput::Notice;
    // Once closed, the game hears no more notices, even those still queued.
    if (closed_) {
        return;
    }
    switch (notice) {
        case Notice::Quit:
            Close();
            break;
        case Notice::FocusGained:
            engine_.SendApplicationFocus(true);
            break;
        case Notice::FocusLost:
            engine_.SendApplicationFocus(false);
            break;
        case Notice::Minimized:
            SetMinimized(true);
            break;
        case Notice::Restored:
            SetMinimized(false);
            break;
        case Notice::Resized:
        case Notice::None:
            break;
    }
}

void WindowLifecycle::SetMinimized(bool minimized) {
    // A repeated notice changes nothing, so each pause is matched by one resume.
    if (minimized == minimized_) {
        return;
    }
    minimized_ = minimized;
    if (silence_) {
        silence_(minimized);
    }
    engine_.SendApplicationPause(minimized);
}

void WindowLifecycle::Close() {
    if (closed_) {
        return;
    }
    // Set before the engine is called, so a `Close` made from within those callbacks returns at
    // once.
    closed_ = true;
    // What a phone does when its app is swiped away: pause first, then quit.
    if (!minimized_) {
        // A minimised game has had its pause already and goes straight to quit.
        engine_.SendApplicationPause(true);
    }
    engine_.Quit();
    engine::Settings().Save();
}

}  // namespace app
