#pragma once

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace game {

struct FogSettings {
    bool use = false;
    engine::Color color = engine::Color::white();
    float startFog = 1000;
    float endFog = 2500;
};

// One level of the level list: its scene, physics, look and camera set-up.
struct LevelSettings {
    std::string sceneName;
    // The level's picture, by resource name.
    std::string sprite;
    float gravity = -9.81f;
    // The sky's tint; the sky material is made from it.
    engine::Color skyboxMaterial{0.5f, 0.7f, 0.95f, 1};
    bool freezeRotationAtJump = false;
    float freezeRotationDelay = 1;
    float rotateAfterFreezeFactor = 1;
    bool useWideRotateAfterFreezeFactor = false;
    float wideRotateAfterFreezeFactor = 0;
    engine::Color ambientColor{168.0f / 255, 168.0f / 255, 168.0f / 255, 1};
    float progressBarScale = 1;
    float disableAutorotationCameraFactor = 0.33f;
    float upBoostScaleFactor = 1;
    FogSettings fogSettings;
    int prefsID = 0;
    bool useAlwaysWideCam = false;
    bool enableAdditionalCamDelta = false;
    engine::Vector3 additionalCamDeltaRotation;
};

}  // namespace game
