#pragma once

namespace framework {

// The base folders of file access. Global takes the path as given.
enum class TargetDirectory {
    Global = 0,
    DataPath = 1,
    PersistentDataPath = 2,
    Cache = 3,
    StreamingAssets = 4,
};

}  // namespace framework
