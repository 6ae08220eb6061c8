#pragma once

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/json/ICustomJsonSerialization.h"
#include "framework/json/InvalidJsonFormatException.h"
#include "framework/json/JsonRecord.h"
#include "framework/json/JsonWriter.h"
#include "framework/reflection/ReflectionUtility.h"

namespace framework {
namespace json_codec {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class E>
struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class E, class D>
struct IsUniquePtr<std::unique_ptr<E, D>> : std::true_type {};

template <class T>
constexpr bool IsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

bool ParseBool(std::string_view text, bool& value);
bool ParseDouble(std::string_view text, double& value);
void WriteDouble(double value, bool single, std::string& out);

template <class T>
bool ParseInteger(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

template <class T>
void Write(std::string& out, const T& value);

template <class T>
void Read(const JsonValue& in, T& value, JsonReadContext& context);

// A record held by pointer: the type tag decides the type when the slot is abstract or the class
// asks for it.
template <class D>
void WritePointee(std::string& out, const D& object) {
    if constexpr (std::is_polymorphic_v<D>) {
        if (const auto* custom = dynamic_cast<const ICustomJsonSerialization*>(&object)) {
            custom->WriteJson(out);
            return;
        }
    }
    const TypeInfo* declared = JsonRecordAccess::Registered(typeid(D));
    const TypeInfo* runtime = JsonRecordAccess::Registered(typeid(object));
    if (runtime == nullptr || JsonRecordAccess::FieldsOf(runtime) == nullptr) {
        JsonRecordAccess::ReportUnwritable(typeid(object).name(), out);
        return;
    }
    const void* self = &object;
    if constexpr (std::is_polymorphic_v<D>) {
        self = dynamic_cast<const void*>(&object);
    }
    bool tag = runtime != declared &&
               (runtime->template GetAttribute<EncodeInstanceTypeToJson>() != nullptr ||
                runtime->template GetAttribute<GenericObject>() != nullptr || declared == nullptr ||
                declared->IsAbstract() || declared->IsInterface());
    JsonRecordAccess::Write(*runtime, self, tag, out);
}

// Reads a record subtree into `slot`, creating the object the tag names (or the declared type),
// or updating the existing object in place when it already has that type.
template <class D, class Pointer>
void ReadPointee(const PropertyTree& tree, Pointer& slot, JsonReadContext& context) {
    const TypeInfo* declared = JsonRecordAccess::Registered(typeid(D));
    if (declared == nullptr) {
        throw InvalidJsonFormatException(std::string("The type ") + typeid(D).name() +
                                         " is not registered for JSON.");
    }
    const TypeInfo* tagged = JsonRecordAccess::TaggedType(tree, *declared);
    const TypeInfo* wanted = tagged ? tagged : declared;
    if (slot && context.inPlace && JsonRecordAccess::Registered(typeid(*slot)) == wanted) {
        void* self = slot.get();
        if constexpr (std::is_polymorphic_v<D>) {
            self = dynamic_cast<void*>(slot.get());
        }
        JsonRecordAccess::Read(*wanted, self, tree, context);
        return;
    }
    if constexpr (std::has_virtual_destructor_v<D>) {
        if (!wanted->CanCreate()) {
            throw InvalidJsonFormatException("The type '" + wanted->FullName() +
                                             "' cannot be created from JSON.");
        }
        auto created = ReflectionUtility::Registry().CreateInstance<D>(wanted);
        JsonRecordAccess::Read(*wanted, dynamic_cast<void*>(created.get()), tree, context);
        slot = Pointer(created.release());
    } else if constexpr (std::is_default_constructible_v<D>) {
        auto created = std::make_unique<D>();
        JsonRecordAccess::Read(*wanted, created.get(), tree, context);
        slot = Pointer(created.release());
    } else {
        throw InvalidJsonFormatException("The type '" + wanted->FullName() +
                                         "' cannot be created from JSON.");
    }
}

template <class T>
void Write(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.append(value ? "true" : "false");
    } else if constexpr (std::is_same_v<T, char>) {
        Write(out, static_cast<int>(static_cast<unsigned char>(value)));
    } else if constexpr (std::is_integral_v<T>) {
        char buffer[24];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    } else if constexpr (std::is_floating_point_v<T>) {
        WriteDouble(static_cast<double>(value), std::is_same_v<T, float>, out);
    } else if constexpr (std::is_enum_v<T>) {
        Write(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        JsonWriter::AppendQuoted(value, out);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<PropertyTree>>) {
        if (value) {
            JsonWriter::WriteTree(*value, out);
        } else {
            out.append("null");
        }
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        out.push_back('[');
        for (std::size_t i = 0; i < value.size(); ++i) {
            out.append(i > 0 ? (value[i] ? ",true" : ",false") : (value[i] ? "true" : "false"));
        }
        out.push_back(']');
    } else if constexpr (IsVector<T>::value) {
        out.push_back('[');
        bool first = true;
        for (const auto& element : value) {
            if (!first) {
                out.push_back(',');
            }
            first = false;
            Write(out, element);
        }
        out.push_back(']');
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::key_type;
        static_assert(std::is_same_v<Key, std::string> || IsNumber<Key> || std::is_enum_v<Key>,
                      "a serialised dictionary's key must be text or a number");
        out.push_back('{');
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first) {
                out.push_back(',');
            }
            first = false;
            if constexpr (std::is_same_v<Key, std::string>) {
                JsonWriter::AppendQuoted(key, out);
            } else {
                std::string text;
                Write(text, key);
                JsonWriter::AppendQuoted(text, out);
            }
            out.push_back(':');
            Write(out, element);
        }
        out.push_back('}');
    } else if constexpr (std::is_base_of_v<ICustomJsonSerialization, T>) {
        value.WriteJson(out);
    } else if constexpr (IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
        if (!value) {
            out.append("null");
        } else {
            WritePointee<typename T::element_type>(out, *value);
        }
    } else if constexpr (std::is_class_v<T>) {
        WritePointee<T>(out, value);
    } else {
        static_assert(std::is_class_v<T>, "this type cannot be written as JSON");
    }
}

template <class T>
void Read(const JsonValue& in, T& value, JsonReadContext& context) {
    const std::string* text = in.leaf ? &(*in.leaf)->Value() : nullptr;
    if constexpr (std::is_same_v<T, bool>) {
        if (!text || !ParseBool(*text, value)) {
            context.Mismatch(in.Text());
        }
    } else if constexpr (std::is_same_v<T, char>) {
        int code = 0;
        if (!text || !ParseInteger(*text, code) || code < 0 || code > 255) {
            context.Mismatch(in.Text());
        } else {
            value = static_cast<char>(code);
        }
    } else if constexpr (std::is_integral_v<T>) {
        T parsed{};
        if (!text || !ParseInteger(*text, parsed)) {
            context.Mismatch(in.Text());
        } else {
            value = parsed;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        double parsed = 0;
        if (!text || !ParseDouble(*text, parsed)) {
            context.Mismatch(in.Text());
        } else {
            value = static_cast<T>(parsed);
        }
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> parsed{};
        if (!text || !ParseInteger(*text, parsed)) {
            context.Mismatch(in.Text());
        } else {
            value = static_cast<T>(parsed);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!text) {
            context.Mismatch(in.Text());
        } else {
            value = in.IsNull() ? std::string() : *text;
        }
    } else if constexpr (std::is_same_v<T, std::shared_ptr<PropertyTree>>) {
        if (in.tree) {
            value = *in.tree;
        } else if (in.IsNull()) {
            value = nullptr;
        } else {
            context.Mismatch(in.Text());
        }
    } else if constexpr (IsVector<T>::value) {
        if (in.IsNull()) {
            value.clear();
            return;
        }
        if (!in.tree) {
            context.Mismatch(in.Text());
            return;
        }
        if (!context.inPlace) {
            value.clear();
        }
        std::string_view field = context.field;
        for (const auto& entry : (*in.tree)->Entries()) {
            std::size_t index = 0;
            if (!ParseInteger(std::string_view(entry.key), index) ||
                index > (*in.tree)->Entries().size() + value.size()) {
                context.Mismatch(JsonValue::Of(entry).Text());
                continue;
            }
            if (index >= value.size()) {
                value.resize(index + 1);
            }
            typename T::value_type element = value[index];
            Read(JsonValue::Of(entry), element, context);
            value[index] = std::move(element);
            context.field = field;
        }
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::key_type;
        if (in.IsNull()) {
            value.clear();
            return;
        }
        if (!in.tree) {
            context.Mismatch(in.Text());
            return;
        }
        if (!context.inPlace) {
            value.clear();
        }
        for (const auto& entry : (*in.tree)->Entries()) {
            Key key{};
            if constexpr (std::is_same_v<Key, std::string>) {
                key = entry.key;
            } else {
                auto leaf = std::make_shared<TextProperty>(entry.key);
                JsonReadContext keyContext{true, false, context.field};
                try {
                    Read(JsonValue{&leaf, nullptr}, key, keyContext);
                } catch (const InvalidJsonFormatException&) {
                    context.Mismatch(entry.key);
                    continue;
                }
            }
            Read(JsonValue::Of(entry), value[key], context);
        }
    } else if constexpr (IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
        if (in.IsNull()) {
            value = nullptr;
        } else if (!in.tree) {
            context.Mismatch(in.Text());
        } else {
            ReadPointee<typename T::element_type>(**in.tree, value, context);
        }
    } else if constexpr (std::is_class_v<T>) {
        if (!in.tree) {
            context.Mismatch(in.Text());
            return;
        }
        const TypeInfo* declared = JsonRecordAccess::Registered(typeid(T));
        if (declared == nullptr) {
            throw InvalidJsonFormatException(std::string("The type ") + typeid(T).name() +
                                             " is not registered for JSON.");
        }
        const TypeInfo* tagged = JsonRecordAccess::TaggedType(**in.tree, *declared);
        if (tagged != nullptr && tagged != declared) {
            throw InvalidJsonFormatException("The type '" + tagged->FullName() +
                                             "' cannot be stored in a field of type '" +
                                             declared->FullName() + "'.");
        }
        if (!context.inPlace) {
            value = T{};
        }
        JsonRecordAccess::Read(*declared, &value, **in.tree, context);
    } else {
        static_assert(std::is_class_v<T>, "this type cannot be read from JSON");
    }
}

}  // namespace json_codec
}  // namespace framework
