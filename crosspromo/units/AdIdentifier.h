#pragma once

#include <string>

namespace game {

// A fresh random identifier in the text form of a GUID: 32 lower-case hexadecimal digits in
// groups of 8-4-4-4-12 joined by "-", with the version-4 marks. Any thread.
std::string NewAdIdentifier();

}  // namespace game
