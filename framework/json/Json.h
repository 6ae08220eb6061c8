#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/json/JsonCodec.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "framework/properties/PropertyTree.h"

namespace framework {

// The framework's JSON: text to and from property trees, and typed records (declared with
// JsonFields in the type registry) to and from text and trees.
//
// Reading text throws InvalidJsonFormatException for anything malformed, including a repeated
// key and a type tag that names a type the slot cannot hold. A value that does not fit its field
// is logged and the field keeps its default.
class Json {
public:
    static constexpr std::string_view EncodedTypeKey = "core_InstanceType";
    static constexpr std::string_view EncodedValueKey = "core_InstanceValue";

    static std::shared_ptr<PropertyTree> GetPropertyTreeFromJson(std::string_view text) {
        return JsonReader::Read(text);
    }
    static std::string GetJsonFromPropertyTree(const PropertyTree& tree, bool pretty = false);

    template <class T>
    static std::string SerializeToString(const T& object, bool pretty = false) {
        std::string out;
        json_codec::Write(out, object);
        return pretty ? JsonWriter::Pretty(out) : out;
    }
    template <class T>
    static std::shared_ptr<PropertyTree> SerializeToPropertyTree(const T& object) {
        return JsonReader::Read(SerializeToString(object));
    }

    // The record the text describes, created as the type its tag names when it has one; null for
    // an empty text.
    template <class T>
    static std::shared_ptr<T> DeserializeFromString(std::string_view text) {
        return DeserializeFromPropertyTree<T>(*JsonReader::Read(text));
    }
    template <class T>
    static std::shared_ptr<T> DeserializeFromPropertyTree(const PropertyTree& tree) {
        if (tree.Empty()) {
            return nullptr;
        }
        std::shared_ptr<T> object;
        JsonReadContext context;
        json_codec::ReadPointee<T>(tree, object, context);
        return object;
    }

    // A record of the given type; null when the type is not a creatable record.
    static std::shared_ptr<void> DeserializeFromPropertyTree(const PropertyTree& tree,
                                                             const TypeInfo& type);
    // Updates an existing record from a tree that may hold only some of its fields.
    static void UpdateFromPropertyTree(const PropertyTree& tree, const TypeInfo& type, void* object,
                                       bool strict = false);

    static std::string Escape(std::string_view text);
    static std::string Enquote(std::string_view text);
};

}  // namespace framework
