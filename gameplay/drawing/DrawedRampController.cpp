/*
 * Collects a nested chain of transforms and poses it from a list of angles. Awake fills rampParts_
 * and hides the ramp; InitRamp shows and turns the parts that have an angle, then places the jump
 * trigger by the farthest pivot. InitRamp can run again after each change of the drawing.
 */
#include "gameplay/drawing/DrawedRampController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Renderer.h"

namespace game {

// The chain is taken in Awake so that a drawing handed over by the drawing tool's start, or
// restored once the level has loaded, always finds every part.
void DrawedRampController::Awake() {
    rampParts_.assign(static_cast<std::size_t>(std::max(partsCount, 0)), nullptr);
    engine::Transform* part = &transform();
    for (std::size_t i = 0; i < rampParts_.size() && part != nullptr; ++i) {
        rampParts_[i] = part;
        if (i == 0) {
            firstRampRend_ = gameObject().GetComponent<render::Renderer>();
            // Part 0 is the root of the chain, so only its renderer is hidden: switching its
            // object off would hide every later part too.
            if (firstRampRend_) {
                firstRampRend_->enabled = false;
            }
        } else {
            part->gameObject().SetActive(false);
        }
        part = part->childCount() > 0 ? part->GetChild(0) : nullptr;
    }
}

engine::Transform* DrawedRampController::RampPart(int index) const {
    return index >= 0 && index < static_cast<int>(rampParts_.size()) ? rampParts_[index].get()
                                                                     : nullptr;
}

void DrawedRampController::InitRamp(std::span<const float> angles) {
    float farthest = NotDrawn;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        if (i >= rampParts_.size()) {
            return;
        }
        engine::Transform* part = rampParts_[i].get();
        if (part == nullptr) {
            continue;
        }
        const bool drawn = std::fabs(angles[i] - NotDrawn) >= std::numeric_limits<float>::min();
        if (i == 0) {
            if (firstRampRend_) {
                firstRampRend_->enabled = drawn;
            }
        } else {
            part->gameObject().SetActive(drawn);
        }
        if (!drawn) {
            continue;
        }
        // An angle of -90 gives a turn of 0, and -45 gives -45. Parents come first because turning
        // a part moves those below it, so the position read next is final.
        part->SetRotation(engine::Quaternion::AngleAxis(-(angles[i] + 90), {1, 0, 0}));
        farthest = std::max(farthest, part->position().z);
    }
    if (jumpTriggerTrans) {
        engine::Vector3 at = jumpTriggerTrans->position();
        // With the farthest pivot at 20 and a trigger scaled 4 along z, its centre goes to 20 + 2
        // + 5 = 27.
        at.z = farthest + 0.5f * jumpTriggerTrans->localScale().z + 5;
        jumpTriggerTrans->SetPosition(at);
    }
}

}  // namespace game
