/*
 * Turns a text's lines into textured quads in an overlay batch. TextPainter::Paint lays the lines
 * out in the frame's rectangle, and a LinePainter draws each one: it splits the line into runs by
 * font face, then places glyphs either character by character or through a text shaper. Pens and
 * baselines are in element units with y upward, while glyph bitmaps, shaped offsets and quads are
 * in screen pixels; CanvasFrame::Local converts between them. Shapers live in a cache reached
 * through EngineLocal, and glyph bitmaps come from the current GlyphAtlas.
 */
#include "platform/ui/TextPainter.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Console.h"
#include "platform/engine/EngineLocal.h"
#include "platform/text/TextShaper.h"
#include "platform/ui/Font.h"
#include "platform/ui/FreeTypeFace.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace ui {

using engine::Vector2;
using render::OverlayQuad;

namespace {

// The shapers over the faces this engine has drawn with, by font file; opened once each.
class ShaperCache {
public:
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::PreRender;
    explicit ShaperCache(engine::Engine&) {}
    void OnFrame() {}

    // Null when the face is not a font file or the file cannot be shaped (reported once).
    const text::TextShaper* For(IFontFace& face) {
        const auto* file = dynamic_cast<const FreeTypeFace*>(&face);
        if (file == nullptr) {
            return nullptr;
        }
        // The face index is part of the key because one font file can hold several faces.
        auto key = std::make_pair(file->file().string(), file->faceIndex());
        auto it = shapers_.find(key);
        if (it == shapers_.end()) {
            auto shaper = text::TextShaper::Open(file->file(), file->faceIndex());
            if (shaper == nullptr) {
                engine::Console::LogError("Text shaping could not open the font file '" +
                                          key.first + "'; its glyphs are drawn one by one");
            }
            // A null shaper is stored as well, so a file that failed is neither reopened nor
            // reported again. The key is moved only here, after the message has used it.
            it = shapers_.emplace(std::move(key), std::move(shaper)).first;
        }
        return it->second.get();
    }

private:
    std::map<std::pair<std::string, int>, std::unique_ptr<text::TextShaper>> shapers_;
};

// A stretch of a line whose characters one face draws (characters no face has ride along).
struct Run {
    // Byte offsets into the line, with `end` one past the last byte.
    std::size_t begin = 0;
    std::size_t end = 0;
    IFontFace* face = nullptr;
};

// Splits a line wherever the face changes. With faces A, none, B for three one-byte characters,
// the runs are [0,2) on A and [2,3) on B; an empty line gives no runs.
std::vector<Run> RunsOf(const Font& font, std::string_view line) {
    std::vector<Run> runs;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t start = at;
        IFontFace* face = font.FaceFor(NextCodePoint(line, at));
        if (runs.empty() ||
            (face != nullptr && runs.back().face != nullptr && face != runs.back().face)) {
            runs.push_back({start, at, face});
        } else {
            runs.back().end = at;
            // A run that opened with faceless characters takes the first face that turns up.
            if (runs.back().face == nullptr) {
                runs.back().face = face;
            }
        }
    }
    return runs;
}

// Draws the lines of one Paint call; it keeps references to the batch, frame and font, so it must
// not outlive them.
class LinePainter {
public:
    LinePainter(render::OverlayBatch& batch, const CanvasFrame& frame, const Font& font,
                const Text& text, const engine::Color& color)
        : batch_(batch),
          frame_(frame),
          font_(font),
          size_(text.fontSize()),
          style_(text.fontStyle),
          // Glyphs are drawn at the size they show on the screen, so they stay sharp.
          pixelSize_(static_cast<float>(text.fontSize()) * frame.pixelsPerUnitY()),
          color_(color),
          atlas_(GlyphAtlas::Current()) {}

    // Draws one line with its pen starting at `pen` on `baseline` (element units).
    void Draw(std::string_view line, float pen, float baseline) {
        // Carried from run to run, so kerning also applies across a face change; 0 means the line
        // has no character yet.
        char32_t previous = 0;
        for (const Run& run : RunsOf(font_, line)) {
            const std::string_view part = line.substr(run.begin, run.end - run.begin);
            // Null sends the run down the character-by-character path: it has no face, needs no
            // shaping, or its face has no shaper.
            const text::TextShaper* shaper =
                run.face != nullptr && text::TextShaper::NeedsShaping(part) ? ShaperFor(*run.face)
                                                                            : nullptr;
            if (shaper == nullptr) {
                for (std::size_t at = 0; at < part.size();) {
                    const char32_t c = NextCodePoint(part, at);
                    if (previous != 0) {
                        pen += font_.Kerning(previous, c, size_);
                    }
                    previous = c;
                    if (IFontFace* face = font_.FaceFor(c)) {
                        Place(atlas_.Get(*face, c, pixelSize_, style_), frame_.Local(pen, baseline),
                              0, 0);
                    }
                    // A character without a face draws nothing but still takes its advance.
                    pen += font_.Advance(c, size_, style_);
                }
                continue;
            }
            std::size_t first = 0;
            const char32_t head = NextCodePoint(part, first);
            if (previous != 0) {
                pen += font_.Kerning(previous, head, size_);
            }
            // One screen origin serves the whole run; the shaper works at the pixel size, so its
            // offsets and advances are added in screen pixels.
            const Vector2 start = frame_.Local(pen, baseline);
            float x = 0;
            float y = 0;
            for (const text::ShapedGlyph& glyph : shaper->Shape(part, pixelSize_)) {
                // Glyph 0 is the font's missing-glyph shape, so it is left out, though its advance
                // still counts.
                if (glyph.glyphId != 0) {
                    Place(atlas_.GetGlyph(*run.face, glyph.glyphId, pixelSize_, style_), start,
                          x + glyph.xOffset, y + glyph.yOffset);
                }
                x += glyph.xAdvance;
                y += glyph.yAdvance;
            }
            // The run takes the room the layout measured for it, so what follows stays put.
            pen += font_.MeasureWidth(part, size_, style_);
            // Leaves the run's last character in `previous`, for kerning against the next run.
            for (std::size_t at = 0; at < part.size();) {
                previous = NextCodePoint(part, at);
            }
        }
    }

private:
    static const text::TextShaper* ShaperFor(IFontFace& face) {
        return engine::EngineLocal<ShaperCache>::Get().For(face);
    }

    // A glyph whose pen is at `at` on the screen, moved by (dx, dy) screen pixels.
    void Place(const GlyphAtlas::Entry* glyph, Vector2 at, float dx, float dy) {
        if (glyph == nullptr || glyph->width <= 0) {
            return;
        }
        // Snapped to whole pixels so a glyph's pixels land on the screen's one for one.
        const float x0 = std::round(at.x + dx) + static_cast<float>(glyph->left);
        // `top` reaches up from the baseline to the bitmap's upper edge: with at.y 20.6, dy 0, top
        // 9 and height 12, y1 is 30 and y0 is 18.
        const float y1 = std::round(at.y + dy) + static_cast<float>(glyph->top);
        const float x1 = x0 + static_cast<float>(glyph->width);
        const float y0 = y1 - static_cast<float>(glyph->height);
        OverlayQuad quad;
        quad.corners = {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
        // Atlas pixels for now; made texture coordinates once the atlas has stopped growing
        // this frame.
        const auto gx0 = static_cast<float>(glyph->x);
        const auto gx1 = static_cast<float>(glyph->x + glyph->width);
        const auto gy0 = static_cast<float>(glyph->y);
        const auto gy1 = static_cast<float>(glyph->y + glyph->height);
        // Atlas rows run downward while screen y runs upward, so the quad's bottom corners take
        // gy1.
        quad.uv = {Vector2{gx0, gy1}, Vector2{gx0, gy0}, Vector2{gx1, gy0}, Vector2{gx1, gy1}};
        quad.color = color_;
        quad.texture = atlas_.texture();
        batch_.quads.push_back(std::move(quad));
    }

    render::OverlayBatch& batch_;
    const CanvasFrame& frame_;
    const Font& font_;
    int size_;
    FontStyle style_;
    float pixelSize_;
    engine::Color color_;
    GlyphAtlas& atlas_;
};

}  // namespace

void TextPainter::Paint(render::OverlayBatch& batch, const Text& text, const CanvasFrame& frame,
                        const engine::Color& color) {
    const auto font = text.font();
    if (font == nullptr || text.text().empty()) {
        return;
    }
    const Rect& rect = frame.local;
    const int size = text.fontSize();
    const std::vector<std::string> lines = text.Lines(rect.width);
    const float lineHeight = text.LineHeight();
    const float block = lineHeight * static_cast<float>(lines.size());
    // Relies on TextAnchor's declaration order, three columns to a row: LowerCenter is 7, giving
    // column 1 and row 2.
    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    float top = rect.yMax();
    if (row == 1) {
        top = rect.center().y + block * 0.5f;
    } else if (row == 2) {
        top = rect.yMin() + block;
    }
    LinePainter painter(batch, frame, *font, text, color);
    // Line spacing beyond the font's own is split evenly above and below: top 100, ascent 15 and
    // line height 24 against the font's 20 put the first baseline at 83.
    float baseline = top - font->Ascent(size) - (lineHeight - font->LineHeight(size)) * 0.5f;
    for (const std::string& line : lines) {
        const float width = font->MeasureWidth(line, size, text.fontStyle);
        float pen = rect.xMin();
        if (column == 1) {
            pen = rect.center().x - width * 0.5f;
        } else if (column == 2) {
            pen = rect.xMax() - width;
        }
        painter.Draw(line, pen, baseline);
        baseline -= lineHeight;
    }
}

}  // namespace ui
