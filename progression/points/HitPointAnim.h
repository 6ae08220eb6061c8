#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

// A floating value marker: opaque at first, it fades out while it rises along its own up axis,
// in real time, and switches itself off when it has faded (0.3 s with the defaults).
class HitPointAnim final : public engine::Behaviour {
public:
    float speed = 4;
    float translateSpeed = 5;
    engine::Handle<ui::Text> txt;
    engine::Handle<ui::Image> img;
    float factor = 0;

    // At the world position (x, y, 0) with `useTransformPosition`, else at an anchored canvas
    // position.
    void Show(const engine::Vector3& position, const std::string& txtVal,
              bool useTransformPosition);
    // Keeps the text.
    void Show(engine::Vector2 anchoredPosition);

    void Update() override;

private:
    void Begin();
    void ApplyColours();

    engine::Color c0 = engine::Color(1, 1, 1, 0);
    engine::Color c1 = engine::Color::white();
};

}  // namespace game
