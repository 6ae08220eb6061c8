#pragma once

#include "crosspromo/service/AdFilterArgs.h"

namespace game {

// Decides whether a promoted app may be shown at all; asked from any thread, under a queue's
// lock, for every entry a queue tests or prefetches.
class IAdFilter {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.IAdFilter";

    virtual ~IAdFilter() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool CanShowAd(const AdFilterArgs& args) = 0;
};

}  // namespace game
