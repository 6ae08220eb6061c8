/*
 * Builds the list of languages once per process and shows it as rows on each scene's panel. Start
 * hooks the game and board events and runs Prepare once the localization service is up; Prepare
 * fills the static list on the first run, then creates the rows. While the languages board is up,
 * the panel listens to the service, stores a changed language and moves the mark. Board shows and
 * hides also decide where a choice returns to. The static members outlive a scene, while rows and
 * connections belong to one panel.
 */
#include "progression/languages/LanguagesPanel.h"

#include <algorithm>

#include "framework/core/Core.h"
#include "framework/core/ILanguage.h"
#include "framework/core/ILocalizationService.h"
#include "framework/logging/Log.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "progression/boards/BoardAnim.h"
#include "progression/boards/BoardManager.h"
#include "progression/languages/LanguageButton.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

using Log = framework::ClassLog<"LanguagesPanel">;

// A missing key reads as 0, so the answer is false until OfferOnce stores 1.
bool LanguagesPanel::ChoosedLanguageOnLaunch() {
    return engine::Settings().GetInt(WasShowedOnLaunchPrefsKey, 0) == 1;
}

// Setting itsFirstLaunch makes the next Prepare build the list again. languagesCount is cleared
// together with coreLanguages because BuildRows uses the count to index the vector.
void LanguagesPanel::ResetProcessState() {
    ShowSliderOnID = -1;
    itsFirstLaunch = true;
    coreLanguages.clear();
    languagesCount = 0;
    selectedLanguage.clear();
}

void LanguagesPanel::Awake() {
    SceneSingleton<LanguagesPanel>::Awake();
}

void LanguagesPanel::Start() {
    if (BoardAnim* board = gameObject().GetComponentInParent<BoardAnim>()) {
        board->RefreshAdditionalContent(false);
    }
    if (GameManager* manager = GameManager::Instance()) {
        gameInited_ = manager->OnGameInited.Connect([this] { OfferOnce(false); });
    }
    if (BoardManager* boards = BoardManager::Instance()) {
        boardShown_ = boards->OnBoardShow.Connect([this](Board board) { OnBoardShow(board); });
        boardHidden_ = boards->OnBoardHide.Connect([this](Board board) { OnBoardHide(board); });
    }
    // The list comes from the localization service, which starts after the first scene wakes.
    if (framework::Core::Localization() != nullptr && framework::Core::IsInitialized()) {
        Prepare();
    } else {
        frameworkWait_ = framework::Core::InitializationSucceeded().Subscribe([this] {
            // One success is enough. The id is zeroed too, so OnDestroy does not unsubscribe it a
            // second time.
            framework::Core::InitializationSucceeded().Unsubscribe(frameworkWait_);
            frameworkWait_ = 0;
            Prepare();
        });
    }
}

void LanguagesPanel::Prepare() {
    framework::ILocalizationService* service = framework::Core::Localization();
    if (prepared_ || service == nullptr) {
        return;
    }
    // Keeps a second call from adding another set of row copies.
    prepared_ = true;
    if (itsFirstLaunch) {
        itsFirstLaunch = false;
        BuildProcessList(*service);
    }
    for (std::size_t i = 0; i < coreLanguages.size(); ++i) {
        if (coreLanguages[i].name == selectedLanguage) {
            ShowSliderOnID = static_cast<int>(i);
            break;
        }
    }
    BuildRows();
    if (!scrollRect) {
        scrollRect = gameObject().GetComponentInChildren<ui::ScrollRect>(true);
    }
}

// Each name in languageOrder is taken out of the list and put back at its own position k. With
// French, German, English and the order {"English"}, English is found at 2, erased and inserted at
// 0, giving English, French, German. A name the service does not offer moves nothing.
void LanguagesPanel::BuildProcessList(framework::ILocalizationService& service) {
    std::vector<const framework::ILanguage*> languages = service.GetAllLanguages();
    // A position past the end of the list goes to its end.
    for (std::size_t k = 0; k < languageOrder.size(); ++k) {
        for (std::size_t i = 0; i < languages.size(); ++i) {
            if (languages[i]->Name() == languageOrder[k]) {
                const framework::ILanguage* moved = languages[i];
                languages.erase(languages.begin() + static_cast<std::ptrdiff_t>(i));
                const std::size_t at = std::min(k, languages.size());
                languages.insert(languages.begin() + static_cast<std::ptrdiff_t>(at), moved);
            }
        }
    }
    engine::SettingsStore& settings = engine::Settings();
    // The stored choice is applied before the active language is read, so activeName below is what
    // the service settled on.
    if (settings.HasKey(LanguagePrefsKey)) {
        service.SetActiveLanguage(settings.GetString(LanguagePrefsKey, ""));
    }
    const framework::ILanguage* active = service.ActiveLanguage();
    const std::string activeName = active != nullptr ? active->Name() : std::string();
    // A stored name that no longer resolves (a language taken out since) gives way to the
    // language the game runs in.
    if (settings.GetString(LanguagePrefsKey, "") != activeName && !activeName.empty()) {
        // Also reached when nothing is stored yet: the empty default differs from the active name,
        // so the first start stores the language in use.
        settings.SetString(LanguagePrefsKey, activeName);
    }
    coreLanguages.clear();
    for (const framework::ILanguage* language : languages) {
        // The strings are copied, so panels of later scenes can build rows without holding on to
        // the service's language objects.
        coreLanguages.push_back({language->Name(), language->TranslatedName()});
    }
    languagesCount = static_cast<int>(coreLanguages.size());
    selectedLanguage = activeName;
}

void LanguagesPanel::BuildRows() {
    LanguageButton* origin = originButton.get();
    buttons.clear();
    rowConnections_.clear();
    if (origin == nullptr) {
        if (languagesCount > 0) {
            Log::ErrorFormat(&gameObject(), 0, "LanguagesPanel on \"{0}\" has no row to copy",
                             gameObject().name());
        }
        return;
    }
    engine::Transform* parent = origin->transform().parent();
    for (int i = 0; i < languagesCount; ++i) {
        // The origin itself serves as row 0, so n languages need n - 1 copies, placed under the
        // same parent.
        LanguageButton* row = origin;
        if (i > 0) {
            engine::GameObject* copy = engine::Instantiate(origin->gameObject(), parent);
            row = copy->GetComponent<LanguageButton>();
        }
        const ListedLanguage& language = coreLanguages[static_cast<std::size_t>(i)];
        row->Init(language.name, language.translatedName);
        rowConnections_.push_back(
            row->ClickedAction.Connect([this](const std::string& name) { ButtonClicked(name); }));
        const auto& children = row->gameObject().children();
        if (!children.empty()) {
            if (auto* slide = children.front()->GetComponent<GuiRectAnim>()) {
                slide->speed = guiSpeedCurve.Evaluate(static_cast<float>(i));
            }
        }
        buttons.emplace_back(row);
    }
}

void LanguagesPanel::OfferOnce(bool queued) {
    if (!showOnFirstLaunch || ChoosedLanguageOnLaunch()) {
        return;
    }
    BoardManager* boards = BoardManager::Instance();
    if (boards == nullptr) {
        return;
    }
    // Stored before the board is shown, so a later event finds the offer made. Without a board
    // manager the method has already returned, and the offer stays open.
    engine::Settings().SetInt(WasShowedOnLaunchPrefsKey, 1);
    if (queued) {
        boards->ShowAsNextBoard(Board::languages);
    } else {
        boards->ShowBoard(Board::languages);
    }
}

void LanguagesPanel::OnBoardShow(Board board) {
    if (board == Board::consent) {
        // Undoes the hide that made room for the consent dialog. Say the list was opened from
        // gamePlay: hiding languages turned boardToHide into playMenu and kept gamePlay in
        // boardBeforeHide_, and this line brings gamePlay back.
        boardToHide = boardBeforeHide_;
        return;
    }
    if (board == Board::playMenu) {
        OfferOnce(true);
        return;
    }
    if (board != Board::languages) {
        return;
    }
    if (ShowSliderOnID != -1) {
        if (ui::ScrollRect* scroll = scrollRect.get()) {
            // The rows have just come into view: their layout first, so the list has its size.
            ui::Canvas::ForceUpdateCanvases();
            // With one language there is nothing to scroll: the list starts at its top.
            const float position = languagesCount > 1
                                       ? 1 - static_cast<float>(ShowSliderOnID) /
                                                 static_cast<float>(languagesCount - 1)
                                       : 1;
            // Position 1 is the top and 0 the bottom: with five languages, row 1 gives 1 - 1/4 =
            // 0.75.
            scroll->SetVerticalNormalizedPosition(position);
        }
        // Used up by one opening, so later ones leave the scroll position alone.
        ShowSliderOnID = -1;
    }
    framework::ILocalizationService* service = framework::Core::Localization();
    // The id doubles as the "already listening" flag, so showing the board twice in a row does not
    // subscribe twice.
    if (service != nullptr && languageChanged_ == 0) {
        listenedService_ = service;
        languageChanged_ = service->LanguageChanged().Subscribe(
            [this](const framework::ILanguage* language) { OnLanguageChanged(language); });
    }
    RefreshView();
}

void LanguagesPanel::OnBoardHide(Board board) {
    if (board == Board::consent) {
        return;
    }
    // Saved before boardToHide is overwritten, since a consent dialog coming up next needs the old
    // value.
    boardBeforeHide_ = boardToHide;
    const bool ignored = std::find(ignoreBoardToHide.begin(), ignoreBoardToHide.end(), board) !=
                         ignoreBoardToHide.end();
    // Boards in ignoreBoardToHide are no place to return to, so playMenu stands in for them.
    boardToHide = ignored ? Board::playMenu : board;
    if (board == Board::languages) {
        StopListening();
    }
}

void LanguagesPanel::OnLanguageChanged(const framework::ILanguage* language) {
    if (language == nullptr) {
        return;
    }
    selectedLanguage = language->Name();
    engine::Settings().SetString(LanguagePrefsKey, selectedLanguage);
    RefreshView();
}

// The row has already switched the language when it raises ClickedAction, so what remains is the
// sound and the way back. ClickedButtonBack plays the sound itself, hence the else.
void LanguagesPanel::ButtonClicked(const std::string&) {
    if (backOnClick) {
        ClickedButtonBack();
    } else if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(ClipType::buttonDown);
    }
}

void LanguagesPanel::ClickedButtonBack() {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(ClipType::buttonDown);
    }
    if (BoardManager* boards = BoardManager::Instance()) {
        boards->ShowBoard(boardToHide);
    }
}

void LanguagesPanel::RefreshView() {
    for (const auto& handle : buttons) {
        if (LanguageButton* row = handle.get()) {
            row->RefreshButton(selectedLanguage);
        }
    }
}

void LanguagesPanel::StopListening() {
    // The stored pointer is compared with the current service before it is used. If the service
    // has been replaced or is gone, the subscription is just forgotten and the old pointer is not
    // followed.
    if (languageChanged_ != 0 && framework::Core::Localization() == listenedService_ &&
        listenedService_ != nullptr) {
        listenedService_->LanguageChanged().Unsubscribe(languageChanged_);
    }
    languageChanged_ = 0;
    listenedService_ = nullptr;
}

void LanguagesPanel::OnDestroy() {
    StopListening();
    // Non-zero means the framework never came up during this panel's life; the waiting callback
    // captures this panel and must not outlive it.
    if (frameworkWait_ != 0) {
        framework::Core::InitializationSucceeded().Unsubscribe(frameworkWait_);
        frameworkWait_ = 0;
    }
    rowConnections_.clear();
    gameInited_ = {};
    boardShown_ = {};
    boardHidden_ = {};
}

}  // namespace game
