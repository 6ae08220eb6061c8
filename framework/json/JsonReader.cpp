/*
 * Parses JSON text in one forward pass by recursive descent, with a single position shared by all
 * the parsing methods. ParseValue reads one value, calls ParseObject or ParseArray for a nested
 * node, and passes the result to Add. Finished entries wait on one stack shared by all open nodes,
 * and a closing node takes its own entries off the top. Errors leave by exception from any depth,
 * so the tree under construction is simply dropped. Each Read call makes its own parser, and no
 * state passes from one text to the next.
 */
#include "framework/json/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/InvalidJsonFormatException.h"
#include "framework/json/JsonProperty.h"
#include "framework/logging/Log.h"
#include "framework/text/Printable.h"

namespace framework {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// ParseValue skips or handles each of these characters before it starts on a bare value, so a bare
// value has at least one character. A new character added here needs a case there too, or the bare
// text could be empty.
bool EndsBareValue(char c) {
    return IsSpace(c) || c == ',' || c == '}' || c == ']' || c == ':' || c == '{' || c == '[' ||
           c == '"';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number grammar of RFC 8259.
bool IsJsonNumber(std::string_view text) {
    std::size_t i = 0;
    std::size_t n = text.size();
    auto digits = [&] {
        std::size_t start = i;
        while (i < n && IsDigit(text[i])) {
            ++i;
        }
        return i > start;
    };
    if (i < n && text[i] == '-') {
        ++i;
    }
    if (i >= n) {
        return false;
    }
    // A leading zero must stand alone: for "01" the scan stops at index 1, and the final
    // comparison with the length rejects it. "0.5" and "-0" pass.
    if (text[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < n && text[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    // Anything left over makes the text no number, as in "1.5x", where the scan stops at 3 of 4
    // characters.
    return i == n;
}

// Encodes one code point in one to four bytes, with six bits in each byte after the first. For
// example, U+20AC takes the three-byte branch and gives E2 82 AC. Surrogates are not checked here;
// AppendUnicode replaces or joins them first.
void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Holds the state of one parse and is meant for a single Parse call. It keeps only a view, so the
// text must outlive it, while keys and values are copied into the tree.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::shared_ptr<PropertyTree> Parse() {
        SkipSpace();
        if (AtEnd()) {
            return std::make_shared<PropertyTree>();
        }
        char c = text_[pos_];
        if (c != '{' && c != '[') {
            if (c == ':') {
                NoKeyError();
            }
            Fail("The text does not start with an object or an array.");
        }
        auto root = std::make_shared<PropertyTree>(c == '[');
        ++pos_;
        // The root counts as the first level, as it does not go through Enter.
        depth_ = 1;
        if (c == '{') {
            ParseObject(*root);
        } else {
            ParseArray(*root);
        }
        SkipSpace();
        // Only white space may follow the root, so a second document in the same text is an error.
        if (!AtEnd()) {
            StrayCharacterError();
        }
        return root;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }

    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            ++pos_;
        }
    }

    // The text around the position, cut at character boundaries and made printable: a remote
    // patch must not write raw bytes into a log or a terminal.
    std::string Excerpt() const {
        // The window starts up to 10 bytes before the position and spans about 30: at position 50
        // it covers 40 to 70 before the cuts move to character boundaries. The inner limits keep
        // it inside short texts.
        const std::size_t start =
            CharacterStart(text_, std::min(pos_ > 10 ? pos_ - 10 : 0, text_.size()));
        const std::size_t end = CharacterStart(text_, std::min(start + 30, text_.size()));
        return Printable(text_.substr(start, end - start));
    }

    // The whole character at `at`, printable.
    std::string CharacterAt(std::size_t at) const {
        std::size_t end = at + 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. The limit of four bytes stops a
        // run of stray continuation bytes from being taken as one long character.
        while (end < text_.size() && end - at < 4 &&
               (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) {
            ++end;
        }
        return Printable(text_.substr(at, end - at));
    }

    // Reports the current position, counted in bytes from zero. Callers that have already moved
    // past the offending character must step back before calling this.
    [[noreturn]] void Fail(const std::string& what) const {
        throw InvalidJsonFormatException("JSON error at '" + std::to_string(pos_) + "' '" +
                                         Excerpt() + "': " + what);
    }

    [[noreturn]] void NoKeyError() const {
        Fail("Read a ':' character, but there is no key before it.");
    }

    [[noreturn]] void StrayCharacterError() const {
        if (text_[pos_] == ':') {
            NoKeyError();
        }
        Fail(std::string("Read a '") + text_[pos_] +
             "' character, but because currently not parsing neither key, nor value, this is "
             "not allowed.");
    }

    // Skips white space before the wanted character and leaves the position just after it, but
    // does not skip what follows.
    void Expect(char wanted, const char* what) {
        SkipSpace();
        if (AtEnd()) {
            Fail("The text ends before the document is closed.");
        }
        if (text_[pos_] != wanted) {
            Fail(std::string("Expected ") + what + ", found '" + CharacterAt(pos_) + "'.");
        }
        ++pos_;
    }

    void Enter() {
        // The limit bounds the recursion, so deeply nested input ends in an exception and not in
        // an exhausted call stack. ParseValue lowers the count again after each child, so siblings
        // do not add up.
        if (++depth_ > JsonReader::MaxDepth) {
            Fail("Nesting deeper than " + std::to_string(JsonReader::MaxDepth) +
                 " levels is not supported.");
        }
    }

    void ParseObject(PropertyTree& tree) {
        SkipSpace();
        if (!AtEnd() && text_[pos_] == '}') {
            ++pos_;
            return;
        }
        // The object state describes the innermost open object only. It is saved here and put back
        // at the closing brace, before the caller adds this object to its parent; otherwise the
        // parent's repeat check would search the wrong range. The early return for an empty object
        // comes before any of this is changed.
        const std::size_t outerFrom = objectFrom_;
        const bool outerDirect = objectDirect_;
        objectFrom_ = pending_.size();
        objectDirect_ = false;
        while (true) {
            SkipSpace();
            if (AtEnd()) {
                Fail("The text ends before the document is closed.");
            }
            char c = text_[pos_];
            // This check also runs after a comma, so a trailing comma as in {"a":1,} is refused at
            // the brace.
            if (c != '"') {
                if (c == ':' || c == ',' || c == '}' || c == ']' || c == '{' || c == '[') {
                    StrayCharacterError();
                }
                Fail("Expected a quoted key.");
            }
            // Kept so that a repeated key is reported where it stands and not after its value.
            std::size_t keyPosition = pos_;
            std::string key = ParseString();
            Expect(':', "':' after the key");
            ParseValue(tree, std::move(key), keyPosition);
            SkipSpace();
            if (AtEnd()) {
                Fail("The text ends before the document is closed.");
            }
            c = text_[pos_++];
            if (c == '}') {
                // If the object has gone direct, its entries are already in the node and none of
                // them wait on the stack.
                if (!objectDirect_) {
                    tree.AdoptEntries(pending_, objectFrom_);
                }
                objectFrom_ = outerFrom;
                objectDirect_ = outerDirect;
                return;
            }
            if (c != ',') {
                // Steps back onto the character just read, so that the message names its position
                // and shows it.
                --pos_;
                Fail("Expected ',' or '}', found '" + CharacterAt(pos_) + "'.");
            }
        }
    }

    void ParseArray(PropertyTree& tree) {
        SkipSpace();
        if (!AtEnd() && text_[pos_] == ']') {
            ++pos_;
            return;
        }
        // A local start is enough here: elements carry no key, so Add never looks at the object
        // state for them. Nested nodes have moved their entries away by the time this array
        // closes, leaving only its own elements from this index on.
        const std::size_t from = pending_.size();
        while (true) {
            ParseValue(tree, std::nullopt, pos_);
            SkipSpace();
            if (AtEnd()) {
                Fail("The text ends before the document is closed.");
            }
            char c = text_[pos_++];
            if (c == ']') {
                // Elements get their index as key once the array closes: with a start of 5, the
                // entries at 5, 6 and 7 become "0", "1" and "2". The buffer has room for the 20
                // digits of the largest 64-bit index.
                for (std::size_t i = from; i < pending_.size(); ++i) {
                    char digits[24];
                    char* end = std::to_chars(digits, digits + sizeof digits, i - from).ptr;
                    pending_[i].key.assign(digits, end);
                }
                tree.AdoptEntries(pending_, from);
                return;
            }
            if (c != ',') {
                --pos_;
                Fail("Expected ',' or ']', found '" + CharacterAt(pos_) + "'.");
            }
        }
    }

    // Without a key the value is the array's next element.
    void Add(PropertyTree& tree, std::optional<std::string> key, std::size_t keyPosition,
             PropertyTree::Leaf leaf, PropertyTree::Tree child) {
        // Called only once the value is complete, so the entries of a nested node are off the
        // stack and the new entry lands directly after its siblings.
        if (!key) {
            // Entries wait on the stack until their node closes, so each node allocates its
            // entries once.
            pending_.push_back({{}, std::move(leaf), std::move(child)});
            return;
        }
        if (!objectDirect_) {
            // A linear search is cheap here, as it compares at most PendingObjectLimit keys. When
            // a repeat is found, nothing has been stored or moved, and control falls through to
            // the error below.
            bool repeated = false;
            for (std::size_t i = objectFrom_; i < pending_.size() && !repeated; ++i) {
                repeated = pending_[i].key == *key;
            }
            if (!repeated) {
                pending_.push_back({std::move(*key), std::move(leaf), std::move(child)});
                // A large object goes on in the node itself, whose index finds repeats quickly.
                if (pending_.size() - objectFrom_ > PendingObjectLimit) {
                    // With a limit of 16, the 17th entry moves all 17 to the node, and the 18th
                    // key is the first to go through TryAdd.
                    tree.AdoptEntries(pending_, objectFrom_);
                    objectDirect_ = true;
                }
                return;
            }
        } else if (tree.TryAdd(std::move(*key), std::move(leaf), std::move(child))) {
            return;
        }
        {
            // The message quotes the key from the source text, as the key string may have been
            // moved away by TryAdd.
            pos_ = keyPosition;
            Fail("The key " + Printable(text_.substr(keyPosition, KeyLength(keyPosition))) +
                 " appears more than once in one object.");
        }
    }

    // Length of the quoted key as written, with both quotes: "id" gives 4. An escape counts as two
    // characters, so an escaped quote does not end the key.
    std::size_t KeyLength(std::size_t at) const {
        std::size_t end = at + 1;
        while (end < text_.size() && text_[end] != '"') {
            end += text_[end] == '\\' ? 2 : 1;
        }
        return std::min(end + 1, text_.size()) - at;
    }

    void ParseValue(PropertyTree& tree, std::optional<std::string> key, std::size_t keyPosition) {
        SkipSpace();
        if (AtEnd()) {
            Fail("The text ends before the document is closed.");
        }
        char c = text_[pos_];
        switch (c) {
            case '"': {
                std::string value = ParseString();
                Add(tree, std::move(key), keyPosition,
                    std::make_shared<JsonProperty>(std::move(value), JsonObjectType::String),
                    nullptr);
                return;
            }
            case '{':
            case '[': {
                // Runs before the position moves, so that a depth error points at the opening
                // bracket.
                Enter();
                ++pos_;
                auto child = std::make_shared<PropertyTree>(c == '[');
                if (c == '{') {
                    ParseObject(*child);
                } else {
                    ParseArray(*child);
                }
                --depth_;
                Add(tree, std::move(key), keyPosition, nullptr, std::move(child));
                return;
            }
            case ':':
            case ',':
            case '}':
            case ']':
                StrayCharacterError();
            default:
                break;
        }
        std::size_t start = pos_;
        // Takes everything up to a delimiter and judges it afterwards, so a malformed word is
        // handled as a whole and not cut at its first odd character.
        while (pos_ < text_.size() && !EndsBareValue(text_[pos_])) {
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] == '"') {
            Fail(
                "Read a '\"' character, but currently parsing unenquoted value, this is not "
                "allowed!");
        }
        std::string_view bare = text_.substr(start, pos_ - start);
        JsonObjectType type;
        // The literals match in lower case only; True falls through to the last branch and becomes
        // a string leaf.
        if (bare == "true" || bare == "false") {
            type = JsonObjectType::Boolean;
        } else if (bare == "null") {
            type = JsonObjectType::Null;
        } else if (IsJsonNumber(bare)) {
            type = JsonObjectType::Number;
        } else {
            Log::ErrorFormat(
                "The value {0} is not a proper unescaped value in JSON. This will throw "
                "exceptions in future updates",
                Printable(bare));
            type = JsonObjectType::String;
        }
        Add(tree, std::move(key), keyPosition,
            std::make_shared<JsonProperty>(std::string(bare), type), nullptr);
    }

    // At the opening quote; returns the decoded text and leaves the position after the closing
    // quote.
    std::string ParseString() {
        std::size_t start = ++pos_;
        // Text without escapes is copied in one piece. At the first backslash the loop stops, and
        // the part read so far becomes the start of the decoded text below.
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '"') {
                return std::string(text_.substr(start, pos_++ - start));
            }
            if (c == '\\') {
                break;
            }
            ++pos_;
        }
        std::string out(text_.substr(start, pos_ - start));
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return out;
            }
            if (c != '\\') {
                out.push_back(c);
                ++pos_;
                continue;
            }
            // A backslash at the very end of the text has nothing to escape, so it leaves the loop
            // for the error about an unfinished token.
            if (++pos_ >= text_.size()) {
                break;
            }
            char escaped = text_[pos_++];
            switch (escaped) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u':
                    AppendUnicode(out);
                    break;
                default:
                    // Steps back so that CharacterAt starts at the escaped character and can show
                    // all its bytes. The number in the message is the value of its first byte.
                    --pos_;
                    throw InvalidJsonFormatException(
                        "The incoming character '" + CharacterAt(pos_) + "' (" +
                        std::to_string(static_cast<int>(static_cast<unsigned char>(escaped))) +
                        ") is not a valid escaped character!");
            }
        }
        Fail("The text ends inside a quoted token.");
    }

    // After "\u": four hex digits, with a following "\u" low surrogate joined to a high one.
    void AppendUnicode(std::string& out) {
        char32_t code = ReadCodeUnit();
        if (code >= 0xD800 && code <= 0xDBFF) {
            bool pair = pos_ + 1 < text_.size() && text_[pos_] == '\\' && text_[pos_ + 1] == 'u';
            if (pair) {
                std::size_t saved = pos_;
                pos_ += 2;
                char32_t low = ReadCodeUnit();
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // Each surrogate carries ten bits: D83D and DE00 give 10000 + F400 + 200,
                    // which is U+1F600.
                    AppendUtf8(0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00), out);
                    return;
                }
                pos_ = saved;
            }
            // A surrogate without its partner has no valid UTF-8 form, so the replacement
            // character stands in for it.
            code = 0xFFFD;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        AppendUtf8(code, out);
    }

    char32_t ReadCodeUnit() {
        std::string_view digits = text_.substr(pos_, 4);
        unsigned value = 0;
        auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        // Near the end of the text the view may be shorter than four, and from_chars stops quietly
        // at the first character that is no hex digit. Both cases are refused: "00g1" stops after
        // two digits.
        if (digits.size() != 4 || error != std::errc() || end != digits.data() + 4) {
            throw InvalidJsonFormatException("The incoming unicode sequence '0x" +
                                             Printable(digits) +
                                             "' can not be parsed to an integer!");
        }
        pos_ += 4;
        return value;
    }

    std::string_view text_;
    // Objects with more entries than this stop waiting on the stack and go on in their node; see
    // Add.
    static constexpr std::size_t PendingObjectLimit = 16;

    // Entries of the nodes being read, innermost last.
    std::vector<PropertyTree::Entry> pending_;
    // Where the innermost object's entries start, and whether they already went to the node.
    std::size_t objectFrom_ = 0;
    bool objectDirect_ = false;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

std::shared_ptr<PropertyTree> JsonReader::Read(std::string_view text) {
    return Parser(text).Parse();
}

}  // namespace framework
