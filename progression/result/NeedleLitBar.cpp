/*
 * Rewrites a list of image alphas in place so that it shows a level as a lit bar with a fading
 * trail.
 */
#include "progression/result/NeedleLitBar.h"

#include "platform/engine/math/Mathf.h"

namespace game {

void NeedleLitBar::Apply(std::vector<float>& alphas, float level, float minAlpha, float maxAlpha,
                         int fadeOutCount) {
    const int n = static_cast<int>(alphas.size());
    if (n == 0) {
        return;
    }
    if (level < 0) {
        alphas.assign(alphas.size(), 0.0f);
        return;
    }
    const float steep = 1.0f / static_cast<float>(n);
    // The highest image whose own level the bar reaches; image 0 always qualifies.
    int lit = n - 1;
    // With four images and level 0.6, image 3 needs 0.75 and is passed over, so image 2 at 0.5 is
    // lit.
    while (lit > 0 && static_cast<float>(lit) / static_cast<float>(n) > level) {
        --lit;
    }
    for (int i = lit + 1; i < n; ++i) {
        alphas[static_cast<std::size_t>(i)] = 0.0f;
    }
    alphas[static_cast<std::size_t>(lit)] = maxAlpha;
    if (lit + 1 < n) {
        // In that example the rest is 0.1 / 0.25 = 0.4, so image 3 gets 0.4 of the full alpha.
        const float rest = (level - static_cast<float>(lit) / static_cast<float>(n)) / steep;
        alphas[static_cast<std::size_t>(lit + 1)] = engine::Mathf::Lerp(0.0f, maxAlpha, rest);
    }
    // The last trail image lands on `minAlpha`. A count of 0 skips the loop and with it the
    // division.
    for (int k = 1; k <= fadeOutCount && lit - k >= 0; ++k) {
        alphas[static_cast<std::size_t>(lit - k)] = engine::Mathf::Lerp(
            maxAlpha, minAlpha, static_cast<float>(k) / static_cast<float>(fadeOutCount));
    }
}

}  // namespace game
