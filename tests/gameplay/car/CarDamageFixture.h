#pragma once

#include <string>

#include "gameplay/car/CarDamageController.h"
#include "gameplay/car/CarPart.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/BlendShapes.h"
#include "tests/gameplay/runflow/RunFixture.h"

namespace damage_test {

// The default car on the default level, and its damage as the run arms it.
class CarDamageFixture : public run_test::RunFixture {
protected:
    game::CarDamageController* Damage() { return Car()->carDamageController.get(); }
    render::BlendShapes* Body() { return Damage()->blendedMesh.front().get(); }

    engine::GameObject* Under(const std::string& path) {
        engine::Transform* found = Car()->transform().Find(path);
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    template <class T>
    T* Under(const std::string& path) {
        engine::GameObject* object = Under(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    // Starts the run, holds until the take-off and waits the second after which the car's
    // crashes count.
    void FlyUntilArmed() {
        ASSERT_TRUE(ui.Tap("Canvas/playMenu/Controls/Start"));
        ui.HoldPointer(true);
        ASSERT_TRUE(RunUntilGame([this] { return Car()->afterJump; }, 60));
        ui.HoldPointer(false);
        RunFor(1.05);
        ASSERT_TRUE(Damage()->enabled());
    }

    // A contact whose relative velocity is `local` in the car's own axes (the other body's
    // velocity minus the car's: a head-on crash at 100 m/s is (0, 0, -100)).
    void Crash(engine::Vector3 local) {
        Damage()->AddCollisionVector(Car()->transform().TransformDirection(local));
    }
};

}  // namespace damage_test
