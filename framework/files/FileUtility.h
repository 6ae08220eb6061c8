#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/files/TargetDirectory.h"

namespace framework {

// File access relative to the base folders of TargetDirectory. A relative path under any base
// but Global stays inside its base: an absolute path or a ".." segment is refused and logged.
//
// Results are truth values. Missing files, denied access and a full disk report failure; other
// file-system failures throw std::filesystem::filesystem_error.
class FileUtility {
public:
    static constexpr std::string_view FileProtocol = "file://";
    static constexpr std::string_view DirectorySeparatorString = "/";

    // Empty when the path would leave its base folder.
    static std::string GetGlobalPathToFile(std::string_view relativePath,
                                           TargetDirectory targetDirectory);

    static bool FileExists(std::string_view relativePath, TargetDirectory targetDirectory);
    static std::optional<std::string> ReadTextFile(std::string_view relativePath,
                                                   TargetDirectory targetDirectory);
    static std::optional<std::vector<std::uint8_t>> ReadBinaryFile(std::string_view relativePath,
                                                                   TargetDirectory targetDirectory);

    static bool WriteTextFile(std::string_view relativePath, std::string_view text,
                              TargetDirectory targetDirectory);
    static bool WriteBinaryFile(std::string_view relativePath, std::span<const std::uint8_t> bytes,
                                TargetDirectory targetDirectory);

    static bool CreateDirectory(std::string_view relativePath, TargetDirectory targetDirectory);
    // True when the file is gone afterwards.
    static bool DeleteFile(std::string_view relativePath, TargetDirectory targetDirectory);
    static bool DeleteDirectory(std::string_view relativePath, TargetDirectory targetDirectory);
    // Fails when the destination is taken.
    static bool MoveFile(std::string_view fromRelativePath, std::string_view toRelativePath,
                         TargetDirectory targetDirectory);
    // Moves over an existing destination in one step, as a file system rename does.
    static bool ReplaceFile(std::string_view fromRelativePath, std::string_view toRelativePath,
                            TargetDirectory targetDirectory);

    static std::string CombinePath(std::string_view first, std::string_view second);
    static std::string FixPathFileProtocol(std::string_view path);

    // The last path segment of a URL (without query or fragment) when it is usable as a file
    // name: not empty, not "." or "..", without separators; otherwise empty.
    static std::string FileNameFromUrl(std::string_view url);

private:
    static std::string BasePath(TargetDirectory targetDirectory);
};

}  // namespace framework
