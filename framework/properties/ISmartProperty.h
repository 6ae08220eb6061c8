#pragma once

#include <any>
#include <string>

#include "framework/utility/LocalEvent.h"

namespace framework {

// An observable value seen without its type.
class ISmartProperty {
public:
    virtual ~ISmartProperty() = default;

    virtual std::any ContentObject() const = 0;
    virtual std::string ToString() const = 0;
    // Raised with the property after each change of its value.
    virtual LocalEvent<ISmartProperty&>& SmartPropertyValueChanged() = 0;
};

// An observable value of type T.
template <class T>
class ISmartPropertyOf : public ISmartProperty {
public:
    virtual const T& Value() const = 0;
    virtual void SetValue(T value) = 0;
    // Raised with the new value.
    virtual LocalEvent<const T&>& ValueChanged() = 0;
    // Raised with the new and the previous value.
    virtual LocalEvent<const T&, const T&>& ValueChangedFrom() = 0;
};

}  // namespace framework
