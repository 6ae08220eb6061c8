/*
 * Holds only compile-time strings, in pairs of a _Key and a _Default constant that fit the two
 * arguments of LocalizeString::GetLocalize. The texts have no placeholders, so they need no
 * values. A key renamed here must be renamed in the translations too: the default stands in for an
 * empty translation or an absent service, while a key the language lacks is shown as the key
 * itself.
 */
#pragma once

namespace content {

// The translation keys of the game's popups and reminders, each with the English text shown
// when its translation is empty.
struct LocalizeKeys {
    static constexpr const char* FreeCoins_Key = "free_coins";
    static constexpr const char* FreeCoins_Default =
        "FREE COINS READY! Come and grab your offline earnings.";
    static constexpr const char* CarUnlocked_Key = "car_unlocked";
    static constexpr const char* CarUnlocked_Default =
        "NEW CAR UNLOCKED. Check how far it can jump!";
    static constexpr const char* DrawUnlocked_Key = "draw_mode_unlocked";
    static constexpr const char* DrawUnlocked_Default =
        "DRAW MODE UNLOCKED. Have fun with drawing the ramp!";
    static constexpr const char* Sorry_Key = "sorry";
    static constexpr const char* Sorry_Default = "Sorry";
    static constexpr const char* Ok_Key = "ok";
    static constexpr const char* Ok_Default = "Ok";
    static constexpr const char* WatchWholeVideo_Key = "watch_whole_video";
    static constexpr const char* WatchWholeVideo_Default = "You need to watch whole video";
    static constexpr const char* NoVideo_Key = "no_video";
    static constexpr const char* NoVideo_Default = "No video at the moment. Please try again.";
};

}  // namespace content
