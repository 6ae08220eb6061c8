#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace ui {
class RectTransform;
}

namespace game {

// One drawn screen segment: its rectangle's pivot is the segment's start, its length is the
// rectangle's height and `endPos` marks the far end. Its text form is "x;y;length;rotation".
class LinePart final : public engine::Behaviour {
public:
    engine::Handle<ui::RectTransform> endPos;
    bool completed = false;
    engine::Vector2 currentPos;
    engine::Vector2 currentSize;
    float currentRot = 0;

    void Awake() override;

    void SetPos(engine::Vector2 pos2D, float height, const engine::Quaternion& rot);
    void SetRot(const engine::Quaternion& rot);
    engine::Vector3 GetEndPos() const;
    engine::Vector3 GetEndWorldPos() const;
    std::string GetStringValue() const;
    // Shows the segment placed from its text form; a malformed text hides it instead.
    void SetStringValue(const std::string& value);

    ui::RectTransform& rectTrans() const;

private:
    void Init();
};

}  // namespace game
