// The JSON reader on arbitrary bytes: it either throws its format error or gives a tree whose
// written text reads back into the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/json/InvalidJsonFormatException.h"
#include "framework/json/Json.h"
#include "platform/engine/Console.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<framework::PropertyTree> tree;
    try {
        tree = framework::Json::GetPropertyTreeFromJson(text);
    } catch (const framework::InvalidJsonFormatException&) {
        return 0;
    }
    std::string written = framework::Json::GetJsonFromPropertyTree(*tree);
    std::string again = framework::Json::GetJsonFromPropertyTree(
        *framework::Json::GetPropertyTreeFromJson(written));
    if (again != written) {
        std::abort();
    }
    framework::Json::GetJsonFromPropertyTree(*tree, true);
    return 0;
}
