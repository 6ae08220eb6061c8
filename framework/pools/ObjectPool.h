/*
 * Plugs callbacks into the base pool, which keeps the stack, the counts and the decisions on when
 * each callback runs. Only the creator is required.
 */
#pragma once

#include <functional>
#include <utility>

#include "framework/pools/BaseObjectPool.h"

namespace framework {

// A pool whose elements are made, destroyed and reset by callbacks; `elementExists` tells when
// an element's object has gone behind the pool's back.
template <class T>
class ObjectPool : public BaseObjectPool<T> {
public:
    using Creator = std::function<T()>;
    using Callback = std::function<void(T&)>;
    using Exists = std::function<bool(const T&)>;

    explicit ObjectPool(Creator elementCreator, Callback elementDestructor = {},
                        Callback elementResetter = {}, Exists elementExists = {})
        : elementCreator_(std::move(elementCreator)),
          elementDestructor_(std::move(elementDestructor)),
          elementResetter_(std::move(elementResetter)),
          elementExists_(std::move(elementExists)) {}

protected:
    T CreateElement() override { return elementCreator_(); }
    // Not called for an inactive element that Get finds gone; the base just drops it.
    void DestroyElement(T& element) override {
        if (elementDestructor_) {
            elementDestructor_(element);
        }
    }
    // Release runs the resetter even on an element it is about to destroy, including one whose
    // object has gone.
    void OnObjectReturned(T& element) override {
        if (elementResetter_) {
            elementResetter_(element);
        }
    }
    bool ElementExists(const T& element) const override {
        // Without the callback each element counts as existing.
        return !elementExists_ || elementExists_(element);
    }

private:
    Creator elementCreator_;
    Callback elementDestructor_;
    Callback elementResetter_;
    Exists elementExists_;
};

}  // namespace framework
