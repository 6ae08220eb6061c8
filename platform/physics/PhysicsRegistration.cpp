/*
 * Describes the physics types to the component registry: the enums first, then the plain structs,
 * then the components with their fields and methods. Each entry ties a name to a member pointer,
 * so data refers to the string while the code is free to rename the member. The shapes and the
 * wheel pull in the shared collider entries through Inherits instead of listing them again.
 * Nothing here creates a component or touches the physics world.
 */
#include "platform/physics/PhysicsRegistration.h"

#include <memory>

#include "platform/engine/ComponentRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/PhysicMaterialField.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidMarks.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelSuspension.h"

namespace physics {

void RegisterPhysicsTypes(engine::ComponentRegistry& registry) {
    registry.RegisterEnum<PhysicMaterialCombine>("PhysicMaterialCombine",
                                                 {{"Average", PhysicMaterialCombine::Average},
                                                  {"Minimum", PhysicMaterialCombine::Minimum},
                                                  {"Multiply", PhysicMaterialCombine::Multiply},
                                                  {"Maximum", PhysicMaterialCombine::Maximum}});
    // The numeric values have a gap (Acceleration is 5, not 3), so each name is tied to its
    // enumerator rather than to its place in the list.
    registry.RegisterEnum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                                   {"Impulse", ForceMode::Impulse},
                                                   {"VelocityChange", ForceMode::VelocityChange},
                                                   {"Acceleration", ForceMode::Acceleration}});
    registry.RegisterEnum<RigidbodyInterpolation>(
        "RigidbodyInterpolation", {{"None", RigidbodyInterpolation::None},
                                   {"Interpolate", RigidbodyInterpolation::Interpolate},
                                   {"Extrapolate", RigidbodyInterpolation::Extrapolate}});
    // Members that are absent from the data rely on the struct's own initialisers, such as 0.6 for
    // both frictions, because the codec for a material pointer fills a freshly made
    // PhysicMaterial.
    registry.RegisterStruct<PhysicMaterial>("PhysicMaterial")
        .Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);
    registry.RegisterStruct<JointSpring>("JointSpring")
        .Field("spring", &JointSpring::spring)
        .Field("damper", &JointSpring::damper)
        .Field("targetPosition", &JointSpring::targetPosition);
    registry.RegisterStruct<WheelFrictionCurve>("WheelFrictionCurve")
        .Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
        .Field("extremumValue", &WheelFrictionCurve::extremumValue)
        .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
        .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
        .Field("stiffness", &WheelFrictionCurve::stiffness);

    // The entries point at the members themselves, not at setters, so storing a value through one
    // does not run a setter's change notice. The velocities are not listed: they are running
    // state, which PhysicsWorld copies back into the component when a body is removed.
    registry.Register<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("detectCollisions", &Rigidbody::detectCollisions_)
        .Field("constraints", &Rigidbody::constraints_)
        .Field("interpolation", &Rigidbody::interpolation_)
        .Method("WakeUp", &Rigidbody::WakeUp)
        .Method("Sleep", &Rigidbody::Sleep);
    registry.Register<ConstantForce>("ConstantForce")
        .Field("force", &ConstantForce::force)
        .Field("relativeForce", &ConstantForce::relativeForce)
        .Field("torque", &ConstantForce::torque)
        .Field("relativeTorque", &ConstantForce::relativeTorque);

    // Registered ahead of the five types that name it in Inherits. The material goes through the
    // codec in PhysicMaterialField.h, which must be included here: null leaves the pointer empty
    // and an object makes a new material. Clones copy the pointer, so changing the material of one
    // clone changes it for all that share it.
    registry.Register<Collider>("Collider")
        .Field("isTrigger", &Collider::isTrigger_)
        .Field("material", &Collider::material_);
    registry.Register<BoxCollider>("BoxCollider")
        .Inherits<Collider>()
        .Field("center", &BoxCollider::center_)
        .Field("size", &BoxCollider::size_);
    registry.Register<SphereCollider>("SphereCollider")
        .Inherits<Collider>()
        .Field("center", &SphereCollider::center_)
        .Field("radius", &SphereCollider::radius_);
    registry.Register<CapsuleCollider>("CapsuleCollider")
        .Inherits<Collider>()
        .Field("center", &CapsuleCollider::center_)
        .Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
    // The triangles are a flat index list: 0, 1, 2, 0, 2, 3 with four vertices gives two triangles
    // that form a quad. Storing these members directly bypasses SetMesh and SetConvex, and with
    // them their ShapeChanged call.
    registry.Register<MeshCollider>("MeshCollider")
        .Inherits<Collider>()
        .Field("vertices", &MeshCollider::vertices_)
        .Field("triangles", &MeshCollider::triangles_)
        .Field("convex", &MeshCollider::convex_);
    // Besides the wheel's build, the drive inputs motorTorque, brakeTorque and steerAngle are
    // listed, so data can start a wheel with them set. The sprung mass is left out because it is
    // worked out from the body on request.
    registry.Register<WheelCollider>("WheelCollider")
        .Inherits<Collider>()
        .Field("center", &WheelCollider::center)
        .Field("radius", &WheelCollider::radius)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
        .Field("mass", &WheelCollider::mass)
        .Field("wheelDampingRate", &WheelCollider::wheelDampingRate)
        .Field("suspensionSpring", &WheelCollider::suspensionSpring)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .Field("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Field("steerAngle", &WheelCollider::steerAngle);

    // This and SkidMarks are registered without Inherits, so they carry no isTrigger or material
    // entry.
    registry.Register<WheelSuspension>("WheelSuspension")
        .Field("naturalFrequency", &WheelSuspension::naturalFrequency)
        .Field("dampingRatio", &WheelSuspension::dampingRatio)
        .Field("forceShift", &WheelSuspension::forceShift);
    registry.Register<SkidMarks>("SkidMarks")
        .Field("markWidth", &SkidMarks::markWidth)
        .Field("minDistance", &SkidMarks::minDistance)
        .Field("maxSections", &SkidMarks::maxSections)
        .Method("Clear", &SkidMarks::Clear);
}

}  // namespace physics
