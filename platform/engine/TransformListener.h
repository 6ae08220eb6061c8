#pragma once

namespace engine {

// Hears, in the call that makes it, of every change that may move a transform in the world or
// rescale it: its own local values, an ancestor's, a new parent, and its object's layer. Systems
// that mirror transforms (physics) keep a list of what moved instead of re-reading every
// transform they mirror each step.
class TransformListener {
public:
    virtual void TransformChanged() = 0;

protected:
    ~TransformListener() = default;
};

}  // namespace engine
