#pragma once

#include <array>

#include "content/labels/Word.h"
#include "content/labels/WrapMode.h"

namespace content {

// What fitting a text into a label needs to know of the label and its font, taken once per
// layout.
struct LabelMetrics {
    float maximumWidth = 0;
    float maximumHeight = 0;
    float fontPixelScale = 1;
    float lineSpacing = 1;
    int labelFontSize = 0;
    // The font's own size and line height at it, plus the configured offset.
    float nativeFontSize = 1;
    float realLineHeight = 0;
    bool hasFont = false;
    int spaceWidth = 0;
};

// Sizes of laid-out paragraphs, the scale that makes one fit its label, and the search for the
// line breaks that let a text show at the largest scale.
class LabelFitting {
public:
    struct Bounds {
        float width = 0;
        float height = 0;
    };
    struct Result {
        const Paragraph* paragraph = nullptr;
        float scale = 1;
    };

    // The widest line and the height of all lines, at `characterSize` times the label's size.
    static Bounds CalculateBounds(const Paragraph& paragraph, const LabelMetrics& metrics,
                                  float characterSize);
    // The largest scale, at most 1, at which the paragraph fits the label's box; 0 for a
    // paragraph without lines. A dimension of the text or of the box that is zero (or not a
    // finite number) sets no limit.
    static float GetResizeScale(const Paragraph& paragraph, const LabelMetrics& metrics);
    // Lays the words of `source` into lines no wider than `target` pixels where breaks allow
    // (a word wider than that keeps a line of its own), keeping the source's own breaks.
    static void GetWrappedText(const Paragraph& source, Paragraph& result, int target,
                               int spaceWidth);

    // The search for the wrapping that fits at the largest scale: from the unwrapped text's
    // longest line, targets step down by at least 6 pixels while they stay above the longest
    // word plus 6; it ends at a wrapping that fits unscaled, at one with more lines than
    // `maxWrapLines` (when that is above 0), or after more worse results in a row than the
    // longest word's width / 6 + 1. Without wrapping the text keeps `initialScale`. The result
    // may point into this object until the next search.
    Result WrapText(const Paragraph& unwrapped, float initialScale, WrapMode wrapMode,
                    int maxWrapLines, const LabelMetrics& metrics);

private:
    std::array<Paragraph, 2> scratch_;
};

}  // namespace content
