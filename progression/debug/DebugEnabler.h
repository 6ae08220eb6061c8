#pragma once

#include <array>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "progression/debug/DebugController.h"
#include "progression/utils/SceneSingleton.h"

namespace engine {
class GameObject;
}
namespace ui {
class Toggle;
}

namespace game {

// The debug panel of the main scene: three toggles, one per debug flag, and a coin button. At
// every scene start it hides itself, gives the flags their defaults (first scene of the process
// only) and shows them on its toggles; once the plugin binding has a remote fetch result it
// decides debug mode from the remote switch alone, with the scene's default when the switch is
// absent, and shows itself only in debug mode.
class DebugEnabler final : public SceneSingleton<DebugEnabler> {
public:
    static constexpr const char* DebugParameterKey = "_GAME_DEBUG";
    // What the coin button adds.
    static constexpr int kDebugCoins = 10000;

    // Debug mode when the remote switch is not available.
    bool defaultDebugEnabled = false;
    DebugController::Flags defaultToggleValues = DebugController::kDefaultFlags;
    engine::Handle<engine::GameObject> debugPanel;
    // One per flag, in the order of DebugValueType.
    std::vector<engine::Handle<ui::Toggle>> debugToggles;

    // The current panel's defaults; the built-in ones when the scene has no panel.
    static bool DefaultDebugEnabled();
    static DebugController::Flags DefaultToggleValues();

    void Start() override;

    void SetDebugValue(DebugValueType type, bool value);
    void AddCoins() { AddCoins(kDebugCoins); }
    // Saved at once, with the coin animation.
    void AddCoins(int amount);

private:
    void Decide();

    std::array<engine::Event<bool>::Connection, DebugController::kFlagCount> toggled_;
    engine::Event<>::Connection initialization_;
    bool decided_ = false;
};

}  // namespace game
