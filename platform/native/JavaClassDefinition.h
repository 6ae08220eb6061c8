/*
 * Ties Java member names to C++ functions, so that a class can be scripted first and then called
 * by name. JavaBridge runs the constructor, static methods and static fields; JavaObject runs the
 * instance methods and passes itself as self, which lets a handler keep state in that object.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/native/JavaValue.h"

namespace native {

// The script of one simulated Java class: what its constructor, methods and static methods do.
class JavaClassDefinition {
public:
    using Constructor = std::function<void(JavaObject& self, const JavaArguments&)>;
    using Method = std::function<JavaValue(JavaObject& self, const JavaArguments&)>;
    using StaticMethod = std::function<JavaValue(const JavaArguments&)>;
    using StaticField = std::function<JavaValue()>;

    explicit JavaClassDefinition(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // A class has a single constructor handler, so a second call replaces the first.
    JavaClassDefinition& OnConstruct(Constructor constructor);
    JavaClassDefinition& OnCall(std::string method, Method handler);
    JavaClassDefinition& OnStaticCall(std::string method, StaticMethod handler);
    // A static field, read at each access.
    JavaClassDefinition& OnStaticField(std::string field, StaticField getter);

    // Empty when none was set; test it before calling, as an empty std::function throws.
    const Constructor& GetConstructor() const { return constructor_; }
    const Method* FindMethod(std::string_view method) const;
    const StaticMethod* FindStaticMethod(std::string_view method) const;
    const StaticField* FindStaticField(std::string_view field) const;

private:
    std::string name_;
    Constructor constructor_;
    // Methods and static methods have separate tables, so one name can be in both.
    std::map<std::string, Method, std::less<>> methods_;
    std::map<std::string, StaticMethod, std::less<>> staticMethods_;
    std::map<std::string, StaticField, std::less<>> staticFields_;
};

}  // namespace native
