/*
 * Ties the text names that scenes and service configuration use to the C++ types behind them. One
 * entry point fills the engine's component registry with the bonus type names, the ad binding and
 * the ad panel, then hands the same registry on to the consent components. The other only forwards
 * the framework's type registry to the identity and consent services.
 */
#include "monetization/MonetizationRegistration.h"

#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/kit/StandInAdPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "monetization/consent/ConsentRegistration.h"
#include "monetization/identity/IdentityRegistration.h"
#include "platform/engine/ComponentRegistration.h"

namespace game {

void RegisterMonetizationTypes(engine::ComponentRegistry& registry) {
    // These texts match what BonusTypeName returns, value for value. A new bonus type needs an
    // entry in both places, and a placement in LVPluginsBinding::videoVariants as well.
    registry.RegisterEnum<BonusType>("BonusType",
                                     {{"none", BonusType::none},
                                      {"result_page_multiplier", BonusType::result_page_multiplier},
                                      {"upgrade_engine", BonusType::upgrade_engine},
                                      {"upgrade_boost", BonusType::upgrade_boost},
                                      {"upgrade_bonus", BonusType::upgrade_bonus},
                                      {"offline_earnings", BonusType::offline_earnings},
                                      {"try_car", BonusType::try_car},
                                      {"live_ops_result", BonusType::live_ops_result},
                                      {"live_ops_unlocked", BonusType::live_ops_unlocked}});
    // Before the scene's other components, which read remote values from their set-up on.
    registry.Register<LVPluginsBinding>("LVPluginsBinding")
        .ExecutionOrder(-100)
        .Field("blockInputForInterstitial", &LVPluginsBinding::blockInputForInterstitial)
        .Field("RV_FREE_REWARD_INTERVAL", &LVPluginsBinding::RV_FREE_REWARD_INTERVAL)
        .Field("storeWebAddress", &LVPluginsBinding::storeWebAddress)
        .Field("videoDisplayTimeout", &LVPluginsBinding::videoDisplayTimeout)
        .Field("videoResultTimeout", &LVPluginsBinding::videoResultTimeout)
        .Method("DisplayAppReviewPage", &LVPluginsBinding::DisplayAppReviewPage);
    // Each field is bound by its text name to a member pointer, so renaming the member leaves the
    // text as it is, while changing the text breaks the link to data that uses it.
    registry.Register<StandInAdPanel>("StandInAdPanel")
        .Field("title", &StandInAdPanel::title)
        .Field("countdown", &StandInAdPanel::countdown)
        .Field("closeControl", &StandInAdPanel::closeControl);
    RegisterConsentComponents(registry);
}

void RegisterMonetizationServiceTypes(framework::TypeRegistry& registry) {
    RegisterIdentityServiceTypes(registry);
    RegisterConsentServiceTypes(registry);
}

}  // namespace game
