#pragma once

#include <map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

// Turns the frame's pointers into pointer events: a press goes to the down handler under the
// pointer (the press target is that handler's object, or the click handler above the hit), the
// release goes to the press target's up handler, and a click follows when the release is over
// the same click handler. A pointer that moves `dragThreshold` pixels while down starts a drag
// on the drag handler above the press (a scroll view), which cancels the click. Reads pointers
// through the BaseInput on its object when there is one.
class StandaloneInputModule final : public engine::Behaviour {
public:
    float dragThreshold = 10;

    // One frame of pointer processing; the event system calls it.
    void Process();
    // Forgets every pointer that is down, without up or click events.
    void ClearPointers() { pointers_.clear(); }

    void OnDisable() override { ClearPointers(); }

private:
    void ProcessTouch(const input::Touch& touch);
    void ProcessDrag(PointerEventData& data);
    std::vector<input::Touch> ReadTouches() const;

    std::map<int, PointerEventData> pointers_;
};

}  // namespace ui
