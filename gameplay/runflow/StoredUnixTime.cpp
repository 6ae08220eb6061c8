/*
 * Packs a 64-bit Unix time into a stored int by using the sign bit as one more value bit. Write
 * packs with ToStored and Read unpacks with FromStored, so the two must stay exact inverses.
 */
#include "gameplay/runflow/StoredUnixTime.h"

#include <string>

#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"

namespace game {

std::optional<int> StoredUnixTime::ToStored(std::int64_t seconds) {
    if (seconds < 0 || seconds > Latest) {
        return std::nullopt;
    }
    // 3000000000 is stored as -1294967296, and FromStored turns that back into 3000000000.
    return static_cast<int>(static_cast<std::uint32_t>(seconds));
}

std::int64_t StoredUnixTime::FromStored(int stored) {
    // Widening the int directly would carry its sign along and make times after early 2038
    // negative.
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(stored));
}

std::int64_t StoredUnixTime::Read(std::string_view key, std::int64_t defaultValue) {
    engine::SettingsStore& settings = engine::Settings();
    return settings.HasKey(key) ? FromStored(settings.GetInt(key)) : defaultValue;
}

bool StoredUnixTime::Write(std::string_view key, std::int64_t seconds) {
    const std::optional<int> stored = ToStored(seconds);
    if (!stored) {
        engine::Console::LogError("The time " + std::to_string(seconds) +
                                  " cannot be stored under '" + std::string(key) +
                                  "': stored times run from 0 to " + std::to_string(Latest) +
                                  "; the stored value is kept");
        return false;
    }
    engine::Settings().SetInt(key, *stored);
    return true;
}

}  // namespace game
