#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "progression/utils/SceneSingleton.h"

namespace render {
class Camera;
}
namespace ui {
class RectTransform;
}

namespace game {

// The run controller of the main scene: starts the scene, starts and ends a run, restarts the
// level by reloading the scene and enters or leaves the draw mode. Every run ends in a reload
// of "Main"; only stored settings and the static flags survive it.
class GameManager final : public SceneSingleton<GameManager> {
public:
    // Set between the start of a run and its end.
    static inline bool inGameplay = false;
    // The draw mode is chosen; survives reloads.
    static inline bool liveOps = false;
    // True until the first scene start of the process.
    static inline bool appStart = true;

    engine::Event<> OnGameInited;
    engine::Event<> OnGameplayStart;
    engine::Event<> OnGameplayStop;

    engine::Handle<render::Camera> cam;
    engine::Handle<ui::RectTransform> canvasRect;

    // Runs ever started, kept in the stored setting "attemptsCounter".
    static int AttemptsCounter();
    static void SetAttemptsCounter(int value);

    void Awake() override;
    void Start() override;

    void StartGameplay();
    void EndGameplay() { EndGameplay(true); }
    void EndGameplay(bool showResultPage);
    void RestartLevel();
    void ResetGameplay();
    void PrepareRateMeOrInterstitial();
    void ClearRateMeOrInterstitial();

    void ButtonResetGameplay();
    void ButtonSoftResetGameplay();
    void ButtonLiveOps();
    void ButtonExitLiveOps();
    void ButtonShowLevelSelect();

    void SetTimescaleAfterjump();

    static std::int64_t GetNowSeconds();
    static std::string GetTimeString(std::int64_t sec);
    engine::Vector3 GetWorldToCanvasPosition(engine::Vector3 worldPos) const;

private:
    engine::Routine SceneStart();
    engine::Routine TimescaleAfterJump();
    engine::Routine LiveOpsCameraAfterFrame();
};

}  // namespace game
