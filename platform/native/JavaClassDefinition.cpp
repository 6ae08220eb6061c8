/*
 * Fills and searches the handler tables of one simulated class. The registering methods return the
 * definition itself so that calls can be chained, while the lookups return null for an unknown
 * name and leave the choice of Java exception to JavaBridge and JavaObject.
 */
#include "platform/native/JavaClassDefinition.h"

namespace native {

JavaClassDefinition& JavaClassDefinition::OnConstruct(Constructor constructor) {
    constructor_ = std::move(constructor);
    return *this;
}

JavaClassDefinition& JavaClassDefinition::OnCall(std::string method, Method handler) {
    // Each name has one handler, and registering it again replaces the earlier one. Java overloads
    // therefore share a handler, which has to tell them apart by their arguments.
    methods_[std::move(method)] = std::move(handler);
    return *this;
}

JavaClassDefinition& JavaClassDefinition::OnStaticCall(std::string method, StaticMethod handler) {
    staticMethods_[std::move(method)] = std::move(handler);
    return *this;
}

JavaClassDefinition& JavaClassDefinition::OnStaticField(std::string field, StaticField getter) {
    staticFields_[std::move(field)] = std::move(getter);
    return *this;
}

// The pointer stays valid when other names are added, because std::map does not move its elements.
const JavaClassDefinition::Method* JavaClassDefinition::FindMethod(std::string_view method) const {
    auto found = methods_.find(method);
    return found == methods_.end() ? nullptr : &found->second;
}

const JavaClassDefinition::StaticMethod* JavaClassDefinition::FindStaticMethod(
    std::string_view method) const {
    auto found = staticMethods_.find(method);
    return found == staticMethods_.end() ? nullptr : &found->second;
}

const JavaClassDefinition::StaticField* JavaClassDefinition::FindStaticField(
    std::string_view field) const {
    auto found = staticFields_.find(field);
    return found == staticFields_.end() ? nullptr : &found->second;
}

}  // namespace native
