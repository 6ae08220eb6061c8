/*
 * Chooses the level, loads its scene and applies its settings. The choice lives in the settings
 * store as a prefsID and is turned into a list index on each query. ButtonLevel stores a new
 * choice through SetCurrentLevel and then calls LoadCurrentLevel, which swaps the scene and sets
 * gravity and look; the loader's callbacks finish with the fog and the loaded event. While
 * itsLiveOpsScene is set, CurrentSelectedLevel answers with the separate live-ops settings, so the
 * same callbacks serve both kinds of level.
 */
#include "gameplay/levels/LevelSelectController.h"

#include <algorithm>
#include <memory>

#include "gameplay/levels/SceneLoader.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "progression/boards/BoardManager.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/debug/DebugController.h"

namespace game {

namespace {

constexpr const char* kCurrentLevelKey = "currentSelectedLevelPrefsID";
constexpr int kDefaultLevelPrefsID = 11;
constexpr float kFinishDistancePerScale = 500;

// Keyed by prefsID rather than by list position, so reordering the list keeps the unlocks: prefsID
// 11 gives "lu11".
std::string UnlockKey(int prefsID) {
    return "lu" + std::to_string(prefsID);
}

}  // namespace

void LevelSelectController::Awake() {
    // The base step runs first; the load started below raises events whose listeners may look the
    // singleton up.
    SceneSingleton<LevelSelectController>::Awake();
    if (GameManager::liveOps) {
        LoadLiveOpsScene();
    } else {
        itsLiveOpsScene = false;
        LoadCurrentLevel();
    }
}

void LevelSelectController::Start() {
    if (BoardManager* boards = BoardManager::Instance()) {
        boardShow_ = boards->OnBoardShow.Connect([this](Board board) { OnBoardShown(board); });
    }
    InitializedEvent.Raise();
}

// The handler captures this, so it must not stay connected after the controller is gone.
void LevelSelectController::OnDestroy() {
    boardShow_.Disconnect();
}

int LevelSelectController::CurrentSelectedLevelPrefsID() const {
    return engine::Settings().GetInt(kCurrentLevelKey, kDefaultLevelPrefsID);
}

void LevelSelectController::SetCurrentSelectedLevelPrefsID(int id) {
    engine::Settings().SetInt(kCurrentLevelKey, id);
}

// An unknown prefsID falls back to 0, and of duplicate IDs the first entry wins. An empty list
// also gives 0, which is why callers compare the index with the size before using it.
int LevelSelectController::CurrentSelectedLevelIndex() const {
    const int id = CurrentSelectedLevelPrefsID();
    for (std::size_t i = 0; i < levelParameters.size(); ++i) {
        if (levelParameters[i].prefsID == id) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

const LevelSettings& LevelSelectController::CurrentSelectedLevel() const {
    if (itsLiveOpsScene) {
        return liveOpsSceneParameters;
    }
    // Static, so the returned reference stays valid when the list is empty.
    static const LevelSettings kNone;
    const int index = CurrentSelectedLevelIndex();
    return index < static_cast<int>(levelParameters.size()) ? levelParameters[index] : kNone;
}

// In the live-ops scene the call does nothing, which keeps the stored choice of the normal list
// for later.
void LevelSelectController::SetCurrentSelectedLevel(const LevelSettings& settings) {
    if (!itsLiveOpsScene) {
        SetCurrentSelectedLevelPrefsID(settings.prefsID);
    }
}

std::string LevelSelectController::GetCurrentLevelSprite() const {
    const int index = CurrentSelectedLevelIndex();
    return index < static_cast<int>(levelParameters.size()) ? levelParameters[index].sprite
                                                             : std::string();
}

// On the last level there is no next entry, so the "coming soon" picture is returned.
std::string LevelSelectController::GetNextLevelSprite() const {
    const int next = CurrentSelectedLevelIndex() + 1;
    return next < static_cast<int>(levelParameters.size()) ? levelParameters[next].sprite
                                                            : comingSoonSprite;
}

float LevelSelectController::GetUpBoostScaleFactor() const {
    const int index = CurrentSelectedLevelIndex();
    return index < static_cast<int>(levelParameters.size())
               ? levelParameters[index].upBoostScaleFactor
               : 1.0f;
}

bool LevelSelectController::IsLevelUnlocked(int levelIndex) const {
    if (DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD) || levelIndex == 0) {
        return true;
    }
    // An index past the end counts as unlocked. UnlockLevel relies on this to return before it
    // indexes the list.
    if (levelIndex >= static_cast<int>(levelParameters.size())) {
        return true;
    }
    if (levelIndex < 0) {
        return false;
    }
    return engine::Settings().GetInt(UnlockKey(levelParameters[levelIndex].prefsID), 0) == 1;
}

// The event is raised only when a level really changes from locked to unlocked; repeated calls
// return early.
void LevelSelectController::UnlockLevel(int levelIndex) {
    if (IsLevelUnlocked(levelIndex) || levelIndex < 0) {
        return;
    }
    const LevelSettings& level = levelParameters[levelIndex];
    engine::Settings().SetInt(UnlockKey(level.prefsID), 1);
    LevelUnlockedEvent.Raise(levelIndex, level.sceneName);
}

// With three levels this is true from index 2; an empty list also counts, since 0 >= -1.
bool LevelSelectController::ItsLastAvailableLevel() const {
    return CurrentSelectedLevelIndex() >= static_cast<int>(levelParameters.size()) - 1;
}

void LevelSelectController::SetCurrentLevel(int levelIndex) {
    // Taken before the choice changes, so that LoadCurrentLevel can name the level being left.
    lastSelectedLevelIndex = CurrentSelectedLevelIndex();
    if (levelParameters.empty()) {
        return;
    }
    // The index is clamped: with three levels, 7 selects index 2 and -1 selects index 0. The empty
    // list has returned above, as clamp needs a lower bound no greater than the upper one.
    const int last = static_cast<int>(levelParameters.size()) - 1;
    SetCurrentSelectedLevel(levelParameters[std::clamp(levelIndex, 0, last)]);
}

void LevelSelectController::LoadCurrentLevel() {
    // The index starts at -1, so a first load with no earlier selection raises no unloaded event.
    if (lastSelectedLevelIndex >= 0 &&
        lastSelectedLevelIndex < static_cast<int>(levelParameters.size())) {
        LevelUnloadedEvent.Raise(levelParameters[lastSelectedLevelIndex].sceneName);
    }
    const LevelSettings& settings = CurrentSelectedLevel();
    SceneLoader& loader = SceneLoader::Instance();
    loader.UnloadCurrentScene();
    loader.LoadScene(
        settings.sceneName,
        [this](const std::vector<engine::GameObject*>& roots) { OnLevelLoaded(roots); },
        [this] { OnLevelFailed(); }, true);
    ApplyLevelLook(settings);
}

void LevelSelectController::LoadLiveOpsScene() {
    SceneLoader& loader = SceneLoader::Instance();
    loader.UnloadCurrentScene();
    // Set before the load, because OnLevelLoaded and OnLevelFailed read the level through
    // CurrentSelectedLevel, which looks at this flag.
    itsLiveOpsScene = true;
    ApplyLevelLook(liveOpsSceneParameters);
    loader.LoadScene(
        liveOpsSceneParameters.sceneName,
        [this](const std::vector<engine::GameObject*>& roots) { OnLevelLoaded(roots); },
        [this] { OnLevelFailed(); }, true);
}

// Covers everything but the fog, which waits for OnLevelLoaded.
void LevelSelectController::ApplyLevelLook(const LevelSettings& settings) {
    physics::Physics::SetGravity({0, settings.gravity, 0});
    // A progress bar scale of 1.5 gives a finish distance of 750.
    currentLevelFinishDistance = settings.progressBarScale * kFinishDistancePerScale;
    currentDisableAutorotationCameraFactor = settings.disableAutorotationCameraFactor;
    render::RenderSettingsState& look = render::RenderSettings::Current();
    // A new material is made for each level, so tinting it does not alter the sky set before.
    auto sky = std::make_shared<render::Material>();
    sky->SetColor(settings.skyboxMaterial);
    look.skybox = std::move(sky);
    look.ambientLight = settings.ambientColor;
}

void LevelSelectController::OnLevelLoaded(const std::vector<engine::GameObject*>& roots) {
    const FogSettings& fog = CurrentSelectedLevel().fogSettings;
    render::RenderSettingsState& look = render::RenderSettings::Current();
    look.fog = fog.use;
    // With fog off, the colour and range keep their earlier values and only the switch changes.
    if (fog.use) {
        look.fogColor = fog.color;
        look.fogMode = render::FogMode::Linear;
        look.fogStartDistance = fog.startFog;
        look.fogEndDistance = fog.endFog;
    }
    // Raised last, so listeners see the fog already set. They get a pointer to the callback's own
    // list, which nothing here keeps alive after the event.
    LevelLoadedEvent.Raise(SceneLoader::Instance().LoadedScene(), true, &roots);
}

// Listeners must check the flag before using the roots, which are null here.
void LevelSelectController::OnLevelFailed() {
    LevelLoadedEvent.Raise(CurrentSelectedLevel().sceneName, false, nullptr);
}

void LevelSelectController::ButtonLevel(int levelIndex) {
    if (!IsLevelUnlocked(levelIndex)) {
        return;
    }
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(ClipType::buttonDown);
    }
    // Selection has to precede LoadCurrentLevel, which reads the stored choice.
    SetCurrentLevel(levelIndex);
    if (BoardManager* boards = BoardManager::Instance()) {
        boards->ShowBoard(boardToBack);
    }
    LoadCurrentLevel();
}

void LevelSelectController::ButtonBack() {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(ClipType::buttonDown);
    }
    if (BoardManager* boards = BoardManager::Instance()) {
        boards->ShowBoard(boardToBack);
    }
}

// The wide factor applies only when the level asks for it and the car manager exists and reports a
// wide vehicle.
float LevelSelectController::RotateAfterFreezeFactor() const {
    const LevelSettings& level = CurrentSelectedLevel();
    NewCarCounterManager* cars = NewCarCounterManager::Instance();
    if (level.useWideRotateAfterFreezeFactor && cars != nullptr && cars->ItsWideVehicle()) {
        return level.wideRotateAfterFreezeFactor;
    }
    return level.rotateAfterFreezeFactor;
}

// True once the covered share of the finish distance exceeds the factor: with 500 and 0.33, 160
// gives 0.32 and fails, while 170 gives 0.34 and passes. The first test also prevents a division
// by zero.
bool LevelSelectController::CanDisableCameraAutorotation(float dist) const {
    return currentLevelFinishDistance > 0 &&
           currentDisableAutorotationCameraFactor < dist / currentLevelFinishDistance;
}

void LevelSelectController::OnBoardShown(Board board) {
    if (board != Board::levelSelect) {
        return;
    }
    BoardManager* boards = BoardManager::Instance();
    const Board current = boards != nullptr ? boards->CurrentBoard() : Board::playMenu;
    // Back must lead away from the level list, so when that is already the current board, playMenu
    // is remembered instead.
    boardToBack = current == Board::levelSelect ? Board::playMenu : current;
}

}  // namespace game
