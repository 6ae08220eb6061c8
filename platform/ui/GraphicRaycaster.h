#pragma once

#include <optional>

#include "platform/engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace ui {

class Canvas;
class Graphic;

struct RaycastResult {
    Graphic* graphic = nullptr;
    engine::GameObject* gameObject = nullptr;
    Canvas* canvas = nullptr;
};

// Finds the topmost raycast target under a screen point across the root canvases: canvases by
// sorting order, then within a canvas the element drawn last (later siblings over earlier ones,
// children over their parent). Inactive branches, disabled graphics and branches whose canvas
// group does not block raycasts are passed through.
class GraphicRaycaster {
public:
    static std::optional<RaycastResult> Raycast(engine::Vector2 screenPoint);
    static std::optional<RaycastResult> Raycast(const Canvas& canvas, engine::Vector2 screenPoint);
};

}  // namespace ui
