/*
 * Turns three stored upgrade levels into the car's current parameters and into the look of three
 * upgrade buttons. A click reaches OnUpgradeButton, which either starts a video or spends coins.
 * Coin purchases, video rewards and the debug steps all end in ChangeLevel, which stores the level
 * and then rebuilds parameters and buttons from it. The levels live in the settings store and are
 * read again on each refresh. A track number indexes kTracks, the button connections and
 * videoAdMask alike, so the order of tracks must agree in all of them.
 */
#include "progression/upgrades/CarParameterManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "gameplay/analytics/EventManager.h"
#include "gameplay/haptics/Vibration.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/remote/RemoteValueController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/boards/BoardAnim.h"
#include "progression/boards/BoardManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/points/HitPointAnim.h"
#include "progression/upgrades/UpgradeButton.h"

namespace game {

namespace {

struct TrackInfo {
    const char* levelKey;
    BonusType bonusType;
    EventType forCoinsEvent;
    EventType forVideoEvent;
};

// Rows are looked up by Track value, so engine, tires and offline earnings must stay in this
// order.
constexpr TrackInfo kTracks[] = {
    {"engineUpgradeIndex", BonusType::upgrade_engine, EventType::UPGRADE_ENGINE_FOR_COINS,
     EventType::UPGRADE_ENGINE_FOR_VIDEO},
    {"tiresUpgradeIndex", BonusType::upgrade_boost, EventType::UPGRADE_BOOST_FOR_COINS,
     EventType::UPGRADE_BOOST_FOR_VIDEO},
    {"offlineEarningUpgradeIndex", BonusType::upgrade_bonus, EventType::UPGRADE_BONUS_FOR_COINS,
     EventType::UPGRADE_BONUS_FOR_VIDEO},
};

// A level never stored reads as 0, and one outside the range is pulled in, so a stored 250 is used
// as 199.
int StoredLevel(int track) {
    const int level = engine::Settings().GetInt(kTracks[track].levelKey, 0);
    return std::clamp(level, 0, CarParameterManager::MaxUpgradesLevels);
}

void StoreLevel(int track, int level) {
    engine::Settings().SetInt(kTracks[track].levelKey,
                              std::clamp(level, 0, CarParameterManager::MaxUpgradesLevels));
}

// Up to level 100 a field moves from min to max in `steps`; above, from max toward max200.
float TrackValue(float min, float max, float max200, int level, int steps) {
    // With 100 steps, level 25 lies a quarter of the way from min to max and level 100 gives max,
    // where the second stretch starts. Level 150 is halfway from max to max200, and the top level
    // 199 stops at 0.99 of that way.
    if (level <= 100) {
        return engine::Mathf::Lerp(min, max, static_cast<float>(level) / static_cast<float>(steps));
    }
    return engine::Mathf::Lerp(max, max200, static_cast<float>(level - 100) / 100.0f);
}

void PlaySound(ClipType clip) {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(clip);
    }
}

}  // namespace

CarParameterManager* CarParameterManager::Instance() {
    if (CarParameterManager* cached = instance_.get()) {
        return cached;
    }
    instance_ = engine::FindFirstObject<CarParameterManager>();
    // A lookup can come before the found object's own Awake, so it is set up here; the Awake that
    // follows finds setUp_ true and connects nothing twice.
    if (CarParameterManager* found = instance_.get()) {
        found->SetUp();
    }
    return instance_.get();
}

int CarParameterManager::engineUpgradeIndex() {
    return StoredLevel(engineTrack);
}
void CarParameterManager::SetEngineUpgradeIndex(int level) {
    StoreLevel(engineTrack, level);
}
int CarParameterManager::tiresUpgradeIndex() {
    return StoredLevel(tiresTrack);
}
void CarParameterManager::SetTiresUpgradeIndex(int level) {
    StoreLevel(tiresTrack, level);
}
int CarParameterManager::offlineEarningUpgradeIndex() {
    return StoredLevel(offlineEarningsTrack);
}
void CarParameterManager::SetOfflineEarningUpgradeIndex(int level) {
    StoreLevel(offlineEarningsTrack, level);
}

void CarParameterManager::Awake() {
    if (!instance_) {
        instance_ = this;
    }
    SetUp();
}

void CarParameterManager::SetUp() {
    if (setUp_) {
        return;
    }
    // Set before anything is connected, so a call that comes back here during setup returns at
    // once.
    setUp_ = true;
    for (int track = 0; track < 3; ++track) {
        if (UpgradeButton* button = ButtonOf(track)) {
            // The track is captured by value, so each button keeps its own number after the loop
            // moves on.
            buttonConnections_[track] =
                button->OnButtonAction.Connect([this, track] { OnUpgradeButton(track); });
        }
    }
    if (BoardManager* boards = BoardManager::Instance()) {
        boardShowConnection_ = boards->OnBoardShow.Connect([this](Board b) { OnBoardShow(b); });
    }
    // The amounts in the event are ignored because UpdateBoard reads the balance itself.
    coinsConnection_ = CoinsManager::CoinsChangedEvent.Connect(
        [this](std::uint32_t, std::uint32_t) { UpdateBoard(); });
    // The car may ask for its parameters before this manager's Start.
    UpdateCurrentCarParameters();
}

void CarParameterManager::Start() {
    if (BoardManager* boards = BoardManager::Instance()) {
        if (BoardAnim* playMenu = boards->GetBoard(Board::playMenu)) {
            // Offers depend on which videos are available, so they are chosen again once the
            // menu's videos are cached.
            videosCachedConnection_ =
                playMenu->AllVideoOnBoardAreCached.Connect([this] { UpdateBoard(); });
        }
    }
    UpdateBoard();
    UpdateCurrentCarParameters();
}

// Null when the track's handle is empty, so callers check the result.
UpgradeButton* CarParameterManager::ButtonOf(int track) const {
    switch (track) {
        case engineTrack:
            return engineUpgradeButton.get();
        case tiresTrack:
            return tiresUpgradeButton.get();
        default:
            return offlineEarningsUpgradeButton.get();
    }
}

// Rounds the curve's value to a whole price: in the default rounding mode 112.5 gives 112 and
// 113.5 gives 114.
int CarParameterManager::GetUpgradePrice(int level) const {
    // Ties go to even.
    return static_cast<int>(std::nearbyint(priceCurve.Evaluate(static_cast<float>(level))));
}

// Rebuilds currentParameters from the stored levels. The static level setters do not call it, so
// the getters keep returning the earlier values until it runs again.
void CarParameterManager::UpdateCurrentCarParameters() {
    const int engineLevel = engineUpgradeIndex();
    const int tiresLevel = tiresUpgradeIndex();
    const int offlineLevel = offlineEarningUpgradeIndex();
    const CarParameters& lo = minParameters;
    const CarParameters& mid = maxParameters;
    const CarParameters& hi = max200Parameters;
    CarParameters& out = currentParameters;

    const auto byEngine = [&](float CarParameters::*field) {
        out.*field = TrackValue(lo.*field, mid.*field, hi.*field, engineLevel, engineUpgradeSteps);
    };
    byEngine(&CarParameters::torque);
    byEngine(&CarParameters::jumpBoost);
    byEngine(&CarParameters::accelerationBoost);
    // Read straight from the curve by level, without the three parameter sets or the step count.
    out.startTimeScale = timeScaleCurve.Evaluate(static_cast<float>(engineLevel));

    const auto byTires = [&](float CarParameters::*field) {
        out.*field = TrackValue(lo.*field, mid.*field, hi.*field, tiresLevel, tiresUpgradeSteps);
    };
    byTires(&CarParameters::frictionSlip);
    byTires(&CarParameters::frictionValue);
    byTires(&CarParameters::flyingBoost);
    byTires(&CarParameters::flyingBoostTime);

    out.coinsMultiplier = TrackValue(lo.coinsMultiplier, mid.coinsMultiplier, hi.coinsMultiplier,
                                     offlineLevel, offlineEarningsUpgradeSteps);
}

// Works in two passes: the first collects the prices ChooseVideoOffers compares, the second shows
// the outcome. With a balance of 120, a price of 100 is for coins; a price of 150 is for a video
// if the track's mask is set, else for coins but grayed.
void CarParameterManager::UpdateBoard() {
    const std::array<int, 3> levels = {engineUpgradeIndex(), tiresUpgradeIndex(),
                                       offlineEarningUpgradeIndex()};
    const std::array<ui::Text*, 3> labels = {engineVal.get(), tiresVal.get(),
                                             offlineEarningVal.get()};
    std::array<int, 3> prices{};
    for (int track = 0; track < 3; ++track) {
        // The plain label shows the stored level as it is, while the button adds one: stored level
        // 4 reads 4 here and 5 on the button.
        if (labels[track]) {
            labels[track]->SetText(std::to_string(levels[track]));
        }
        if (UpgradeButton* button = ButtonOf(track)) {
            // Must precede the second pass, because it sets maxUpgrade, which SetState and SetGray
            // read.
            button->SetLevel(levels[track]);
        }
        prices[track] = GetUpgradePrice(levels[track]);
    }

    CoinsManager* coins = CoinsManager::Instance();
    const std::uint32_t balance = coins ? coins->coinValueFast : 0;
    ChooseVideoOffers(prices, balance);

    for (int track = 0; track < 3; ++track) {
        UpgradeButton* button = ButtonOf(track);
        if (!button) {
            continue;
        }
        // Compared as signed 64-bit values, since comparing an int with a uint32 directly would
        // turn a negative price into a huge one.
        if (static_cast<std::int64_t>(balance) >= prices[track]) {
            button->SetState(UpgradeButton::State::forCoins);
            button->SetGray(false);
        } else if (videoAdMask[track]) {
            button->SetState(UpgradeButton::State::forVideo);
            button->SetGray(false);
        } else {
            button->SetState(UpgradeButton::State::forCoins);
            button->SetGray(true);
        }
        button->SetPrice(prices[track]);
    }
}

// Decides afresh on each board refresh, so a random offer can move to another track between two
// calls.
void CarParameterManager::ChooseVideoOffers(const std::array<int, 3>& prices,
                                            std::uint32_t balance) {
    // Cleared first, so the returns below never leave an old offer standing.
    videoAdMask = {};
    LVPluginsBinding* binding = LVPluginsBinding::Instance();
    if (!binding || !LVPluginsBinding::IsReady) {
        return;
    }
    std::array<bool, 3> shortOfCoins{};
    for (int track = 0; track < 3; ++track) {
        shortOfCoins[track] = prices[track] > static_cast<std::int64_t>(balance);
    }
    // With the remote flag on, several tracks can offer a video at once, each needing its own to
    // be available; otherwise at most one track is picked.
    if (RemoteValueController::GetParameter(FORCE_UPGRADE_FOR_VIDEO, false)) {
        for (int track = 0; track < 3; ++track) {
            videoAdMask[track] =
                shortOfCoins[track] && binding->IsVideoAvailable(kTracks[track].bonusType);
        }
        return;
    }
    const bool anyVideo = std::any_of(
        std::begin(kTracks), std::end(kTracks),
        [binding](const TrackInfo& info) { return binding->IsVideoAvailable(info.bonusType); });
    const auto candidates = std::count(shortOfCoins.begin(), shortOfCoins.end(), true);
    // At least one track must be short of coins past this point, or the draw below would never
    // end.
    if (!anyVideo || candidates == 0) {
        return;
    }
    int chosen = 0;
    // With shortOfCoins at {false, true, true}, a drawn 0 is rejected and a 1 or 2 is kept.
    do {
        chosen = engine::Random::Range(0, 3);
    } while (!shortOfCoins[chosen]);
    videoAdMask[chosen] = true;
}

void CarParameterManager::OnBoardShow(Board board) {
    if (board == Board::gamePlay) {
        // Once play begins, coin changes stop rebuilding the menu's buttons through this
        // connection.
        coinsConnection_.Disconnect();
        return;
    }
    if (board != Board::playMenu) {
        return;
    }
    // The flag is static, so this branch runs once per process even if the manager is created
    // again. It skips the refresh, which Start does itself.
    if (appStart) {
        appStart = false;
        BoardManager* boards = BoardManager::Instance();
        if (GameManager::AttemptsCounter() == 0 && boards &&
            boards->CurrentBoardIs(Board::playMenu)) {
            boards->HideControlls();
        }
        return;
    }
    UpdateBoard();
}

void CarParameterManager::OnUpgradeButton(int track) {
    UpgradeButton* button = ButtonOf(track);
    // At the top level a click does nothing, not even a sound.
    if (!button || StoredLevel(track) >= MaxUpgradesLevels) {
        return;
    }
    if (button->state == UpgradeButton::State::forVideo) {
        PlaySound(ClipType::buttonDown);
        if (LVPluginsBinding* binding = LVPluginsBinding::Instance()) {
            // The level does not change here; the AddVideo reward methods raise it.
            binding->ShowVideo(kTracks[track].bonusType);
        }
        return;
    }
    if (button->state != UpgradeButton::State::forCoins) {
        PlaySound(ClipType::buttonInactive);
        return;
    }
    CoinsManager* coins = CoinsManager::Instance();
    // Priced afresh: the button may not have been refreshed yet.
    const int price = GetUpgradePrice(StoredLevel(track));
    if (coins && coins->HasCoins(price, true)) {
        PlaySound(ClipType::buttonDown);
        {
            // The coins spent and the level bought are stored together or not at all.
            engine::SettingsTransaction purchase(engine::Settings());
            coins->SpendCoins(price);
            // This also refreshes parameters and buttons, so that work runs while the transaction
            // is still open.
            ChangeLevel(track, 1);
        }
        // Read after the change, so it is the new level counted from one: buying at stored level 4
        // stores 5 and logs 6.
        EventManager::LogEventUpgrade(kTracks[track].forCoinsEvent, StoredLevel(track) + 1);
    } else {
        PlaySound(ClipType::buttonInactive);
        button->PlayDontEnoughCoinsAnim(false);
    }
}

// Raises the level without looking at coins or the button's state. The event is logged after the
// change, so it carries the new level counted from one, as a coin purchase does.
void CarParameterManager::AddVideoEngineReward() {
    ChangeLevel(engineTrack, 1);
    EventManager::LogEventUpgrade(kTracks[engineTrack].forVideoEvent, engineUpgradeIndex() + 1);
}

void CarParameterManager::AddVideoBoostReward() {
    ChangeLevel(tiresTrack, 1);
    EventManager::LogEventUpgrade(kTracks[tiresTrack].forVideoEvent, tiresUpgradeIndex() + 1);
}

void CarParameterManager::AddVideoBonusReward() {
    ChangeLevel(offlineEarningsTrack, 1);
    EventManager::LogEventUpgrade(kTracks[offlineEarningsTrack].forVideoEvent,
                                  offlineEarningUpgradeIndex() + 1);
}

void CarParameterManager::ChangeEngineVal(bool up) {
    ChangeLevel(engineTrack, up ? 1 : -1);
}

void CarParameterManager::ChangeTiresVal(bool up) {
    ChangeLevel(tiresTrack, up ? 1 : -1);
}

void CarParameterManager::ChangeOfflineEarningVal(bool up) {
    ChangeLevel(offlineEarningsTrack, up ? 1 : -1);
}

// The level is stored first because both refreshes read it back from the settings. StoreLevel
// clamps, so a step below 0 or above 199 leaves the level at that end, while the marker, vibration
// and sound still play.
void CarParameterManager::ChangeLevel(int track, int delta) {
    StoreLevel(track, StoredLevel(track) + delta);
    UpdateCurrentCarParameters();
    UpdateBoard();
    HitPointAnim* marker = levelUpAnim.get();
    UpgradeButton* button = ButtonOf(track);
    // Without a button or a place for the marker only the marker is skipped.
    if (marker && button && button->notificationPos) {
        marker->Show(button->notificationPos->anchoredPosition());
    }
    Vibration::PlayMediumVibe(false);
    PlaySound(ClipType::upgrade);
}

}  // namespace game
