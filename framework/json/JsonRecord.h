#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/properties/PropertyTree.h"
#include "framework/reflection/TypeInfo.h"

namespace framework {

// Type attributes of serialisable classes.
// Always write the type tag when an object's type differs from its slot's declared type.
struct EncodeInstanceTypeToJson {};
// The class is stored as a generic object with a type tag.
struct GenericObject {};

// How a read treats data that does not fit: the default logs the field and keeps its value; a
// strict read (used to check a patch before it is applied) throws InvalidJsonFormatException.
// A read in place keeps list and dictionary elements the data does not mention.
struct JsonReadContext {
    bool strict = false;
    bool inPlace = false;
    std::string_view field;

    void Mismatch(std::string_view valueText) const;
};

// One value in a property tree: a leaf or a subtree.
struct JsonValue {
    const PropertyTree::Leaf* leaf = nullptr;
    const PropertyTree::Tree* tree = nullptr;

    static JsonValue Of(const PropertyTree::Entry& entry) {
        return entry.leaf ? JsonValue{&entry.leaf, nullptr} : JsonValue{nullptr, &entry.tree};
    }
    // A null literal (or the text "null" of a leaf that is not a quoted JSON string).
    bool IsNull() const;
    // The value as text, for messages.
    std::string Text() const;
    // The value as JSON text.
    std::string JsonText() const;
};

// The serialisable fields of a record type, declared once when the type is registered:
//
//     registry.Register<Car, Vehicle>("Tessaron.Game.Car")
//         .With(JsonFields<Car>().Base<Vehicle>().Field("speed", &Car::speed).List());
//
// Fields are written in declaration order, then those of the base, recursively.
class JsonFieldList {
public:
    struct Field {
        std::string key;
        std::function<void(std::string&, const void*)> write;
        std::function<void(const JsonValue&, void*, JsonReadContext&)> read;
    };

    const std::vector<Field>& Fields() const { return fields_; }
    // The base's type, or null when the record declares no serialisable base.
    const TypeInfo* BaseType() const { return baseType_ ? baseType_() : nullptr; }
    bool CanCreate() const { return make_ != nullptr; }
    // A new default object of the record type.
    std::shared_ptr<void> Make() const { return make_ ? make_() : nullptr; }
    // The object addressed as its base type.
    void* ToBase(void* object) const { return upcast_(object); }

private:
    template <class T>
    friend class JsonFields;

    std::vector<Field> fields_;
    const TypeInfo* (*baseType_)() = nullptr;
    void* (*upcast_)(void*) = nullptr;
    std::shared_ptr<void> (*make_)() = nullptr;
};

// The record machinery behind the typed codecs; objects are addressed as their own type.
struct JsonRecordAccess {
    static const JsonFieldList* FieldsOf(const TypeInfo* type);
    // `{`, the type tag when asked, every field along the base chain, `}`.
    static void Write(const TypeInfo& type, const void* object, bool writeTag, std::string& out);
    // Reads every field the tree holds; fields it lacks keep their values.
    static void Read(const TypeInfo& type, void* object, const PropertyTree& tree,
                     JsonReadContext& context);
    // The type named by the tree's type tag: null without a tag; a tag that does not name a
    // serialisable type deriving from `declared` is a format error.
    static const TypeInfo* TaggedType(const PropertyTree& tree, const TypeInfo& declared);
    static void ReportUnwritable(std::string_view typeName, std::string& out);
    static const TypeInfo* Registered(const std::type_info& type);
};

}  // namespace framework
