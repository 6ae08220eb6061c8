#pragma once

#include <string>
#include <vector>

#include "framework/utility/Event.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/AnimationCurve.h"
#include "progression/boards/Board.h"
#include "progression/utils/SceneSingleton.h"

namespace framework {
class ILanguage;
class ILocalizationService;
}  // namespace framework
namespace ui {
class ScrollRect;
}

namespace game {

class LanguageButton;

// The languages board: one row per supported language in its own name, the active one marked;
// a row switches the language and, with `backOnClick`, returns to the board it was opened from.
// The player's choice is kept in the stored setting "SelectedLanguage" and applied again at the
// first start of every process (the localization service keeps its own choice only in memory).
// With `showOnFirstLaunch`, the board is offered once, on the very first launch. The consent
// dialog, drawn over any board and handing back to the one it covered, is never the way back:
// neither its coming up over the list nor its going away changes where a choice returns to.
//
// The list is built once per process, when the framework is up: `languageOrder` pulls the named
// languages to the front, in that order. Every panel of a later scene builds its rows from it.
class LanguagesPanel final : public SceneSingleton<LanguagesPanel> {
public:
    static constexpr const char* LanguagePrefsKey = "SelectedLanguage";
    static constexpr const char* WasShowedOnLaunchPrefsKey = "ChoosedLanguageOnLaunch";

    // One language of the list, as the process keeps it across scene loads.
    struct ListedLanguage {
        std::string name;
        std::string translatedName;
    };

    // The row to scroll to the next time the board opens; -1 for none.
    static inline int ShowSliderOnID = -1;
    static inline bool itsFirstLaunch = true;
    static inline std::vector<ListedLanguage> coreLanguages;
    static inline int languagesCount = 0;
    static inline std::string selectedLanguage;

    // Slide-in speed of each row (a slide widget on its first child) by its index.
    engine::AnimationCurve guiSpeedCurve = engine::AnimationCurve::EaseInOut(0, 0.7f, 10, 0.2f);
    // The first row; the others are copies of it beside it.
    engine::Handle<LanguageButton> originButton;
    bool backOnClick = true;
    bool showOnFirstLaunch = false;
    std::vector<std::string> languageOrder{"English"};
    std::vector<engine::Handle<LanguageButton>> buttons;
    Board boardToHide = Board::none;
    engine::Handle<ui::ScrollRect> scrollRect;
    std::vector<Board> ignoreBoardToHide{Board::none, Board::offlineEarnings, Board::rateMe,
                                         Board::waitForPM, Board::languages};

    // Whether the board has been offered on a first launch.
    static bool ChoosedLanguageOnLaunch();
    // Forgets the process-wide list, as a new process starts without it.
    static void ResetProcessState();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ButtonClicked(const std::string& languageName);
    void ClickedButtonBack();
    void RefreshView();

private:
    void Prepare();
    void BuildProcessList(framework::ILocalizationService& service);
    void BuildRows();
    void OnBoardShow(Board board);
    void OnBoardHide(Board board);
    void OnLanguageChanged(const framework::ILanguage* language);
    void OfferOnce(bool queued);
    void StopListening();

    bool prepared_ = false;
    // The way back before the last hide, restored when that hide only made room for the
    // consent dialog.
    Board boardBeforeHide_ = Board::none;
    std::uint64_t frameworkWait_ = 0;
    framework::ILocalizationService* listenedService_ = nullptr;
    std::uint64_t languageChanged_ = 0;
    std::vector<engine::Event<const std::string&>::Connection> rowConnections_;
    engine::Event<>::Connection gameInited_;
    engine::Event<Board>::Connection boardShown_;
    engine::Event<Board>::Connection boardHidden_;
};

}  // namespace game
