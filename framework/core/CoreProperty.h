#pragma once

#include <functional>
#include <typeindex>

#include "framework/core/ICoreService.h"

namespace framework {

// One typed service property of a facade: the interface it holds and how the host writes it.
// The host fills it with the service whose identifying type is that interface.
struct CoreProperty {
    std::type_index type;
    std::function<void(ICoreService*)> set;

    template <class I>
    static CoreProperty Of(I*& slot) {
        return {typeid(I), [&slot](ICoreService* service) {
                    slot = service ? dynamic_cast<I*>(service) : nullptr;
                }};
    }
};

}  // namespace framework
