#pragma once

#include <cstdint>

#include "platform/engine/math/Vector3.h"
#include "progression/utils/SceneSingleton.h"

namespace game {

enum class EffectTypeEnum : std::int32_t { WaterSplash = 0, LENGTH = 1 };

// Pooled composite effects. Until the pools are built it counts what it was asked to show.
class EffectMaker final : public SceneSingleton<EffectMaker> {
public:
    void Show(EffectTypeEnum type, engine::Vector3 position);

    int shown[static_cast<int>(EffectTypeEnum::LENGTH)] = {};
    engine::Vector3 lastPosition;
};

}  // namespace game
