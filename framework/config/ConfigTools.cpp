/*
 * Loads the packaged configuration, applies patches over it and keeps the last permanent patch
 * across starts. A load parses the resource, re-applies the stored patch if its recorded hash
 * matches the build's, and caches the result. Applying a new patch runs in a fixed order: compute
 * the counter patch while the old values are still there, check the patch against the live nodes,
 * store both files, and only then change the configuration. The files and the two settings, patch
 * id and hash, belong together: SavePatch writes them and ForgetStoredPatch clears them as a set.
 */
#include "framework/config/ConfigTools.h"

#include <filesystem>

#include "framework/config/ConfigHash.h"
#include "framework/files/FileUtility.h"
#include "framework/json/InvalidJsonFormatException.h"
#include "framework/json/Json.h"
#include "framework/json/JsonProperty.h"
#include "framework/utility/CryptographyUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SettingsStore.h"

namespace framework {
namespace {

constexpr TargetDirectory Folder = ConfigTools::ConfigTargetDirectory;

// Stands in a counter patch for a key that had no value before the patch.
std::shared_ptr<JsonProperty> NullLeaf() {
    return std::make_shared<JsonProperty>("null", JsonObjectType::Null);
}

std::shared_ptr<JsonProperty> CopyLeaf(const TextProperty& leaf) {
    const auto* json = dynamic_cast<const JsonProperty*>(&leaf);
    return std::make_shared<JsonProperty>(leaf.Value(),
                                          json ? json->ObjectType() : JsonObjectType::String);
}

// Copies at every level, so the result shares no leaf or subtree with the source.
std::shared_ptr<PropertyTree> CopyTree(const PropertyTree& tree) {
    auto copy = std::make_shared<PropertyTree>(tree.HasSequentialLayout());
    for (const auto& entry : tree.Entries()) {
        if (entry.leaf) {
            copy->TryAdd(entry.key, CopyLeaf(*entry.leaf), nullptr);
        } else {
            copy->TryAdd(entry.key, nullptr, CopyTree(*entry.tree));
        }
    }
    return copy;
}

// The keys of the previous counter patch and of the new patch together; where both have a key,
// the counter's kind of entry wins, so that a key the first patch created keeps its "null".
std::shared_ptr<PropertyTree> UnionShape(const PropertyTree& counter, const PropertyTree& patch) {
    // Only the keys and the leaf-or-subtree kind matter here, as ThreeWayMerge takes the values
    // from elsewhere. A counter {a:{x:1}} and a patch {a:{y:2}, b:3} give {a:{x:1, y:2}, b:3}.
    auto shape = std::make_shared<PropertyTree>(counter.HasSequentialLayout());
    for (const auto& entry : counter.Entries()) {
        const PropertyTree::Entry* other = patch.FindEntry(entry.key);
        if (entry.tree && other && other->tree) {
            shape->TryAdd(entry.key, nullptr, UnionShape(*entry.tree, *other->tree));
        } else {
            shape->TryAdd(entry.key, entry.leaf, entry.tree);
        }
    }
    for (const auto& entry : patch.Entries()) {
        if (counter.FindEntry(entry.key) == nullptr) {
            shape->TryAdd(entry.key, entry.leaf, entry.tree);
        }
    }
    return shape;
}

std::string Temporary(std::string_view name) {
    return std::string(name) + ".tmp";
}

std::string Backup(std::string_view name) {
    return std::string(name) + ".bak";
}

}  // namespace

// Looks the hash up in the type registry by name; the result is empty when the type or its
// attribute is not registered.
std::string ConfigTools::GetConfigHash() {
    const TypeInfo* type = ReflectionUtility::GetType(ConfigHash::FullName);
    const ConfigHash::Value* value = type ? type->GetAttribute<ConfigHash::Value>() : nullptr;
    return value ? value->HashValue : std::string();
}

std::string ConfigTools::GetChecksum(std::string_view text) {
    return CryptographyUtility::MD5(text);
}

bool ConfigTools::ValidateHash(std::string_view text) {
    return GetChecksum(text) == GetConfigHash();
}

// Drops only the cached pointer: holders of the old configuration keep it, and the next LoadConfig
// reads the resource again.
void ConfigTools::ResetConfigCache() {
    lastLoadedConfig_.reset();
}

std::shared_ptr<Config> ConfigTools::LoadConfig(bool force) {
    if (lastLoadedConfig_ && !force) {
        return lastLoadedConfig_;
    }
    std::optional<std::string> text = engine::Resources::LoadText(ConfigResourcePath);
    std::shared_ptr<Config> config;
    // A missing or empty resource does not stop the load: it goes on with an empty configuration,
    // to which a stored patch can still be applied.
    if (!text || text->empty()) {
        Log::Warning("Local config not found");
        isConfigFileUnchanged_ = false;
        config = std::make_shared<Config>();
    } else {
        // The hash covers the raw text, so a change in whitespace alone already counts as a
        // changed file.
        isConfigFileUnchanged_ = ValidateHash(*text);
        try {
            config = Config::FromTree(*Json::GetPropertyTreeFromJson(*text));
        } catch (const InvalidJsonFormatException&) {
            Log::Error("Corrupted config file. Check config.json.");
            throw;
        }
    }
    // Done before the configuration is cached and returned, so callers do not see it without its
    // stored patch.
    ReapplyStoredPatch(*config);
    lastLoadedConfig_ = config;
    return config;
}

void ConfigTools::ReapplyStoredPatch(Config& config) {
    if (!FileUtility::FileExists(LastPatchFilename, Folder)) {
        return;
    }
    // Without the stored settings nothing says which build the patch belongs to; it is deleted
    // only when they say it is another build's.
    if (!engine::Settings().persistent()) {
        Log::Warning(
            "The stored configuration patch is kept but not applied: the stored settings cannot "
            "be read, so the build it was made for is unknown");
        return;
    }
    if (engine::Settings().GetString(PatchedConfigHashKey) != GetConfigHash()) {
        ForgetStoredPatch();
        return;
    }
    std::optional<std::string> text = FileUtility::ReadTextFile(LastPatchFilename, Folder);
    if (!text || text->empty()) {
        return;
    }
    try {
        // Update is called directly, not ApplyPatch, because the files and settings already
        // describe this patch. Its check is the lenient one, whereas ApplyPatch checks strictly
        // before storing.
        config.Update(*Json::GetPropertyTreeFromJson(*text));
    } catch (const InvalidJsonFormatException& error) {
        Log::ErrorFormat("Unable to apply patch. Invalid json format. Details in exception:\n{0}",
                         error.what());
        // The same text would be refused again at the next start, so it is dropped.
        ForgetStoredPatch();
    }
}

void ConfigTools::ForgetStoredPatch() {
    engine::Settings().SetString(PatchedConfigHashKey, "");
    engine::Settings().SetString(LastPatchIdKey, "");
    try {
        FileUtility::DeleteFile(LastPatchFilename, Folder);
        FileUtility::DeleteFile(LastCounterPatchFilename, Folder);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::ErrorFormat("Could not delete the stored patch: {0}", error.what());
    }
}

bool ConfigTools::ApplyPatch(std::string_view patchText, bool permanent) {
    return ApplyPatch(*LoadConfig(), patchText, permanent);
}

bool ConfigTools::ApplyPatch(Config& config, std::string_view patchText, bool permanent) {
    if (permanent && !engine::Settings().persistent()) {
        // Stored without its settings, a patch would count as another build's at the next start
        // and take the stored one with it.
        Log::Warning(
            "The stored settings cannot be written, so the configuration patch applies until the "
            "game ends and the stored patch is kept");
        permanent = false;
    }
    // The id is the MD5 of the text as received, so the same patch formatted differently counts as
    // new.
    const std::string id = CryptographyUtility::MD5(patchText);
    const bool hasStoredPatch = FileUtility::FileExists(LastPatchFilename, Folder);
    const std::string lastId = engine::Settings().GetString(LastPatchIdKey);
    // A matching id alone is not enough: with the patch file gone, the same text has to be applied
    // and stored again.
    if (!lastId.empty() && lastId == id && hasStoredPatch) {
        Log::Info("New patch is identical to currently applied one");
        return false;
    }
    try {
        std::shared_ptr<PropertyTree> patch = Json::GetPropertyTreeFromJson(patchText);
        if (patch->HasSequentialLayout()) {
            throw InvalidJsonFormatException("A configuration patch must be a JSON object.");
        }
        std::shared_ptr<PropertyTree> counter;
        std::string counterText;
        // The previous patch counts as in force only when its file exists and it was stored for
        // this build; otherwise there is nothing to take back.
        bool previousInForce =
            hasStoredPatch && engine::Settings().GetString(PatchedConfigHashKey) == GetConfigHash();
        if (previousInForce) {
            std::optional<std::string> storedCounter =
                FileUtility::ReadTextFile(LastCounterPatchFilename, Folder);
            // Without the counter, the values from before the previous patch are unknown, and a
            // new counter would record patched values as originals.
            if (!storedCounter || storedCounter->empty()) {
                Log::Error(
                    "Can't load last patch's counter-patch. To prevent data corruption, merge "
                    "won't happen!");
                return false;
            }
            // Needed for a temporary patch as well, since Replace uses it to undo the previous one
            // in memory.
            counter = Json::GetPropertyTreeFromJson(*storedCounter);
            if (permanent) {
                // The new counter covers the keys of both patches and prefers the old counter's
                // values. Say the configuration held a:1, b:1 and a patch a:2 stored the counter
                // a:1. A second patch b:5 then gives the counter a:1, b:1; the current
                // configuration alone would have yielded a:2.
                counterText = Json::GetJsonFromPropertyTree(
                    *ThreeWayMerge(*UnionShape(*counter, *patch), *counter, config));
            }
        } else if (permanent) {
            // No stored patch is in force, so the values come from the configuration itself. With
            // a:1 loaded, a patch a:2, c:3 gives the counter a:1, c:null.
            counterText = Json::GetJsonFromPropertyTree(*ThreeWayMerge(*patch, config, config));
        }
        // The counter only gives back values the nodes held before, so the patch is what needs
        // checking.
        config.ValidatePatch(*patch, true);
        // Stored before the configuration changes, so that a failed save returns with the
        // configuration as it was.
        if (permanent && !SavePatch(counterText, patchText, id)) {
            Log::Error("Could not save patch on the disk because of I/O Exception");
            return false;
        }
        if (counter) {
            // The old counter takes back the previous patch and the new one is in force on top
            // of it, exactly as a start with the new patch stored would have it.
            config.Replace(*counter, *patch);
        } else {
            config.Update(*patch);
        }
        return true;
    } catch (const InvalidJsonFormatException& error) {
        Log::ErrorFormat("Unable to apply patch. Invalid json format. Details in exception:\n{0}",
                         error.what());
        return false;
    } catch (const std::filesystem::filesystem_error&) {
        Log::Error("Could not save patch on the disk because of I/O Exception");
        return false;
    }
}

// Replaces the two stored files as a pair: write both under temporary names, move the old ones to
// backups, move the new ones in, delete the backups. The flags record how far this got, so that
// rollBack undoes just the finished steps.
bool ConfigTools::SavePatch(const std::string& counterText, std::string_view patchText,
                            const std::string& id) {
    const std::string counterName(LastCounterPatchFilename);
    const std::string patchName(LastPatchFilename);
    bool counterBackedUp = false;
    bool patchBackedUp = false;
    bool counterInstalled = false;
    bool patchInstalled = false;
    // Installed files are deleted first to free their names for the backups. The result is false
    // even when restoring fails, so a failing step can return it directly.
    auto rollBack = [&] {
        try {
            if (patchInstalled) {
                FileUtility::DeleteFile(patchName, Folder);
            }
            if (counterInstalled) {
                FileUtility::DeleteFile(counterName, Folder);
            }
            if (patchBackedUp) {
                FileUtility::ReplaceFile(Backup(patchName), patchName, Folder);
            }
            if (counterBackedUp) {
                FileUtility::ReplaceFile(Backup(counterName), counterName, Folder);
            }
            FileUtility::DeleteFile(Temporary(counterName), Folder);
            FileUtility::DeleteFile(Temporary(patchName), Folder);
        } catch (const std::filesystem::filesystem_error& error) {
            Log::ErrorFormat("Could not restore the stored patch: {0}", error.what());
        }
        return false;
    };
    try {
        // Both texts are written out before the stored files are touched, so a failed write leaves
        // those in place.
        if (!FileUtility::WriteTextFile(Temporary(counterName), counterText, Folder) ||
            !FileUtility::WriteTextFile(Temporary(patchName), patchText, Folder)) {
            return rollBack();
        }
        if (FileUtility::FileExists(counterName, Folder)) {
            if (!FileUtility::ReplaceFile(counterName, Backup(counterName), Folder)) {
                return rollBack();
            }
            counterBackedUp = true;
        }
        if (FileUtility::FileExists(patchName, Folder)) {
            if (!FileUtility::ReplaceFile(patchName, Backup(patchName), Folder)) {
                return rollBack();
            }
            patchBackedUp = true;
        }
        if (!FileUtility::ReplaceFile(Temporary(counterName), counterName, Folder)) {
            return rollBack();
        }
        counterInstalled = true;
        if (!FileUtility::ReplaceFile(Temporary(patchName), patchName, Folder)) {
            return rollBack();
        }
        patchInstalled = true;
        FileUtility::DeleteFile(Backup(counterName), Folder);
        FileUtility::DeleteFile(Backup(patchName), Folder);
    } catch (const std::filesystem::filesystem_error&) {
        return rollBack();
    }
    // Written last, so the settings name the new patch only once both files are in place.
    engine::Settings().SetString(LastPatchIdKey, id);
    engine::Settings().SetString(PatchedConfigHashKey, GetConfigHash());
    return true;
}

// Walks the keys of `source`, whose leaf values are never used. A source {a:{x:9, y:9}} with first
// {a:{x:1}} and second {a:{x:2, y:3}} gives {a:{x:1, y:3}}.
std::shared_ptr<PropertyTree> ConfigTools::ThreeWayMerge(const PropertyTree& source,
                                                         const PropertyTree& first,
                                                         const PropertyTree& second) {
    auto result = std::make_shared<PropertyTree>(source.HasSequentialLayout());
    for (const auto& entry : source.Entries()) {
        const PropertyTree::Entry* inFirst = first.FindEntry(entry.key);
        const PropertyTree::Entry* inSecond = second.FindEntry(entry.key);
        if (entry.tree) {
            if ((inFirst && inFirst->tree) || (inSecond && inSecond->tree)) {
                // Takes the place of a side without a subtree here, so the recursion finds no key
                // in it and falls back to the other side.
                static const PropertyTree empty;
                const PropertyTree& a = inFirst && inFirst->tree ? *inFirst->tree : empty;
                const PropertyTree& b = inSecond && inSecond->tree ? *inSecond->tree : empty;
                result->TryAdd(entry.key, nullptr, ThreeWayMerge(*entry.tree, a, b));
            } else if (inFirst && inFirst->leaf) {
                // A subtree written over a leaf: the counter keeps the leaf to restore.
                result->TryAdd(entry.key, CopyLeaf(*inFirst->leaf), nullptr);
            } else if (inSecond && inSecond->leaf) {
                result->TryAdd(entry.key, CopyLeaf(*inSecond->leaf), nullptr);
            } else {
                // One null for the whole subtree rather than one for each key in it.
                result->TryAdd(entry.key, NullLeaf(), nullptr);
            }
        } else if (inFirst && inFirst->leaf) {
            result->TryAdd(entry.key, CopyLeaf(*inFirst->leaf), nullptr);
        } else if (inSecond && inSecond->leaf) {
            result->TryAdd(entry.key, CopyLeaf(*inSecond->leaf), nullptr);
        } else if (inFirst && inFirst->tree) {
            // A leaf written over a subtree: the counter restores the whole subtree.
            result->TryAdd(entry.key, nullptr, CopyTree(*inFirst->tree));
        } else if (inSecond && inSecond->tree) {
            result->TryAdd(entry.key, nullptr, CopyTree(*inSecond->tree));
        } else {
            result->TryAdd(entry.key, NullLeaf(), nullptr);
        }
    }
    return result;
}

}  // namespace framework
