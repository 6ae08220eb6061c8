/*
 * Gives the component registry the names of the gameplay enums, structs and components, with the
 * fields and methods that can be reached by name. RegisterGameplayTypes is the way in from
 * outside; it registers the clip enum and the game flow, sound and vibration components itself and
 * reaches the rest through RegisterRoadTypes, which runs the group functions of the unnamed
 * namespace in turn. The registry passed by reference is the only state they share. A type is
 * described either by a chain of calls in this code or by its own static Register, and a group may
 * mix the two.
 */
#include "gameplay/GameplayRegistration.h"

#include "gameplay/camera/CameraMove.h"
#include "gameplay/camera/TVCamera.h"
#include "gameplay/camera/TVCamerasController.h"
#include "gameplay/car/CarDamageController.h"
#include "gameplay/car/CarLights.h"
#include "gameplay/car/CarPart.h"
#include "gameplay/car/DisableOnWideVehicles.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/display/FlagMarker.h"
#include "gameplay/display/Speedometer.h"
#include "gameplay/drawing/DrawedRampController.h"
#include "gameplay/drawing/LineCreator.h"
#include "gameplay/drawing/LinePart.h"
#include "gameplay/effects/EffectMaker.h"
#include "gameplay/effects/ParticleController.h"
#include "gameplay/haptics/VibrationController.h"
#include "gameplay/levels/LevelSelectController.h"
#include "gameplay/levels/LevelSettings.h"
#include "gameplay/levels/SceneLoader.h"
#include "gameplay/levels/TemplateLoader.h"
#include "gameplay/liveops/LiveOpsManager.h"
#include "gameplay/obstacles/AffectOnKinematicRigids.h"
#include "gameplay/obstacles/KinematicRigid.h"
#include "gameplay/obstacles/LevelShatterObstacle.h"
#include "gameplay/obstacles/RigidEventSender.h"
#include "gameplay/obstacles/SlowRigidbodyRotate.h"
#include "gameplay/obstacles/TrafficCar.h"
#include "gameplay/obstacles/TrafficCollisionTrigger.h"
#include "gameplay/obstacles/WallController.h"
#include "gameplay/quality/QualityManager.h"
#include "gameplay/rendering/BlurEffect.h"
#include "gameplay/rendering/CameraBlurController.h"
#include "gameplay/rendering/RenderToTextureScript.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/runflow/GameStateChanger.h"
#include "gameplay/sound/SfxManager.h"
#include "gameplay/sound/SfxPlayHandler.h"
#include "gameplay/triggers/ColliderTriggerEvent.h"
#include "gameplay/triggers/FinishTrigger.h"
#include "gameplay/triggers/JumpTrigger.h"
#include "gameplay/triggers/SetParametersTrigger.h"
#include "gameplay/triggers/ShowParticleTrigger.h"
#include "gameplay/triggers/TriggerReset.h"
#include "platform/audio/AudioClipField.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

namespace {

// Each statement opens one entry, and the chained calls apply to that entry up to the semicolon.
// The quoted name and the member pointer are tied together by nothing but their shared call:
// renaming a member breaks the build here, while a mistyped string still compiles.
void RegisterLevelTypes(engine::ComponentRegistry& registry) {
    // FogSettings is described ahead of LevelSettings, which has a fogSettings field. Both go
    // through RegisterStruct, while the component classes go through Register.
    registry.RegisterStruct<FogSettings>("FogSettings")
        .Field("use", &FogSettings::use)
        .Field("color", &FogSettings::color)
        .Field("startFog", &FogSettings::startFog)
        .Field("endFog", &FogSettings::endFog);
    // A member added to LevelSettings stays unknown to the registry until it gets its own Field
    // here. Several names differ by a prefix alone, such as wideRotateAfterFreezeFactor and
    // useWideRotateAfterFreezeFactor, so check the string against the pointer when editing: a
    // mismatched pair can still compile.
    registry.RegisterStruct<LevelSettings>("LevelSettings")
        .Field("sceneName", &LevelSettings::sceneName)
        .Field("sprite", &LevelSettings::sprite)
        .Field("gravity", &LevelSettings::gravity)
        .Field("skyboxMaterial", &LevelSettings::skyboxMaterial)
        .Field("freezeRotationAtJump", &LevelSettings::freezeRotationAtJump)
        .Field("freezeRotationDelay", &LevelSettings::freezeRotationDelay)
        .Field("rotateAfterFreezeFactor", &LevelSettings::rotateAfterFreezeFactor)
        .Field("useWideRotateAfterFreezeFactor", &LevelSettings::useWideRotateAfterFreezeFactor)
        .Field("wideRotateAfterFreezeFactor", &LevelSettings::wideRotateAfterFreezeFactor)
        .Field("ambientColor", &LevelSettings::ambientColor)
        .Field("progressBarScale", &LevelSettings::progressBarScale)
        .Field("disableAutorotationCameraFactor", &LevelSettings::disableAutorotationCameraFactor)
        .Field("upBoostScaleFactor", &LevelSettings::upBoostScaleFactor)
        .Field("fogSettings", &LevelSettings::fogSettings)
        .Field("prefsID", &LevelSettings::prefsID)
        .Field("useAlwaysWideCam", &LevelSettings::useAlwaysWideCam)
        .Field("enableAdditionalCamDelta", &LevelSettings::enableAdditionalCamDelta)
        .Field("additionalCamDeltaRotation", &LevelSettings::additionalCamDeltaRotation);
    // The two button methods are registered so that they can be found by name. A search for direct
    // C++ callers may therefore miss uses of them, and renaming the string changes the name others
    // have to ask for.
    registry.Register<LevelSelectController>("LevelSelectController")
        .Field("levelParameters", &LevelSelectController::levelParameters)
        .Field("liveOpsSceneParameters", &LevelSelectController::liveOpsSceneParameters)
        .Field("comingSoonSprite", &LevelSelectController::comingSoonSprite)
        .Method("ButtonLevel", &LevelSelectController::ButtonLevel)
        .Method("ButtonBack", &LevelSelectController::ButtonBack);
    // Registered by name alone: without Field or Method calls the type becomes known, but this
    // entry exposes none of its members.
    registry.Register<SceneLoader>("SceneLoader");
    registry.Register<TemplateLoader>("TemplateLoader")
        .Field("templatePath", &TemplateLoader::templatePath);
}

// Two of these triggers are known by name alone; the others also expose a setting or their events.
void RegisterTriggerTypes(engine::ComponentRegistry& registry) {
    registry.Register<SetParametersTrigger>("SetParametersTrigger");
    registry.Register<ShowParticleTrigger>("ShowParticleTrigger");
    // An event member is registered with Field, just like plain data, because what is exposed is
    // the event object itself and not a function to call.
    registry.Register<JumpTrigger>("JumpTrigger")
        .Field("OnTriggeredEvent", &JumpTrigger::OnTriggeredEvent);
    registry.Register<FinishTrigger>("FinishTrigger")
        .Field("endPosTrans", &FinishTrigger::endPosTrans);
    registry.Register<TriggerReset>("TriggerReset").Field("hardReset", &TriggerReset::hardReset);
    // Enter and exit are two separate members and need an entry each. Dropping one would still
    // compile and leave the other working by name.
    registry.Register<ColliderTriggerEvent>("ColliderTriggerEvent")
        .Field("OnTriggerEnterEvent", &ColliderTriggerEvent::OnTriggerEnterEvent)
        .Field("OnTriggerExitEvent", &ColliderTriggerEvent::OnTriggerExitEvent);
}

// RearWheelDrive is described from outside the class, so each member listed must be accessible
// from here. The four types after it name their members inside their own Register, where private
// ones are within reach too.
void RegisterCarTypes(engine::ComponentRegistry& registry) {
    // Settings come first in the chain, then five events from OnCarStartEvent to
    // FirstCollisionEvent, then four methods. The method pointers are passed without a cast, which
    // relies on each name having a single overload; giving one a second overload calls for a cast
    // like the one used for LineCreator's Undo.
    registry.Register<RearWheelDrive>("RearWheelDrive")
        .Field("INACTIVE", &RearWheelDrive::INACTIVE)
        .Field("carDamageController", &RearWheelDrive::carDamageController)
        .Field("itsElectricCar", &RearWheelDrive::itsElectricCar)
        .Field("itsAirplane", &RearWheelDrive::itsAirplane)
        .Field("performanceAccelerationMultiplier",
               &RearWheelDrive::performanceAccelerationMultiplier)
        .Field("maxAngle", &RearWheelDrive::maxAngle)
        .Field("maxTorque", &RearWheelDrive::maxTorque)
        .Field("skidmarkWidth", &RearWheelDrive::skidmarkWidth)
        .Field("stopMatRend", &RearWheelDrive::stopMatRend)
        .Field("stopMatRend2", &RearWheelDrive::stopMatRend2)
        .Field("stopMatIndex", &RearWheelDrive::stopMatIndex)
        .Field("flyParticles", &RearWheelDrive::flyParticles)
        .Field("capsuleHelper", &RearWheelDrive::capsuleHelper)
        .Field("exhoustParticles", &RearWheelDrive::exhoustParticles)
        .Field("boostParticles", &RearWheelDrive::boostParticles)
        .Field("SHOW_TRIGGER_DEBUG", &RearWheelDrive::SHOW_TRIGGER_DEBUG)
        .Field("OnCarStartEvent", &RearWheelDrive::OnCarStartEvent)
        .Field("OnCarStopEvent", &RearWheelDrive::OnCarStopEvent)
        .Field("ParametersSetEvent", &RearWheelDrive::ParametersSetEvent)
        .Field("CarJumpEvent", &RearWheelDrive::CarJumpEvent)
        .Field("FirstCollisionEvent", &RearWheelDrive::FirstCollisionEvent)
        .Method("EnableBoost", &RearWheelDrive::EnableBoost)
        .Method("DisableBoost", &RearWheelDrive::DisableBoost)
        .Method("TeleportAtTheEnd", &RearWheelDrive::TeleportAtTheEnd)
        .Method("TrySoftResetGameplay", &RearWheelDrive::TrySoftResetGameplay);
    // This list decides only that these types are registered. To expose another member of one of
    // them, extend that class's own Register.
    CarDamageController::Register(registry);
    CarPart::Register(registry);
    CarLights::Register(registry);
    DisableOnWideVehicles::Register(registry);
}

// Each type here describes itself, so a change to its fields touches the class and not this
// function. A new obstacle type needs a call here and its header among the includes.
void RegisterObstacleTypes(engine::ComponentRegistry& registry) {
    AffectOnKinematicRigids::Register(registry);
    LevelShatterObstacle::Register(registry);
    KinematicRigid::Register(registry);
    WallController::Register(registry);
    RigidEventSender::Register(registry);
    SlowRigidbodyRotate::Register(registry);
    TrafficCar::Register(registry);
    TrafficCollisionTrigger::Register(registry);
}

// Mixes both ways of registering: seven types describe themselves and the last five are entered by
// name alone.
void RegisterRunSeamTypes(engine::ComponentRegistry& registry) {
    // CameraMove's entry exposes its offsets, angles and easing values. Its state changes later
    // overwrite some of them, so a value given by name does not always last through a run.
    CameraMove::Register(registry);
    TVCamera::Register(registry);
    TVCamerasController::Register(registry);
    QualityManager::Register(registry);
    BlurEffect::Register(registry);
    CameraBlurController::Register(registry);
    RenderToTextureScript::Register(registry);
    // This type and the four after it have no Register call of their own here, so exposing a
    // member of one means chaining a Field or Method onto its line.
    registry.Register<ParticleController>("ParticleController");
    registry.Register<EffectMaker>("EffectMaker");
    registry.Register<LiveOpsManager>("LiveOpsManager");
    registry.Register<Speedometer>("Speedometer");
    registry.Register<FlagMarker>("FlagMarker");
}

// Holds the types of the drawn line: its parts, the component that creates it and the ramp's
// controller.
void RegisterDrawingTypes(engine::ComponentRegistry& registry) {
    registry.Register<LinePart>("LinePart").Field("endPos", &LinePart::endPos);
    // The cast on Undo selects the overload that takes nothing and returns nothing; the bare
    // address of an overloaded method has no single type for a template to deduce. Registration
    // only names the members: no default or range is given here, and nothing checks that
    // minPartHeight stays below maxPartHeight.
    registry.Register<LineCreator>("LineCreator")
        .Field("clearLinesToggle", &LineCreator::clearLinesToggle)
        .Field("canvas", &LineCreator::canvas)
        .Field("handPointer", &LineCreator::handPointer)
        .Field("linePart", &LineCreator::linePart)
        .Field("lineLength", &LineCreator::lineLength)
        .Field("minPartHeight", &LineCreator::minPartHeight)
        .Field("maxPartHeight", &LineCreator::maxPartHeight)
        .Field("handPointerDeltaPos", &LineCreator::handPointerDeltaPos)
        .Field("trashButton", &LineCreator::trashButton)
        .Field("undoButton", &LineCreator::undoButton)
        .Field("tutorialRamp", &LineCreator::tutorialRamp)
        .Field("pitchStart", &LineCreator::pitchStart)
        .Field("pitchDelta", &LineCreator::pitchDelta)
        .Field("tapGuiAnim", &LineCreator::tapGuiAnim)
        .Method("PointerDown", &LineCreator::PointerDown)
        .Method("PointerUp", &LineCreator::PointerUp)
        .Method("Undo", static_cast<void (LineCreator::*)()>(&LineCreator::Undo))
        .Method("ResetLine", &LineCreator::ResetLine)
        .Method("StartGameplay", &LineCreator::StartGameplay);
    // Both members are exposed as fields and no method is, so this entry offers nothing to call by
    // name.
    registry.Register<DrawedRampController>("DrawedRampController")
        .Field("partsCount", &DrawedRampController::partsCount)
        .Field("jumpTriggerTrans", &DrawedRampController::jumpTriggerTrans);
}

// A group function that is written but not called from here leaves its types unregistered. The
// build still succeeds, with at most a warning about an unused function, because the groups are
// private to this source.
void RegisterRoadTypes(engine::ComponentRegistry& registry) {
    RegisterDrawingTypes(registry);
    RegisterLevelTypes(registry);
    RegisterTriggerTypes(registry);
    RegisterCarTypes(registry);
    RegisterObstacleTypes(registry);
    RegisterRunSeamTypes(registry);
}

}  // namespace

// Has to run before anything looks up one of these types by name. It returns nothing, so a caller
// cannot learn from a result whether an entry was accepted.
void RegisterGameplayTypes(engine::ComponentRegistry& registry) {
    // Each pair carries its own enumerator, so the order of this list and the numbers behind
    // ClipType do not matter: "hit2" still means ClipType::hit2 after either is rearranged. The
    // list is kept by hand, so a new clip has no registered name until a pair is added for it.
    registry.RegisterEnum<ClipType>("ClipType",
                                    {{"flag", ClipType::flag},
                                     {"boostStart", ClipType::boostStart},
                                     {"boostLoop", ClipType::boostLoop},
                                     {"buttonDown", ClipType::buttonDown},
                                     {"crashCoins", ClipType::crashCoins},
                                     {"resultPageTick", ClipType::resultPageTick},
                                     {"resultPageShow", ClipType::resultPageShow},
                                     {"pointsShow", ClipType::pointsShow},
                                     {"pointsHide", ClipType::pointsHide},
                                     {"skidmarksLoop", ClipType::skidmarksLoop},
                                     {"engineStart", ClipType::engineStart},
                                     {"engineLoop", ClipType::engineLoop},
                                     {"upgrade", ClipType::upgrade},
                                     {"buttonSlide", ClipType::buttonSlide},
                                     {"hit1", ClipType::hit1},
                                     {"hit2", ClipType::hit2},
                                     {"hit3", ClipType::hit3},
                                     {"hitHorn", ClipType::hitHorn},
                                     {"flyLoop", ClipType::flyLoop},
                                     {"resultPageTick2", ClipType::resultPageTick2},
                                     {"buttonInactive", ClipType::buttonInactive},
                                     {"waterSplash", ClipType::waterSplash},
                                     {"engineElectricLoop", ClipType::engineElectricLoop},
                                     {"szlabanCrack", ClipType::szlabanCrack},
                                     {"enginePlaneLoop", ClipType::enginePlaneLoop},
                                     {"pickupCoin", ClipType::pickupCoin}});
    // EndGameplay is cast to the form without parameters, for the same reason as Undo in the
    // drawing types. An overload that takes arguments is not reachable through this name. The
    // button methods are separate entries from the plain ones, so ResetGameplay and
    // ButtonResetGameplay can be asked for independently.
    registry.Register<GameManager>("GameManager")
        .Field("cam", &GameManager::cam)
        .Field("canvasRect", &GameManager::canvasRect)
        .Method("StartGameplay", &GameManager::StartGameplay)
        .Method("EndGameplay", static_cast<void (GameManager::*)()>(&GameManager::EndGameplay))
        .Method("RestartLevel", &GameManager::RestartLevel)
        .Method("ResetGameplay", &GameManager::ResetGameplay)
        .Method("ButtonResetGameplay", &GameManager::ButtonResetGameplay)
        .Method("ButtonSoftResetGameplay", &GameManager::ButtonSoftResetGameplay)
        .Method("ButtonLiveOps", &GameManager::ButtonLiveOps)
        .Method("ButtonExitLiveOps", &GameManager::ButtonExitLiveOps)
        .Method("ButtonShowLevelSelect", &GameManager::ButtonShowLevelSelect);
    // The sound flag and the clip are separate fields; registering them does not tie one to the
    // other, so data can set either without the other.
    registry.Register<GameStateChanger>("GameStateChanger")
        .Field("boardToChange", &GameStateChanger::boardToChange)
        .Field("playSound", &GameStateChanger::playSound)
        .Field("soundClip", &GameStateChanger::soundClip)
        .Method("ChangeState", &GameStateChanger::ChangeState);
    // This one call brings in all six groups. Without it the registry would receive only the types
    // named directly in this function.
    RegisterRoadTypes(registry);
    // SfxManager and SfxPlayHandler both have a member called clips. The two entries do not
    // collide, because a field name belongs to the type whose chain it is in.
    registry.Register<SfxManager>("SfxManager")
        .Field("clips", &SfxManager::clips)
        .Field("soundOnObjects", &SfxManager::soundOnObjects)
        .Field("soundOffObjects", &SfxManager::soundOffObjects)
        .Method("SwitchSoundEnabled", &SfxManager::SwitchSoundEnabled);
    // The settings form three sets: the plain volume and pitch, then a start set and a stop set,
    // each with a switch, a duration, a volume and a pitch. A switch such as useStartDuration is a
    // field apart from startDuration, so both have to stay registered for data to control that
    // set. The cast on StopSfx again picks the overload without parameters.
    registry.Register<SfxPlayHandler>("SfxPlayHandler")
        .Field("startOnAwake", &SfxPlayHandler::startOnAwake)
        .Field("stopOnDisable", &SfxPlayHandler::stopOnDisable)
        .Field("loop", &SfxPlayHandler::loop)
        .Field("playDuration", &SfxPlayHandler::playDuration)
        .Field("volume", &SfxPlayHandler::volume)
        .Field("pitch", &SfxPlayHandler::pitch)
        .Field("delay", &SfxPlayHandler::delay)
        .Field("useTimeForDelay", &SfxPlayHandler::useTimeForDelay)
        .Field("clips", &SfxPlayHandler::clips)
        .Field("useStartDuration", &SfxPlayHandler::useStartDuration)
        .Field("startDuration", &SfxPlayHandler::startDuration)
        .Field("startVolume", &SfxPlayHandler::startVolume)
        .Field("startPitch", &SfxPlayHandler::startPitch)
        .Field("useStopDuration", &SfxPlayHandler::useStopDuration)
        .Field("stopDuration", &SfxPlayHandler::stopDuration)
        .Field("stopVolume", &SfxPlayHandler::stopVolume)
        .Field("stopPitch", &SfxPlayHandler::stopPitch)
        .Method("InvokePlaySfx", &SfxPlayHandler::InvokePlaySfx)
        .Method("StopSfx", static_cast<void (SfxPlayHandler::*)()>(&SfxPlayHandler::StopSfx));
    // Has the same shape as the SfxManager entry: one field for the "on" objects, one for the
    // "off" objects, and a method that changes the setting.
    registry.Register<VibrationController>("VibrationController")
        .Field("vibrationOnObjs", &VibrationController::vibrationOnObjs)
        .Field("vibrationOffObjs", &VibrationController::vibrationOffObjs)
        .Method("ChangeVibrationEnabled", &VibrationController::ChangeVibrationEnabled);
}

}  // namespace game
