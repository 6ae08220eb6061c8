/*
 * Ties the stored level choice to the scene, physics and look in use. Most per-level getters read
 * through CurrentSelectedLevel, so they follow a change of level or of the live-ops flag without
 * being told. The finish distance and the autorotation factor are copies instead, refreshed when a
 * level load is requested. Other code learns of loads and unlocks through the static events.
 */
#pragma once

#include <string>
#include <vector>

#include "gameplay/levels/LevelSettings.h"
#include "platform/engine/Event.h"
#include "progression/boards/Board.h"
#include "progression/utils/SceneSingleton.h"

namespace engine {
class GameObject;
}

namespace game {

// The level list: the current level (stored by its prefsID), the unlocked levels, each level's
// physics and look, and the additive load of the level's scene beside "Main". The draw mode's
// level replaces the current one while that mode is on.
class LevelSelectController final : public SceneSingleton<LevelSelectController> {
public:
    // Starts with one default level, so index 0 exists even before the list is filled in.
    std::vector<LevelSettings> levelParameters{LevelSettings{}};
    LevelSettings liveOpsSceneParameters;
    std::string comingSoonSprite;
    // Matches a progressBarScale of 1 until a level is applied.
    float currentLevelFinishDistance = 500;
    float currentDisableAutorotationCameraFactor = 0.33f;
    Board boardToBack = Board::playMenu;
    // -1 until SetCurrentLevel first runs; afterwards the index that was current before its latest
    // call.
    int lastSelectedLevelIndex = -1;
    bool itsLiveOpsScene = false;

    // The events are static, so a listener's connection does not depend on one controller instance
    // and can be made before it exists.
    static inline engine::Event<> InitializedEvent;
    // Carries the scene name, whether the load succeeded, and the root objects, which are null
    // after a failure.
    static inline engine::Event<const std::string&, bool, const std::vector<engine::GameObject*>*>
        LevelLoadedEvent;
    static inline engine::Event<const std::string&> LevelUnloadedEvent;
    static inline engine::Event<int, const std::string&> LevelUnlockedEvent;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int CurrentSelectedLevelPrefsID() const;
    void SetCurrentSelectedLevelPrefsID(int id);
    int CurrentSelectedLevelIndex() const;
    // Refers into the controller's own data, so do not hold it across a change to levelParameters.
    const LevelSettings& CurrentSelectedLevel() const;
    void SetCurrentSelectedLevel(const LevelSettings& settings);
    const std::vector<LevelSettings>& LevelParameters() const { return levelParameters; }

    std::string GetCurrentLevelSprite() const;
    std::string GetNextLevelSprite() const;
    float GetUpBoostScaleFactor() const;

    bool IsLevelUnlocked(int levelIndex) const;
    void UnlockLevel(int levelIndex);
    // Also true on the last level, since an index past the end counts as unlocked; use
    // ItsLastAvailableLevel to tell the cases apart.
    bool IsNextLevelUnlocked() const { return IsLevelUnlocked(CurrentSelectedLevelIndex() + 1); }
    void UnlockNextLevel() { UnlockLevel(CurrentSelectedLevelIndex() + 1); }
    bool ItsLastAvailableLevel() const;

    void SetCurrentLevel(int levelIndex);
    void LoadCurrentLevel();
    void LoadLiveOpsScene();
    // Only clears the flag; the scene stays until LoadCurrentLevel is called.
    void DisableLiveOps() { itsLiveOpsScene = false; }

    void ButtonLevel(int levelIndex);
    void ButtonBack();

    bool FreezeRotationAtJump() const { return CurrentSelectedLevel().freezeRotationAtJump; }
    float FreezeRotationDelay() const { return CurrentSelectedLevel().freezeRotationDelay; }
    float RotateAfterFreezeFactor() const;
    bool UseAlwaysWideCam() const { return CurrentSelectedLevel().useAlwaysWideCam; }
    bool CanEnableAdditionalCamDelta() const {
        return CurrentSelectedLevel().enableAdditionalCamDelta;
    }
    engine::Vector3 GetAdditionalCamDelta() const {
        return CurrentSelectedLevel().additionalCamDeltaRotation;
    }
    float GetResultBarScaleForCurrentLevel() const {
        return CurrentSelectedLevel().progressBarScale;
    }
    bool CanDisableCameraAutorotation(float dist) const;

private:
    void ApplyLevelLook(const LevelSettings& settings);
    void OnLevelLoaded(const std::vector<engine::GameObject*>& roots);
    void OnLevelFailed();
    void OnBoardShown(Board board);

    engine::Event<Board>::Connection boardShow_;
};

}  // namespace game
