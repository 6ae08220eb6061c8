#pragma once

#include <string>

namespace framework {

// Parameters of the commands that scene events call.

template <class T>
struct SetPropertyParam {
    std::string propertyKey;
    T propertyValue{};
};

struct SetBoolPropertyParam : SetPropertyParam<bool> {};
struct SetStringPropertyParam : SetPropertyParam<std::string> {};

struct LanguageParam {
    std::string language;
};

}  // namespace framework
