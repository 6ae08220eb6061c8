#pragma once

#include <any>
#include <utility>
#include <vector>

namespace framework {

// The static metadata of a registered type (service keys, required services, start-after lists,
// failure policy, serialisation flags): one value per attribute type.
class TypeAttributes {
public:
    template <class A>
    void Set(A attribute) {
        for (std::any& item : items_) {
            if (A* existing = std::any_cast<A>(&item)) {
                *existing = std::move(attribute);
                return;
            }
        }
        items_.emplace_back(std::move(attribute));
    }

    template <class A>
    const A* Get() const {
        for (const std::any& item : items_) {
            if (const A* found = std::any_cast<A>(&item)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::any> items_;
};

}  // namespace framework
