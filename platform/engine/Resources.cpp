/*
 * Turns relative asset paths into file contents, templates and scene data. Each read goes through
 * Locate, which checks the path and picks the first existing file, then ReadFile takes in its
 * bytes. Templates and scenes are parsed, checked for shape and cached by name as shared const
 * data, while plain text is read from disk again on each call. Asynchronous requests wait in a
 * queue until ProcessRequests runs the ordinary template load for them.
 */
#include "platform/engine/Resources.h"

#include <fstream>
#include <sstream>

#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LoadError.h"

namespace engine {
namespace {

// Checks the path text alone, without touching the disk. Backslashes and embedded NULs are refused
// along with empty and absolute paths.
bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Compares whole path components, so "a/../b" is refused while a name such as "a..b" passes.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// Reads in binary mode so line endings arrive unchanged. Returns nullopt when the file cannot be
// opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

Resources::Resources(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

std::optional<std::filesystem::path> Resources::Locate(
    std::string_view path, std::initializer_list<const char*> extensions) const {
    if (!IsSafeRelative(path)) {
        return std::nullopt;
    }
    for (const char* extension : extensions) {
        // The extension is appended, never substituted: "Cars/Sedan.v2" with ".json" becomes
        // "Cars/Sedan.v2.json". List order decides which file wins when several exist.
        std::filesystem::path file = assetsDir_ / (std::string(path) + extension);
        if (std::filesystem::is_regular_file(file)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    auto file = Locate(path, {".json", ".txt", ""});
    return file ? ReadFile(*file) : std::nullopt;
}

std::shared_ptr<const Template> Resources::ReadTemplate(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) {
        return it->second;
    }
    auto file = Locate(path, {".json"});
    if (!file) {
        Console::LogError("template '" + std::string(path) + "' not found in " +
                          assetsDir_.string());
        return nullptr;
    }
    auto text = ReadFile(*file);
    nlohmann::json json;
    try {
        // An unreadable file becomes empty text here, which the parser rejects, so it is reported
        // through the same catch as bad JSON.
        json = nlohmann::json::parse(text.value_or(""));
    } catch (const nlohmann::json::exception& e) {
        Console::LogError(file->string() + ": malformed JSON: " + e.what());
        return nullptr;
    }
    if (!json.is_object() || !json.contains("object") || !json["object"].is_object()) {
        Console::LogError(file->string() + ": a template holds one object under \"object\"");
        return nullptr;
    }
    // Only a successful load reaches the cache. After a failure the next call looks at the disk
    // again.
    auto result = std::make_shared<const Template>(std::string(path), std::move(json["object"]));
    templates_.emplace(std::string(path), result);
    return result;
}

std::shared_ptr<TemplateRequest> Resources::ReadTemplateAsync(std::string_view path) {
    auto request = std::make_shared<TemplateRequest>();
    // The frame number is stored so ProcessRequests can tell this frame's requests from older
    // ones.
    pending_.push_back(Pending{std::string(path), Engine::Current().time().frameCount, request});
    return request;
}

void Resources::ProcessRequests(int frame) {
    if (pending_.empty()) {
        return;
    }
    std::vector<Pending> ready;
    std::vector<Pending> waiting;
    // A request made in frame 10 is held back while frame is 10 and becomes ready when frame is
    // 11.
    for (auto& entry : pending_) {
        (entry.frame < frame ? ready : waiting).push_back(std::move(entry));
    }
    // The queue is replaced before any request completes, so one added during completion joins
    // pending_ without disturbing the loop.
    pending_ = std::move(waiting);
    for (auto& entry : ready) {
        // The asset is set before Complete, so whoever reacts to completion can already read it.
        entry.request->asset = ReadTemplate(entry.path);
        entry.request->Complete(
            entry.request->asset != nullptr,
            entry.request->asset ? "" : "template '" + entry.path + "' not loaded");
    }
}

// Unlike ReadTemplate, failure is thrown as LoadError, leaving the caller to log it. Nothing is
// cached in that case.
std::shared_ptr<const nlohmann::json> Resources::ReadScene(std::string_view name) {
    if (auto it = scenes_.find(name); it != scenes_.end()) {
        return it->second;
    }
    std::string path = "scenes/" + std::string(name);
    auto file = Locate(path, {".json"});
    if (!file) {
        throw LoadError("scene '" + std::string(name) + "' not found (" +
                        (assetsDir_ / (path + ".json")).string() + ")");
    }
    auto text = ReadFile(*file);
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.value_or(""));
    } catch (const nlohmann::json::exception& e) {
        throw LoadError(file->string() + ": malformed JSON: " + e.what());
    }
    if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
        throw LoadError(file->string() + ": a scene holds its root objects in a list \"objects\"");
    }
    auto result = std::make_shared<const nlohmann::json>(std::move(json));
    scenes_.emplace(std::string(name), result);
    return result;
}

// The static functions forward to the current engine's instance and so share its caches and queue.
std::optional<std::string> Resources::LoadText(std::string_view path) {
    return Engine::Current().resources().ReadText(path);
}

std::shared_ptr<const Template> Resources::Load(std::string_view path) {
    return Engine::Current().resources().ReadTemplate(path);
}

std::shared_ptr<TemplateRequest> Resources::LoadAsync(std::string_view path) {
    return Engine::Current().resources().ReadTemplateAsync(path);
}

}  // namespace engine
