#include "framework/logging/LogSite.h"

namespace framework {
namespace {

// The qualified name of the function in a compiler's function signature: "void a::b::T::M(int)"
// gives "a::b::T::M"; template arguments and anonymous namespaces are dropped.
std::string QualifiedName(std::string_view rawSignature) {
    // Compilers spell anonymous namespaces "{anonymous}" or "(anonymous namespace)"; both go
    // first, since the second would read as an argument list.
    std::string unnamed(rawSignature);
    for (std::string_view anonymous : {"(anonymous namespace)::", "{anonymous}::"}) {
        for (std::size_t at = unnamed.find(anonymous); at != std::string::npos;
             at = unnamed.find(anonymous)) {
            unnamed.erase(at, anonymous.size());
        }
    }
    std::string_view signature = unnamed;
    int depth = 0;
    std::size_t open = signature.size();
    for (std::size_t i = 0; i < signature.size(); ++i) {
        char c = signature[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>' && depth > 0) {
            --depth;
        } else if (c == '(' && depth == 0) {
            open = i;
            break;
        }
    }
    std::string name;
    depth = 0;
    for (char c : signature.substr(0, open)) {
        if (c == '<') {
            ++depth;
        } else if (c == '>' && depth > 0) {
            --depth;
        } else if (depth == 0) {
            name.push_back(c);
        }
    }
    std::size_t space = name.rfind(' ');
    if (space != std::string::npos) {
        name.erase(0, space + 1);
    }
    while (!name.empty() && (name.front() == '*' || name.front() == '&')) {
        name.erase(0, 1);
    }
    return name;
}

}  // namespace

std::string LogSite::Path() const {
    std::string qualified = QualifiedName(location.function_name());
    if (!ownerCategory.empty()) {
        std::size_t last = qualified.rfind("::");
        std::string path(ownerCategory);
        path.push_back('.');
        path.append(last == std::string::npos ? qualified : qualified.substr(last + 2));
        return path;
    }
    std::string path;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified[i] == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            path.push_back('.');
            ++i;
        } else {
            path.push_back(qualified[i]);
        }
    }
    return path;
}

}  // namespace framework
