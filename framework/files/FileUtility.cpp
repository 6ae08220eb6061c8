#include "framework/files/FileUtility.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/logging/Log.h"
#include "framework/utility/Application.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

// The failures a caller expects and handles through the result; anything else is a fault.
bool IsExpectedFailure(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::no_such_file_or_directory ||
           error == std::errc::no_space_on_device || error == std::errc::device_or_resource_busy ||
           error == std::errc::read_only_file_system || error == std::errc::file_too_large;
}

bool Fail(const std::error_code& error, const fs::path& path, const char* operation) {
    if (IsExpectedFailure(error)) {
        return false;
    }
    throw fs::filesystem_error(operation, path, error);
}

// Whether a relative path stays inside its base folder.
bool IsConfined(std::string_view relativePath) {
    fs::path path(relativePath);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    for (const auto& segment : path) {
        if (segment == "..") {
            return false;
        }
    }
    return relativePath.find('\0') == std::string_view::npos;
}

bool RefuseStreamingAssets(TargetDirectory targetDirectory, const char* message) {
    if (targetDirectory == TargetDirectory::StreamingAssets) {
        Log::Error(message);
        return true;
    }
    return false;
}

bool WriteBytes(const fs::path& path, const char* data, std::size_t size) {
    if (!path.has_parent_path()) {
        Log::Error("Can't get parent directory of target path " + path.string());
        return false;
    }
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        return Fail(error, path.parent_path(), "create directories");
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Fail(std::error_code(errno, std::generic_category()), path, "open");
    }
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            std::error_code failure(errno, std::generic_category());
            ::close(fd);
            return Fail(failure, path, "write");
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    if (::close(fd) != 0) {
        return Fail(std::error_code(errno, std::generic_category()), path, "close");
    }
    return true;
}

}  // namespace

std::string FileUtility::BasePath(TargetDirectory targetDirectory) {
    switch (targetDirectory) {
        case TargetDirectory::Global:
            return {};
        case TargetDirectory::DataPath:
            return Application::DataPath();
        case TargetDirectory::PersistentDataPath:
            return Application::PersistentDataPath();
        case TargetDirectory::Cache:
            return Application::TemporaryCachePath();
        case TargetDirectory::StreamingAssets:
            return Application::StreamingAssetsPath();
    }
    return Exceptions::ThrowOr(ArgumentOutOfRangeException("targetDirectory", "Unknown folder."),
                               std::string());
}

std::string FileUtility::GetGlobalPathToFile(std::string_view relativePath,
                                             TargetDirectory targetDirectory) {
    if (targetDirectory == TargetDirectory::Global) {
        return std::string(relativePath);
    }
    std::string base = BasePath(targetDirectory);
    if (!IsConfined(relativePath)) {
        Log::ErrorFormat("The path '{0}' leaves its base folder '{1}' and is refused.",
                         relativePath, base);
        return {};
    }
    return CombinePath(base, relativePath);
}

bool FileUtility::FileExists(std::string_view relativePath, TargetDirectory targetDirectory) {
    std::string path = GetGlobalPathToFile(relativePath, targetDirectory);
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

std::optional<std::vector<std::uint8_t>> FileUtility::ReadBinaryFile(
    std::string_view relativePath, TargetDirectory targetDirectory) {
    std::string path = GetGlobalPathToFile(relativePath, targetDirectory);
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> FileUtility::ReadTextFile(std::string_view relativePath,
                                                     TargetDirectory targetDirectory) {
    auto bytes = ReadBinaryFile(relativePath, targetDirectory);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

bool FileUtility::WriteTextFile(std::string_view relativePath, std::string_view text,
                                TargetDirectory targetDirectory) {
    if (RefuseStreamingAssets(targetDirectory, "You can't write to Streaming assets in runtime!")) {
        return false;
    }
    std::string path = GetGlobalPathToFile(relativePath, targetDirectory);
    return !path.empty() && WriteBytes(path, text.data(), text.size());
}

bool FileUtility::WriteBinaryFile(std::string_view relativePath,
                                  std::span<const std::uint8_t> bytes,
                                  TargetDirectory targetDirectory) {
    if (RefuseStreamingAssets(targetDirectory, "You can't write to Streaming assets in runtime!")) {
        return false;
    }
    std::string path = GetGlobalPathToFile(relativePath, targetDirectory);
    return !path.empty() &&
           WriteBytes(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool FileUtility::CreateDirectory(std::string_view relativePath, TargetDirectory targetDirectory) {
    if (RefuseStreamingAssets(targetDirectory, "You can't modify Streaming Assets in runtime!")) {
        return false;
    }
    std::string path = GetGlobalPathToFile(relativePath, targetDirectory);
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(path, error);
    return error ? Fail(error, path, "create directories") : true;
}

bool FileUtility::DeleteFile(std::string_view relativePath, TargetDirectory targetDirectory) {
    if (RefuseStreamingAssets(targetDirectory, "You can't modify Streaming Assets in runtime!")) {
        return false;
    }
    std::string path = GetGlobalPathToFile(relativePath, targetDirectory);
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error)) {
        return !path.empty() && !fs::exists(path, error);
    }
    fs::remove(path, error);
    return error ? Fail(error, path, "remove") : true;
}

bool FileUtility::DeleteDirectory(std::string_view relativePath, TargetDirectory targetDirectory) {
    if (RefuseStreamingAssets(targetDirectory, "You can't modify Streaming Assets in runtime!")) {
        return false;
    }
    std::string path = GetGlobalPathToFile(relativePath, targetDirectory);
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    fs::remove_all(path, error);
    return error ? Fail(error, path, "remove") : true;
}

bool FileUtility::MoveFile(std::string_view fromRelativePath, std::string_view toRelativePath,
                           TargetDirectory targetDirectory) {
    if (RefuseStreamingAssets(targetDirectory, "You can't modify Streaming Assets in runtime!")) {
        return false;
    }
    std::string to = GetGlobalPathToFile(toRelativePath, targetDirectory);
    std::error_code error;
    if (!to.empty() && fs::exists(to, error)) {
        Log::Error("Cannot move file to the occupied path.");
        return false;
    }
    return ReplaceFile(fromRelativePath, toRelativePath, targetDirectory);
}

bool FileUtility::ReplaceFile(std::string_view fromRelativePath, std::string_view toRelativePath,
                              TargetDirectory targetDirectory) {
    if (RefuseStreamingAssets(targetDirectory, "You can't modify Streaming Assets in runtime!")) {
        return false;
    }
    std::string from = GetGlobalPathToFile(fromRelativePath, targetDirectory);
    std::string to = GetGlobalPathToFile(toRelativePath, targetDirectory);
    if (from.empty() || to.empty()) {
        return false;
    }
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) {
        return true;
    }
    if (error == std::errc::is_a_directory || error == std::errc::directory_not_empty ||
        error == std::errc::not_a_directory) {
        return false;
    }
    return Fail(error, from, "rename");
}

std::string FileUtility::CombinePath(std::string_view first, std::string_view second) {
    if (first.empty()) {
        return std::string(second);
    }
    if (second.empty()) {
        return std::string(first);
    }
    std::string path(first);
    if (path.back() != '/') {
        path.append(DirectorySeparatorString);
    }
    path.append(second.front() == '/' ? second.substr(1) : second);
    return path;
}

std::string FileUtility::FixPathFileProtocol(std::string_view path) {
    if (path.starts_with(FileProtocol)) {
        return std::string(path);
    }
    return std::string(FileProtocol) + std::string(path);
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = HexDigit(text[i + 1]);
            int low = HexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::string FileUtility::FileNameFromUrl(std::string_view url) {
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    if (std::size_t scheme = path.find("://"); scheme != std::string_view::npos) {
        std::size_t pathStart = path.find('/', scheme + 3);
        path = pathStart == std::string_view::npos ? std::string_view() : path.substr(pathStart);
    }
    // Judged after decoding, so that escaped separators and dots cannot climb out of a folder.
    std::string name = PercentDecode(path.substr(path.find_last_of('/') + 1));
    bool usable = !name.empty() && name != "." && name != "..";
    for (char c : name) {
        usable = usable && c != '/' && c != '\\' && c != ':' &&
                 static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
    }
    return usable ? name : std::string();
}

}  // namespace framework
