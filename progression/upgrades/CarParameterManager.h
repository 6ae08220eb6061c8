#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/AnimationCurve.h"
#include "progression/boards/Board.h"
#include "progression/upgrades/CarParameters.h"

namespace ui {
class Text;
}

namespace game {

class HitPointAnim;
class UpgradeButton;

// The three upgrade tracks of the play menu (engine, tires, offline earnings), each a stored
// level from 0 to 199 bought with coins or, when the coins do not suffice, offered for a
// rewarded video; and the car parameter set the levels produce. Up to level 100 a track moves
// from the min set to the max set in its own number of steps; from 100 to 200 it moves on
// toward the max200 set.
class CarParameterManager final : public engine::Behaviour {
public:
    static inline int MaxUpgradesLevels = 199;
    static inline const std::string FORCE_UPGRADE_FOR_VIDEO = "_GAME_FORCE_UPGRADE_FOR_VIDEO";
    // Set until the play menu first shows in this process.
    static inline bool appStart = true;

    engine::AnimationCurve priceCurve;
    engine::AnimationCurve timeScaleCurve;
    CarParameters minParameters;
    CarParameters maxParameters;
    CarParameters max200Parameters;
    CarParameters currentParameters;
    int engineUpgradeSteps = 100;
    int tiresUpgradeSteps = 100;
    int offlineEarningsUpgradeSteps = 100;
    engine::Handle<ui::Text> engineVal;
    engine::Handle<ui::Text> tiresVal;
    engine::Handle<ui::Text> offlineEarningVal;
    engine::Handle<UpgradeButton> engineUpgradeButton;
    engine::Handle<UpgradeButton> tiresUpgradeButton;
    engine::Handle<UpgradeButton> offlineEarningsUpgradeButton;
    engine::Handle<HitPointAnim> levelUpAnim;
    // Which track offers a video now: engine, tires, offline earnings.
    std::array<bool, 3> videoAdMask{};

    // The scene's manager, found and set up on first use; null when the scene has none.
    static CarParameterManager* Instance();

    // The stored levels, kept within 0 and MaxUpgradesLevels.
    static int engineUpgradeIndex();
    static void SetEngineUpgradeIndex(int level);
    static int tiresUpgradeIndex();
    static void SetTiresUpgradeIndex(int level);
    static int offlineEarningUpgradeIndex();
    static void SetOfflineEarningUpgradeIndex(int level);

    float GetCurrentCoinMultiplier() const { return currentParameters.coinsMultiplier; }
    float GetStartTimeScale() const { return currentParameters.startTimeScale; }
    // The coins the next level of a track costs at `level`; the same curve serves every track.
    int GetUpgradePrice(int level) const;

    void UpdateCurrentCarParameters();
    void UpdateBoard();

    // Rewards of a watched video.
    void AddVideoEngineReward();
    void AddVideoBoostReward();
    void AddVideoBonusReward();

    // One level up or down, for debug controls.
    void ChangeEngineVal(bool up);
    void ChangeTiresVal(bool up);
    void ChangeOfflineEarningVal(bool up);

    void Awake() override;
    void Start() override;

private:
    enum Track { engineTrack = 0, tiresTrack = 1, offlineEarningsTrack = 2 };

    void SetUp();
    UpgradeButton* ButtonOf(int track) const;
    void OnUpgradeButton(int track);
    void ChangeLevel(int track, int delta);
    void OnBoardShow(Board board);
    void ChooseVideoOffers(const std::array<int, 3>& prices, std::uint32_t balance);

    static inline engine::Handle<CarParameterManager> instance_;
    bool setUp_ = false;
    std::array<engine::Event<>::Connection, 3> buttonConnections_;
    engine::Event<Board>::Connection boardShowConnection_;
    engine::Event<std::uint32_t, std::uint32_t>::Connection coinsConnection_;
    engine::Event<>::Connection videosCachedConnection_;
};

}  // namespace game
