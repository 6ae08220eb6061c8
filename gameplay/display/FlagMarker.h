#pragma once

#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "progression/utils/SceneSingleton.h"

namespace game {

// The flag planted where the car stopped: it moves to the point, under the object it stands on,
// and shows.
class FlagMarker final : public SceneSingleton<FlagMarker> {
public:
    void Show(engine::Vector3 point, engine::Transform* ground);

    bool planted = false;
};

}  // namespace game
