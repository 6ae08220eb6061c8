/*
 * Covers the path from JSON text to a PropertyTree and back, together with the errors raised on
 * the way. Good input is parsed, written and compared as text, or its leaves are inspected by
 * kind. Bad input falls into two groups: an unknown bare word is kept as a string with a console
 * line, while broken structure throws InvalidJsonFormatException. The remaining tests pin down the
 * wording and excerpt of those messages, the indented output and the escaping rules.
 */
#include "framework/json/JsonReader.h"

#include <gtest/gtest.h>

#include "framework/json/InvalidJsonFormatException.h"
#include "framework/json/Json.h"
#include "framework/json/JsonProperty.h"
#include "framework/text/Printable.h"
#include "tests/support/ConsoleCapture.h"

namespace framework {
namespace {

// Looks up a leaf and returns its kind. If the key is missing or names a subtree, the test is
// marked failed and Object is returned, which avoids a null dereference and matches none of the
// kinds the callers expect.
JsonObjectType TypeOf(const PropertyTree& tree, std::string_view key) {
    auto leaf = std::dynamic_pointer_cast<JsonProperty>(tree.GetProperty(key));
    EXPECT_NE(leaf, nullptr) << key;
    return leaf ? leaf->ObjectType() : JsonObjectType::Object;
}

TEST(JsonReaderTest, TextTreeTextRoundTrips) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (Case c : {
             Case{"[1,2,3]", "[1,2,3]"},
             Case{" { \"a\" : [ ] , \"b\" : { } }\n", R"({"a":[],"b":{}})"},
             Case{R"({"o":{"x":1},"n":2})", R"({"n":2,"o":{"x":1}})"},
             Case{R"([{"a":1},2,"s",[3],null])", R"([{"a":1},2,"s",[3],null])"},
             Case{R"({"t":true,"f":false,"z":null})", R"({"t":true,"f":false,"z":null})"},
             Case{R"({"n":[-0,0.5,-1.25e+10,1E-7,9223372036854775808,-9223372036854775809]})",
                  R"({"n":[-0,0.5,-1.25e+10,1E-7,9223372036854775808,-9223372036854775809]})"},
             Case{R"({"n":[1.7976931348623157e308,4.9e-324,18446744073709551615]})",
                  R"({"n":[1.7976931348623157e308,4.9e-324,18446744073709551615]})"},
             Case{R"({"s":"\"\\\/\b\f\n\r\t"})", R"({"s":"\"\\/\b\f\n\r\t"})"},
             Case{R"({"s":"\u0041\u00e9\u20ac\ud83d\ude00"})",
                  "{\"s\":\"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"}"},
             Case{R"({"s":"\ud800x\udc00"})", R"({"s":"\ufffdx\ufffd"})"},
             Case{R"({"s":"\u000b\u0000\u007f\u2028\u00ad\ufeff"})",
                  R"({"s":"\u000b\u0000\u007f\u2028\u00ad\ufeff"})"},
             Case{"{\"s\":\"\xE2\x80\xA8/\"}", R"({"s":"\u2028/"})"},
             Case{R"({"a/b":1})", R"({"a/b":1})"},
             Case{"", "{}"},
             Case{"  \n ", "{}"},
         }) {
        SCOPED_TRACE(c.in);
        auto tree = Json::GetPropertyTreeFromJson(c.in);
        EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree), c.out);
        // Written text reads back into the same text.
        EXPECT_EQ(Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(c.out)), c.out);
    }
}

TEST(JsonReaderTest, LeavesCarryTheirKindAndArraysTheirLayout) {
    // The value of s looks like a number but is quoted, so its kind must be String.
    auto tree = Json::GetPropertyTreeFromJson(R"({"a":[1,2,3],"s":"1","b":true,"z":null})");
    auto array = tree->GetPropertyTree("a");
    ASSERT_NE(array, nullptr);
    EXPECT_TRUE(array->HasSequentialLayout());
    // Array elements are stored under their index as a decimal key, so the path "a/1" further down
    // reaches the second element, 2.
    for (const char* key : {"0", "1", "2"}) {
        EXPECT_EQ(TypeOf(*array, key), JsonObjectType::Number);
    }
    EXPECT_EQ(TypeOf(*tree, "s"), JsonObjectType::String);
    EXPECT_EQ(TypeOf(*tree, "b"), JsonObjectType::Boolean);
    EXPECT_EQ(TypeOf(*tree, "z"), JsonObjectType::Null);
    EXPECT_EQ(tree->GetProperty("a/1")->Value(), "2");
}

TEST(JsonReaderTest, BareWordsBecomeStringsWithOneErrorLine) {
    // These are near misses of valid literals: "01" has a leading zero, "1." lacks digits after
    // the point, "True" has the wrong case. Each is kept as a string and reported once, without an
    // exception.
    for (const char* word : {"abc", "+1", "01", "1.", ".5", "-", "1e", "True", "NaN", "0x10"}) {
        support::ConsoleCapture console;
        auto tree = Json::GetPropertyTreeFromJson(std::string("[") + word + "]");
        EXPECT_EQ(TypeOf(*tree, "0"), JsonObjectType::String) << word;
        EXPECT_EQ(console.texts(),
                  (std::vector<std::string>{std::string("The value ") + word +
                                            " is not a proper unescaped value in JSON. This will "
                                            "throw exceptions in future updates"}));
    }
}

TEST(JsonReaderTest, MalformedTextIsAFormatErrorWithItsMessage) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Some entries give the message from its start, with the position and excerpt, and others just
    // a telling part. Positions count from zero: in [1,,2] the second comma is at 3.
    std::vector<Case> cases = {
        {R"({:1})",
         "JSON error at '1' '{:1}': Read a ':' character, but there is no key before it."},
        {R"({"a":1,:2})", "Read a ':' character, but there is no key before it."},
        {R"({"a":tr"ue"})",
         "JSON error at '7' '{\"a\":tr\"ue\"}': Read a '\"' character, but currently parsing "
         "unenquoted value, this is not allowed!"},
        {R"([1,,2])",
         "JSON error at '3' '[1,,2]': Read a ',' character, but because currently "
         "not parsing neither key, nor value, this is not allowed."},
        {R"({"a":1,})",
         "Read a '}' character, but because currently not parsing neither key, "
         "nor value"},
        {R"([1,])", "Read a ']' character, but because currently not parsing"},
        {R"({"a":1}})", "Read a '}' character, but because currently not parsing"},
        {R"({"a":1} x)", "not parsing neither key, nor value"},
        {R"({"a\q":1})", "The incoming character 'q' (113) is not a valid escaped character!"},
        {R"(["\u12G4"])",
         "The incoming unicode sequence '0x12G4' can not be parsed to an integer!"},
        {R"(["\u12"])", "The incoming unicode sequence '0x12\"]' can not be parsed to an integer!"},
        {R"({"a":1,"a":2})", "The key \"a\" appears more than once in one object."},
        {R"({"a":1,"a":{}})", "appears more than once"},
        {R"({"a":{},"a":[]})", "appears more than once"},
        {R"({"a")", "The text ends before the document is closed."},
        {R"({"a" 1})", "Expected ':' after the key, found '1'."},
        {R"({"a":1 "b":2})", "Expected ',' or '}', found '\"'."},
        {R"([1 2])", "Expected ',' or ']', found '2'."},
        {R"({"a":[1})", "Expected ',' or ']', found '}'."},
        {R"(["abc)", "The text ends inside a quoted token."},
        {R"({"a":)", "The text ends before the document is closed."},
        {R"([)", "The text ends before the document is closed."},
        {R"({a:1})", "Expected a quoted key."},
        {R"(5)", "The text does not start with an object or an array."},
        {R"("x")", "The text does not start with an object or an array."},
        {std::string(257, '[') + std::string(257, ']'), "Nesting deeper than 256 levels"},
    };
    // Repeats in objects large enough to be indexed while they are read.
    for (int size : {15, 16, 17, 40}) {
        // The object gets size distinct keys and then k3 once more, so with size 15 the repeat is
        // the sixteenth key. Its value is an array while the first k3 is a number, so the clash
        // must be found across both kinds of value.
        std::string text = "{";
        for (int i = 0; i < size; ++i) {
            text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        }
        cases.push_back({text + "\"k3\":[]}", "The key \"k3\" appears more than once"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Json::GetPropertyTreeFromJson(c.text);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test at once.
            ADD_FAILURE() << "no error";
        } catch (const InvalidJsonFormatException& error) {
            // A substring search is used because many cases list just a part of the message.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // The nesting limit is inclusive: 256 levels parse, and the 257 in the table above fail.
    EXPECT_NO_THROW(Json::GetPropertyTreeFromJson(std::string(256, '[') + std::string(256, ']')));
}

TEST(JsonReaderTest, ErrorExcerptStartsTenCharactersBeforeThePosition) {
    // The second comma is at position 22, so the excerpt begins at 12, on the letter k, and runs
    // for 30 characters. The text is 47 long, which means the excerpt is cut at both ends.
    std::string text = R"({"abcdefghijklmnop":1,,"q":2,"r":3,"s":4,"t":5})";
    try {
        Json::GetPropertyTreeFromJson(text);
        FAIL();
    } catch (const InvalidJsonFormatException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "JSON error at '22' '" + text.substr(12, 30) +
                      "': Read a ',' character, but because currently not parsing neither key, "
                      "nor value, this is not allowed.");
    }
}

// A remote patch is outside input: what its errors quote is escaped, never raw bytes.
TEST(JsonReaderTest, ErrorsQuoteTheTextPrintably) {
    // Bytes that are not valid UTF-8 are quoted as \x escapes, while a well-formed control
    // character such as U+009B is quoted by its code point. In the last case the excerpt would
    // start at byte 11, the second half of a two-byte character, so it starts at byte 10 and shows
    // three of the seven letters.
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"{\"a\x1b[2J\":1,,}", "\\x1b[2J"},
        {"[1,\xff\xfe,,]", "\\xff\\xfe"},
        {"[\"\xc2\x9b"
         "31m\",,]",
         "\\u009b31m"},
        {"[1,\n,]", "[1,\\n,]"},
        {"[1 \x01]", "found '\\x01'"},
        {"[\"\\\x1b\"]", "The incoming character '\\x1b' (27)"},
        {"[\"\\u1\x1b\"]", "'0x1\\x1b\"]'"},
        // An excerpt starting inside a character starts at the character instead.
        {"{\"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\":12,,}",
         "at '21' '\xc3\xa9\xc3\xa9\xc3\xa9\":12,,}'"},
    };
    // Holds back console lines logged while the cases are parsed; the message checks do not read
    // them.
    support::ConsoleCapture quiet;
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        try {
            Json::GetPropertyTreeFromJson(c.text);
            ADD_FAILURE() << "no error";
        } catch (const InvalidJsonFormatException& error) {
            const std::string message = error.what();
            // Printable leaves text that is already printable unchanged, so equality shows that no
            // raw byte got into the message.
            EXPECT_EQ(Printable(message), message) << "raw bytes in the message";
            EXPECT_NE(message.find(c.quoted), std::string::npos) << Printable(message);
        }
    }
    // A separate capture for the bare word, whose report goes to the console and not into an
    // exception, and must be escaped there too.
    support::ConsoleCapture console;
    Json::GetPropertyTreeFromJson("[ab\x1b(0\x07]");
    ASSERT_EQ(console.texts().size(), 1u);
    EXPECT_EQ(console.texts()[0],
              "The value ab\\x1b(0\\x07 is not a proper unescaped value in JSON. This will "
              "throw exceptions in future updates");
}

TEST(JsonReaderTest, PrettyTextIndentsWithTabsAndKeepsStrings) {
    // The string contains a comma, braces and a colon, which must not trigger line breaks or
    // indentation.
    auto tree = Json::GetPropertyTreeFromJson(R"({"a":1,"b":[2,"x,{y}:"]})");
    EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree, true),
              "{\n\t\"a\": 1,\n\t\"b\": [\n\t\t2,\n\t\t\"x,{y}:\"\n\t]\n}");
    // Indentation carries no data: parsing the indented text and writing it compactly gives the
    // same result as writing the tree directly.
    EXPECT_EQ(Json::GetJsonFromPropertyTree(
                  *Json::GetPropertyTreeFromJson(Json::GetJsonFromPropertyTree(*tree, true))),
              Json::GetJsonFromPropertyTree(*tree));
}

TEST(JsonReaderTest, EscapeAndEnquote) {
    EXPECT_EQ(Json::Escape(""), "");
    EXPECT_EQ(Json::Escape("a\"b\\c/d\x01\x1f"), "a\\\"b\\\\c/d\\u0001\\u001f");
    // These are invisible or special code points, U+0600 to U+FFF0, written as escapes so that
    // they can be seen in the text. The slash above and the ordinary letters and emoji below stay
    // as they are.
    EXPECT_EQ(Json::Escape("\xD8\x80\xDC\x8F\xE1\x9E\xB4\xE2\x80\x8C\xE2\x81\xA0\xEF\xBF\xB0"),
              "\\u0600\\u070f\\u17b4\\u200c\\u2060\\ufff0");
    EXPECT_EQ(Json::Escape("\xC3\xA9\xF0\x9F\x98\x80"), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Json::Enquote("q\""), "\"q\\\"\"");
}

}  // namespace
}  // namespace framework
