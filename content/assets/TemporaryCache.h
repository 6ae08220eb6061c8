#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace content {

// The cached files of temporary resources (any URL), under "Temp". A URL's file is found by its
// base path and the extension its side file records; a side file without its data file, or a
// data file without its side file, never counts.
class TemporaryCache {
public:
    struct Lookup {
        // The file has at least the version asked for.
        bool fresh = false;
        // The data file, when it and its side file exist.
        std::optional<std::string> path;
        std::string metaPath;
    };

    // The base path plus the extension the side file records, whether or not a file is there.
    static std::string GetTemporaryCachePathForUrl(const std::string& url);
    // The URL's cached file; fresh when it has at least `version`, with a warning when it has
    // more. Without a version only the file is looked up.
    static Lookup GetCachedFilePathForUrl(const std::string& url,
                                          std::optional<std::uint32_t> version);
    // Clears the place of the URL's download and returns it: the base path, without extension,
    // so that a stale side file can neither survive nor give the new file a second extension.
    static std::string PrepareDownload(const std::string& url);
};

}  // namespace content
