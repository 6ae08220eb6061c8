#pragma once

namespace game {

// The sound slots; each plays one clip of the sound-effect player, and the values are the
// indices of its clip list.
enum class ClipType {
    flag = 0,
    boostStart = 1,
    boostLoop = 2,
    buttonDown = 3,
    crashCoins = 4,
    resultPageTick = 5,
    resultPageShow = 6,
    pointsShow = 7,
    pointsHide = 8,
    skidmarksLoop = 9,
    engineStart = 10,
    engineLoop = 11,
    upgrade = 12,
    buttonSlide = 13,
    hit1 = 14,
    hit2 = 15,
    hit3 = 16,
    hitHorn = 17,
    flyLoop = 18,
    resultPageTick2 = 19,
    buttonInactive = 20,
    waterSplash = 21,
    engineElectricLoop = 22,
    szlabanCrack = 23,
    enginePlaneLoop = 24,
    pickupCoin = 25,
};

inline constexpr int kClipTypeCount = 26;

}  // namespace game
