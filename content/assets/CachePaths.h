#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/assets/AssetsResource.h"
#include "content/assets/AssetsServerConfig.h"

namespace content {

// Where the assets cache keeps its files, relative to the persistent data folder, and how a
// variant's URL is made. Every data file has a side file: its path before an extension was
// added, followed by ".meta".
namespace CachePaths {

inline constexpr std::string_view ResourcesRelativePath = "AssetBundles";
inline constexpr std::string_view TemporaryFilesRelativePath = "Temp";
inline constexpr std::string_view MetaExtension = ".meta";
// Longest name taken from a URL, in bytes, so that the file name with its number, extension
// and side-file suffix stays well inside the file system's limit.
inline constexpr std::size_t MaxNameFromUrlBytes = 128;

// "AssetBundles/<resource>/<variant>", or "AssetBundles/<resource>" for a variant without an
// identifier.
std::string GetVariantCachePath(const AssetsResource& resource,
                                const AssetsResourceVariant& variant);
// Where earlier versions kept the variant: "AssetBundles/<server relative path>".
std::string GetFilePathInCache(const AssetsResourceVariant& variant);

// "Temp/<name>_<number>": the URL's file name without its extension, and the absolute value
// of the URL's StableHash. Downloads land here; the content type may add an extension.
std::string TemporaryBasePath(std::string_view url);
// The last segment of the URL (cut at "/" and "\"), without its extension, with control
// characters replaced and its length capped, so that it names a file inside its folder.
std::string TemporaryFileName(std::string_view url);

// The classic 32-bit string hash that does not change between runs, over the UTF-16 units of
// the text: stable names for the same URL across processes and versions.
std::int32_t StableHash(std::string_view utf8);

// The server's URL and a relative path joined by exactly one "/". An empty server URL throws
// ArgumentException.
std::string JoinUrl(const AssetsServerConfig& server, std::string_view relativePath);

}  // namespace CachePaths

}  // namespace content
