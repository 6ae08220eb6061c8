#pragma once

#include <array>
#include <string>

namespace content {

// The keys of the share texts, with their English defaults at the same positions.
struct ShareKeys {
    static constexpr std::array<const char*, 2> ShareTitle_Keys{"play_now", "download_now"};
    static constexpr std::array<const char*, 2> ShareTitle_Defaults{"Play now", "Download now"};
    static constexpr std::array<const char*, 3> ShareMessages_Keys{
        "try_not_to_crash", "how_far_can_you_jump", "break_the_wall"};
    static constexpr std::array<const char*, 3> ShareMessages_Defaults{
        "Try not to crash", "How far can you jump?", "Break the wall with the car"};

    // A title key and its default, picked uniformly with the engine's random numbers.
    static void GetRandomShareTitle(std::string& key, std::string& defaultText);
    // A message key and its default, picked the same way.
    static void GetRandomShareKey(std::string& key, std::string& defaultText);
};

}  // namespace content
