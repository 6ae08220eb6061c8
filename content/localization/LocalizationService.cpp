/*
 * Turns text keys into translated strings and manages the active language. Start-up loads the bidi
 * tables, fills the controller from the configuration and picks a language; after that, lookups go
 * through Find, which reads the shared translation tree on each call. A language change stores the
 * name in the active language property, then calls the observers, then raises the event. Font
 * checks run the same translations through ScanFont and remember the outcome per font and
 * language. The observer list is guarded by a lock that is released before callbacks run.
 */
#include "content/localization/LocalizationService.h"

#include <algorithm>
#include <charconv>

#include "content/localization/BidiData.h"
#include "framework/core/Core.h"
#include "framework/core/IDataService.h"
#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/json/Json.h"
#include "framework/logging/Log.h"
#include "framework/text/FontUtility.h"
#include "framework/text/Formatter.h"
#include "framework/text/TextUtility.h"
#include "platform/device/Device.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Font.h"
#include "platform/ui/Utf8.h"

namespace content {

using framework::ILanguage;
using framework::ILanguageChangeObserver;
using Log = framework::ClassLog<"Tessaron.Localization.LocalizationService">;

namespace {

constexpr const char* kLanguageToSetIsNull =
    "Language to set is null, or the used language identifier is incorrect and the language is "
    "not defined in Config";

// Language ids are English names; lower-casing them must not follow the current culture (a
// Turkish "I" would lose its dot).
std::string InvariantLower(std::string_view text) {
    // Only ASCII letters change. The bytes of multi-byte UTF-8 characters lie outside 'A' to 'Z'
    // and pass through, so the length stays the same.
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// Lower-casing keeps the length, so differing sizes settle the answer before any copy is made.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && InvariantLower(a) == InvariantLower(b);
}

// NextCodePoint moves `at` forward, which is why the loop has no step of its own.
std::u16string Utf16Of(std::string_view utf8) {
    std::u16string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = ui::NextCodePoint(utf8, at);
        // Code points above the 16-bit range become a surrogate pair. For U+1F600 the offset is
        // 0xF600: the upper bits give 0xD800 + 0x3D = 0xD83D, the lower ten give 0xDC00 + 0x200 =
        // 0xDE00.
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Utf8Of(char32_t c) {
    std::string out;
    ui::AppendUtf8(c, out);
    return out;
}

}  // namespace

// Observers keep a pointer back to the service, so it is cleared here before it can dangle. They
// get no unregistration callback on this path, unlike in DeinitializeService.
LocalizationService::~LocalizationService() {
    std::lock_guard lock(observersLock_);
    for (ILanguageChangeObserver* observer : languageChangeObservers_) {
        observer->registeredService.store(nullptr);
    }
}

// Completion reports true in every case: missing bidi data or an empty language list is no reason
// to fail the start, it only leaves the reorderer without its maps or the service without an
// active language.
void LocalizationService::InitializeService(Completion completion) {
    LoadBidiData();
    // Builds the reorderer's character tables now rather than at the first label.
    text::BidiReorderer::GetBidiClass(U' ');
    const std::shared_ptr<framework::Config>& config = framework::Core::Config();
    controller_.Load(config.get());
    // ChooseStartLanguage dereferences the node, so this check is its precondition.
    if (controller_.configNode && !controller_.configNode->languages.empty()) {
        ChooseStartLanguage();
    }
    completion(true);
}

// Works from a copy because UnregisterILanguageChangeObserver takes the same non-recursive lock
// and erases from the list. The completion runs after the last observer has been told.
void LocalizationService::DeinitializeService(std::function<void()> completion) {
    std::vector<ILanguageChangeObserver*> observers;
    {
        std::lock_guard lock(observersLock_);
        observers = languageChangeObservers_;
    }
    for (ILanguageChangeObserver* observer : observers) {
        UnregisterILanguageChangeObserver(observer);
    }
    completion();
}

// Each failure is logged and ends the load without an exception reaching the start-up. Both maps
// are filled only after the whole resource has been read, while a single bad entry is skipped and
// the rest are kept.
void LocalizationService::LoadBidiData() {
    const std::optional<std::string> text = engine::Resources::LoadText(BidiData::ResourcePath);
    if (!text) {
        Log::Error("Could not find nbidi asset under Localization/nbidi!");
        return;
    }
    std::shared_ptr<BidiData> data;
    try {
        data = framework::Json::DeserializeFromString<BidiData>(*text);
    } catch (const std::exception& e) {
        Log::Error(std::string("Could not read nbidi data.\n") + e.what());
        return;
    }
    if (!data) {
        Log::Error("Could not read nbidi data.\nThe resource is empty.");
        return;
    }
    text::BidiReorderer::CompositionMap composition;
    for (const auto& [sequence, character] : data->composeMapping) {
        const std::u16string unit = Utf16Of(character);
        // The composed character must fit one UTF-16 unit. An empty text gives zero units and a
        // character beyond U+FFFF gives two, so both are skipped.
        if (unit.size() != 1) {
            Log::WarningFormat("Could not parse {0} to char", character);
            continue;
        }
        composition.emplace(Utf16Of(sequence), unit.front());
    }
    bidi_.SetCompositionMap(std::move(composition));
    text::BidiReorderer::DecompositionMap& decomposition = bidi_.decompositionMap();
    decomposition.clear();
    for (const auto& [code, sequence] : data->decomMapping) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
        // The key is a decimal code that must be consumed to its last character and fit 16 bits.
        // "1570" becomes 0x0622; "0x622" stops at the "x" and is rejected, as is "65536".
        if (error != std::errc() || end != code.data() + code.size() || value > 0xFFFF) {
            Log::WarningFormat("Could not parse {0} to char", code);
            continue;
        }
        decomposition[static_cast<char16_t>(value)] = Utf16Of(sequence);
    }
}

// Needs a loaded node. It settles on a name first, writing any fallback into the property, and
// only then activates the language, so property and active language agree once the start succeeds.
void LocalizationService::ChooseStartLanguage() {
    const LocalizationConfigNode& node = *controller_.configNode;
    // forceDefaultLanguage changes only this initial value, which is then handed to the data
    // service along with the property key.
    const std::string initial =
        node.forceDefaultLanguage ? node.defaultLanguage : device::Locale::systemLanguage();
    Log::InfoFormat("Resolved initial language identifier: '{0}'.", initial);

    if (framework::IDataService* data = framework::Core::Data()) {
        dataContainerKey_ = data->DefaultLocalContainerKey();
        activeLanguageProperty_ =
            data->GetStringProperty(*dataContainerKey_, ActiveLanguagePropertyKey, initial);
    }
    // Without a data service, or when it yields no property, the choice lives in memory only. The
    // container key is cleared so that it is set only while the property comes from the data
    // service.
    if (!activeLanguageProperty_) {
        dataContainerKey_.reset();
        activeLanguageProperty_ = std::make_shared<framework::SmartProperty<std::string>>(initial);
    }
    Log::InfoFormat("Language identifier after save: '{0}'.", activeLanguageProperty_->Value());

    // GetLanguage also returns null for a configured but unsupported language, so such a stored
    // name falls back too. With "Danish" stored but unsupported and "German" as a supported
    // default, the start language is German.
    if (GetLanguage(activeLanguageProperty_->Value()) == nullptr) {
        std::string fallback = node.defaultLanguage;
        if (GetLanguage(fallback) == nullptr) {
            const auto& cache = controller_.languagesCache;
            // This is a substring search, so a name such as "BritishEnglish" qualifies as well.
            // The cache holds supported languages only, so what is picked here can be activated.
            auto english = std::find_if(cache.begin(), cache.end(), [](const auto& language) {
                return InvariantLower(language->name).find("english") != std::string::npos;
            });
            fallback = english != cache.end() ? (*english)->name
                       : cache.empty()        ? std::string()
                                              : cache.front()->name;
        }
        activeLanguageProperty_->SetValue(fallback);
        Log::InfoFormat("Language identifier after fallback: '{0}'.",
                        activeLanguageProperty_->Value());
    }

    const std::string start = activeLanguageProperty_->Value();
    Log::InfoFormat("Starting localization with language identifier '{0}'.", start);
    // With no supported language the fallback is empty, nothing resolves and the error is logged
    // instead of stopping the start-up.
    if (const ILanguage* language = GetLanguage(start)) {
        SetActiveLanguage(language);
    } else {
        Log::Error(kLanguageToSetIsNull);
    }
}

// Searches the node's full list, not the cache of supported languages, so the log can tell an
// unsupported language from an unknown one. The returned pointer does not own the language.
const ILanguage* LocalizationService::GetLanguage(std::string_view languageName) {
    if (const auto& node = controller_.configNode) {
        for (const auto& language : node->languages) {
            if (language && EqualsIgnoringCase(language->name, languageName)) {
                // The first entry with the name decides: if it is unsupported, a later duplicate
                // is not considered.
                if (language->isSupported) {
                    return language.get();
                }
                Log::WarningFormat("Language `{0}` is in config, but is unsupported.",
                                   languageName);
                return nullptr;
            }
        }
    }
    Log::ErrorFormat("There's no language with identifier: '{0}' in the Localization Config Node.",
                     languageName);
    return nullptr;
}

// All the text lookups end here. `value` is written on every path, so callers that ignore the
// result still have something to show: for a missing "menu_ok" in German that is "menu_ok", or
// "key not found in lang German / menu_ok" with debug info on. `lookup` affects only the wording
// of the null-language warning.
bool LocalizationService::Find(std::string_view key, const ILanguage* language, Lookup lookup,
                               std::string& value) {
    const bool debug =
        controller_.configNode && controller_.configNode->returnDebugInfoInLocalizedStrings;
    if (key.empty()) {
        value = debug ? "key is empty" : "";
        return false;
    }
    if (language == nullptr) {
        Log::Warning(lookup == Lookup::Plain ? "Language passed to 'TryGetString' is null."
                                             : "Language passed to 'TryGetStringFormat' is null.");
        value = debug ? "language is null / " + std::string(key) : std::string(key);
        return false;
    }
    if (const auto& translations = controller_.localizationPropertyTree) {
        // Translation subtrees are named in lower case, so "ChineseSimplified" is looked up as
        // "chinesesimplified". The key itself is passed on unchanged.
        if (auto texts = translations->GetPropertyTree(InvariantLower(language->Name()))) {
            if (const framework::PropertyTree::Entry* entry = texts->FindEntry(key);
                entry != nullptr && entry->leaf) {
                // An entry without a leaf holds no text and counts as not found.
                value = entry->leaf->Value();
                return true;
            }
        }
    }
    Log::WarningFormat("Key '{0}' not found in localization data for '{1}'", key, language->Name());
    value = debug ? "key not found in lang " + language->Name() + " / " + std::string(key)
                  : std::string(key);
    return false;
}

// The success flag is dropped on purpose here and in the overloads below: Find has already put the
// key or the debug text into `value`.
std::string LocalizationService::GetString(std::string_view key) {
    std::string value;
    TryGetString(key, value);
    return value;
}

std::string LocalizationService::GetString(std::string_view key, std::string_view languageName) {
    std::string value;
    TryGetString(key, languageName, value);
    return value;
}

std::string LocalizationService::GetString(std::string_view key, const ILanguage* language) {
    std::string value;
    TryGetString(key, language, value);
    return value;
}

std::string LocalizationService::GetStringFormat(std::string_view key,
                                                 std::span<const std::string> values) {
    std::string value;
    TryGetStringFormat(key, value, values);
    return value;
}

bool LocalizationService::TryGetString(std::string_view key, std::string& value) {
    return Find(key, activeLanguage_.get(), Lookup::Plain, value);
}

// An unknown name reaches Find as null, so the caller gets the null-language result after
// GetLanguage has logged the name.
bool LocalizationService::TryGetString(std::string_view key, std::string_view languageName,
                                       std::string& value) {
    return Find(key, GetLanguage(languageName), Lookup::Plain, value);
}

bool LocalizationService::TryGetString(std::string_view key, const ILanguage* language,
                                       std::string& value) {
    return Find(key, language, Lookup::Plain, value);
}

// Formatting runs only on a text that was found. After a failed lookup `value` keeps the key or
// debug text as it is, so braces in it are not taken for placeholders.
bool LocalizationService::TryGetStringFormat(std::string_view key, std::string& value,
                                             std::span<const std::string> values) {
    if (!Find(key, activeLanguage_.get(), Lookup::Format, value)) {
        return false;
    }
    value = framework::Formatter::FormatTexts(value, values);
    return true;
}

std::string LocalizationService::ApplyBiDi(std::string_view text) {
    // A text whose first character is right-to-left gets a right-to-left mark (U+200F) in front
    // before reordering. Other texts go in unmarked, even if right-to-left characters follow
    // later.
    if (framework::TextUtility::IsCharacterRAndAlCat(text, 0)) {
        std::string marked = "\u200F";
        marked += text;
        return bidi_.LogicalToVisual(marked);
    }
    return bidi_.LogicalToVisual(text);
}

// The language is ignored because direction is judged from the text itself.
std::string LocalizationService::ApplyBiDi(std::string_view text, const ILanguage*) {
    return ApplyBiDi(text);
}

void LocalizationService::SetActiveLanguage(std::string_view languageName) {
    // A name that does not resolve (a stored language that was removed since) is reported and
    // changes nothing; it must never stop the start-up.
    const ILanguage* language = GetLanguage(languageName);
    if (language == nullptr) {
        Log::Error(kLanguageToSetIsNull);
        return;
    }
    SetActiveLanguage(language);
}

// Accepts only an object held by the languages cache, because the match is by address: another
// ILanguage with the same name is refused with an error and the active language stays as it was. A
// null argument raises the exception, whereas the overload taking a name only logs.
void LocalizationService::SetActiveLanguage(const ILanguage* language) {
    if (language == nullptr) {
        framework::Exceptions::Throw(
            framework::ArgumentNullException("language", kLanguageToSetIsNull));
        return;
    }
    // Setting the current language again neither writes the property nor notifies anyone.
    if (language == activeLanguage_.get()) {
        return;
    }
    const auto& cache = controller_.languagesCache;
    auto cached = std::find_if(cache.begin(), cache.end(),
                               [language](const auto& entry) { return entry.get() == language; });
    const auto& node = controller_.configNode;
    const bool configured =
        node &&
        std::any_of(node->languages.begin(), node->languages.end(), [language](const auto& entry) {
            return entry && EqualsIgnoringCase(entry->name, language->Name());
        });
    if (cached == cache.end() || !configured) {
        Log::ErrorFormat("Attempting to set language '{0}' but it is not defined in Config",
                         language->Name());
        return;
    }
    // Taking the cache's shared pointer makes the service a co-owner, so the active language
    // outlives a reload of the controller.
    activeLanguage_ = *cached;
    // The property is missing when no start language was chosen; an in-memory one then takes its
    // place.
    if (!activeLanguageProperty_) {
        activeLanguageProperty_ = std::make_shared<framework::SmartProperty<std::string>>();
    }
    // The new name is stored before anyone is notified, so a callback already sees the new state.
    activeLanguageProperty_->SetValue(activeLanguage_->name);

    std::vector<ILanguageChangeObserver*> observers;
    {
        std::lock_guard lock(observersLock_);
        observers = languageChangeObservers_;
    }
    // A callback may switch the language again and replace activeLanguage_. This copy keeps the
    // object passed to the observers alive until the end of the call.
    const std::shared_ptr<Language> active = activeLanguage_;
    for (ILanguageChangeObserver* observer : observers) {
        // An earlier callback may have unregistered or destroyed this observer. IsRegistered only
        // compares the pointer, so it can be asked before the observer is touched.
        if (IsRegistered(observer)) {
            observer->OnLanguageChanged(active.get());
        }
    }
    languageChanged_.Raise(GetLanguage(active->name));
}

// Lists supported languages only, in configuration order.
std::vector<std::string> LocalizationService::GetAllLanguageNames() const {
    std::vector<std::string> names;
    for (const auto& language : controller_.languagesCache) {
        names.push_back(language->name);
    }
    return names;
}

// The pointers are borrowed from the cache and can be passed to SetActiveLanguage, which compares
// by address.
std::vector<const ILanguage*> LocalizationService::GetAllLanguages() const {
    std::vector<const ILanguage*> languages;
    for (const auto& language : controller_.languagesCache) {
        languages.push_back(language.get());
    }
    return languages;
}

// An unknown or unsupported name becomes null and yields an empty list.
std::vector<std::string> LocalizationService::GetAllLocales(std::string_view languageName) {
    return GetAllStrings(GetLanguage(languageName));
}

std::vector<std::string> LocalizationService::GetAllLocales() {
    return GetAllStrings();
}

// Reads the direct leaves of the language's subtree; nested subtrees are not entered. A null
// language or a missing tree gives an empty list without a log entry.
std::vector<std::string> LocalizationService::GetAllStrings(const ILanguage* language) {
    std::vector<std::string> texts;
    if (language == nullptr || !controller_.localizationPropertyTree) {
        return texts;
    }
    auto subtree =
        controller_.localizationPropertyTree->GetPropertyTree(InvariantLower(language->Name()));
    if (!subtree) {
        return texts;
    }
    for (const auto& entry : subtree->Entries()) {
        if (entry.leaf) {
            texts.push_back(entry.leaf->Value());
        }
    }
    return texts;
}

std::vector<std::string> LocalizationService::GetAllStrings() {
    if (!activeLanguage_) {
        return {};
    }
    return GetAllStrings(GetLanguage(activeLanguage_->name));
}

// A name that does not resolve reaches FontSupportsLanguage as null and raises its exception,
// unlike text lookups, which fall back to the key.
bool LocalizationService::ValidateFont(const std::shared_ptr<ui::Font>& font,
                                       std::string_view languageName) {
    return FontSupportsLanguage(font, GetLanguage(languageName));
}

// The configured exclusions are consulted first on each call and can refuse a font without a scan.
// Otherwise the first call for a font and language scans all the texts, and later calls return the
// remembered answer.
bool LocalizationService::FontSupportsLanguage(const std::shared_ptr<ui::Font>& font,
                                               const ILanguage* language) {
    if (language == nullptr) {
        framework::Exceptions::Throw(
            framework::ArgumentNullException("language", "Language cannot be null"));
        return false;
    }
    if (!font) {
        framework::Exceptions::Throw(
            framework::ArgumentNullException("font", "Font to validate cannot be null"));
        return false;
    }
    if (const auto& node = controller_.configNode) {
        auto configuration = std::find_if(
            node->fontsConfiguration.begin(), node->fontsConfiguration.end(),
            [&font](const FontConfiguration& entry) { return entry.fontName == font->name(); });
        if (configuration != node->fontsConfiguration.end()) {
            const auto& unsupported = configuration->unsupportedLanguages;
            // Names are compared exactly here, so the configuration must spell the language as its
            // `name` does.
            if (std::find(unsupported.begin(), unsupported.end(), language->Name()) !=
                unsupported.end()) {
                return false;
            }
        }
    }
    // Creates an empty record for a font seen for the first time.
    FontValidationData& data = fontSupport_[font];
    const std::string& name = language->Name();
    auto contains = [&name](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (contains(data.checkedLanguages)) {
        return contains(data.supportedLanguage);
    }
    // Marked before the scan, so a negative result is remembered too: the name is then in
    // checkedLanguages but not in supportedLanguage.
    data.checkedLanguages.push_back(name);
    if (!ScanFont(*font, *language)) {
        return false;
    }
    data.supportedLanguage.push_back(name);
    return true;
}

// Checks the characters a player could see. Placeholders such as "{0}" are skipped, and a doubled
// brace outside a placeholder is checked as one literal brace. Malformed braces only cause a
// warning; the result is false solely for a missing character. A language without texts passes.
bool LocalizationService::ScanFont(const ui::Font& font, const ILanguage& language) {
    for (const std::string& text : GetAllStrings(&language)) {
        // Declared inside the loop, so an unclosed brace cannot hide the characters of the next
        // text.
        bool inside = false;
        auto warn = [&text] {
            Log::WarningFormat("Incorrect curly brackets sequence in phrase '{0}'", text);
        };
        for (std::size_t at = 0; at < text.size();) {
            const char32_t c = ui::NextCodePoint(text, at);
            // `at` already points past `c`. The size test keeps a brace at the end of the text
            // from reading beyond it, and comparing one byte is enough because braces are ASCII.
            const bool doubled = (c == U'{' || c == U'}') && at < text.size() &&
                                 static_cast<char32_t>(text[at]) == c;
            if (c == U'}' || c == U'{') {
                if (doubled) {
                    // In "{0}}" the first closing brace looks doubled while inside, so it only
                    // warns; the second then stands alone and closes the placeholder.
                    if (inside) {
                        warn();
                        continue;
                    }
                    // Steps over the second brace, then falls through to the font check for the
                    // literal one.
                    ++at;
                } else {
                    if (c == U'}') {
                        if (!inside) {
                            warn();
                        }
                        inside = false;
                    } else if (inside) {
                        warn();
                    } else {
                        inside = true;
                    }
                    continue;
                }
            } else if (inside) {
                continue;
            }
            if (!framework::FontUtility::FontHasCharacter(&font, c)) {
                Log::WarningFormat("Unsupported character '{0}' ({1}) in text \"{2}\"", Utf8Of(c),
                                   static_cast<std::uint32_t>(c), text);
                // The first missing character ends the scan, so the log names one character and
                // not the full set.
                return false;
            }
        }
    }
    return true;
}

std::shared_ptr<ui::Font> LocalizationService::ValidateFontForCurrentLanguage(
    const std::shared_ptr<ui::Font>& sourceFont) {
    // Both null checks come first because FontSupportsLanguage raises an exception on null. The
    // default font is returned without being checked against the language.
    if (activeLanguage_ && sourceFont && FontSupportsLanguage(sourceFont, activeLanguage_.get())) {
        return sourceFont;
    }
    return framework::FontUtility::DefaultFont();
}

// Registering twice is harmless: the second call returns without a callback. The back pointer is
// set under the lock together with the list entry, and the callback runs after the lock is
// released so that it may call the service.
void LocalizationService::RegisterILanguageChangeObserver(ILanguageChangeObserver* observer) {
    if (observer == nullptr) {
        framework::Exceptions::Throw(framework::ArgumentNullException("observer"));
        return;
    }
    {
        std::lock_guard lock(observersLock_);
        if (std::find(languageChangeObservers_.begin(), languageChangeObservers_.end(), observer) !=
            languageChangeObservers_.end()) {
            return;
        }
        languageChangeObservers_.push_back(observer);
        observer->registeredService.store(this);
    }
    observer->OnRegisteredToLanguageChanges();
}

// Unknown observers, null included, are ignored because null never enters the list. The back
// pointer is already cleared when the callback runs, and the observer is not used after it.
void LocalizationService::UnregisterILanguageChangeObserver(ILanguageChangeObserver* observer) {
    {
        std::lock_guard lock(observersLock_);
        auto found =
            std::find(languageChangeObservers_.begin(), languageChangeObservers_.end(), observer);
        if (found == languageChangeObservers_.end()) {
            return;
        }
        languageChangeObservers_.erase(found);
        observer->registeredService.store(nullptr);
    }
    observer->OnUnregisteredFromLanguageChanges();
}

// Removes the entry without calling or dereferencing the observer, so it also suits one that is
// being destroyed.
void LocalizationService::ForgetILanguageChangeObserver(ILanguageChangeObserver* observer) {
    std::lock_guard lock(observersLock_);
    std::erase(languageChangeObservers_, observer);
}

// Takes the lock itself; a caller already holding observersLock_ would deadlock.
bool LocalizationService::IsRegistered(ILanguageChangeObserver* observer) {
    std::lock_guard lock(observersLock_);
    return std::find(languageChangeObservers_.begin(), languageChangeObservers_.end(), observer) !=
           languageChangeObservers_.end();
}

}  // namespace content
