/*
 * Builds small UI scenes in code for the tests. The helpers stack: MakeButton() starts from
 * MakeImage(), which starts from MakeRect(), and each adds one component to the same object. They
 * return references to components that belong to the created objects, so a caller has nothing to
 * free.
 */
#pragma once

#include <string>

#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StandaloneInputModule.h"

namespace ui_test {

// Changes only the pixel counts the device layer reports; no frame is run here.
inline void SetScreen(int width, int height) {
    auto& screen = device::StandIn<device::LinuxScreen>();
    screen.widthPixels = width;
    screen.heightPixels = height;
}

inline ui::Canvas& MakeCanvas(const std::string& name = "Canvas") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<ui::RectTransform>();
    return *object->AddComponent<ui::Canvas>();
}

inline engine::GameObject& MakeEventSystem() {
    engine::GameObject* object = engine::GameObject::Create("EventSystem");
    object->AddComponent<ui::EventSystem>();
    object->AddComponent<ui::StandaloneInputModule>();
    return *object;
}

// An element under `parent` with equal anchors at `anchor`.
inline ui::RectTransform& MakeRect(engine::GameObject& parent, const std::string& name,
                                   engine::Vector2 size, engine::Vector2 anchored = {},
                                   engine::Vector2 pivot = {0.5f, 0.5f},
                                   engine::Vector2 anchor = {0.5f, 0.5f}) {
    // Later siblings lie over earlier ones, so the order in which a test calls these helpers
    // decides what covers what.
    engine::GameObject* object = engine::GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<ui::RectTransform>();
    // With both anchors at one point, the size delta is the element's actual size. A test that
    // wants a stretched element passes {0, 0} and then spreads the anchors, which makes it exactly
    // as large as its parent.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchored);
    return *rect;
}

inline ui::Image& MakeImage(engine::GameObject& parent, const std::string& name,
                            engine::Vector2 size, engine::Vector2 anchored = {}) {
    return *MakeRect(parent, name, size, anchored).gameObject().AddComponent<ui::Image>();
}

inline ui::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                              engine::Vector2 size, engine::Vector2 anchored = {}) {
    // The Image gives the button a graphic that raycasts can hit.
    ui::Image& image = MakeImage(parent, name, size, anchored);
    return *image.gameObject().AddComponent<ui::Button>();
}

}  // namespace ui_test
