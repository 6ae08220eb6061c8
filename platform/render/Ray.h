#pragma once

#include "platform/engine/math/Vector3.h"

namespace render {

// A half-line: where it starts and the unit direction it runs in.
struct Ray {
    engine::Vector3 origin;
    engine::Vector3 direction;

    engine::Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace render
