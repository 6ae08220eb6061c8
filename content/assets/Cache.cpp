#include "content/assets/Cache.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#include "framework/diagnostics/FrameworkException.h"
#include "framework/files/FileUtility.h"
#include "framework/json/Json.h"
#include "framework/logging/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using framework::FileUtility;
using framework::TargetDirectory;
using Log = framework::ClassLog<"Tessaron.Assets.Cache">;

constexpr TargetDirectory kRoot = TargetDirectory::PersistentDataPath;
// Side files are written here first and renamed into place, so they appear whole.
constexpr std::string_view kPartialSuffix = ".tmp";
constexpr std::size_t kMaxExtensionBytes = 16;

std::string Absolute(std::string_view path) {
    return FileUtility::GetGlobalPathToFile(path, kRoot);
}

bool IsSafeExtension(std::string_view extension) {
    if (extension.empty()) {
        return true;
    }
    return extension.size() <= kMaxExtensionBytes && extension.front() == '.' &&
           extension.find_first_of("/\\") == std::string_view::npos &&
           extension.find('\0') == std::string_view::npos && extension != "." && extension != "..";
}

// Deletes one file; false (after the warning) when it could not be deleted.
bool Delete(std::string_view path) {
    try {
        if (FileUtility::DeleteFile(path, kRoot)) {
            return true;
        }
    } catch (const fs::filesystem_error&) {
    }
    Log::WarningFormat("Error while deleting file '{0}', because of I/O Exception.", path);
    return false;
}

}  // namespace

std::string Cache::MetaPath(std::string_view path) {
    return std::string(path) + ".meta";
}

bool Cache::FileExists(std::string_view path) {
    return FileUtility::FileExists(path, kRoot);
}

bool Cache::ContainsFile(std::string_view path) {
    return FileExists(path) && FileExists(MetaPath(path));
}

bool Cache::MoveFile(std::string_view from, std::string_view to) {
    if (!ContainsFile(from)) {
        return false;
    }
    try {
        std::string parent = fs::path(to).parent_path().string();
        if (!parent.empty() && !FileUtility::CreateDirectory(parent, kRoot)) {
            return false;
        }
        return FileUtility::ReplaceFile(from, to, kRoot) &&
               FileUtility::ReplaceFile(MetaPath(from), MetaPath(to), kRoot);
    } catch (const fs::filesystem_error& error) {
        Log::ErrorFormat("Cannot move the cached file '{0}' to '{1}': {2}", from, to, error.what());
        return false;
    }
}

void Cache::DeleteSingleFile(std::string_view path) {
    Delete(path);
}

void Cache::DeleteFile(std::string_view path, bool deleteEmptyParents) {
    std::string meta = MetaPath(path);
    if (!FileExists(meta)) {
        // A file that gained an extension keeps the side file of its name before; it is taken
        // only when it describes this file, so that "v1.2" never takes the side file of "v1".
        fs::path named(path);
        meta = fs::path(named).replace_extension(".meta").string();
        std::optional<AssetMetadata> record = ReadFileMeta(meta);
        if (!record || record->fileExtension != named.extension().string()) {
            meta.clear();
        }
    }
    if (!meta.empty() && FileExists(meta)) {
        Delete(meta);
    }
    if (FileExists(path)) {
        Delete(path);
    }
    if (!deleteEmptyParents) {
        return;
    }
    for (fs::path folder = fs::path(path).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        std::string absolute = Absolute(folder.string());
        std::error_code error;
        // Removes only an empty folder; the first one that stays ends the walk.
        if (absolute.empty() || !fs::remove(absolute, error) || error) {
            break;
        }
    }
}

void Cache::DeleteEntry(std::string_view basePath) {
    std::string meta = MetaPath(basePath);
    std::optional<AssetMetadata> record = ReadFileMeta(meta);
    // The side file goes first: a file without one is never trusted.
    if (FileExists(meta)) {
        Delete(meta);
    }
    if (record && !record->fileExtension.empty()) {
        std::string withExtension = std::string(basePath) + record->fileExtension;
        if (FileExists(withExtension)) {
            Delete(withExtension);
        }
    }
    if (FileExists(basePath)) {
        Delete(basePath);
    }
}

bool Cache::CreateFileMeta(std::string_view path, const AssetMetadata& metadata) {
    if (!FileExists(path)) {
        throw framework::InvalidOperationException(
            "Meta file cannot be created for non existing file: \"" + std::string(path) + "\".");
    }
    std::string meta = MetaPath(path);
    std::string partial = meta + std::string(kPartialSuffix);
    bool written = false;
    try {
        written = FileUtility::WriteTextFile(partial, framework::Json::SerializeToString(metadata),
                                             kRoot) &&
                  FileUtility::ReplaceFile(partial, meta, kRoot);
    } catch (const fs::filesystem_error& error) {
        Log::ErrorFormat("Cannot write the side file '{0}': {1}", meta, error.what());
    }
    if (!written) {
        if (FileExists(partial)) {
            Delete(partial);
        }
        return false;
    }
    RecordAccess(meta);
    return true;
}

std::optional<AssetMetadata> Cache::ReadFileMeta(std::string_view metaPath) {
    std::optional<std::string> text = FileUtility::ReadTextFile(metaPath, kRoot);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::shared_ptr<AssetMetadata> record;
    try {
        record = framework::Json::DeserializeFromString<AssetMetadata>(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!record || !IsSafeExtension(record->fileExtension)) {
        return std::nullopt;
    }
    return *record;
}

void Cache::RecordAccess(std::string_view metaPath) {
    std::string absolute = Absolute(metaPath);
    if (absolute.empty() || engine::Engine::TryCurrent() == nullptr) {
        return;
    }
    double now = engine::Time::UnixNow();
    double seconds = std::floor(now);
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(seconds);
    times[1].tv_nsec = static_cast<long>((now - seconds) * 1e9);
    if (::utimensat(AT_FDCWD, absolute.c_str(), times, 0) != 0) {
        Log::WarningFormat("Cannot record the access to the cached file '{0}'.", metaPath);
    }
}

std::optional<double> Cache::LastAccessTime(std::string_view metaPath) {
    std::string absolute = Absolute(metaPath);
    struct stat status {};
    if (absolute.empty() || ::stat(absolute.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return static_cast<double>(status.st_mtim.tv_sec) +
           static_cast<double>(status.st_mtim.tv_nsec) / 1e9;
}

}  // namespace content
