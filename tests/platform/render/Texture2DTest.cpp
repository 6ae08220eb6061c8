/*
 * Builds small images in memory with stb, feeds their encoded bytes to the texture and bitmap
 * code, and compares the result with the raw RGBA bytes. The helpers turn pixels into a PNG byte
 * vector, so no test needs an image file. Loading goes from bytes through decoding to the
 * texture's size, pixels and revision, and a rejected input must leave the texture as it was. The
 * last test runs the other way, from a bitmap to PNG and back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/render/Texture2D.h"

namespace render {
namespace {

// The write callback may receive an encoded image in several pieces, so each one is appended and
// none replaces what is already there.
void Collect(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data),
                static_cast<std::uint8_t*>(data) + size);
}

std::vector<std::uint8_t> Png(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out;
    // The last argument is the row stride: four bytes per pixel and no padding, so a width of 4
    // gives 16.
    stbi_write_png_to_func(&Collect, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

TEST(Texture2DTest, ImageBytesReplaceThePixelsAndTheSize) {
    // Top row red, bottom row half-transparent blue.
    std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 128};
    // Starts at 2x2 so that a load which kept the old size would show up against the 1x2 image.
    Texture2D texture(Bitmap(2, 2));
    const std::uint64_t revision = texture.revision();
    ASSERT_TRUE(texture.LoadImage(Png(1, 2, rgba)));
    EXPECT_EQ(texture.width(), 1);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(texture.pixels().At(0, 0), engine::Color::red());
    // Comparing the raw bytes also proves that the top row comes first and that alpha 128 leaves
    // the blue at 255.
    EXPECT_EQ(texture.pixels().rgba, rgba);
    EXPECT_GT(texture.revision(), revision) << "a renderer uploads it again";
}

TEST(Texture2DTest, OnlyWholePngAndJpegImagesWithinTheSizeLimitLoad) {
    std::vector<std::uint8_t> bmp;
    std::vector<std::uint8_t> pixel = {1, 2, 3, 255};
    stbi_write_bmp_to_func(&Collect, &bmp, 1, 1, 4, pixel.data());
    std::vector<std::uint8_t> truncated = Png(4, 4, std::vector<std::uint8_t>(64, 7));
    truncated.resize(truncated.size() / 2);
    // One pixel too wide and a single row high, so only the width breaks the limit.
    std::vector<std::uint8_t> wide =
        Png(Bitmap::MaxDecodedSize + 1, 1,
            std::vector<std::uint8_t>((Bitmap::MaxDecodedSize + 1) * 4, 0));
    std::vector<std::uint8_t> jpegHeaderOnly = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"no bytes", {}},
        {"text", {'h', 'i'}},
        {"a bitmap", bmp},
        {"half a png", truncated},
        {"wider than the limit", wide},
        {"a jpeg signature alone", jpegHeaderOnly},
    };
    for (const Case& c : cases) {
        Texture2D texture(Bitmap(2, 2));
        EXPECT_FALSE(texture.LoadImage(c.bytes)) << c.what;
        EXPECT_EQ(texture.width(), 2) << c.what << ": unchanged";
        // 2 x 2 pixels of 4 bytes are the 16 zeros a new bitmap starts with.
        EXPECT_EQ(texture.pixels().rgba, std::vector<std::uint8_t>(16, 0)) << c.what;
        std::string error;
        EXPECT_EQ(Bitmap::Decode(c.bytes, error), std::nullopt) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(Texture2DTest, PicturesEncodeToPngWithOrWithoutAlpha) {
    Bitmap picture(2, 1);
    picture.rgba = {255, 0, 0, 255, 0, 0, 255, 128};
    struct Case {
        bool withAlpha;
        int channels;
        std::vector<std::uint8_t> decoded;
    };
    // Without alpha the second pixel keeps its colour and comes back opaque: 128 becomes 255, and
    // the blue is not blended.
    const Case cases[] = {
        {true, 4, {255, 0, 0, 255, 0, 0, 255, 128}},
        {false, 3, {255, 0, 0, 255, 0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> png = picture.EncodePng(c.withAlpha);
        int width = 0;
        int height = 0;
        int channels = 0;
        // Decoded pixels have four bytes either way, so the channel count has to be read from the
        // PNG itself.
        ASSERT_EQ(stbi_info_from_memory(png.data(), static_cast<int>(png.size()), &width, &height,
                                        &channels),
                  1);
        EXPECT_EQ(channels, c.channels);
        std::string error;
        const auto decoded = Bitmap::Decode(png, error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(decoded->width, 2);
        EXPECT_EQ(decoded->height, 1);
        EXPECT_EQ(decoded->rgba, c.decoded) << "alpha " << c.withAlpha;
    }
    EXPECT_TRUE(Bitmap().EncodePng(false).empty());
}

}  // namespace
}  // namespace render
