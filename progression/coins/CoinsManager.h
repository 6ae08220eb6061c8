#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"

namespace ui {
class Text;
}

namespace game {

class AnimatedObject;
class GuiRectAnim;
class HitPointAnim;

// The player's coin balance. The live balance `coinValueFast` is what the game tests and
// changes; the stored text under "coinsValueString" follows it on every save. The balance
// never wraps: it stays within 0 and 4294967295.
class CoinsManager final : public engine::Behaviour {
public:
    using CoinsChangedDelegate = engine::Event<std::uint32_t, std::uint32_t>;

    static constexpr const char* CoinsStringValuePrefsName = "coinsValueString";
    static constexpr const char* CoinsValuePrefsName = "coinsValue";

    // (oldCoins, newCoins), after every add and spend. Outlives the scene: subscribers leave
    // when their object goes.
    static inline CoinsChangedDelegate CoinsChangedEvent;

    engine::Handle<AnimatedObject> dontEnoughCoinsAnim;
    std::vector<engine::Handle<ui::Text>> coinsTxts;
    // Parallel to coinsTxts.
    std::vector<engine::Handle<GuiRectAnim>> coinsTxtsAnims;
    std::uint32_t coinValueFast = 0;
    std::uint32_t oldValue = 0;
    engine::Handle<HitPointAnim> spendCoinsAnim;
    bool awaked = false;
    engine::Vector3 s0{1, 1, 1};
    engine::Vector3 s1 = s0 * 1.25f;

    // The scene's manager, found and started on first use; null when the scene has none.
    static CoinsManager* Instance();

    // The stored balance, which lags coinValueFast until the next save.
    std::uint32_t CoinValue();
    void SetCoinValue(std::uint32_t value);

    void AddCoins(std::uint32_t val, bool forceSave, bool withAnim);
    // Ignores a negative amount.
    void AddCoins(int val, bool forceSave, bool withAnim);
    // Always saves. Spending more than the balance leaves 0.
    void SpendCoins(std::uint32_t val);
    // Ignores a negative amount.
    void SpendCoins(int val);
    bool HasCoins(int val, bool showAnimIfFalse);
    void Save();
    void PlayDontEnoughCoinsAnim();
    // A debug control: doubles the balance in marketing builds while that cannot overflow.
    void DoubleCoins();

    void Awake() override;

private:
    void StartUp();
    void ReadStoredBalance();
    void ShowOnCounters();
    engine::Routine Pulse(engine::Handle<ui::Text> counter);

    static inline engine::Handle<CoinsManager> instance_;
    bool _isCoinValueReady = false;
    std::uint32_t _cv = 0;
};

}  // namespace game
