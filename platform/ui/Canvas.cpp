/*
 * Fits root canvases to the screen and keeps their layout current. Awake decides whether the
 * canvas is a root and places its elements; afterwards size() and scaleFactor() notice a changed
 * screen and call Refresh on demand, while LateUpdate runs the pending layout rebuilds. Refresh
 * does nothing for nested canvases. Enabled canvases sit in one shared list of handles, from which
 * RootCanvases picks and sorts the roots.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace ui {

namespace {
std::vector<engine::Handle<Canvas>>& enabledCanvases() {
    static std::vector<engine::Handle<Canvas>> list;
    return list;
}
}  // namespace

// A canvas is a root when no ancestor object carries a Canvas. Only a root drives its rect; for a
// nested one the driver is cleared.
void Canvas::Adopt(RectTransform& rect) {
    rect_ = &rect;
    root_ = true;
    for (engine::GameObject* up = gameObject().parent(); up != nullptr; up = up->parent()) {
        if (up->GetComponent<Canvas>() != nullptr) {
            root_ = false;
        }
    }
    rect.DriveBy(root_ ? this : nullptr);
}

void Canvas::Awake() {
    // A back end that draws pictures paints the canvases over the cameras.
    render::RenderWorld& world = render::RenderWorld::Current();
    if (!world.overlay) {
        world.overlay = &CanvasPainter::Paint;
    }
    RectTransform* rect = RectTransform::Of(gameObject());
    if (rect == nullptr) {
        rect = gameObject().AddComponent<RectTransform>();
    }
    // Must come before Refresh, which returns at once unless root_ is set.
    Adopt(*rect);
    Refresh();
    // Elements of inactive branches are placed now too, so code that reads their positions
    // before they are first shown sees where data put them.
    gameObject().VisitHierarchy(true, [](const engine::GameObject& object) {
        if (const RectTransform* element = RectTransform::Of(object)) {
            element->Settle();
        }
        return true;
    });
}

void Canvas::OnEnable() {
    enabledCanvases().emplace_back(this);
}

void Canvas::OnDisable() {
    // Also drops handles whose canvas is gone.
    std::erase_if(enabledCanvases(), [this](const engine::Handle<Canvas>& c) {
        return c.get() == nullptr || c.get() == this;
    });
}

void Canvas::LateUpdate() {
    LayoutRebuilder::RebuildPending();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> result;
    for (const auto& handle : enabledCanvases()) {
        if (Canvas* canvas = handle.get(); canvas != nullptr && canvas->root_) {
            result.push_back(canvas);
        }
    }
    // Highest sortingOrder first. The sort is stable, so canvases with equal order stay in the
    // order they were enabled.
    std::stable_sort(result.begin(), result.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder > b->sortingOrder;
    });
    return result;
}

void Canvas::ForceUpdateCanvases() {
    // Sizes are brought up to date first, so the rebuild works with the current ones.
    for (Canvas* canvas : RootCanvases()) {
        canvas->Refresh();
    }
    LayoutRebuilder::RebuildPending();
}

engine::Vector2 Canvas::size() const {
    // While Refresh runs, callers get the stored size instead of starting another refresh.
    if (!refreshing_ &&
        (screenWidth_ != device::Screen::width() || screenHeight_ != device::Screen::height())) {
        Refresh();
    }
    return size_;
}

float Canvas::scaleFactor() const {
    // Called for its side effect: it refreshes scale_ if the screen has changed.
    size();
    return scale_;
}

void Canvas::Refresh() const {
    if (!root_ || refreshing_) {
        return;
    }
    refreshing_ = true;
    const int width = device::Screen::width();
    const int height = device::Screen::height();
    // A screen side of zero or less counts as 1, which keeps the logarithms and divisions below
    // finite.
    const float sw = static_cast<float>(width > 0 ? width : 1);
    const float sh = static_cast<float>(height > 0 ? height : 1);
    float scale = 1;
    // With a 1000x500 reference on a 2000x500 screen the logs are 1 and 0. Expand takes the
    // smaller, so the scale is 1 and the size 2000x500; matching at 0.5 gives about 1.41 and
    // 1414x354. Without a reference resolution the scale stays 1.
    if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        const float logWidth = std::log2(sw / referenceResolution.x);
        const float logHeight = std::log2(sh / referenceResolution.y);
        scale = screenMatchMode == ScreenMatchMode::Expand
                    ? std::exp2(std::min(logWidth, logHeight))
                    : std::exp2(engine::Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
    }
    const engine::Vector2 size{sw / scale, sh / scale};
    const bool first = screenWidth_ < 0;
    // Compares canvas units, not pixels: a 1000x500 reference going from a 1000x500 to a 2000x1000
    // screen only doubles the scale, so no element needs placing again.
    const bool resized = !(size == size_) && !first;

    // Every element keeps its anchored position across a resize; read them all before any
    // parent size changes.
    std::vector<std::pair<RectTransform*, engine::Vector2>> placed;
    if (resized) {
        gameObject().VisitHierarchy(true, [&](const engine::GameObject& object) {
            if (RectTransform* element = RectTransform::Of(object); element && element != rect_) {
                placed.emplace_back(element, element->anchoredPosition());
            }
            return true;
        });
    }
    size_ = size;
    scale_ = scale;
    screenWidth_ = width;
    screenHeight_ = height;

    engine::Transform& t = transform();
    const engine::Vector3 parentScale =
        t.parent() != nullptr ? t.parent()->lossyScale() : engine::Vector3::one();
    t.SetPosition({sw * 0.5f, sh * 0.5f, 0});
    t.SetRotation(engine::Quaternion::identity());
    // Dividing by the parent's scale makes the canvas's world scale equal `scale` whatever it
    // hangs under.
    t.SetLocalScale({scale / parentScale.x, scale / parentScale.y, scale / parentScale.z});
    for (auto& [element, position] : placed) {
        element->SetAnchoredPosition(position);
    }
    refreshing_ = false;
    if (resized && rect_ != nullptr) {
        LayoutRebuilder::MarkSubtreeForRebuild(*rect_);
    }
}

}  // namespace ui
