#pragma once

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "progression/utils/SceneSingleton.h"

namespace engine {
class ComponentRegistry;
class GameObject;
}  // namespace engine

namespace game {

// Chooses between the renderer's two quality levels (low 0, high 1) from the stored switch
// "hqEnabled", whose first value depends on the device: high on Android 9 or above (or a
// system that names no Android level, such as Linux) with more than 3072 MB of memory. Shows
// the objects that exist only in the chosen quality and announces every change.
class QualityManager final : public SceneSingleton<QualityManager> {
public:
    static constexpr const char* kHqEnabledKey = "hqEnabled";
    // The level of a description that names none, or names it unreadably.
    static constexpr int kUnreadableLevel = -999;

    // High quality on or off, then the new level.
    static inline engine::Event<bool> QualityChangeEvent;
    static inline engine::Event<int> QualityLevelChangeEvent;
    // Read once per process; -1 until then.
    static inline int androidLevelAPI = -1;

    // Shown only in high, respectively low, quality.
    std::vector<engine::Handle<engine::GameObject>> hqObjects;
    std::vector<engine::Handle<engine::GameObject>> lqObjects;

    // The scene's manager, initialised on first use; null when the scene has none.
    static QualityManager* Instance();

    bool HqEnabled();
    void SetHqEnabled(bool value);
    int QualityLevelValue() { return HqEnabled() ? 1 : 0; }
    // The quality toggle: a click, then the other quality.
    void SwitchHqEnabled();

    static int AndroidLevelAPI();
    static bool IsAndroid9orAbove();
    static int DefaultQualityLevel();
    // The level in an operating-system description ("... API-28 ..." gives 28): the three
    // characters after "API-", blanks allowed around the number. kUnreadableLevel when it names
    // none or it does not parse; `error` then says why for a description that has "API-".
    static int ParseAndroidLevel(const std::string& description, std::string& error);

    void Awake() override;

    static void Register(engine::ComponentRegistry& registry);

private:
    void Initialize();
    void ShowObjects(bool hq);

    int hqEnabledValue = -1;
    bool initialized = false;
};

}  // namespace game
