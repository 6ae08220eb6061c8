#pragma once

#include <memory>

#include "platform/engine/FieldCodec.h"
#include "platform/physics/PhysicMaterial.h"

namespace engine {

// A material (a collider's, or one a component keeps to hand out) is written inline as an
// object of PhysicMaterial fields, or null for the default; copies of an object share it.
template <>
struct FieldCodec<std::shared_ptr<physics::PhysicMaterial>> {
    static void Read(std::shared_ptr<physics::PhysicMaterial>& value, const nlohmann::json& json,
                     LoadContext& context) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        auto material = std::make_shared<physics::PhysicMaterial>();
        FieldCodec<physics::PhysicMaterial>::Read(*material, json, context);
        value = std::move(material);
    }
    static void Copy(std::shared_ptr<physics::PhysicMaterial>& target,
                     const std::shared_ptr<physics::PhysicMaterial>& source, CloneContext&) {
        target = source;
    }
};

}  // namespace engine
