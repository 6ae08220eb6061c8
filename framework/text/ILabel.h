#pragma once

#include <span>
#include <string>

namespace framework {

// A translation key, kept apart from plain text in the label contract so that a key is never
// shown as text by mistake (and text never looked up as a key).
struct LocalizationKey {
    explicit LocalizationKey(std::string key) : value(std::move(key)) {}
    std::string value;
};

// What generic code may do with a text label's content: show a translation key, or a text
// given directly, each with format parameters ("{0}", "{1}", ...). Setting parameters alone
// keeps the label's key or text; parameter i of an array replaces slot i (appending slots as
// needed) and slots beyond the array keep their values.
class ILabel {
public:
    virtual ~ILabel() = default;

    virtual void SetText(const LocalizationKey& key) = 0;
    virtual void SetText(const LocalizationKey& key, std::span<const std::string> parameters) = 0;
    virtual void SetText(const LocalizationKey& key, std::string p1) = 0;
    virtual void SetText(const LocalizationKey& key, std::string p1, std::string p2) = 0;
    virtual void SetText(const LocalizationKey& key, std::string p1, std::string p2,
                         std::string p3) = 0;

    virtual void SetTextDirectly(std::string text) = 0;
    virtual void SetTextDirectly(std::string text, std::span<const std::string> parameters) = 0;
    virtual void SetTextDirectly(std::string text, std::string p1) = 0;
    virtual void SetTextDirectly(std::string text, std::string p1, std::string p2) = 0;
    virtual void SetTextDirectly(std::string text, std::string p1, std::string p2,
                                 std::string p3) = 0;

    // A negative index is an argument error through the throw policy and changes nothing.
    virtual void SetParameter(int index, std::string value) = 0;
    virtual void SetParameters(std::span<const std::string> parameters) = 0;
    virtual void SetParameters(std::string p1) = 0;
    virtual void SetParameters(std::string p1, std::string p2) = 0;
    virtual void SetParameters(std::string p1, std::string p2, std::string p3) = 0;
};

}  // namespace framework
