#pragma once

#include <any>
#include <charconv>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/properties/ISmartProperty.h"

namespace framework {

// A value with change notification. Setting an equal value does nothing; a change runs the
// ValueChange hook, then ValueChanged, ValueChangedFrom and SmartPropertyValueChanged, in that
// order.
template <class T>
class SmartProperty : public ISmartPropertyOf<T> {
public:
    SmartProperty() = default;
    explicit SmartProperty(T value) : storedValue_(std::move(value)) {}
    SmartProperty(const SmartProperty&) = delete;
    SmartProperty& operator=(const SmartProperty&) = delete;

    const T& Value() const override { return storedValue_; }

    void SetValue(T value) override {
        if (value == storedValue_) {
            return;
        }
        T previous = std::exchange(storedValue_, std::move(value));
        Notify(previous);
    }

    // Stores the value without events; true when it differed from the stored one.
    bool Update(T value) {
        if (value == storedValue_) {
            return false;
        }
        storedValue_ = std::move(value);
        return true;
    }

    // Raises the change events for the current value, as a change would.
    void SendUpdateEvent() { Notify(storedValue_); }

    LocalEvent<const T&>& ValueChanged() override { return Events().valueChanged; }
    LocalEvent<const T&, const T&>& ValueChangedFrom() override {
        return Events().valueChangedFrom;
    }
    LocalEvent<ISmartProperty&>& SmartPropertyValueChanged() override {
        return Events().smartPropertyValueChanged;
    }

    std::any ContentObject() const override { return storedValue_; }

    std::string ToString() const override {
        if constexpr (std::is_same_v<T, std::string>) {
            return storedValue_;
        } else if constexpr (std::is_same_v<T, bool>) {
            return storedValue_ ? "True" : "False";
        } else {
            char buffer[64];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, storedValue_);
            return std::string(buffer, result.ptr);
        }
    }

    // The value of a property that may be absent: the default of T for none.
    static T ValueOf(const std::shared_ptr<SmartProperty>& property) {
        return property ? property->Value() : T{};
    }

protected:
    // Runs first when the value changes, before any event.
    virtual void ValueChange(const T& /*newValue*/) {}

private:
    // Made on first subscription: most leaves of a parsed document are never observed.
    struct EventSet {
        LocalEvent<const T&> valueChanged;
        LocalEvent<const T&, const T&> valueChangedFrom;
        LocalEvent<ISmartProperty&> smartPropertyValueChanged;
    };

    EventSet& Events() {
        if (!events_) {
            events_ = std::make_unique<EventSet>();
        }
        return *events_;
    }

    void Notify(const T& previous) {
        ValueChange(storedValue_);
        if (!events_) {
            return;
        }
        events_->valueChanged.Raise(storedValue_);
        events_->valueChangedFrom.Raise(storedValue_, previous);
        events_->smartPropertyValueChanged.Raise(*this);
    }

    T storedValue_{};
    std::unique_ptr<EventSet> events_;
};

using TextProperty = SmartProperty<std::string>;
using BoolProperty = SmartProperty<bool>;
using NumberProperty = SmartProperty<double>;

}  // namespace framework
