#pragma once

#include <string>
#include <vector>

namespace content {

// What is known of one font: the languages checked and those it covers.
struct FontValidationData {
    std::vector<std::string> supportedLanguage;
    std::vector<std::string> checkedLanguages;
};

}  // namespace content
