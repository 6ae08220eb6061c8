/*
 * Holds one process-wide record of the surface's size and density and converts points by dividing
 * or multiplying by that size. Changes go through Set, which raises the version that canvases
 * compare.
 */
#include "platform/ui/Screen.h"

namespace ui {

namespace {
struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    int version = 0;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}
float Screen::dpi() {
    return state().dpi;
}
int Screen::version() {
    return state().version;
}

void Screen::Set(int width, int height, float dpi) {
    State& s = state();
    if (s.width != width || s.height != height || s.dpi != dpi) {
        // Neither side goes below 1, because ScreenToViewportPoint divides by both.
        s.width = width > 0 ? width : 1;
        s.height = height > 0 ? height : 1;
        s.dpi = dpi;
        ++s.version;
    }
}

void Screen::Reset() {
    // Goes through Set, so the version keeps growing and is not rewound; a canvas that remembers
    // an older number still sees the change.
    Set(1080, 1920, 420);
}

engine::Vector2 Screen::size() {
    return {static_cast<float>(width()), static_cast<float>(height())};
}

engine::Vector2 Screen::ScreenToViewportPoint(engine::Vector2 screen) {
    return {screen.x / static_cast<float>(width()), screen.y / static_cast<float>(height())};
}

engine::Vector2 Screen::ViewportToScreenPoint(engine::Vector2 viewport) {
    return {viewport.x * static_cast<float>(width()), viewport.y * static_cast<float>(height())};
}

}  // namespace ui
