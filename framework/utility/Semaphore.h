#pragma once

#include "framework/utility/Event.h"

namespace framework {

// A nesting counter, not a thread primitive: the first Raise locks, the last Release unlocks.
class Semaphore {
public:
    int Value() const { return value_; }
    bool IsUnlocked() const { return value_ == 0; }
    bool IsLocked() const { return value_ != 0; }

    void Raise();
    // Releasing at zero is reported through the throw policy and changes nothing.
    void Release();

    Event<> Locked;
    Event<> Unlocked;

private:
    int value_ = 0;
};

}  // namespace framework
