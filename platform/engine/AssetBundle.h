#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace engine {

// A named archive of assets (bytes under names), in the game's own bundle format (see
// docs/bundle-format.md). A loaded bundle is known to the running engine by its name until it
// is unloaded; a second bundle of the same name cannot be loaded meanwhile. Main thread only,
// except Parse.
class AssetBundle {
public:
    // The first bytes of every bundle file.
    static constexpr std::string_view Magic = "ATBUNDLE";
    static constexpr std::uint32_t FormatVersion = 1;

    // Reads a whole bundle file; null with the reason in `error` when the bytes are not a valid
    // bundle (wrong magic or version, a damaged checksum, a table or range that does not fit).
    // Any thread.
    static std::shared_ptr<AssetBundle> Parse(std::vector<std::uint8_t> bytes, std::string& error);

    // Starts reading and checking the file on a worker thread. The operation completes on the
    // main thread at the start of a later frame; its bundle is then loaded, or null when the
    // file is missing or damaged or a bundle of that name is already loaded.
    static std::shared_ptr<class AssetBundleCreateRequest> LoadFromFileAsync(
        const std::filesystem::path& path);
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

    const std::string& name() const { return name_; }
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view assetName) const;
    // A copy of the asset's bytes, which stays valid after the bundle is unloaded.
    std::optional<std::vector<std::uint8_t>> LoadAsset(std::string_view assetName) const;

    // The engine forgets the bundle, so that one of its name can be loaded again.
    void Unload();
    bool isLoaded() const { return loaded_; }

private:
    friend class AssetBundleRegistry;

    struct Entry {
        std::string name;
        std::uint64_t offset;
        std::uint64_t size;
    };

    std::string name_;
    std::vector<std::uint8_t> bytes_;
    std::vector<Entry> entries_;
    bool loaded_ = false;
};

// The load of one bundle file; see AssetBundle::LoadFromFileAsync.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    // Null until done, and after a failed load.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

    // Gives up a load that has not completed: it never completes and loads nothing.
    void Abandon() { abandoned_ = true; }
    bool abandoned() const { return abandoned_; }

private:
    friend class AssetBundleRegistry;
    std::shared_ptr<AssetBundle> bundle_;
    bool abandoned_ = false;
};

// Writes a bundle file's bytes: the format's other half, for tools and tests.
std::vector<std::uint8_t> EncodeAssetBundle(
    std::string_view name,
    std::span<const std::pair<std::string, std::vector<std::uint8_t>>> assets);

}  // namespace engine
