/*
 * Turns Escape into a press of a registered button. Handlers poll the key separately, each in its
 * own Update, so they rely on two shared values to agree on who answers: the time until which the
 * key is ignored, and the stack that CanClick checks. Registration pushes a handler and restarts
 * that time; a click restarts it too, and may take the handler off until its board shows again or
 * its object is re-enabled.
 */
#include "progression/boards/BackButtonHandler.h"

#include <algorithm>

#include "platform/engine/Console.h"
#include "platform/engine/EngineLocal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "progression/boards/BoardAnim.h"

namespace game {

namespace {

// The registered handlers of the running game, the top one last, and the real time before
// which the key is ignored. Held by the engine, so every run (and test) starts with none.
struct BackKeyStack {
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::Input;
    explicit BackKeyStack(engine::Engine&) { buttons.reserve(50); }
    void OnFrame() {}

    std::vector<engine::Handle<BackButtonHandler>> buttons;
    double allowTimeClick = 0;
};

BackKeyStack& Stack() {
    return engine::EngineLocal<BackKeyStack>::Get();
}

// Matches by the object a handle points to. A handle whose handler is gone yields null, matches no
// live handler and stays until CanClick prunes it.
void Remove(std::vector<engine::Handle<BackButtonHandler>>& buttons,
            const BackButtonHandler* handler) {
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                 [handler](const engine::Handle<BackButtonHandler>& entry) {
                                     return entry.get() == handler;
                                 }),
                  buttons.end());
}

// A call at 12.0 s makes Update ignore the key until 12.5 s; at exactly 12.5 it counts again,
// since the test is a strict less-than.
void PauseKey() {
    Stack().allowTimeClick = engine::Time::unscaledTime() + BackButtonHandler::kKeyPause;
}

}  // namespace

// Runs once, from the first Register. Whether the handler is an alternative is settled here, so
// itsAlternativeFor has to be filled before then.
void BackButtonHandler::SetUp() {
    isInited_ = true;
    itsAlternative_ = !itsAlternativeFor.empty();
    button_ = GetComponent<ui::Button>();
    buttonObject_ = &gameObject();
    if (ui::Button* button = button_.get()) {
        clickListener_ = button->onClick.AddListener([this] { ButtonClicked(); });
    } else {
        engine::Console::LogError(
            "BackButtonHandler: no button on this object; the back key "
            "cannot press it",
            &gameObject());
    }
    if (BoardAnim* board = gameObject().GetComponentInParent<BoardAnim>()) {
        board_ = board;
        boardShow_ = board->ShowEvent.Connect([this] { Register(); });
    }
}

void BackButtonHandler::Register() {
    if (!isInited_) {
        SetUp();
    }
    // A board can show before its button's object is switched on; the handler then registers
    // at its own enable, so it never sits in the stack while its object is off.
    if (canClick_ || !isActiveAndEnabled()) {
        return;
    }
    std::vector<engine::Handle<BackButtonHandler>>& buttons = Stack().buttons;
    Remove(buttons, this);
    canClick_ = true;
    PauseKey();
    // An alternative still gets canClick_ and starts the pause; it only stays out of the stack.
    if (!itsAlternative_) {
        buttons.emplace_back(this);
    }
}

void BackButtonHandler::UnsubscribeButton() {
    canClick_ = false;
    // Uses TryGet because this also runs on disable and destroy, when there may be no stack to
    // clean.
    if (BackKeyStack* stack = engine::EngineLocal<BackKeyStack>::TryGet()) {
        Remove(stack->buttons, this);
    }
}

void BackButtonHandler::ButtonClicked() {
    PauseKey();
    if (unsubscribeOnClick) {
        UnsubscribeButton();
    }
}

bool BackButtonHandler::CanClick(bool checkForAlternative) {
    std::vector<engine::Handle<BackButtonHandler>>& buttons = Stack().buttons;
    // Walks from the top down, so erasing entry i leaves the indices still to be visited
    // unchanged.
    for (std::size_t i = buttons.size(); i-- > 0;) {
        const BackButtonHandler* entry = buttons[i].get();
        if (entry == nullptr || !entry->gameObject().activeInHierarchy()) {
            buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const ui::Button* button = button_.get();
    const bool allowed =
        canClick_ && button != nullptr && button->enabled() && button->IsInteractable();
    if (checkForAlternative) {
        // Another handler on top blocks the alternative whatever the state of this button, so true
        // here means "blocked", not "may click".
        if (!buttons.empty() && buttons.back().get() != this) {
            return true;
        }
        return allowed && buttonObject_ && buttonObject_->activeInHierarchy();
    }
    if (!allowed) {
        return false;
    }
    // Each main button is asked in turn; one true answer is enough to hold the alternative back.
    // Empty handles block nothing.
    if (itsAlternative_) {
        return std::none_of(itsAlternativeFor.begin(), itsAlternativeFor.end(),
                            [](const engine::Handle<BackButtonHandler>& main) {
                                return main && main->CanClick(true);
                            });
    }
    return buttons.empty() || buttons.back().get() == this;
}

void BackButtonHandler::OnEnable() {
    Register();
}

void BackButtonHandler::OnDisable() {
    UnsubscribeButton();
}

void BackButtonHandler::OnDestroy() {
    UnsubscribeButton();
    // The listener captures this, so it must come off a button that is still alive. An id of 0
    // means none was added.
    if (ui::Button* button = button_.get(); button != nullptr && clickListener_ != 0) {
        button->onClick.RemoveListener(clickListener_);
    }
    boardShow_.Disconnect();
}

void BackButtonHandler::Update() {
    if (IsWaitingScreen || !input::Input::GetKeyDown(input::KeyCode::Escape)) {
        return;
    }
    // The pause is tested first, so during it the stack is neither examined nor pruned.
    if (engine::Time::unscaledTime() < Stack().allowTimeClick || !CanClick(false)) {
        return;
    }
    if (ui::Button* button = button_.get()) {
        button->Press();
    }
}

}  // namespace game
