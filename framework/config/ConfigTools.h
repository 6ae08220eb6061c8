#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/config/Config.h"
#include "framework/files/TargetDirectory.h"

namespace framework {

// Loading the packaged configuration and applying remote patches to it.
//
// A permanent patch is stored with its counter patch (the values the configuration had before
// the first stored patch), so that the next start re-applies it and the next patch can undo what
// this one changed. The stored patch is tied to the build's configuration hash: a new build
// drops it.
class ConfigTools {
public:
    static constexpr std::string_view RelativeConfigPath = "Core/config.json";
    static constexpr std::string_view ConfigResourcePath = "Core/config";
    static constexpr std::string_view LastPatchFilename = "lastPatch.json";
    static constexpr std::string_view LastCounterPatchFilename = "lastCounterPatch.json";
    static constexpr std::string_view PatchedConfigHashKey = "Core_PatchedConfigHash";
    static constexpr std::string_view LastPatchIdKey = "Core_LastPatchId";
    static constexpr TargetDirectory ConfigTargetDirectory = TargetDirectory::PersistentDataPath;

    // The cached configuration unless forced; loading re-applies a stored patch of this build.
    // A configuration file that is not valid JSON throws InvalidJsonFormatException.
    static std::shared_ptr<Config> LoadConfig(bool force = false);
    static void ResetConfigCache();
    // Whether the loaded file's MD5 equals the build hash.
    static bool IsConfigFileUnchanged() { return isConfigFileUnchanged_; }
    static bool IsHashValid() { return isConfigFileUnchanged_; }

    // Applies a patch text to the loaded configuration (or to `config`). Returns whether it was
    // applied; a patch that is malformed or does not fit the configuration's nodes, or that
    // cannot be stored, is logged and leaves the configuration and the stored files unchanged.
    static bool ApplyPatch(std::string_view patchText, bool permanent);
    static bool ApplyPatch(Config& config, std::string_view patchText, bool permanent);

    // The counter patch of `source`: for each of its keys the value `first` holds, else the one
    // `second` holds, else "null".
    static std::shared_ptr<PropertyTree> ThreeWayMerge(const PropertyTree& source,
                                                       const PropertyTree& first,
                                                       const PropertyTree& second);

    static std::string GetConfigHash();
    static bool ValidateHash(std::string_view text);
    static std::string GetChecksum(std::string_view text);

private:
    static void ReapplyStoredPatch(Config& config);
    static void ForgetStoredPatch();
    static bool SavePatch(const std::string& counterText, std::string_view patchText,
                          const std::string& id);

    static inline std::shared_ptr<Config> lastLoadedConfig_;
    static inline bool isConfigFileUnchanged_ = false;
};

}  // namespace framework
