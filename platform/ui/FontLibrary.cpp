/*
 * Turns a font name into a shared Font, kept in one process-wide table so that later requests get
 * the same object. A request goes through the table first, then either the built-in chain of faces
 * or the folders followed by fontconfig, and the face found is moved into a new Font. Failures are
 * logged but not stored, so a font that appears later can still be found. The table has no lock,
 * so calls must not overlap between threads.
 */
#include "platform/ui/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ui/FallbackFontFace.h"
#include "platform/ui/Font.h"
#include "platform/ui/FreeTypeFace.h"

namespace ui {

namespace {

// The transparent comparator lets a string_view be looked up without building a string first.
struct Library {
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    std::vector<std::filesystem::path> folders;
};

Library& library() {
    static Library state;
    return state;
}

// Lengths must agree too, since the four-iterator form of std::equal compares both ranges to their
// ends. The casts matter because tolower is undefined for negative char values, which UTF-8 bytes
// can be.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Works on a copy, so the assets folder is not added to the stored list on each search. Added
// folders come first and win over the assets folder, which takes part only while an engine is
// running.
std::vector<std::filesystem::path> Folders() {
    std::vector<std::filesystem::path> folders = library().folders;
    if (engine::Engine* running = engine::Engine::TryCurrent()) {
        folders.push_back(running->resources().assetsDir() / "fonts");
    }
    return folders;
}

std::unique_ptr<FreeTypeFace> FromFolders(std::string_view name) {
    for (const auto& folder : Folders()) {
        // The bare name is tried first: "Title.ttf" matches as it stands, while "Title" goes on to
        // "Title.ttf". A file that exists but does not open as a font does not end the search.
        for (const char* extension : {"", ".ttf", ".otf", ".ttc"}) {
            const std::filesystem::path file = folder / (std::string(name) + extension);
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) {
                if (auto face = FreeTypeFace::Open(file)) {
                    return face;
                }
            }
        }
    }
    return nullptr;
}

// Fontconfig's state for the process, released at exit so nothing of it outlives the program.
class FontconfigSession {
public:
    FontconfigSession() : config_(FcInitLoadConfigAndFonts()) {}
    ~FontconfigSession() {
        if (config_ != nullptr) {
            FcConfigDestroy(config_);
        }
        // The configuration has to be given back before this call, which tears down the library's
        // global state.
        FcFini();
    }
    FontconfigSession(const FontconfigSession&) = delete;
    FontconfigSession& operator=(const FontconfigSession&) = delete;
    FcConfig* config() const { return config_; }

private:
    FcConfig* config_;
};

// Only an exact family match counts: fontconfig would otherwise offer any fallback font.
std::unique_ptr<FreeTypeFace> FromFontconfig(std::string_view family) {
    // Loading the configuration scans the installed fonts, so it happens on the first request
    // only. A failed load is kept as well, and each later call then returns null.
    static FontconfigSession session;
    FcConfig* config = session.config();
    if (config == nullptr) {
        return nullptr;
    }
    // A string_view need not end in a null character, which the C interface relies on.
    const std::string wanted(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to run before FcFontMatch: the first applies the configured rules,
    // the second fills in what the pattern leaves unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return nullptr;
    }
    std::unique_ptr<FreeTypeFace> face;
    bool familyMatches = false;
    FcChar8* value = nullptr;
    // A font may carry several family names, for instance in different languages, and a match with
    // one of them is enough.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        familyMatches = familyMatches || SameName(reinterpret_cast<const char*>(value), family);
    }
    FcChar8* file = nullptr;
    int index = 0;
    if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // Picks the face inside a collection file; the index stays 0 when the pattern has none.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        face = FreeTypeFace::Open(reinterpret_cast<const char*>(file), index);
    }
    // The strings read above belong to the match, so it may be destroyed only after Open has used
    // the file name.
    FcPatternDestroy(match);
    return face;
}

// Without the primary face there is no built-in font at all, while a missing fallback costs only a
// warning. The primary goes in first, followed by the fallbacks in their declared order.
std::unique_ptr<IFontFace> BuiltinFace() {
    std::unique_ptr<FreeTypeFace> primary = FromFontconfig(FontLibrary::kBuiltinFamily);
    if (!primary) {
        return nullptr;
    }
    std::vector<std::unique_ptr<IFontFace>> faces;
    faces.push_back(std::move(primary));
    for (std::string_view family : FontLibrary::kBuiltinFallbackFamilies) {
        if (auto face = FromFontconfig(family)) {
            faces.push_back(std::move(face));
        } else {
            engine::Console::LogWarning("Fallback font '" + std::string(family) +
                                        "' of the built-in font was not found");
        }
    }
    return std::make_unique<FallbackFontFace>(std::move(faces));
}

}  // namespace

std::shared_ptr<Font> FontLibrary::Get(std::string_view name) {
    Library& state = library();
    if (auto it = state.fonts.find(name); it != state.fonts.end()) {
        return it->second;
    }
    // The built-in name skips the folders, so a file called "Arial.ttf" there is not used for it.
    // A font registered under that name does win, as the table is checked earlier.
    const bool builtin = name == kBuiltinName;
    std::unique_ptr<IFontFace> face = builtin ? BuiltinFace() : FromFolders(name);
    if (!face && !builtin) {
        face = FromFontconfig(name);
    }
    if (!face) {
        engine::Console::LogError("Font '" + std::string(name) + "' was not found");
        return nullptr;
    }
    std::string fontName = builtin ? "Arial" : std::string(name);
    auto font = std::make_shared<Font>(std::move(fontName), std::move(face));
    state.fonts.emplace(std::string(name), font);
    return font;
}

std::shared_ptr<Font> FontLibrary::Builtin() {
    return Get(kBuiltinName);
}

// Replaces an entry of the same name; holders of the earlier font keep it alive through their own
// pointers.
void FontLibrary::Register(std::string name, std::shared_ptr<Font> font) {
    library().fonts[std::move(name)] = std::move(font);
}

void FontLibrary::AddSearchFolder(std::filesystem::path folder) {
    library().folders.push_back(std::move(folder));
}

void FontLibrary::Clear() {
    library().fonts.clear();
    library().folders.clear();
}

}  // namespace ui
