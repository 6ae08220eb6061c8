/*
 * Loads, checks and writes asset bundles, which are single files with a header, an asset table and
 * the asset data. LoadFromFileAsync hands a path to the registry, whose worker reads the file and
 * runs Parse; a later OnFrame takes the result, registers the bundle under its own name and
 * completes the request. The registry's lists are touched outside the workers, which share just an
 * atomic progress value and a future with it. EncodeAssetBundle writes the layout that Parse
 * reads, so the two must change together.
 */
#include "platform/engine/AssetBundle.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <map>
#include <set>

#include "platform/engine/Console.h"
#include "platform/engine/EngineLocal.h"

namespace engine {
namespace {

// Parse checks a length prefix against these limits before it reads the text.
constexpr std::size_t kMaxBundleNameBytes = 255;
constexpr std::size_t kMaxAssetNameBytes = 1024;
// Magic, format version and checksum; the checksum covers everything after them.
constexpr std::size_t kHeaderBytes = 8 + 4 + 4;
// Reads report progress per block.
constexpr std::size_t kReadBlockBytes = 1u << 16;

// The common reflected CRC-32, one table lookup per byte; empty input gives 0. Parse and
// EncodeAssetBundle share it, so a change here makes existing bundles fail their check. The static
// table is built once, even when several workers arrive together.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        crc = table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// Little-endian reads that never pass the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t position() const { return position_; }
    // Cannot wrap around, because position_ never moves past the end.
    std::size_t remaining() const { return bytes_.size() - position_; }

    // The width of T decides how many bytes are taken: 34 12 (hex) read as uint16_t gives 0x1234.
    // On failure neither the value nor the position changes.
    template <class T>
    bool Read(T& value) {
        if (remaining() < sizeof(T)) {
            return false;
        }
        value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value |= static_cast<T>(static_cast<T>(bytes_[position_ + i]) << (8 * i));
        }
        position_ += sizeof(T);
        return true;
    }

    bool ReadText(std::size_t length, std::string& text) {
        if (remaining() < length) {
            return false;
        }
        text.assign(reinterpret_cast<const char*>(bytes_.data() + position_), length);
        position_ += length;
        // A name with a NUL byte inside is refused, though the position has already moved past it;
        // Parse gives up on the whole bundle then.
        return text.find('\0') == std::string::npos;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// Writes sizeof(T) bytes, lowest first, so callers cast sizes to the exact width the format needs.
template <class T>
void Append(std::vector<std::uint8_t>& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

// The loaded bundles and the loads in flight of the running engine. A load reads and checks
// its file on a worker thread; the frame hook completes it on the main thread.
class AssetBundleRegistry {
public:
    static constexpr FramePhase kFramePhase = FramePhase::Input;

    explicit AssetBundleRegistry(Engine&) {}

    std::shared_ptr<AssetBundleCreateRequest> Start(const std::filesystem::path& path) {
        auto request = std::make_shared<AssetBundleCreateRequest>();
        auto progress = std::make_shared<std::atomic<float>>(0.0f);
        // The async policy is required: a deferred task would never show as ready in OnFrame. The
        // path is captured by value because the caller's may be gone before the worker runs.
        auto result =
            std::async(std::launch::async, [path, progress] { return Read(path, *progress); });
        pending_.push_back({request, std::move(result), progress});
        return request;
    }

    void OnFrame() {
        // Completing may start new loads from the callbacks, so take the list first.
        std::vector<Pending> ready;
        for (auto it = pending_.begin(); it != pending_.end();) {
            // A zero timeout polls without holding up the frame.
            if (it->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                ready.push_back(std::move(*it));
                it = pending_.erase(it);
            } else {
                // Relaxed order is enough for a number that is merely displayed; the bundle itself
                // crosses threads through the future.
                it->request->SetProgress(it->progress->load(std::memory_order_relaxed));
                ++it;
            }
        }
        for (Pending& load : ready) {
            Complete(load);
        }
    }

    // Returns a snapshot in name order, so a caller can unload bundles while walking it.
    std::vector<std::shared_ptr<AssetBundle>> Loaded() const {
        std::vector<std::shared_ptr<AssetBundle>> bundles;
        for (const auto& [name, bundle] : loaded_) {
            bundles.push_back(bundle);
        }
        return bundles;
    }

    void Forget(const AssetBundle& bundle) {
        auto found = loaded_.find(bundle.name_);
        // The name alone is not enough: a different bundle registered under it must stay. Erasing
        // may destroy the bundle, so the reference must not be used afterwards.
        if (found != loaded_.end() && found->second.get() == &bundle) {
            loaded_.erase(found);
        }
    }

private:
    // A null bundle means failure, with the reason in error.
    struct Outcome {
        std::shared_ptr<AssetBundle> bundle;
        std::string error;
    };
    struct Pending {
        std::shared_ptr<AssetBundleCreateRequest> request;
        std::future<Outcome> result;
        std::shared_ptr<std::atomic<float>> progress;
    };

    // Runs on the worker thread, so it must not touch the registry's members or the request.
    static Outcome Read(const std::filesystem::path& path, std::atomic<float>& progress) {
        Outcome outcome;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr) {
            outcome.error = "cannot open " + path.string();
            return outcome;
        }
        std::error_code ignored;
        // The size serves progress alone; the loop reads to the end of the file whatever it says.
        auto size = std::filesystem::file_size(path, ignored);
        std::vector<std::uint8_t> bytes;
        std::array<std::uint8_t, kReadBlockBytes> block{};
        while (std::size_t read = std::fread(block.data(), 1, block.size(), file)) {
            bytes.insert(bytes.end(), block.begin(), block.begin() + static_cast<long>(read));
            if (size > 0) {
                // After the first block a 100000-byte file reports about 0.66, then 1. The cap
                // covers a file that grows while it is read.
                progress.store(
                    std::min(1.0f, static_cast<float>(bytes.size()) / static_cast<float>(size)),
                    std::memory_order_relaxed);
            }
        }
        // fread returns 0 both at the end and on an error, so the stream is asked which it was
        // before it is closed.
        bool failed = std::ferror(file) != 0;
        std::fclose(file);
        if (failed) {
            outcome.error = "cannot read " + path.string();
            return outcome;
        }
        outcome.bundle = AssetBundle::Parse(std::move(bytes), outcome.error);
        if (!outcome.bundle) {
            outcome.error = path.string() + ": " + outcome.error;
        }
        return outcome;
    }

    void Complete(Pending& load) {
        // get() also rethrows an exception that escaped the worker.
        Outcome outcome = load.result.get();
        AssetBundleCreateRequest& request = *load.request;
        // An abandoned load drops its bundle unregistered, which leaves the name free.
        if (request.abandoned()) {
            return;
        }
        if (!outcome.bundle) {
            Console::LogError("The asset bundle cannot be loaded: " + outcome.error);
            request.Complete(false, outcome.error);
            return;
        }
        // Compared by the name stored in the bundle, not by path: loading one file twice fails the
        // second time unless the first was unloaded in between.
        if (loaded_.contains(outcome.bundle->name())) {
            std::string error =
                "An asset bundle named \"" + outcome.bundle->name() + "\" is already loaded.";
            Console::LogError(error);
            request.Complete(false, error);
            return;
        }
        // Registration and bundle_ come before Complete, so a callback already finds the bundle in
        // both places.
        outcome.bundle->loaded_ = true;
        loaded_.emplace(outcome.bundle->name(), outcome.bundle);
        request.bundle_ = std::move(outcome.bundle);
        request.Complete(true);
    }

    // Destroying a future from std::async waits for its task, so tearing down the registry waits
    // for reads still running.
    std::vector<Pending> pending_;
    // Shares ownership: a registered bundle stays alive without other holders until Unload.
    std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> loaded_;
};

// Returns null and sets error at the first broken rule; no partly filled bundle gets out.
std::shared_ptr<AssetBundle> AssetBundle::Parse(std::vector<std::uint8_t> bytes,
                                                std::string& error) {
    std::span<const std::uint8_t> all(bytes);
    // The size test must come first, because std::equal reads as many bytes as Magic has.
    if (all.size() < kHeaderBytes ||
        !std::equal(Magic.begin(), Magic.end(), reinterpret_cast<const char*>(all.data()))) {
        error = "not an asset bundle";
        return nullptr;
    }
    Reader header(all.subspan(Magic.size()));
    std::uint32_t version = 0;
    std::uint32_t checksum = 0;
    // These two reads cannot fail, since the size test above covers the whole header.
    header.Read(version);
    header.Read(checksum);
    // Tested before the checksum, so a bundle of another format is reported by its version.
    if (version != FormatVersion) {
        error = "unsupported bundle format version " + std::to_string(version);
        return nullptr;
    }
    if (Crc32(all.subspan(kHeaderBytes)) != checksum) {
        error = "the checksum does not match the contents";
        return nullptr;
    }

    auto bundle = std::make_shared<AssetBundle>();
    Reader body(all.subspan(kHeaderBytes));
    std::uint16_t nameLength = 0;
    if (!body.Read(nameLength) || nameLength == 0 || nameLength > kMaxBundleNameBytes ||
        !body.ReadText(nameLength, bundle->name_)) {
        error = "the bundle name is missing or malformed";
        return nullptr;
    }
    std::uint32_t count = 0;
    // Each entry takes at least a name length, one name byte, an offset and a size.
    constexpr std::size_t kSmallestEntry = 2 + 1 + 8 + 8;
    // Bounds the count by what the bytes can hold before reserve trusts it: 190 bytes left allow
    // at most 10 entries of 19 bytes.
    if (!body.Read(count) || count > body.remaining() / kSmallestEntry) {
        error = "the asset table is malformed";
        return nullptr;
    }
    std::set<std::string, std::less<>> names;
    bundle->entries_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Entry entry;
        std::uint16_t length = 0;
        if (!body.Read(length) || length == 0 || length > kMaxAssetNameBytes ||
            !body.ReadText(length, entry.name) || !body.Read(entry.offset) ||
            !body.Read(entry.size)) {
            error = "asset " + std::to_string(i) + " of the table is malformed";
            return nullptr;
        }
        // Unique names let LoadAsset stop at the first match.
        if (!names.insert(entry.name).second) {
            error = "the asset \"" + entry.name + "\" appears twice";
            return nullptr;
        }
        bundle->entries_.push_back(std::move(entry));
    }
    // Offsets count from the start of the file, body positions from the end of the header. A
    // bundle "ab" with one asset "x" has 8 bytes of name and count and 19 of table, so data starts
    // at 16 + 8 + 19 = 43.
    const std::uint64_t dataStart = kHeaderBytes + body.position();
    for (const Entry& entry : bundle->entries_) {
        // Subtracting instead of adding offset and size avoids overflow with huge values. An empty
        // asset may sit exactly at the end of the file.
        if (entry.offset < dataStart || entry.offset > all.size() ||
            entry.size > all.size() - entry.offset) {
            error = "the asset \"" + entry.name + "\" lies outside the file";
            return nullptr;
        }
    }
    // Moved last, because the span and both readers view this buffer. Entries hold offsets rather
    // than pointers, so they stay valid.
    bundle->bytes_ = std::move(bytes);
    return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(
    const std::filesystem::path& path) {
    return EngineLocal<AssetBundleRegistry>::Get().Start(path);
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    AssetBundleRegistry* registry = EngineLocal<AssetBundleRegistry>::TryGet();
    // Without a registry the answer is an empty list.
    return registry != nullptr ? registry->Loaded() : std::vector<std::shared_ptr<AssetBundle>>{};
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        names.push_back(entry.name);
    }
    return names;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [assetName](const Entry& entry) { return entry.name == assetName; });
}

// Returns a copy that outlives the bundle. An empty asset gives an empty vector, an unknown name
// nullopt.
std::optional<std::vector<std::uint8_t>> AssetBundle::LoadAsset(std::string_view assetName) const {
    for (const Entry& entry : entries_) {
        if (entry.name == assetName) {
            auto begin = bytes_.begin() + static_cast<long>(entry.offset);
            return std::vector<std::uint8_t>(begin, begin + static_cast<long>(entry.size));
        }
    }
    return std::nullopt;
}

// Does nothing on a second call or on a bundle that was never registered. The bytes remain, so
// other holders can still call LoadAsset.
void AssetBundle::Unload() {
    if (!loaded_) {
        return;
    }
    // Cleared before Forget, which may release the last reference and destroy this object.
    loaded_ = false;
    if (AssetBundleRegistry* registry = EngineLocal<AssetBundleRegistry>::TryGet()) {
        registry->Forget(*this);
    }
}

std::vector<std::uint8_t> EncodeAssetBundle(
    std::string_view name,
    std::span<const std::pair<std::string, std::vector<std::uint8_t>>> assets) {
    std::vector<std::uint8_t> body;
    Append(body, static_cast<std::uint16_t>(name.size()));
    body.insert(body.end(), name.begin(), name.end());
    Append(body, static_cast<std::uint32_t>(assets.size()));
    // The table stores absolute offsets, so its full size is needed before the first entry is
    // written.
    std::uint64_t tableBytes = 0;
    for (const auto& [assetName, data] : assets) {
        tableBytes += 2 + assetName.size() + 8 + 8;
    }
    std::uint64_t offset = kHeaderBytes + body.size() + tableBytes;
    for (const auto& [assetName, data] : assets) {
        Append(body, static_cast<std::uint16_t>(assetName.size()));
        body.insert(body.end(), assetName.begin(), assetName.end());
        Append(body, offset);
        Append(body, static_cast<std::uint64_t>(data.size()));
        // Data follows in table order without gaps; the loop below must keep the same order.
        offset += data.size();
    }
    for (const auto& [assetName, data] : assets) {
        body.insert(body.end(), data.begin(), data.end());
    }
    // Magic must stay 8 bytes and FormatVersion 4 to agree with kHeaderBytes.
    std::vector<std::uint8_t> file(AssetBundle::Magic.begin(), AssetBundle::Magic.end());
    Append(file, AssetBundle::FormatVersion);
    Append(file, Crc32(body));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

}  // namespace engine
