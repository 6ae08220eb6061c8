#pragma once

#include <string>

namespace engine {

// Values of the screen-sleep setting.
namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// The running application: its folders, mode and a few global settings.
class Application {
public:
    static std::string dataPath();            // the packaged assets
    static std::string persistentDataPath();  // progress and stored files
    static std::string temporaryCachePath();
    static std::string streamingAssetsPath();
    static bool isBatchMode();  // headless, no window
    static std::string version();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Ends the main loop after the current frame.
    static void Quit();
    static bool isQuitting();
};

}  // namespace engine
