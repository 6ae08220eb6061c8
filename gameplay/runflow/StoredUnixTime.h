#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Unix times are 64-bit in the game; the stored settings keep one as an int, as the save format
// always has. The int holds the time's low 32 bits and reads back unsigned, so every time from
// 1970 to early 2106 keeps its value, and times stored before 2038 read as they always did. A
// time outside that range cannot be stored: writing one reports an error that names the key and
// leaves the stored value as it was.
class StoredUnixTime {
public:
    static constexpr std::int64_t Latest = 4294967295;

    static std::int64_t Read(std::string_view key, std::int64_t defaultValue = 0);
    // False (with the error) when the time is out of range.
    static bool Write(std::string_view key, std::int64_t seconds);

    static std::optional<int> ToStored(std::int64_t seconds);
    static std::int64_t FromStored(int stored);
};

}  // namespace game
