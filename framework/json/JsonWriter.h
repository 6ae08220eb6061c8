#pragma once

#include <string>
#include <string_view>

#include "framework/properties/PropertyTree.h"

namespace framework {

// Compact JSON text from property trees and the escaping rules shared with the serializer.
class JsonWriter {
public:
    // Objects write their leaves first, then their subtrees, each in insertion order; arrays
    // write their elements in index order.
    static void WriteTree(const PropertyTree& tree, std::string& out);
    static std::string WriteTree(const PropertyTree& tree);

    // Appends the text with the characters JSON and careful readers need escaped.
    static void AppendEscaped(std::string_view text, std::string& out);
    // Appends the escaped text between double quotes.
    static void AppendQuoted(std::string_view text, std::string& out);

    // One item per line, a tab per level, ": " between key and value.
    static std::string Pretty(std::string_view compact);
};

}  // namespace framework
