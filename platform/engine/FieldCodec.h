/*
 * Reads typed fields from scene JSON and copies them from an object to its clone, with the codec
 * picked at compile time from the field's type. Read checks the kind of JSON first and reports a
 * mismatch through Fail, which must not return, since the lines after it use the value unchecked.
 * Lists and arrays pass each element to that element's own codec, so nested data is handled by
 * recursion. References are written as paths and resolved in work queued with Defer, so a field
 * must not move before that work has run. Copy sends references through Remap and assigns plain
 * values directly.
 */
#pragma once

#include <array>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/PersistentEvent.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// Reads one field's value from scene data and copies it for Instantiate. The primary template
// serves structs registered with RegisterStruct; the specialisations below serve the rest.
template <class V, class Enable = void>
struct FieldCodec {
    // Walks the keys in the data rather than the registered fields, so a field missing from the
    // data keeps the value it already had, while a key that matches no field is an error.
    static void Read(V& value, const nlohmann::json& json, LoadContext& context) {
        const StructInfo* info = context.registry().FindStruct(typeid(V));
        if (info == nullptr) {
            context.Fail("the field's type is not registered for data");
        }
        if (!json.is_object()) {
            context.Fail("expected an object of type " + info->name);
        }
        for (const auto& [key, item] : json.items()) {
            const FieldDescriptor* field = info->fields.Find(key);
            if (field == nullptr) {
                context.Fail("unknown field '" + key + "' of " + info->name);
            }
            // The descriptor takes an untyped pointer, so `value` has to be exactly the struct
            // type that `info` was looked up for.
            field->read(&value, item, context);
        }
    }
    // A registered struct is copied field by field, which gives each field the clone context for
    // remapping references; members not registered as fields keep the target's own values. An
    // unregistered struct is assigned whole, without any remapping.
    static void Copy(V& target, const V& source, CloneContext& context) {
        const StructInfo* info = context.registry().FindStruct(typeid(V));
        if (info == nullptr) {
            target = source;
            return;
        }
        for (const auto& field : info->fields.fields) {
            field.copy(&target, &source, context);
        }
    }
};

template <>
struct FieldCodec<bool> {
    // Only a JSON true or false will do; 0 and 1 are refused.
    static void Read(bool& value, const nlohmann::json& json, LoadContext& context) {
        if (!json.is_boolean()) {
            context.Fail("expected true or false");
        }
        value = json.get<bool>();
    }
    static void Copy(bool& target, const bool& source, CloneContext&) { target = source; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static void Read(V& value, const nlohmann::json& json, LoadContext& context) {
        if (!json.is_number()) {
            context.Fail("expected a number");
        }
        if constexpr (std::is_integral_v<V>) {
            // Tests the stored kind, not the value: 3.0 is parsed as a floating-point number and
            // is refused for an integer field.
            if (!json.is_number_integer() && !json.is_number_unsigned()) {
                context.Fail("expected a whole number");
            }
            // The parser stores non-negative whole numbers as unsigned. For an unsigned 8-bit
            // field 300 exceeds 255 and fails; for a signed one the limit is 127.
            if (json.is_number_unsigned()) {
                auto raw = json.get<unsigned long long>();
                if (raw > static_cast<unsigned long long>(std::numeric_limits<V>::max())) {
                    context.Fail("number out of range");
                }
                value = static_cast<V>(raw);
            } else {
                auto raw = json.get<long long>();
                // The minimum is compared as signed but the maximum as unsigned, because the
                // maximum of a 64-bit unsigned type does not fit in a long long. The raw > 0 test
                // keeps negative numbers out of the unsigned comparison, where -5 would turn into
                // a huge value. So -5 passes for a signed 8-bit field, whose minimum is -128, and
                // fails for an unsigned one, whose minimum is 0.
                if (raw < static_cast<long long>(std::numeric_limits<V>::min()) ||
                    (raw > 0 &&
                     static_cast<unsigned long long>(raw) >
                         static_cast<unsigned long long>(std::numeric_limits<V>::max()))) {
                    context.Fail("number out of range");
                }
                value = static_cast<V>(raw);
            }
        } else {
            // Whole numbers are accepted here too, so 2 and 2.0 read alike.
            value = json.get<V>();
        }
    }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    // A whole number is cast without consulting the registry, so it works even for an enum that
    // was never registered. A name needs the registered list and must match an entry exactly,
    // including case.
    static void Read(V& value, const nlohmann::json& json, LoadContext& context) {
        if (json.is_number_integer()) {
            value = static_cast<V>(json.get<long long>());
            return;
        }
        const EnumInfo* info = context.registry().FindEnum(typeid(V));
        if (json.is_string() && info != nullptr) {
            const auto& name = json.get_ref<const std::string&>();
            for (const auto& [valueName, raw] : info->values) {
                if (valueName == name) {
                    value = static_cast<V>(raw);
                    return;
                }
            }
            context.Fail("'" + name + "' is not a value of " + info->name);
        }
        // Reached by a string when the enum is not registered, and by every kind of JSON that is
        // neither string nor whole number. The message mentions names only if the enum is
        // registered.
        context.Fail(info != nullptr ? "expected a value name or number" : "expected a number");
    }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& value, const nlohmann::json& json, LoadContext& context) {
        if (!json.is_string()) {
            context.Fail("expected a string");
        }
        value = json.get<std::string>();
    }
    static void Copy(std::string& target, const std::string& source, CloneContext&) {
        target = source;
    }
};

namespace detail {
// Reads [a, b, ...] of exactly `count` numbers, or `count - 1` when the last one is optional.
void ReadFloats(const nlohmann::json& json, float* out, int count, int required,
                LoadContext& context);
}  // namespace detail

template <>
struct FieldCodec<Vector2> {
    static void Read(Vector2& value, const nlohmann::json& json, LoadContext& context) {
        // Needs no starting values: count equals required, so ReadFloats either fills both
        // elements or fails.
        float v[2];
        detail::ReadFloats(json, v, 2, 2, context);
        value = Vector2(v[0], v[1]);
    }
    static void Copy(Vector2& target, const Vector2& source, CloneContext&) { target = source; }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(Vector3& value, const nlohmann::json& json, LoadContext& context) {
        float v[3];
        detail::ReadFloats(json, v, 3, 3, context);
        value = Vector3(v[0], v[1], v[2]);
    }
    static void Copy(Vector3& target, const Vector3& source, CloneContext&) { target = source; }
};

// Written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
    static void Read(Quaternion& value, const nlohmann::json& json, LoadContext& context) {
        float v[3];
        detail::ReadFloats(json, v, 3, 3, context);
        value = Quaternion::Euler(v[0], v[1], v[2]);
    }
    static void Copy(Quaternion& target, const Quaternion& source, CloneContext&) {
        target = source;
    }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void Read(Color& value, const nlohmann::json& json, LoadContext& context);
    static void Copy(Color& target, const Color& source, CloneContext&) { target = source; }
};

// A list of keys, each [time, value] or [time, value, inTangent, outTangent].
template <>
struct FieldCodec<AnimationCurve> {
    static void Read(AnimationCurve& value, const nlohmann::json& json, LoadContext& context);
    static void Copy(AnimationCurve& target, const AnimationCurve& source, CloneContext&) {
        target = source;
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    // Clearing first makes each element start from its default, so a struct field missing from the
    // data does not inherit a value from the list that was there before.
    static void Read(std::vector<V>& value, const nlohmann::json& json, LoadContext& context) {
        if (!json.is_array()) {
            context.Fail("expected a list");
        }
        // Sized once, so references deferred into the elements stay valid.
        value.clear();
        value.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            FieldCodec<V>::Read(value[i], json[i], context);
        }
    }
    static void Copy(std::vector<V>& target, const std::vector<V>& source, CloneContext& context) {
        // Target and source must be different vectors, since clearing the target would otherwise
        // empty the source as well. The elements then go one by one through their own codec, so
        // that references inside them are remapped.
        target.clear();
        target.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            FieldCodec<V>::Copy(target[i], source[i], context);
        }
    }
};

// A list of flags; the packed vector has no element references, so it reads through a copy.
template <>
struct FieldCodec<std::vector<bool>> {
    static void Read(std::vector<bool>& value, const nlohmann::json& json, LoadContext& context) {
        if (!json.is_array()) {
            context.Fail("expected a list");
        }
        value.assign(json.size(), false);
        for (std::size_t i = 0; i < json.size(); ++i) {
            bool flag = false;
            FieldCodec<bool>::Read(flag, json[i], context);
            value[i] = flag;
        }
    }
    // Flags hold no references to remap, so the whole vector can be assigned at once.
    static void Copy(std::vector<bool>& target, const std::vector<bool>& source, CloneContext&) {
        target = source;
    }
};

// A list of exactly N values.
template <class V, std::size_t N>
struct FieldCodec<std::array<V, N>> {
    // The elements are part of the array, so deferred references into them hold for as long as the
    // array itself stays put. Unlike the vector codec this one resets nothing first: a struct
    // element keeps its present value for a field the data leaves out.
    static void Read(std::array<V, N>& value, const nlohmann::json& json, LoadContext& context) {
        if (!json.is_array() || json.size() != N) {
            context.Fail("expected a list of " + std::to_string(N) + " values");
        }
        for (std::size_t i = 0; i < N; ++i) {
            FieldCodec<V>::Read(value[i], json[i], context);
        }
    }
    static void Copy(std::array<V, N>& target, const std::array<V, N>& source,
                     CloneContext& context) {
        for (std::size_t i = 0; i < N; ++i) {
            FieldCodec<V>::Copy(target[i], source[i], context);
        }
    }
};

// A reference to an object of the same file, by path; null for none.
template <>
struct FieldCodec<Handle<GameObject>> {
    // A null clears the handle at once. A path is only queued, because the object it names may not
    // exist yet while fields are being read; until the queued work runs, the handle keeps its
    // earlier value.
    static void Read(Handle<GameObject>& value, const nlohmann::json& json, LoadContext& context) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        if (!json.is_string()) {
            context.Fail("expected an object path or null");
        }
        // Captures the field and the context by reference and the path by value: the first two
        // must outlive the queued work, while the JSON need not.
        context.Defer([&value, &context, path = json.get<std::string>()] {
            value = context.ResolvePath(path);
        });
    }
    static void Copy(Handle<GameObject>& target, const Handle<GameObject>& source,
                     CloneContext& context) {
        // Plain assignment would leave the clone referring to the source's object even when that
        // object was cloned along with it.
        target = context.Remap(source.get());
    }
};

// A reference to a component, by the path of its object.
template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    // Serves handles to Component and to types derived from it. The data names only the object;
    // which component is meant follows from the field's type T.
    static void Read(Handle<T>& value, const nlohmann::json& json, LoadContext& context) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        if (!json.is_string()) {
            context.Fail("expected an object path or null");
        }
        // The component is looked up in the queued step too, as it may not be attached yet when
        // the field is read. The result of ResolvePath is used without a null check, so this
        // relies on getting an object back.
        context.Defer([&value, &context, path = json.get<std::string>()] {
            GameObject* object = context.ResolvePath(path);
            T* component = object->GetComponent<T>();
            if (component == nullptr) {
                context.Fail("object '" + path + "' has no component of the field's type");
            }
            value = component;
        });
    }
    static void Copy(Handle<T>& target, const Handle<T>& source, CloneContext& context) {
        target = context.Remap(source.get());
    }
};

// [{"target": path, "component": type, "method": name, "argument": value?}, ...]
template <>
struct FieldCodec<PersistentEvent> {
    static void Read(PersistentEvent& value, const nlohmann::json& json, LoadContext& context);
    static void Copy(PersistentEvent& target, const PersistentEvent& source,
                     CloneContext& context) {
        // Copying the list brings the component, method and argument of each call, but also the
        // source's targets; the loop then replaces each target with what Remap gives for it.
        target.calls = source.calls;
        for (auto& call : target.calls) {
            call.target = context.Remap(call.target.get());
        }
    }
};

}  // namespace engine
