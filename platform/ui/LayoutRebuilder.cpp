/*
 * Collects the roots of branches whose layout is out of date and lays each one out in a later
 * call. Marking climbs from the changed rectangle to the topmost group in an unbroken chain and
 * queues that root once. A rebuild measures and sets the horizontal axis completely before it
 * starts on the vertical one. The queue and the rebuilding flag are shared by the whole process,
 * and no lock guards them.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace ui {

namespace {

struct State {
    // Handles rather than pointers, because a queued rectangle may be destroyed before its turn.
    std::vector<engine::Handle<RectTransform>> pending;
    bool rebuilding = false;
};

State& state() {
    static State s;
    return s;
}

// Tells whether the object carries a component with this interface that is in effect; components
// that are not behaviours have no enabled state and always count.
template <class Interface>
bool Has(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
        if (dynamic_cast<const Interface*>(component.get()) != nullptr &&
            (behaviour == nullptr || behaviour->isActiveAndEnabled())) {
            return true;
        }
    }
    return false;
}

template <class Interface, class Call>
void Each(const engine::GameObject& object, Call call) {
    for (const auto& component : object.components()) {
        auto* typed = dynamic_cast<Interface*>(component.get());
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
        if (typed != nullptr && (behaviour == nullptr || behaviour->isActiveAndEnabled())) {
            call(*typed);
        }
    }
}

// Queues a root once, however many of its descendants were marked.
void Push(RectTransform& root) {
    auto& pending = state().pending;
    if (std::none_of(pending.begin(), pending.end(),
                     [&](const engine::Handle<RectTransform>& h) { return h.get() == &root; })) {
        pending.emplace_back(&root);
    }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    // Setting sizes during a rebuild reports changed dimensions, which leads back here. Without
    // this check each pass would queue its own branch again.
    if (state().rebuilding) {
        return;
    }
    // The rectangle itself counts with a controller of either kind, but its ancestors only with a
    // layout group. A text inside a row inside a column queues the column; a text with no
    // controller and no group above it queues nothing.
    RectTransform* root = Has<ILayoutController>(rect.gameObject()) ? &rect : nullptr;
    for (engine::GameObject* up = rect.gameObject().parent(); up != nullptr; up = up->parent()) {
        RectTransform* parentRect = RectTransform::Of(*up);
        if (parentRect == nullptr || !Has<ILayoutGroup>(*up)) {
            break;
        }
        root = parentRect;
    }
    if (root != nullptr) {
        Push(*root);
    }
}

void LayoutRebuilder::MarkSubtreeForRebuild(RectTransform& root) {
    root.gameObject().VisitHierarchy(false, [](const engine::GameObject& object) {
        if (RectTransform* rect = RectTransform::Of(object);
            rect && Has<ILayoutController>(object)) {
            Push(*rect);
        }
        return true;
    });
}

void LayoutRebuilder::RebuildPending() {
    // Taking the list first means that roots queued while this loop runs wait for the next call
    // and cannot disturb the iteration.
    auto pending = std::move(state().pending);
    state().pending.clear();
    for (const auto& handle : pending) {
        if (RectTransform* root = handle.get(); root && root->gameObject().activeInHierarchy()) {
            ForceRebuildLayoutImmediate(*root);
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    State& s = state();
    // Only the outermost call clears the flag, so a nested forced rebuild does not let marks
    // through while the outer one is still running.
    const bool outer = !s.rebuilding;
    s.rebuilding = true;
    std::vector<const engine::GameObject*> order;
    root.gameObject().VisitHierarchy(false, [&](const engine::GameObject& object) {
        if (RectTransform::Of(object) != nullptr) {
            order.push_back(&object);
        }
        return true;
    });
    const auto controlPass = [&](bool horizontal) {
        for (const engine::GameObject* object : order) {
            const auto set = [horizontal](ILayoutController& c) {
                horizontal ? c.SetLayoutHorizontal() : c.SetLayoutVertical();
            };
            // Controllers that size their own object run first, so a group on the same object
            // divides the new size among its children. The type check below keeps them from
            // running twice.
            Each<ILayoutSelfController>(*object, set);
            Each<ILayoutController>(*object, [&](ILayoutController& c) {
                if (dynamic_cast<ILayoutSelfController*>(&c) == nullptr) {
                    set(c);
                }
            });
        }
    };
    // Walking the list backwards measures children before the parents whose totals are built from
    // them.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Each<ILayoutElement>(**it, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    }
    controlPass(true);
    // Must stay after the horizontal control pass, so that elements can derive heights from the
    // widths just set.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Each<ILayoutElement>(**it, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    }
    controlPass(false);
    if (outer) {
        s.rebuilding = false;
    }
}

}  // namespace ui
