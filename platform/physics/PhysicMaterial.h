#pragma once

namespace physics {

// How the values of the two touching colliders become the value of the contact. When the two
// ask for different modes, the later one in this list wins.
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// Surface values of a collider. Colliders share a material through a pointer, so a change to it
// reaches every collider that uses it (from their next new contact on).
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // The value of a contact from the two sides' values and modes.
    static float Combine(float a, PhysicMaterialCombine modeA, float b,
                         PhysicMaterialCombine modeB);
};

}  // namespace physics
