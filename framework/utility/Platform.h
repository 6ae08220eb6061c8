#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utility/Event.h"

namespace framework {

// The build's platform number, read from the text resource "Core/BuildDefines/platformInfo".
class Platform {
public:
    static constexpr int MissingPlatformFile = -2;
    static constexpr int Unknown = 0;
    static constexpr int iOS = 1;
    static constexpr int tvOS = 2;
    static constexpr int Android = 3;
    static constexpr int Amazon = 4;
    static constexpr int Windows = 5;
    static constexpr int WSAPlayer = 5;
    static constexpr int macOS = 7;
    static constexpr int WindowsStandalone = 8;
    static constexpr int Linux = 9;
    static constexpr int WebGL = 10;
    static constexpr int SamsungTV = 11;
    static constexpr int Switch = 12;

    static constexpr std::string_view PlatformFileResourcePath = "Core/BuildDefines/platformInfo";
    static constexpr std::string_view CoreResourcesPath = "Assets/Core/Resources/";

    static const std::vector<int>& AllPlatforms();

    // Reads a text resource by path; nullopt when there is none.
    using ResourceReader = std::function<std::optional<std::string>(std::string_view path)>;
    // The engine's text resources; until one is set every resource is missing.
    static void SetResourceReader(ResourceReader reader);

    static int Current();
    static void ReloadCurrentPlatformFile();
    static std::string CurrentPlatformName() { return GetPlatformName(Current()); }
    static std::string GetPlatformName(int platform);

    // Raised with the new number when a reload changes it.
    static Event<int>& platformChanged();

private:
    static int Read();

    static inline int current = -1;
    static inline ResourceReader reader_;
};

}  // namespace framework
