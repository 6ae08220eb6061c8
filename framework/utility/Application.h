#pragma once

#include <string>

namespace framework {

// The engine's runtime values, copied once before the first scene so that worker threads can
// read them without calling into the engine.
class Application {
public:
    struct RuntimeValues {
        std::string dataPath;
        std::string persistentDataPath;
        std::string temporaryCachePath;
        std::string streamingAssetsPath;
        bool isBatchMode = false;
    };

    static constexpr bool ApplicationIsPlaying = true;
    static constexpr bool IsDevelopmentBuild = false;

    // Called once, before any thread reads the values.
    static void CacheRuntimeValues(const RuntimeValues& values);

    static const std::string& DataPath() { return Values().dataPath; }
    static const std::string& PersistentDataPath() { return Values().persistentDataPath; }
    static const std::string& TemporaryCachePath() { return Values().temporaryCachePath; }
    static const std::string& StreamingAssetsPath() { return Values().streamingAssetsPath; }
    static bool IsBatchMode() { return Values().isBatchMode; }

private:
    static RuntimeValues& Values();
};

}  // namespace framework
