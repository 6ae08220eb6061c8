#pragma once

#include <algorithm>
#include <vector>

namespace framework {

// A pool of reusable elements: a stack of inactive ones and the set of those in use. `Count` is
// the number of elements created and not yet destroyed, so Active + Inactive == Count always,
// also after Clear and after an element whose object has gone is dropped.
template <class T>
class BaseObjectPool {
public:
    virtual ~BaseObjectPool() = default;

    int Count() const { return count_; }
    int Active() const { return count_ - Inactive(); }
    int Inactive() const { return static_cast<int>(inactive_.size()); }
    unsigned MaximumInactiveElements() const { return maximumInactive_; }
    void SetMaximumInactiveElements(unsigned maximum) { maximumInactive_ = maximum; }

    virtual T Get() {
        while (!inactive_.empty()) {
            T element = std::move(inactive_.back());
            inactive_.pop_back();
            if (ElementExists(element)) {
                return Take(std::move(element));
            }
            --count_;
        }
        T element = CreateElement();
        ++count_;
        return Take(std::move(element));
    }

    // Ignores an element that is not in use.
    virtual void Release(const T& element) {
        auto found = std::find(inUse_.begin(), inUse_.end(), element);
        if (found == inUse_.end()) {
            return;
        }
        T released = std::move(*found);
        inUse_.erase(found);
        bool full = maximumInactive_ != 0 && inactive_.size() >= maximumInactive_;
        if (full || !ElementExists(released)) {
            OnObjectReturned(released);
            Destroy(released);
            return;
        }
        inactive_.push_back(released);
        OnObjectReturned(released);
    }

    // Destroys every inactive element; elements in use stay counted.
    virtual void Clear() {
        while (!inactive_.empty()) {
            T element = std::move(inactive_.back());
            inactive_.pop_back();
            Destroy(element);
        }
    }

    // Creates inactive elements until `count` wait on the stack.
    virtual void Populate(int count) {
        while (Inactive() < count) {
            inactive_.push_back(CreateElement());
            ++count_;
        }
    }

protected:
    virtual T CreateElement() = 0;
    virtual void DestroyElement(T& element) = 0;
    virtual void OnObjectTaken(T&) {}
    virtual void OnObjectReturned(T&) {}
    // False once the element's underlying object is gone (a destroyed scene object).
    virtual bool ElementExists(const T&) const { return true; }

private:
    T Take(T element) {
        inUse_.push_back(element);
        OnObjectTaken(element);
        return element;
    }

    void Destroy(T& element) {
        DestroyElement(element);
        --count_;
    }

    std::vector<T> inactive_;
    std::vector<T> inUse_;
    int count_ = 0;
    unsigned maximumInactive_ = 0;
};

}  // namespace framework
