/*
 * Finds the line breaks that let a text show at the largest scale. WrapText lays the words out at
 * narrower and narrower widths with GetWrappedText, rates each layout with GetResizeScale, which
 * compares CalculateBounds with the label's box, and keeps the best. Paragraphs hold pointers to
 * words, not copies, so the words of the unwrapped text must outlive the result.
 */
#include "content/labels/LabelFitting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {

namespace {

// The target's step and margin over the longest word, in pixels.
constexpr int kWrapStep = 6;

// How many times the box holds the text along one axis; unlimited when either is empty.
float Room(float box, float text) {
    // Negated comparisons also catch a value that is not a number, which would slip past a plain
    // box <= 0 test.
    if (!(box > 0) || !(text > 0) || !std::isfinite(box) || !std::isfinite(text)) {
        return std::numeric_limits<float>::infinity();
    }
    return box / text;
}

}  // namespace

LabelFitting::Bounds LabelFitting::CalculateBounds(const Paragraph& paragraph,
                                                   const LabelMetrics& metrics,
                                                   float characterSize) {
    Bounds bounds;
    if (!metrics.hasFont) {
        return bounds;
    }
    int widest = 0;
    int line = 0;
    for (const Word* word : paragraph.words) {
        if (word->isNewLine) {
            widest = std::max(widest, line);
            line = 0;
        } else if (word->isNonWhitespace) {
            if (line > 0) {
                line += metrics.spaceWidth;
            }
            line += word->advance;
        }
    }
    widest = std::max(widest, line);
    const float k = metrics.fontPixelScale * characterSize;
    const float native = metrics.nativeFontSize > 0 ? metrics.nativeFontSize : 1;
    bounds.width = k * static_cast<float>(widest);
    // The font's line height is brought from its own size to the label's: height 24 at size 20,
    // with label size 40 and 2 lines at spacing 1, gives 24 / 20 * 40 * 2 = 96.
    bounds.height = k * (metrics.realLineHeight / native) *
                    static_cast<float>(metrics.labelFontSize) *
                    static_cast<float>(paragraph.lines) * metrics.lineSpacing;
    return bounds;
}

float LabelFitting::GetResizeScale(const Paragraph& paragraph, const LabelMetrics& metrics) {
    if (paragraph.lines <= 0) {
        return 0;
    }
    const Bounds bounds = CalculateBounds(paragraph, metrics, 1);
    return std::min({Room(metrics.maximumHeight, bounds.height),
                     Room(metrics.maximumWidth, bounds.width), 1.0f});
}

void LabelFitting::GetWrappedText(const Paragraph& source, Paragraph& result, int target,
                                  int spaceWidth) {
    result.words.clear();
    result.longestLineLength = 0;
    result.longestWordLength = source.longestWordLength;
    result.lines = source.words.empty() ? 0 : 1;
    int lineWidth = 0;
    int pendingSpace = 0;
    for (const Word* word : source.words) {
        if (word->isNewLine) {
            result.words.push_back(word);
            result.longestLineLength = std::max(result.longestLineLength, lineWidth);
            ++result.lines;
            lineWidth = 0;
            pendingSpace = 0;
            continue;
        }
        if (!word->isNonWhitespace) {
            continue;
        }
        int position = lineWidth + pendingSpace;
        // With target 100, spaces of 5 and words of 40, 50 and 30, the second word ends at 95 and
        // the third would end at 130, so it opens a new line.
        if (position + word->advance > target) {
            result.words.push_back(&Word::NewLine);
            ++result.lines;
            result.longestLineLength = std::max(result.longestLineLength, lineWidth);
            position = 0;
        }
        result.words.push_back(word);
        lineWidth = position + word->advance;
        // Held back until another word follows, so that a space at a line's end adds no width.
        pendingSpace = word->appendSpace ? spaceWidth : 0;
    }
    result.longestLineLength = std::max(result.longestLineLength, lineWidth);
}

LabelFitting::Result LabelFitting::WrapText(const Paragraph& unwrapped, float initialScale,
                                            WrapMode wrapMode, int maxWrapLines,
                                            const LabelMetrics& metrics) {
    if (wrapMode == WrapMode::NotAllowed) {
        return {&unwrapped, initialScale};
    }
    float bestScale = GetResizeScale(unwrapped, metrics);
    if (bestScale >= 1) {
        return {&unwrapped, 1};
    }
    for (Paragraph& scratch : scratch_) {
        scratch.words.reserve(unwrapped.words.size() + 10);
    }
    const Paragraph* best = &unwrapped;
    int target = unwrapped.longestLineLength - kWrapStep;
    // The scale doesn't rise steadily as lines get narrower, so some worse results are borne: a
    // longest word of 60 allows 60 / 6 + 1 = 11 in a row.
    const int failureLimit = unwrapped.longestWordLength / kWrapStep + 1;
    int failures = 0;
    while (target > unwrapped.longestWordLength + kWrapStep) {
        // Written to a scratch paragraph that doesn't hold the best result, which must survive
        // until it is beaten.
        Paragraph& candidate = best == &scratch_[0] ? scratch_[1] : scratch_[0];
        GetWrappedText(unwrapped, candidate, target, metrics.spaceWidth);
        if (maxWrapLines > 0 && candidate.lines > maxWrapLines) {
            break;
        }
        const float scale = GetResizeScale(candidate, metrics);
        // Targets between the longest line and the current target would give the same breaks, so
        // the step starts from the smaller: target 200 with a longest line of 170 goes on at 164.
        const int nextTarget = std::min(candidate.longestLineLength, target) - kWrapStep;
        const float change = scale - bestScale;
        // Only an exact tie passes this test; the earlier, wider wrapping stays the best.
        if (std::fabs(change) < std::numeric_limits<float>::denorm_min()) {
            // As good as the best so far: keep looking.
        } else if (change < 0) {
            if (++failures > failureLimit) {
                break;
            }
        } else {
            if (scale >= 1) {
                return {&candidate, 1};
            }
            best = &candidate;
            bestScale = scale;
            failures = 0;
        }
        target = nextTarget;
    }
    return {best, bestScale};
}

}  // namespace content
