#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crosspromo/service/IAd.h"
#include "crosspromo/service/WaterfallEntry.h"

namespace game {

// Keeps the waterfalls of one ad unit, one queue per placement, and hands out its ads. Every
// operation may be called from any thread.
class IAdUnitController {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.IAdUnitController";

    virtual ~IAdUnitController() = default;

    // False until the first waterfall was set.
    virtual bool IsAvailable() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    // A new ad for the placement's next ready entry; none when nothing is ready.
    virtual std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) = 0;
    // Replaces every queue of the unit with the entries, by their placements.
    virtual void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) = 0;
    virtual bool IsAdAvailableForPlacement(const std::string& placement) = 0;
    // Moves the placement's rotation on by one (at every impression).
    virtual void AdvanceQueue(const std::string& placement) = 0;
};

}  // namespace game
