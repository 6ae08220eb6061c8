#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/AsyncOperation.h"

namespace engine {

// A packaged object description ("Cars/Sedan" is assets/Cars/Sedan.json: {"object": {...}}).
// Loading one parses it; Instantiate builds objects from it.
class Template {
public:
    Template(std::string path, nlohmann::json object)
        : path_(std::move(path)), object_(std::move(object)) {}
    const std::string& path() const { return path_; }
    const nlohmann::json& object() const { return object_; }

private:
    std::string path_;
    nlohmann::json object_;
};

class TemplateRequest : public AsyncOperation {
public:
    std::shared_ptr<const Template> asset;
};

// Packaged data by path below the assets folder, with the extension added by the loader.
// Paths never leave the assets folder: absolute paths and ".." are refused.
class Resources {
public:
    explicit Resources(std::filesystem::path assetsDir);

    // Tries "<path>.json", "<path>.txt", then the path as given.
    std::optional<std::string> ReadText(std::string_view path);
    // Parsed once and cached; null (with a logged error) when missing or malformed.
    std::shared_ptr<const Template> ReadTemplate(std::string_view path);
    // Completes no earlier than the next frame.
    std::shared_ptr<TemplateRequest> ReadTemplateAsync(std::string_view path);
    // The scene file assets/scenes/<name>.json, parsed once; throws LoadError when unusable.
    std::shared_ptr<const nlohmann::json> ReadScene(std::string_view name);

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    void ProcessRequests(int frame);

    // Static access for game code.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::shared_ptr<const Template> Load(std::string_view path);
    static std::shared_ptr<TemplateRequest> LoadAsync(std::string_view path);

private:
    std::optional<std::filesystem::path> Locate(
        std::string_view path, std::initializer_list<const char*> extensions) const;

    std::filesystem::path assetsDir_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> scenes_;
    struct Pending {
        std::string path;
        int frame;
        std::shared_ptr<TemplateRequest> request;
    };
    std::vector<Pending> pending_;
};

}  // namespace engine
