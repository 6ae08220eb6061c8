#pragma once

#include <functional>

#include "monetization/binding/BonusType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

// The game's facade over the ad kit. Until the ad kit is connected, rewarded readiness comes
// from `rewardedReadyStandIn` (no video is ever ready without one, as on a device without
// network), and a requested video only records its bonus type.
class LVPluginsBinding final : public engine::Behaviour {
public:
    // The last remote fetch result: true after a successful fetch. Process-wide.
    static inline bool IsReady = false;
    static inline std::function<bool(BonusType)> rewardedReadyStandIn;

    // The reward under way, from the request until the outcome.
    BonusType bonusType = BonusType::none;

    // The scene's binding, found on first use; null when the scene has none.
    static LVPluginsBinding* Instance();

    bool IsVideoAvailable(BonusType bonusType) const;
    // Prepares the interstitial for the end of the run; until the ad kit is connected it only
    // counts the requests.
    void ManualInitInterstitials() { ++interstitialInits; }

    // An interstitial is owed at the next load of the main scene.
    static inline bool showInterstitialAd = false;
    int interstitialInits = 0;

    void ShowVideo(BonusType bonusType);

    // The free-reward credit: until the ad kit is connected there is none.
    bool ItsFreeRV() const { return false; }
    // Restarts the count of runs between free rewards; nothing to count until the ad kit is
    // connected.
    void ResetVideoCounter() { ++videoCounterResets; }
    int videoCounterResets = 0;

private:
    static inline engine::Handle<LVPluginsBinding> instance_;
};

}  // namespace game
