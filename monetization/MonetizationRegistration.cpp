#include "monetization/MonetizationRegistration.h"

#include "monetization/binding/LVPluginsBinding.h"
#include "platform/engine/ComponentRegistration.h"

namespace game {

void RegisterMonetizationTypes(engine::ComponentRegistry& registry) {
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
    registry.Register<LVPluginsBinding>("LVPluginsBinding");
}

}  // namespace game
