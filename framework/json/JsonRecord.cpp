/*
 * Writes and reads registered records by walking their field lists, first the type's own fields
 * and then those of each base. Every field does its own conversion through its stored functions,
 * while this code supplies the braces, commas, keys and optional type tag around them. On reading,
 * the context carries the name of the current field, and on writing, a thread-local key does, so
 * that problems deep in a value can be reported with their field. The json_codec functions at the
 * end convert booleans and floating-point numbers.
 */
#include "framework/json/JsonRecord.h"

#include <cmath>

#include "framework/json/InvalidJsonFormatException.h"
#include "framework/json/Json.h"
#include "framework/json/JsonCodec.h"
#include "framework/json/JsonProperty.h"
#include "framework/json/JsonWriter.h"
#include "framework/logging/Log.h"
#include "framework/reflection/ReflectionUtility.h"

namespace framework {
namespace {

// The key of the field being written on this thread, for ReportUnwritable. WriteFields restores
// the outer key after each field, so a nested record does not leave its own key behind.
thread_local std::string_view writingKey;

// Only a is lowered, so b must already be in lower case: "True" matches "true", but "true" does
// not match "TRUE". Only ASCII letters are folded.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) {
            return false;
        }
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The flag is shared down the chain of bases, so a comma comes before each member but the first,
// even where a type has no fields of its own. Keys should differ across the whole chain, because
// JsonReader refuses an object that repeats one.
void WriteFields(const TypeInfo& type, const void* object, bool& first, std::string& out) {
    const JsonFieldList* fields = JsonRecordAccess::FieldsOf(&type);
    if (fields == nullptr) {
        return;
    }
    for (const auto& field : fields->Fields()) {
        if (!first) {
            out.push_back(',');
        }
        first = false;
        JsonWriter::AppendQuoted(field.key, out);
        out.push_back(':');
        std::string_view outer = std::exchange(writingKey, field.key);
        field.write(out, object);
        writingKey = outer;
    }
    if (const TypeInfo* base = fields->BaseType()) {
        WriteFields(*base, fields->ToBase(const_cast<void*>(object)), first, out);
    }
}

}  // namespace

// Returns normally when not strict, so callers must be ready to go on without a converted value.
void JsonReadContext::Mismatch(std::string_view valueText) const {
    if (strict) {
        throw InvalidJsonFormatException(
            "Can't parse and match type for field: " + std::string(field) + " with value '" +
            std::string(valueText) + "'");
    }
    Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", field,
                     valueText);
}

// A quoted "null" is ordinary text and not null; only the kind kept in JsonProperty tells them
// apart. A leaf of another class has no such kind, and its text alone decides.
bool JsonValue::IsNull() const {
    if (leaf == nullptr || (*leaf)->Value() != "null") {
        return false;
    }
    const auto* json = dynamic_cast<const JsonProperty*>(leaf->get());
    return json == nullptr || json->ObjectType() != JsonObjectType::String;
}

std::string JsonValue::Text() const {
    if (leaf != nullptr) {
        return (*leaf)->Value();
    }
    return tree != nullptr ? JsonWriter::WriteTree(**tree) : std::string();
}

// Gives text that can stand as JSON again: the number 5 stays 5, while the string 5 comes back
// with quotes. Leaves that are not JsonProperty objects are quoted as strings.
std::string JsonValue::JsonText() const {
    if (leaf == nullptr) {
        return Text();
    }
    const auto* json = dynamic_cast<const JsonProperty*>(leaf->get());
    if (json != nullptr && !json->EnquoteValue()) {
        return json->Value();
    }
    std::string out;
    JsonWriter::AppendQuoted((*leaf)->Value(), out);
    return out;
}

const JsonFieldList* JsonRecordAccess::FieldsOf(const TypeInfo* type) {
    return type ? type->GetAttribute<JsonFieldList>() : nullptr;
}

const TypeInfo* JsonRecordAccess::Registered(const std::type_info& type) {
    return ReflectionUtility::Registry().TypeOf(std::type_index(type));
}

// The tag comes before all fields and clears the flag, so the first field after it gets its comma.
void JsonRecordAccess::Write(const TypeInfo& type, const void* object, bool writeTag,
                             std::string& out) {
    out.push_back('{');
    bool first = true;
    if (writeTag) {
        JsonWriter::AppendQuoted(Json::EncodedTypeKey, out);
        out.push_back(':');
        JsonWriter::AppendQuoted(type.FullName(), out);
        first = false;
    }
    WriteFields(type, object, first, out);
    out.push_back('}');
}

void JsonRecordAccess::Read(const TypeInfo& type, void* object, const PropertyTree& tree,
                            JsonReadContext& context) {
    const JsonFieldList* fields = FieldsOf(&type);
    if (fields == nullptr) {
        throw InvalidJsonFormatException("The type '" + type.FullName() +
                                         "' is not a serialisable type.");
    }
    std::string_view outer = context.field;
    for (const auto& field : fields->Fields()) {
        // The search goes from fields to entries, so unknown keys in the data are ignored and a
        // member whose key is absent keeps its value.
        if (const PropertyTree::Entry* entry = tree.FindEntry(field.key)) {
            context.field = field.key;
            field.read(JsonValue::Of(*entry), object, context);
        }
    }
    // Restored before the base is read, so the base fields start from the caller's name and not
    // from the last field here.
    context.field = outer;
    if (const TypeInfo* base = fields->BaseType()) {
        Read(*base, fields->ToBase(object), tree, context);
    }
}

// Returns null only if there is no tag. A tag that names an unknown type, one without a field list
// or one unrelated to the declared type throws, so data cannot bring in an object that does not
// fit its place.
const TypeInfo* JsonRecordAccess::TaggedType(const PropertyTree& tree, const TypeInfo& declared) {
    const PropertyTree::Entry* entry = tree.FindEntry(Json::EncodedTypeKey);
    if (entry == nullptr) {
        return nullptr;
    }
    std::string name = entry->leaf ? entry->leaf->Value() : std::string();
    const TypeInfo* type = ReflectionUtility::GetTypeIncludingFormerNames(name);
    if (type == nullptr || FieldsOf(type) == nullptr || !type->InheritsOrImplements(declared)) {
        throw InvalidJsonFormatException(
            "The type '" + name + "' named by '" + std::string(Json::EncodedTypeKey) +
            "' is not a serialisable type derived from '" + declared.FullName() + "'.");
    }
    return type;
}

void JsonRecordAccess::ReportUnwritable(std::string_view typeName, std::string& out) {
    Log::ErrorFormat("Unable to parse object {0} of type {1} with key {2}", typeName, typeName,
                     writingKey);
    // The key and colon are already in the output, so some value must follow to keep the JSON
    // well-formed.
    out.append("null");
}

namespace json_codec {

// Accepts any letter case and surrounding spaces or tabs, as in " True ". On failure the value is
// left untouched.
bool ParseBool(std::string_view text, bool& value) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) {
        value = true;
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

bool ParseDouble(std::string_view text, double& value) {
    if (text == "NaN") {
        value = std::nan("");
        return true;
    }
    if (text == "Infinity" || text == "-Infinity") {
        value = text[0] == '-' ? -HUGE_VAL : HUGE_VAL;
        return true;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "1.5x" and " 1.5" fail. The value may have been set even
    // then, as with 1.5 for "1.5x", so check the result first.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

void WriteDouble(double value, bool single, std::string& out) {
    if (std::isnan(value)) {
        out.append("NaN");
        return;
    }
    if (std::isinf(value)) {
        out.append(value < 0 ? "-Infinity" : "Infinity");
        return;
    }
    char buffer[32];
    // The shortest form depends on the type: the float 0.1 gives 0.1, but written as a double it
    // would give 0.10000000149011612.
    char* end = single
                    ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr
                    : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

}  // namespace json_codec
}  // namespace framework
