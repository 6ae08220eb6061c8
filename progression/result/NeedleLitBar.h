#pragma once

#include <vector>

namespace game {

// The lit image bar beside the multiplier needle: the image at the bar's level is fully lit,
// the one above it fades in with the level's rest, and a short trail below it fades from the
// full alpha to the minimum. Images further below keep the alpha they had.
class NeedleLitBar {
public:
    // `alphas` holds one alpha per image, bottom first; `level` is 0 to 1 (below 0: all dark).
    static void Apply(std::vector<float>& alphas, float level, float minAlpha, float maxAlpha,
                      int fadeOutCount);
};

}  // namespace game
