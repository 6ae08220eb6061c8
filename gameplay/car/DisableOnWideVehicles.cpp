/*
 * Keeps a group of scene objects in step with the width of the selected car. Awake listens for new
 * selections and applies the present one, and both go through Apply.
 */
#include "gameplay/car/DisableOnWideVehicles.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "progression/cars/CarSettings.h"
#include "progression/cars/NewCarCounterManager.h"

namespace game {

void DisableOnWideVehicles::Register(engine::ComponentRegistry& registry) {
    registry.Register<DisableOnWideVehicles>("DisableOnWideVehicles")
        .Field("toDisable", &DisableOnWideVehicles::toDisable)
        .Field("toEnable", &DisableOnWideVehicles::toEnable);
}

void DisableOnWideVehicles::Awake() {
    selectedConnection_ = NewCarCounterManager::SelectedCarEvent.Connect(
        [this](const CarSettings& car) { Apply(car.itsWideVehicle); });
    // A car selected before this object woke has already sent its event, so the present choice is
    // asked for directly.
    if (NewCarCounterManager* roster = NewCarCounterManager::Instance()) {
        Apply(roster->ItsWideVehicle());
    }
}

void DisableOnWideVehicles::Apply(bool wide) {
    // The connection is kept while the object is off, so a later car that is not wide can switch
    // it on again.
    gameObject().SetActive(!wide);
    for (const auto& object : toDisable) {
        if (object) {
            object->SetActive(!wide);
        }
    }
    for (const auto& object : toEnable) {
        if (object) {
            object->SetActive(wide);
        }
    }
}

}  // namespace game
