#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace framework {

// Records and enumerations of the native plug-in interface, filled by a plug-in and read by the
// game.

struct FacebookAccessToken {
    std::string TokenString;
    std::string UserId;
    std::chrono::system_clock::time_point ExpirationTime;
    std::vector<std::string> Permissions;
};

struct FacebookLoginResult {
    FacebookAccessToken accessToken;
};

// A received push notification.
struct Push {
    std::string text;
    std::string additionalData;
    std::string when;
    std::string type;
};

enum class VibrationLevel { Lowest = 0, Low = 1, Medium = 2, High = 3, Highest = 4 };
enum class HttpMethod { Get = 0, Post = 1 };
enum class TimeScope { All = 0, Today = 1, Week = 2 };
enum class BannerPlacement {
    BottomLeft = 0,
    BottomCenter = 1,
    BottomRight = 2,
    TopLeft = 3,
    TopCenter = 4,
    TopRight = 5,
};
enum class GameAnalyticsProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
enum class GameAnalyticsResourceFlowType { Source = 1, Sink = 2 };

}  // namespace framework
