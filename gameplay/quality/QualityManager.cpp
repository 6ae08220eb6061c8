/*
 * Turns a stored switch, or a default worked out from the device, into the active quality level.
 * Awake and Instance both go through Initialize, so whichever runs first applies the level. Later
 * changes pass through SetHqEnabled, which stores the value, switches the renderer, swaps the
 * objects and raises both events, in that order. The default combines the API level parsed from
 * the system description with the memory size.
 */
#include "gameplay/quality/QualityManager.h"

#include <cctype>

#include "gameplay/sound/SfxManager.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/render/QualitySettings.h"

namespace game {

namespace {

constexpr const char* kLevelMarker = "API-";
constexpr std::size_t kLevelDigits = 3;
// Android 9 is API level 28.
constexpr int kLastLevelBeforeAndroid9 = 27;
// More memory than this, in MB, allows high quality by default.
constexpr int kHighQualityMemory = 3072;

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// Cuts out the characters after the marker, trims them, then reads an optional sign and digits:
// "API-28 (" yields "28 " and so 28, while "API-9.0" yields "9.0" and fails at the dot. `error`
// stays untouched when the marker is absent, which lets the caller stay quiet about systems that
// name no level.
int QualityManager::ParseAndroidLevel(const std::string& description, std::string& error) {
    const std::size_t marker = description.find(kLevelMarker);
    if (marker == std::string::npos) {
        return kUnreadableLevel;
    }
    const std::size_t start = marker + std::char_traits<char>::length(kLevelMarker);
    // substr would silently return a shorter piece, so a tail of fewer than three characters is
    // reported here instead.
    if (description.size() < start + kLevelDigits) {
        error = "the description ends less than " + std::to_string(kLevelDigits) +
                " characters after \"" + kLevelMarker + "\"";
        return kUnreadableLevel;
    }
    std::string text = description.substr(start, kLevelDigits);
    while (!text.empty() && IsBlank(text.front())) {
        text.erase(text.begin());
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.pop_back();
    }
    // Index of the first digit: 1 after a sign, otherwise 0. When it equals the length, the text
    // was blank or a lone sign.
    std::size_t digits = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    const bool negative = digits == 1 && text[0] == '-';
    if (digits == text.size()) {
        error = "\"" + text + "\" after \"" + kLevelMarker + "\" is not a number";
        return kUnreadableLevel;
    }
    int level = 0;
    // At most three digits reach this loop, so the sum cannot overflow; "28" goes 0, 2, 28.
    for (; digits < text.size(); ++digits) {
        if (std::isdigit(static_cast<unsigned char>(text[digits])) == 0) {
            error = "\"" + text + "\" after \"" + kLevelMarker + "\" is not a number";
            return kUnreadableLevel;
        }
        level = level * 10 + (text[digits] - '0');
    }
    return negative ? -level : level;
}

int QualityManager::AndroidLevelAPI() {
    // A failed read is cached as well, as -999, so the description is not parsed and logged again
    // on the next call.
    if (androidLevelAPI != -1) {
        return androidLevelAPI;
    }
    const std::string description = device::SystemInfo::operatingSystem();
    std::string error;
    androidLevelAPI = ParseAndroidLevel(description, error);
    if (!error.empty()) {
        engine::Console::LogError("QualityManager: cannot read the Android level of '" +
                                  description + "': " + error);
    }
    engine::Console::LogError("[TORVEL] OperatingSystem: " + description +
                              "\n [TORVEL] Android API: " + std::to_string(androidLevelAPI));
    return androidLevelAPI;
}

bool QualityManager::IsAndroid9orAbove() {
    const int level = AndroidLevelAPI();
    // An unreadable level passes as new enough, which leaves the memory size alone to decide the
    // default.
    return level == kUnreadableLevel || level > kLastLevelBeforeAndroid9;
}

int QualityManager::DefaultQualityLevel() {
    return IsAndroid9orAbove() && device::SystemInfo::systemMemorySize() > kHighQualityMemory ? 1
                                                                                              : 0;
}

QualityManager* QualityManager::Instance() {
    QualityManager* manager = SceneSingleton<QualityManager>::Instance();
    // A caller may ask for the manager before its own Awake has run, so the level is applied here
    // too.
    if (manager != nullptr) {
        manager->Initialize();
    }
    return manager;
}

void QualityManager::Awake() {
    SceneSingleton<QualityManager>::Awake();
    Initialize();
}

void QualityManager::Initialize() {
    if (initialized) {
        return;
    }
    // Set before the change is applied, because a listener of its events may call Instance() and
    // come back here.
    initialized = true;
    // The default is an argument, so it is worked out, and the Android level read, even when a
    // stored value exists.
    SetHqEnabled(engine::Settings().GetInt(kHqEnabledKey, DefaultQualityLevel()) == 1);
}

bool QualityManager::HqEnabled() {
    if (hqEnabledValue == -1) {
        hqEnabledValue = engine::Settings().GetInt(kHqEnabledKey, DefaultQualityLevel()) == 1;
    }
    return hqEnabledValue == 1;
}

void QualityManager::SetHqEnabled(bool value) {
    const int wanted = value ? 1 : 0;
    // While hqEnabledValue is -1 neither 0 nor 1 equals it, so the first call runs the whole
    // change and also stores the device's default.
    if (wanted == hqEnabledValue) {
        return;
    }
    // Value, store, renderer and objects are all updated before the events, so listeners find the
    // new quality already in place.
    hqEnabledValue = wanted;
    engine::Settings().SetInt(kHqEnabledKey, wanted);
    render::QualitySettings::SetQualityLevel(wanted, true);
    ShowObjects(value);
    QualityChangeEvent.Raise(value);
    QualityLevelChangeEvent.Raise(wanted);
}

void QualityManager::ShowObjects(bool hq) {
    for (const auto& object : hqObjects) {
        if (object) {
            object->SetActive(hq);
        }
    }
    for (const auto& object : lqObjects) {
        if (object) {
            object->SetActive(!hq);
        }
    }
}

void QualityManager::SwitchHqEnabled() {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(ClipType::buttonDown);
    }
    SetHqEnabled(!HqEnabled());
}

void QualityManager::Register(engine::ComponentRegistry& registry) {
    registry.Register<QualityManager>("QualityManager")
        .Field("hqObjects", &QualityManager::hqObjects)
        .Field("lqObjects", &QualityManager::lqObjects)
        .Method("SwitchHqEnabled", &QualityManager::SwitchHqEnabled);
}

}  // namespace game
