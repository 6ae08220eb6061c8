/*
 * Reads and writes the quality fields of the current RenderWorld, so the chosen level belongs to
 * the running engine.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

#include "platform/render/RenderWorld.h"

namespace render {

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> levels{"Low", "High"};
    return levels;
}

int QualitySettings::GetQualityLevel() {
    return RenderWorld::Current().qualityLevel;
}

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    RenderWorld& world = RenderWorld::Current();
    // The upper bound follows the list of names: with two levels, 7 becomes 1 and -3 becomes 0.
    world.qualityLevel = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
    world.qualityExpensiveChanges = applyExpensiveChanges;
}

bool QualitySettings::lastChangeAppliedExpensiveChanges() {
    return RenderWorld::Current().qualityExpensiveChanges;
}

}  // namespace render
