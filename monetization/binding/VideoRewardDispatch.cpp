/*
 * Routes the outcome of a rewarded video, by bonus type, to the manager that handles that bonus.
 * Both entry points are stateless: they look the manager up at the moment of the call and do
 * nothing when Instance() gives null. Nothing is queued for later, so the outcome has to be
 * dispatched while the manager exists.
 */
#include "monetization/binding/VideoRewardDispatch.h"

#include "progression/cars/NewCarCounterManager.h"
#include "progression/offline/OfflineEarningsManager.h"
#include "progression/result/ResultScreenManager.h"
#include "progression/upgrades/CarParameterManager.h"

namespace game {

void VideoRewardDispatch::Reward(BonusType bonusType) {
    switch (bonusType) {
        case BonusType::result_page_multiplier:
            if (ResultScreenManager* result = ResultScreenManager::Instance()) {
                result->AddVideoReward();
            }
            break;
        // The three upgrades share one manager, so a single lookup and null check serve them all.
        // The final else stands for upgrade_bonus only because no other label reaches it; a label
        // added to this group would be granted as the bonus upgrade.
        case BonusType::upgrade_engine:
        case BonusType::upgrade_boost:
        case BonusType::upgrade_bonus:
            if (CarParameterManager* upgrades = CarParameterManager::Instance()) {
                if (bonusType == BonusType::upgrade_engine) {
                    upgrades->AddVideoEngineReward();
                } else if (bonusType == BonusType::upgrade_boost) {
                    upgrades->AddVideoBoostReward();
                } else {
                    upgrades->AddVideoBonusReward();
                }
            }
            break;
        case BonusType::offline_earnings:
            if (OfflineEarningsManager* offline = OfflineEarningsManager::Instance()) {
                offline->AddVideoReward();
            }
            break;
        case BonusType::try_car:
            if (NewCarCounterManager* cars = NewCarCounterManager::Instance()) {
                cars->UnlockCarByWatchingVideo();
            }
            break;
        // The draw mode's two rewards join when their screens exist.
        case BonusType::live_ops_result:
        case BonusType::live_ops_unlocked:
        case BonusType::none:
            break;
    }
}

// A type without a branch passes through with no effect: cancelling an upgrade_engine video calls
// no manager.
void VideoRewardDispatch::Cancel(BonusType bonusType) {
    if (bonusType == BonusType::result_page_multiplier) {
        if (ResultScreenManager* result = ResultScreenManager::Instance()) {
            result->VideoAdCancelOrFail();
        }
    } else if (bonusType == BonusType::offline_earnings) {
        if (OfflineEarningsManager* offline = OfflineEarningsManager::Instance()) {
            offline->VideoAdCancelOrFail();
        }
    } else if (bonusType == BonusType::try_car) {
        if (NewCarCounterManager* cars = NewCarCounterManager::Instance()) {
            cars->CancelUnlockingCarByVideo();
        }
    }
}

}  // namespace game
