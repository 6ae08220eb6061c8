/*
 * Connects the debug panel's toggles to the shared flags and settles the debug mode once per
 * scene. Start hides the panel, initialises the flags and wires the toggles, then decides at once
 * or waits for the plugin binding's event. The coin button goes through the coins manager, which
 * ignores negative amounts.
 */
#include "progression/debug/DebugEnabler.h"

#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/remote/RemoteValueController.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Toggle.h"
#include "progression/coins/CoinsManager.h"

namespace game {

bool DebugEnabler::DefaultDebugEnabled() {
    const DebugEnabler* panel = Instance();
    return panel != nullptr && panel->defaultDebugEnabled;
}

DebugController::Flags DebugEnabler::DefaultToggleValues() {
    const DebugEnabler* panel = Instance();
    return panel != nullptr ? panel->defaultToggleValues : DebugController::kDefaultFlags;
}

void DebugEnabler::Start() {
    if (engine::GameObject* panel = debugPanel.get()) {
        panel->SetActive(false);
    }
    // Must run before the loop below, which copies the flags' current values onto the toggles.
    DebugController::Init(&defaultToggleValues);
    for (std::size_t i = 0; i < DebugController::kFlagCount && i < debugToggles.size(); ++i) {
        ui::Toggle* toggle = debugToggles[i].get();
        if (toggle == nullptr) {
            continue;
        }
        const auto type = static_cast<DebugValueType>(i);
        // Set without notifying, as this displays a value that has already been announced and is
        // not a user's change.
        toggle->SetIsOnWithoutNotify(DebugController::GetDebugValue(type));
        toggled_[i] = toggle->onValueChanged.Connect(
            [type](bool value) { DebugController::SetDebugValue(type, value); });
    }
    // When the binding is already ready, waiting for its event could leave the mode undecided, so
    // the decision is made now.
    if (LVPluginsBinding::IsReady) {
        Decide();
    } else {
        initialization_ = LVPluginsBinding::InitializationEvent.Connect([this] { Decide(); });
    }
}

void DebugEnabler::Decide() {
    // The first decision stands for this panel's lifetime; later calls change nothing.
    if (decided_) {
        return;
    }
    decided_ = true;
    initialization_.Disconnect();
    const bool enabled =
        RemoteValueController::GetParameter(DebugParameterKey, defaultDebugEnabled);
    if (engine::GameObject* panel = debugPanel.get()) {
        panel->SetActive(enabled);
    }
    DebugController::ChangeDebugState(enabled);
}

void DebugEnabler::SetDebugValue(DebugValueType type, bool value) {
    DebugController::SetDebugValue(type, value);
}

void DebugEnabler::AddCoins(int amount) {
    CoinsManager* coins = CoinsManager::Instance();
    if (coins == nullptr) {
        engine::Console::LogError("DebugEnabler :: AddCoins :: the scene has no CoinsManager");
        return;
    }
    coins->AddCoins(amount, true, true);
}

}  // namespace game
