#pragma once

#include <string>
#include <vector>

namespace render {

// The renderer's quality levels: 0 "Low" and 1 "High". What a level switches (shadows,
// anti-aliasing, texture sizes) belongs to the renderer.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // Out-of-range levels are clamped. Expensive changes (anti-aliasing, buffers) are applied
    // only when asked, as on a device where they cost a hitch.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = false);
    static bool lastChangeAppliedExpensiveChanges();
};

}  // namespace render
