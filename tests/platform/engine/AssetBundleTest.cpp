/*
 * Builds small bundles in memory and checks both ways of reading them. `AssetBundle::Parse` works
 * on bytes alone and gives a reason when it refuses them, so its tests need no engine.
 * `LoadFromFileAsync` reads a file and completes on a later frame, so its test runs inside the
 * engine fixture, where a loaded bundle also reserves its name until it is unloaded. The damaged
 * inputs come from one valid sample with a single thing wrong at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AssetBundle.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using Assets = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The empty asset sits between two filled ones, so a reader that mishandles a size of zero would
// also get "b/c.bin" wrong. The byte offsets used with `WithField` depend on these names and their
// order.
std::vector<std::uint8_t> Sample() {
    Assets assets = {{"a.txt", Bytes("alpha")}, {"empty", {}}, {"b/c.bin", Bytes("gamma")}};
    return EncodeAssetBundle("sample", assets);
}

TEST(AssetBundleTest, EncodedBundlesReadBack) {
    std::string error;
    auto bundle = AssetBundle::Parse(Sample(), error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->name(), "sample");
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"a.txt", "empty", "b/c.bin"}));
    EXPECT_EQ(bundle->LoadAsset("b/c.bin"), Bytes("gamma"));
    EXPECT_EQ(bundle->LoadAsset("empty"), std::vector<std::uint8_t>{});
    // A missing asset gives no value, while an empty asset gives a value with no bytes; callers
    // can tell the two apart.
    EXPECT_EQ(bundle->LoadAsset("missing"), std::nullopt);
    EXPECT_TRUE(bundle->Contains("a.txt"));
    EXPECT_FALSE(bundle->isLoaded()) << "parsed, not loaded into an engine";
}

// Sets a little-endian field of the sample and fixes its checksum, so that only the field is
// wrong.
std::vector<std::uint8_t> WithField(std::size_t offset, std::uint64_t value, std::size_t size) {
    std::vector<std::uint8_t> bytes = Sample();
    // The low byte goes first: the value 2 in four bytes becomes 02 00 00 00. The field has to be
    // written before the checksum is taken, or the sum would describe the old bytes.
    for (std::size_t i = 0; i < size; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    // CRC-32 (IEEE) of everything after the checksum field.
    std::vector<std::uint8_t> body(bytes.begin() + 16, bytes.end());
    // Bitwise form without a table: the register starts with all bits set, shifts towards the low
    // end with the reflected polynomial, and is inverted at the end. Leaving out either inversion
    // gives a different checksum.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : body) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) {
            crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
    }
    crc ^= 0xFFFFFFFFu;
    // The sum covers bytes 16 onwards, so for the version field at offset 8, which lies before
    // them, this writes back the same checksum as before.
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[12 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    return bytes;
}

TEST(AssetBundleTest, DamagedBundlesAreRefusedWithTheirReason) {
    std::string unchanged;
    // This also proves that the checksum computed here agrees with the encoder's. If it did not,
    // the cases below would fail on the checksum before reaching the field they are meant to test.
    ASSERT_NE(AssetBundle::Parse(WithField(8, 1, 4), unchanged), nullptr)
        << "rewriting a field with its own value keeps the bundle valid: " << unchanged;
    // Layout of the sample: magic 0..7, version 8..11, checksum 12..15, name length 16..17,
    // name "sample" 18..23, count 24..27, first entry: name length 28..29, "a.txt" 30..34,
    // offset 35..42, size 43..50.
    std::vector<std::uint8_t> flipped = Sample();
    // Changed directly and not through `WithField`, so the stored checksum no longer fits.
    flipped.back() ^= 0x01;
    std::vector<std::uint8_t> badMagic = Sample();
    badMagic[0] = 'X';
    // The encoder accepts a repeated name; it is `Parse` that has to refuse it.
    Assets twice = {{"same", Bytes("1")}, {"same", Bytes("2")}};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Two cases guard less obvious limits. Offset 20 is inside the file but points into the table,
    // which runs beyond byte 50. The largest 64-bit size would wrap if added to the offset: an
    // offset n plus that size gives n - 1, which looks like a position inside the file, so a
    // bounds check must not rely on the plain sum.
    const Case cases[] = {
        {"empty file", {}, "not an asset bundle"},
        {"other magic", badMagic, "not an asset bundle"},
        {"newer format", WithField(8, 2, 4), "unsupported bundle format version 2"},
        {"a flipped byte", flipped, "the checksum does not match the contents"},
        {"no name", WithField(16, 0, 2), "the bundle name is missing or malformed"},
        {"huge count", WithField(24, 0xFFFFFFFF, 4), "the asset table is malformed"},
        {"offset past the end", WithField(35, 1u << 20, 8),
         "the asset \"a.txt\" lies outside the file"},
        {"offset inside the table", WithField(35, 20, 8),
         "the asset \"a.txt\" lies outside the file"},
        {"size past the end", WithField(43, ~0ull, 8), "the asset \"a.txt\" lies outside the file"},
        {"twice the same name", EncodeAssetBundle("x", twice), "the asset \"same\" appears twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AssetBundle::Parse(c.bytes, error), nullptr) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
    }
}

class AssetBundleLoadTest : public testing_support::EngineFixture {};

TEST_F(AssetBundleLoadTest, ALoadCompletesOnALaterFrameAndHoldsItsName) {
    std::filesystem::path file = dataDir() / "sample.bundle";
    std::vector<std::uint8_t> bytes = Sample();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));

    auto first = AssetBundle::LoadFromFileAsync(file);
    EXPECT_FALSE(first->isDone()) << "never within the call";
    ASSERT_TRUE(RunUntil([&] { return first->isDone(); }));
    ASSERT_TRUE(first->succeeded()) << first->error();
    ASSERT_NE(first->assetBundle(), nullptr);
    EXPECT_TRUE(first->assetBundle()->isLoaded());
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);

    support::ConsoleCapture console;
    auto second = AssetBundle::LoadFromFileAsync(file);
    auto missing = AssetBundle::LoadFromFileAsync(dataDir() / "missing.bundle");
    // Abandoned before a frame has run, this load must never report completion. The frames run
    // further down, after the other two loads are done, give it the chance to do so wrongly.
    auto abandoned = AssetBundle::LoadFromFileAsync(file);
    abandoned->Abandon();
    ASSERT_TRUE(RunUntil([&] { return second->isDone() && missing->isDone(); }));
    // A completed load need not have succeeded: `isDone` is true here while the bundle is null and
    // `error` tells why.
    EXPECT_EQ(second->assetBundle(), nullptr);
    EXPECT_EQ(second->error(), "An asset bundle named \"sample\" is already loaded.");
    EXPECT_EQ(missing->assetBundle(), nullptr);
    RunFrames(3);
    EXPECT_FALSE(abandoned->isDone());

    // The bytes are copied out before the unload. The bundle itself is not touched after `Unload`.
    std::vector<std::uint8_t> kept = *first->assetBundle()->LoadAsset("a.txt");
    first->assetBundle()->Unload();
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_EQ(kept, Bytes("alpha")) << "what was taken stays";
    auto again = AssetBundle::LoadFromFileAsync(file);
    ASSERT_TRUE(RunUntil([&] { return again->isDone(); }));
    EXPECT_TRUE(again->succeeded()) << "the name is free after the unload";
}

}  // namespace
}  // namespace engine
