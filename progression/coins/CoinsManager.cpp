/*
 * Keeps the coin balance in two copies: a live one that adding and spending change, and a stored
 * one that is read once and written when a save finds a difference. Start-up loads the stored
 * amount and adds it to the live balance, which begins at 0. A change remembers the old balance,
 * clamps the new one, refreshes the counters, saves where due and raises the change event last.
 * Callers that reach the manager before its Awake trigger the same start-up early.
 */
#include "progression/coins/CoinsManager.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/Text.h"
#include "progression/debug/DebugController.h"
#include "progression/points/HitPointAnim.h"
#include "progression/widgets/AnimatedObject.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

namespace {

constexpr std::uint32_t kMaxCoins = std::numeric_limits<std::uint32_t>::max();
constexpr const char* kPulseRoutine = "CoinsPulse";

// Unsigned decimal in the invariant culture: blanks around an optional "+" and digits.
std::optional<std::uint32_t> ParseBalance(std::string_view text) {
    // The cast matters because `std::isspace` is undefined for negative char values, which bytes
    // above 127 can be.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // `std::from_chars` accepts no leading plus, so it is removed by hand: " +250 " parses as 250.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12a" parses 12 but stops before the end, while "4294967296" reaches
    // the end with a range error.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

CoinsManager* CoinsManager::Instance() {
    if (CoinsManager* cached = instance_.get()) {
        return cached;
    }
    instance_ = engine::FindFirstObject<CoinsManager>();
    // The found manager may not have had its Awake yet, so it is started here and callers get a
    // loaded balance.
    if (CoinsManager* found = instance_.get()) {
        found->StartUp();
    }
    return instance_.get();
}

void CoinsManager::Awake() {
    if (!instance_) {
        instance_ = this;
    }
    StartUp();
}

void CoinsManager::StartUp() {
    // Start-up can be reached from both `Instance` and `Awake`. A second run would add the stored
    // balance again and double it.
    if (awaked) {
        return;
    }
    awaked = true;
    ReadStoredBalance();
    AddCoins(_cv, true, true);
}

void CoinsManager::ReadStoredBalance() {
    if (_isCoinValueReady) {
        return;
    }
    _isCoinValueReady = true;
    engine::SettingsStore& settings = engine::Settings();
    if (settings.HasKey(CoinsStringValuePrefsName)) {
        const std::string stored = settings.GetString(CoinsStringValuePrefsName, "0");
        if (std::optional<std::uint32_t> parsed = ParseBalance(stored)) {
            _cv = *parsed;
        } else {
            _cv = 0;
            engine::Console::LogError(
                "The stored coin balance \"" + stored + "\" is not a number; starting from 0",
                this);
        }
        return;
    }
    const int legacy = settings.GetInt(CoinsValuePrefsName, 0);
    // The legacy value was the same 32 bits kept as a signed int.
    _cv = static_cast<std::uint32_t>(legacy);
    // A negative legacy value is rewritten as text at once, because the save during start-up finds
    // the balance unchanged and writes nothing. A legacy value of 0 or more stays under the old
    // key until the balance changes.
    if (legacy < 0) {
        settings.SetString(CoinsStringValuePrefsName, std::to_string(_cv));
    }
}

std::uint32_t CoinsManager::CoinValue() {
    ReadStoredBalance();
    return _cv;
}

void CoinsManager::SetCoinValue(std::uint32_t value) {
    // Loading first makes the comparison below use the stored amount. Against the initial 0,
    // setting 0 would return early and leave the old balance in the store.
    ReadStoredBalance();
    if (value == _cv) {
        return;
    }
    _cv = value;
    engine::Settings().SetString(CoinsStringValuePrefsName, std::to_string(value));
}

void CoinsManager::AddCoins(std::uint32_t val, bool forceSave, bool withAnim) {
    oldValue = coinValueFast;
    // Comparing with the remaining room avoids wrapping: at 4294967290 there is room for 5, so
    // adding 10 gives 4294967295.
    coinValueFast = val > kMaxCoins - coinValueFast ? kMaxCoins : coinValueFast + val;
    ShowOnCounters();
    if (withAnim) {
        // The two lists are walked together up to the shorter one, and a counter pulses only while
        // its slide is shown.
        for (std::size_t i = 0; i < coinsTxtsAnims.size() && i < coinsTxts.size(); ++i) {
            GuiRectAnim* slide = coinsTxtsAnims[i].get();
            if (slide && slide->show && coinsTxts[i] && isActiveAndEnabled()) {
                StopRoutine(kPulseRoutine);
                StartRoutine(Pulse(coinsTxts[i]), kPulseRoutine);
            }
        }
    }
    if (forceSave) {
        SetCoinValue(coinValueFast);
    }
    CoinsChangedEvent.Raise(oldValue, coinValueFast);
}

void CoinsManager::AddCoins(int val, bool forceSave, bool withAnim) {
    if (val < 0) {
        return;
    }
    AddCoins(static_cast<std::uint32_t>(val), forceSave, withAnim);
}

void CoinsManager::SpendCoins(std::uint32_t val) {
    oldValue = coinValueFast;
    // Tested before subtracting, since an unsigned 30 - 50 would wrap to a huge balance. The
    // result is 0, and the save and the event still follow.
    if (val > coinValueFast) {
        coinValueFast = 0;
        engine::Console::LogError("COINS VALUE ABOVE MIN! SET 0!");
    } else {
        coinValueFast -= val;
    }
    ShowOnCounters();
    // The marker appears at the first counter whose slide is shown; with none, the default vector
    // is used.
    engine::Vector3 markerPosition;
    for (const engine::Handle<ui::Text>& counter : coinsTxts) {
        if (!counter) {
            continue;
        }
        const GuiRectAnim* slide = counter->gameObject().GetComponentInParent<GuiRectAnim>();
        if (slide && slide->show) {
            markerPosition = counter->transform().position();
            break;
        }
    }
    SetCoinValue(coinValueFast);
    if (HitPointAnim* marker = spendCoinsAnim.get()) {
        marker->Show(markerPosition, "-" + std::to_string(val), true);
    }
    CoinsChangedEvent.Raise(oldValue, coinValueFast);
}

void CoinsManager::SpendCoins(int val) {
    if (val < 0) {
        return;
    }
    SpendCoins(static_cast<std::uint32_t>(val));
}

bool CoinsManager::HasCoins(int val, bool showAnimIfFalse) {
    // Widening both sides keeps the comparison exact: a balance of 3000000000 would turn negative
    // as a 32-bit int. A negative `val` is always covered.
    if (static_cast<std::int64_t>(coinValueFast) >= static_cast<std::int64_t>(val)) {
        return true;
    }
    if (showAnimIfFalse) {
        PlayDontEnoughCoinsAnim();
    }
    return false;
}

void CoinsManager::Save() {
    SetCoinValue(coinValueFast);
}

void CoinsManager::PlayDontEnoughCoinsAnim() {
    if (AnimatedObject* anim = dontEnoughCoinsAnim.get()) {
        anim->SetEnabled(true);
    }
}

void CoinsManager::DoubleCoins() {
    // The limit is the largest balance that doubles without clamping: 2147483647 becomes
    // 4294967294.
    if (DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD) &&
        coinValueFast <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        AddCoins(coinValueFast, true, true);
    }
}

void CoinsManager::ShowOnCounters() {
    const std::string shown = std::to_string(coinValueFast);
    for (const engine::Handle<ui::Text>& counter : coinsTxts) {
        if (ui::Text* text = counter.get()) {
            text->SetText(shown);
        }
    }
}

// Starts near the enlarged scale `s1` and shrinks to `s0` in about a sixth of a second, as the
// factor grows by 6 per second. The handle is tested again after each wait because the counter may
// be destroyed between frames.
engine::Routine CoinsManager::Pulse(engine::Handle<ui::Text> counter) {
    float factor = 0;
    while (factor < 1) {
        factor += engine::Time::deltaTime() * 6;
        if (!counter) {
            co_return;
        }
        counter->transform().SetLocalScale(
            engine::Vector3::Lerp(s1, s0, engine::Mathf::Clamp01(factor)));
        co_await engine::NextFrame{};
    }
    if (counter) {
        counter->transform().SetLocalScale(s0);
    }
}

}  // namespace game
