#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/assets/AssetMetadata.h"

namespace content {

// File operations of the assets cache, on paths relative to the persistent data folder. A data
// file counts only together with its side file; side files are written whole or not at all, so
// a killed process never leaves one half written.
//
// The clean-up at start-up judges temporary files by when they were last read. Mounts with
// noatime or relatime do not keep that in the file system's access time, so the cache keeps it
// itself, as the side file's modification time, on the game's clock.
class Cache {
public:
    // The data file and its side file (path + ".meta") both exist.
    static bool ContainsFile(std::string_view path);
    static bool FileExists(std::string_view path);
    // Moves the data file and its side file together, only when both exist, replacing what is
    // at the destination.
    static bool MoveFile(std::string_view from, std::string_view to);
    // Deletes the side file (path + ".meta", else the one named after the path without its
    // extension), then the data file, then, when asked, every parent folder left empty. An I/O
    // failure is logged and the rest goes on.
    static void DeleteFile(std::string_view path, bool deleteEmptyParents);
    // Deletes one file of the cache (a side file or data file found on its own); logged like
    // DeleteFile.
    static void DeleteSingleFile(std::string_view path);
    // Clears the place of a download: the data file at `basePath`, the one with the extension
    // its side file records, and the side file, so that nothing stale is trusted and the new
    // file never gains a second extension.
    static void DeleteEntry(std::string_view basePath);

    // Writes the side file of `path` (path + ".meta") and records the access. Throws
    // InvalidOperationException when the data file does not exist; false when writing failed
    // (nothing of the side file is left then).
    static bool CreateFileMeta(std::string_view path, const AssetMetadata& metadata);
    // The record in a side file; none when it is missing, empty or not a valid record.
    static std::optional<AssetMetadata> ReadFileMeta(std::string_view metaPath);

    // Notes that the file of this side file was read now.
    static void RecordAccess(std::string_view metaPath);
    // When the file of this side file was last read, in Unix seconds; none without a side file.
    static std::optional<double> LastAccessTime(std::string_view metaPath);

    static std::string MetaPath(std::string_view path);
};

}  // namespace content
