#include "gameplay/GameplayRegistration.h"

#include "gameplay/haptics/VibrationController.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "gameplay/sound/SfxPlayHandler.h"
#include "platform/audio/AudioClipField.h"
#include "platform/engine/ComponentRegistration.h"

namespace game {

void RegisterGameplayTypes(engine::ComponentRegistry& registry) {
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
    registry.Register<GameManager>("GameManager");
    registry.Register<SfxManager>("SfxManager")
        .Field("clips", &SfxManager::clips)
        .Field("soundOnObjects", &SfxManager::soundOnObjects)
        .Field("soundOffObjects", &SfxManager::soundOffObjects)
        .Method("SwitchSoundEnabled", &SfxManager::SwitchSoundEnabled);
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
    registry.Register<VibrationController>("VibrationController")
        .Field("vibrationOnObjs", &VibrationController::vibrationOnObjs)
        .Field("vibrationOffObjs", &VibrationController::vibrationOffObjs)
        .Method("ChangeVibrationEnabled", &VibrationController::ChangeVibrationEnabled);
}

}  // namespace game
