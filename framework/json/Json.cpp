#include "framework/json/Json.h"

namespace framework {

std::string Json::GetJsonFromPropertyTree(const PropertyTree& tree, bool pretty) {
    std::string compact = JsonWriter::WriteTree(tree);
    return pretty ? JsonWriter::Pretty(compact) : compact;
}

std::shared_ptr<void> Json::DeserializeFromPropertyTree(const PropertyTree& tree,
                                                        const TypeInfo& type) {
    const JsonFieldList* fields = JsonRecordAccess::FieldsOf(&type);
    if (fields == nullptr || !fields->CanCreate()) {
        return nullptr;
    }
    std::shared_ptr<void> object = fields->Make();
    JsonReadContext context;
    JsonRecordAccess::Read(type, object.get(), tree, context);
    return object;
}

void Json::UpdateFromPropertyTree(const PropertyTree& tree, const TypeInfo& type, void* object,
                                  bool strict) {
    JsonReadContext context;
    context.strict = strict;
    context.inPlace = true;
    JsonRecordAccess::Read(type, object, tree, context);
}

std::string Json::Escape(std::string_view text) {
    std::string out;
    JsonWriter::AppendEscaped(text, out);
    return out;
}

std::string Json::Enquote(std::string_view text) {
    std::string out;
    JsonWriter::AppendQuoted(text, out);
    return out;
}

}  // namespace framework
