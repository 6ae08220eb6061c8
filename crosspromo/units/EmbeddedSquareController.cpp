/*
 * Turns a placement's next ready entry into a video square, or gives null when the unit, the queue
 * or the entry is not there.
 */
#include "crosspromo/units/EmbeddedSquareController.h"

#include "crosspromo/ads/EmbeddedSquare.h"

namespace game {

std::shared_ptr<IAd> EmbeddedSquareController::GetAdForPlacement(const std::string& placement) {
    if (!IsAvailable()) {
        return nullptr;
    }
    std::shared_ptr<AdQueue> queue = FindQueue(placement);
    if (!queue) {
        return nullptr;
    }
    // A creative is required; a hosting page is not.
    std::shared_ptr<AdData> entry = queue->GetNextReadyQueueElement(false, true);
    if (!entry) {
        return nullptr;
    }
    return std::make_shared<EmbeddedSquare>(entry->LocalContentAssetUrl(), true,
                                            InfoFor(*entry, placement));
}

}  // namespace game
