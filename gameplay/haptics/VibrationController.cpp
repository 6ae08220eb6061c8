/*
 * Holds the haptics switch as one flag per engine, filled from the settings when first asked for.
 * Every read and write goes through Switch, and the toggle's objects are redrawn from it.
 */
#include "gameplay/haptics/VibrationController.h"

#include "gameplay/sound/SfxManager.h"
#include "platform/engine/EngineLocal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"

namespace game {
namespace {

constexpr const char* kSwitchKey = "vibrationEnabled";

struct SwitchState {
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::Input;
    explicit SwitchState(engine::Engine&)
        : enabled(engine::Settings().GetInt(kSwitchKey, 1) == 1) {}
    // An absent setting reads as 1, and a stored value other than 1 means off.
    void OnFrame() {}
    bool enabled;
};

bool& Switch() {
    return engine::EngineLocal<SwitchState>::Get().enabled;
}

}  // namespace

bool VibrationController::IsVibrationEnabled() {
    return Switch();
}

void VibrationController::Start() {
    Switch() = engine::Settings().GetInt(kSwitchKey, 1) == 1;
    ShowToggleFaces();
}

void VibrationController::ChangeVibrationEnabled() {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(ClipType::buttonDown);
    }
    // The flip comes first because both the faces and the stored value are taken from the new
    // state.
    Switch() = !Switch();
    ShowToggleFaces();
    engine::Settings().SetInt(kSwitchKey, Switch() ? 1 : 0);
    engine::Settings().Save();
}

// The two lists get opposite states, so one set shows at a time; empty handles are skipped.
void VibrationController::ShowToggleFaces() {
    for (const auto& object : vibrationOnObjs) {
        if (object) {
            object->SetActive(Switch());
        }
    }
    for (const auto& object : vibrationOffObjs) {
        if (object) {
            object->SetActive(!Switch());
        }
    }
}

}  // namespace game
