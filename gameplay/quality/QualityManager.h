#pragma once

namespace game {

// The render-quality switch, until the quality screen and its toggle exist: whether high quality
// is on, from the stored "hqEnabled" (1 high, 0 low; high when never set).
class QualityManager {
public:
    static bool HqEnabled();
};

}  // namespace game
