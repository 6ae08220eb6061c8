/*
 * Turns the members of a record type into type-erased writers and readers that work on an untyped
 * object address. A registration chains Base and Field calls on one builder; each Field call picks
 * the form of the value from its options and appends a pair of lambdas. List then hands over the
 * finished list, which JsonRecordAccess walks to write and read objects.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/json/JsonCodec.h"
#include "framework/json/JsonRecord.h"
#include "framework/reflection/ReflectionUtility.h"

namespace framework {

struct JsonFieldOptions {
    // Writes and reads the field under this key instead of its name.
    std::string alias;
    // Writes the value as a JSON string.
    bool asString = false;
    // A text field holding JSON, written unchanged; a subtree in the data is read back as text.
    bool directly = false;

    static JsonFieldOptions Alias(std::string key) { return {std::move(key), false, false}; }
    static JsonFieldOptions AsString() { return {{}, true, false}; }
    static JsonFieldOptions Directly() { return {{}, false, true}; }
};

// Builds the field list of record type T; see JsonFieldList.
template <class T>
class JsonFields {
public:
    JsonFields() {
        // An abstract type, or one without a default constructor, gets no factory, but its fields
        // can still be registered. The cast to void keeps the ownership, so the object is still
        // destroyed as a T.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            list_.make_ = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        }
    }

    // The serialisable base whose fields follow T's own; it is registered before T.
    template <class B>
    JsonFields& Base() {
        static_assert(std::is_base_of_v<B, T>);
        list_.baseType_ = [] { return ReflectionUtility::Registry().template TypeOf<B>(); };
        // The step through T lets the compiler adjust the address: with several bases, B need not
        // start where T does.
        list_.upcast_ = [](void* object) -> void* {
            return static_cast<B*>(static_cast<T*>(object));
        };
        return *this;
    }

    // C may be T itself or a base of it, but the lambdas cast the address back to T, so they must
    // be given a T object.
    template <class V, class C>
    JsonFields& Field(std::string name, V C::*member, JsonFieldOptions options = {}) {
        static_assert(std::is_base_of_v<C, T>);
        JsonFieldList::Field field;
        field.key = options.alias.empty() ? std::move(name) : std::move(options.alias);
        // If both flags are set, directly wins over asString.
        if (options.directly) {
            field.write = [member](std::string& out, const void* object) {
                if constexpr (std::is_same_v<V, std::string>) {
                    const std::string& text = static_cast<const T*>(object)->*member;
                    // The text must be valid JSON by itself. Empty text becomes null, which the
                    // reader below turns back into empty text.
                    out.append(text.empty() ? std::string_view("null") : std::string_view(text));
                } else {
                    json_codec::Write(out, static_cast<const T*>(object)->*member);
                }
            };
            field.read = [member](const JsonValue& in, void* object, JsonReadContext& context) {
                if constexpr (std::is_same_v<V, std::string>) {
                    (static_cast<T*>(object)->*member) =
                        in.IsNull() ? std::string() : in.JsonText();
                } else {
                    json_codec::Read(in, static_cast<T*>(object)->*member, context);
                }
            };
        } else if (options.asString) {
            field.write = [member](std::string& out, const void* object) {
                std::string text;
                json_codec::Write(text, static_cast<const T*>(object)->*member);
                // Text the codec has already quoted is kept, as quoting it twice would change the
                // value: 5 becomes "5", while "a" stays "a".
                if (text.size() >= 2 && text.front() == '"') {
                    out.append(text);
                } else {
                    JsonWriter::AppendQuoted(text, out);
                }
            };
            field.read = [member](const JsonValue& in, void* object, JsonReadContext& context) {
                json_codec::Read(in, static_cast<T*>(object)->*member, context);
            };
        } else {
            field.write = [member](std::string& out, const void* object) {
                json_codec::Write(out, static_cast<const T*>(object)->*member);
            };
            field.read = [member](const JsonValue& in, void* object, JsonReadContext& context) {
                json_codec::Read(in, static_cast<T*>(object)->*member, context);
            };
        }
        list_.fields_.push_back(std::move(field));
        return *this;
    }

    // Moves the list out, so this is the last call on a builder.
    JsonFieldList List() { return std::move(list_); }

private:
    JsonFieldList list_;
};

}  // namespace framework
