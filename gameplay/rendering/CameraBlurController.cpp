/*
 * Drives one blur effect from the shown board and the quality level. Awake finds or adds the
 * effect and forwards its end events to the static ones; Start subscribes to quality and board
 * changes and applies the current state. Both kinds of change then end in BoardShow, which picks
 * the direction and duration, and SetBlur looks up the record, configures the effect and starts
 * the fade.
 */
#include "gameplay/rendering/CameraBlurController.h"

#include <algorithm>

#include "gameplay/quality/QualityManager.h"
#include "gameplay/rendering/BlurEffect.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "progression/boards/BoardManager.h"

namespace game {

namespace {

bool Contains(const std::vector<Board>& boards, Board board) {
    return std::find(boards.begin(), boards.end(), board) != boards.end();
}

// The main camera, also while the scene is still waking and cameras have not enabled yet.
render::Camera* MainCamera() {
    if (render::Camera* camera = render::Camera::main()) {
        return camera;
    }
    // This search compares tags itself, for the time when main() has no camera to give.
    for (render::Camera* camera : engine::FindObjects<render::Camera>()) {
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace

void CameraBlurController::Awake() {
    SceneSingleton<CameraBlurController>::Awake();
    if (!blurEffect3D) {
        if (render::Camera* camera = MainCamera()) {
            blurEffect3D = camera->GetComponent<BlurEffect>();
            if (!blurEffect3D && canUseBlurScriptToCam) {
                blurEffect3D = camera->gameObject().AddComponent<BlurEffect>();
            }
        }
    }
    // The flag is static and outlives a scene, so it is written on each Awake, also with false
    // when no effect was found.
    IsReady = static_cast<bool>(blurEffect3D);
    if (IsReady) {
        // The handlers capture nothing and raise static events, so listeners can subscribe without
        // holding a controller.
        blurEnded_ = blurEffect3D->OnBlurEnd.Connect([] { OnBlurEnd.Raise(); });
        sharpEnded_ = blurEffect3D->OnSharpEnd.Connect([] { OnSharpEnd.Raise(); });
    }
}

void CameraBlurController::Start() {
    if (!IsReady) {
        engine::Console::LogWarning("CameraBlurController on '" + gameObject().name() +
                                    "': no blur effect on the main camera; the view stays sharp");
        // Leaving before the subscriptions matters: their handlers end in SetBlur, which uses
        // blurEffect3D without a check.
        engine::Destroy(this);
        return;
    }
    qualityChanged_ =
        QualityManager::QualityLevelChangeEvent.Connect([this](int level) { BlurQuality(level); });
    // Instance() may initialise the manager and raise the level event on the spot, running the
    // handler just connected. The explicit call below covers a manager that was initialised
    // earlier, and uses level 0 when the scene has none.
    QualityManager* quality = QualityManager::Instance();
    BlurQuality(quality != nullptr ? quality->QualityLevelValue() : 0);
    BoardManager* boards = BoardManager::Instance();
    if (boards == nullptr) {
        return;
    }
    boardShown_ = boards->OnBoardShow.Connect([this](Board board) { BoardShow(board); });
    // Applies the board that is already up when the scene starts.
    BoardShow(boards->CurrentBoard());
}

void CameraBlurController::OnDestroy() {
    // The quality event is static and its handler holds `this`, so a connection left open could
    // call into a destroyed controller.
    qualityChanged_.Disconnect();
    boardShown_.Disconnect();
    blurEnded_.Disconnect();
    sharpEnded_.Disconnect();
}

void CameraBlurController::BlurQuality(int level) {
    currentQualityLevel = level;
    // The level is only recorded above; applying the current board again makes it visible. With
    // the default records, a blurred board fades to sharp when the level drops from 1 to 0, whose
    // record is not enabled.
    if (BoardManager* boards = BoardManager::Instance()) {
        BoardShow(boards->CurrentBoard());
    }
}

void CameraBlurController::BoardShow(Board board) {
    if (Contains(showOnStates, board)) {
        SetBlur(board, true, showDuration);
    } else {
        SetBlur(board, false, hideDuration);
    }
}

const CameraBlurController::BlurParam& CameraBlurController::ParamsFor(Board board,
                                                                       int level) const {
    // Board records come first, in list order; an entry that names the board but has no record for
    // the level is passed over. With the defaults, Board::rateMe at level 1 gets scale 0.25 and 2
    // passes from its own entry, while level 2 finds nothing in either list and ends at kNone.
    for (const BoardBlurParam& entry : boardBlurParams) {
        if (Contains(entry.boards, board) && level >= 0 &&
            level < static_cast<int>(entry.qualityBlurParams.size())) {
            return entry.qualityBlurParams[static_cast<std::size_t>(level)];
        }
    }
    if (level >= 0 && level < static_cast<int>(qualityBlurParams.size())) {
        return qualityBlurParams[static_cast<std::size_t>(level)];
    }
    // Static because a reference to it is returned. Its `enabled` is false, so a missing record
    // leads to a sharp view.
    static const BlurParam kNone;
    engine::Console::LogError("CameraBlurController on '" + gameObject().name() +
                              "': no blur record for quality level " + std::to_string(level));
    return kNone;
}

void CameraBlurController::SetBlur(Board board, bool on, float duration) {
    currentBlurParam = ParamsFor(board, currentQualityLevel);
    // Strength is set before the fade starts, and for sharpening too, so a fade out already runs
    // with the new record's passes and scale.
    blurEffect3D->SetPasses(currentBlurParam.passes);
    blurEffect3D->SetScale(currentBlurParam.scale);
    // Both must agree: a board listed in showOnStates still stays sharp at a level whose record is
    // not enabled.
    if (on && currentBlurParam.enabled) {
        blurEffect3D->Blur(duration);
    } else {
        blurEffect3D->Sharpen(duration);
    }
}

void CameraBlurController::Register(engine::ComponentRegistry& registry) {
    registry.RegisterStruct<BlurParam>("CameraBlurController.BlurParam")
        .Field("enabled", &BlurParam::enabled)
        .Field("scale", &BlurParam::scale)
        .Field("passes", &BlurParam::passes);
    registry.RegisterStruct<BoardBlurParam>("CameraBlurController.BoardBlurParam")
        .Field("boards", &BoardBlurParam::boards)
        .Field("qualityBlurParams", &BoardBlurParam::qualityBlurParams);
    registry.Register<CameraBlurController>("CameraBlurController")
        .Field("blurEffect3D", &CameraBlurController::blurEffect3D)
        .Field("qualityBlurParams", &CameraBlurController::qualityBlurParams)
        .Field("boardBlurParams", &CameraBlurController::boardBlurParams)
        .Field("showDuration", &CameraBlurController::showDuration)
        .Field("hideDuration", &CameraBlurController::hideDuration)
        .Field("canUseBlurScriptToCam", &CameraBlurController::canUseBlurScriptToCam)
        .Field("showOnStates", &CameraBlurController::showOnStates);
}

}  // namespace game
