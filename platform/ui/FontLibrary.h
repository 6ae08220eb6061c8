#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ui {

class Font;

// Fonts by name, loaded once. A name is looked up among the registered fonts, then as a file in
// the font folders (the name itself, or with ".ttf", ".otf" or ".ttc"), then as a family that
// fontconfig knows. The folders are <assets>/fonts and any added ones. "Arial.ttf" is the
// engine's built-in font, named "Arial": DejaVu Sans, with fallback faces for the scripts
// DejaVu lacks (CJK and Hangul, Thai, Devanagari), like a system font.
class FontLibrary {
public:
    static constexpr std::string_view kBuiltinName = "Arial.ttf";
    static constexpr std::string_view kBuiltinFamily = "DejaVu Sans";
    static constexpr std::array<std::string_view, 3> kBuiltinFallbackFamilies{
        "WenQuanYi Micro Hei", "Loma", "Lohit Devanagari"};

    // Null when no such font can be found.
    static std::shared_ptr<Font> Get(std::string_view name);
    static std::shared_ptr<Font> Builtin();
    static void Register(std::string name, std::shared_ptr<Font> font);
    static void AddSearchFolder(std::filesystem::path folder);
    // Forgets every loaded and registered font and added folder.
    static void Clear();
};

}  // namespace ui
