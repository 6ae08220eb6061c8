#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace framework {

// Outside input quoted in a message (an excerpt of a remote patch, a value that would not parse)
// made safe for a terminal or a log: control characters (C0, DEL and C1) and bytes that are not
// valid UTF-8 become escapes ("\n", "\t", "\r", "\x1b", "\u009b", "\xff"); everything else is
// copied. Backslashes are copied as they are, so an escape in the input reads the same.
std::string Printable(std::string_view input);

// The start of the UTF-8 character that holds byte `at`, looking back at most three bytes, so
// that an excerpt never begins or ends inside a character.
std::size_t CharacterStart(std::string_view text, std::size_t at);

}  // namespace framework
