/*
 * Opens a font file with HarfBuzz and turns runs of text into positioned glyphs. Open builds the
 * face and font once; Shape then rescales that one font on each call, so even const calls on the
 * same object must not overlap.
 */
#include "platform/text/TextShaper.h"

#include <hb.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace text {

// Owns one reference to each HarfBuzz object. Either may still be null when Open gives up early.
struct TextShaper::Impl {
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    ~Impl() {
        if (font != nullptr) {
            hb_font_destroy(font);
        }
        if (face != nullptr) {
            hb_face_destroy(face);
        }
    }
};

TextShaper::TextShaper(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TextShaper::~TextShaper() = default;

std::unique_ptr<TextShaper> TextShaper::Open(const std::filesystem::path& file, int faceIndex) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (blob == nullptr) {
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // The face holds its own reference to the blob, so this one can go now.
    hb_blob_destroy(blob);
    // hb_face_create does not return null for data that is no font; it gives a face without
    // glyphs, so the count is the real test.
    if (hb_face_get_glyph_count(impl->face) == 0) {
        return nullptr;
    }
    impl->font = hb_font_create(impl->face);
    return std::unique_ptr<TextShaper>(new TextShaper(std::move(impl)));
}

std::vector<ShapedGlyph> TextShaper::Shape(std::string_view utf8, float pixelSize) const {
    // Positions come back in 26.6 fixed point.
    const int scale = static_cast<int>(pixelSize * 64);
    hb_font_set_scale(impl_->font, scale, scale);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0,
                       static_cast<int>(utf8.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Must follow the guess, which would pick right to left for Arabic or Hebrew and reverse text
    // that is already in drawing order.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(impl_->font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i].glyphId = infos[i].codepoint;
        glyphs[i].cluster = infos[i].cluster;
        glyphs[i].xAdvance = static_cast<float>(positions[i].x_advance) / 64;
        glyphs[i].yAdvance = static_cast<float>(positions[i].y_advance) / 64;
        glyphs[i].xOffset = static_cast<float>(positions[i].x_offset) / 64;
        glyphs[i].yOffset = static_cast<float>(positions[i].y_offset) / 64;
    }
    // The info and position arrays belong to the buffer, so it is released only after they are
    // copied.
    hb_buffer_destroy(buffer);
    return glyphs;
}

bool TextShaper::NeedsShaping(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t at = 0; at < length;) {
        UChar32 c = 0;
        // Moves `at` past one character and gives a negative value for invalid UTF-8, which the
        // combining-class test below leaves out.
        U8_NEXT(bytes, at, length, c);
        if ((c >= 0x0900 && c <= 0x0DFF) || (c >= 0x0E00 && c <= 0x0EFF) ||
            (c >= 0x1000 && c <= 0x109F) || (c >= 0x1780 && c <= 0x17FF)) {
            return true;
        }
        if (c >= 0 && u_getCombiningClass(c) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace text
