/*
 * Runs method calls on one simulated Java object and stores its fields. Call finds the handler in
 * the class definition and hands it this object, whose fields it can use through Get and Set.
 */
#include "platform/native/JavaObject.h"

#include "platform/native/JavaBridge.h"
#include "platform/native/JavaClassDefinition.h"

namespace native {

JavaObject::JavaObject(std::shared_ptr<const JavaClassDefinition> definition)
    : definition_(std::move(definition)) {}

const std::string& JavaObject::ClassName() const {
    return definition_->Name();
}

JavaValue JavaObject::Call(std::string_view method, JavaArguments arguments) {
    // Recorded before the lookup, so a call to an unscripted method is listed too.
    JavaBridge::Record({ClassName(), std::string(method), arguments, false});
    const JavaClassDefinition::Method* handler = definition_->FindMethod(method);
    if (handler == nullptr) {
        throw JavaException("java.lang.NoSuchMethodError: " + ClassName() + "." +
                            std::string(method));
    }
    // No lock is held here, which leaves the handler free to call Get and Set.
    return (*handler)(*this, arguments);
}

JavaValue JavaObject::Get(std::string_view field) const {
    std::lock_guard lock(mutex_);
    auto found = fields_.find(field);
    // A field that was never set reads as an empty JavaValue instead of throwing.
    return found == fields_.end() ? JavaValue{} : found->second;
}

void JavaObject::Set(std::string field, JavaValue value) {
    std::lock_guard lock(mutex_);
    fields_[std::move(field)] = std::move(value);
}

}  // namespace native
