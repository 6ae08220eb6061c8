#pragma once

#include "monetization/binding/BonusType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

// The game's facade over the ad kit. Until the ad kit is connected no rewarded video is ever
// ready, as on a device without network.
class LVPluginsBinding final : public engine::Behaviour {
public:
    // The scene's binding, found on first use; null when the scene has none.
    static LVPluginsBinding* Instance();

    bool IsVideoAvailable(BonusType bonusType) const;
    // Prepares the interstitial for the end of the run; until the ad kit is connected it only
    // counts the requests.
    void ManualInitInterstitials() { ++interstitialInits; }

    // An interstitial is owed at the next load of the main scene.
    static inline bool showInterstitialAd = false;
    int interstitialInits = 0;

private:
    static inline engine::Handle<LVPluginsBinding> instance_;
};

}  // namespace game
