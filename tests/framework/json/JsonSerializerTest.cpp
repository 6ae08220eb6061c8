/*
 * Checks conversion between C++ objects and JSON text, using the types and field lists registered
 * by EnsureRegistered. One fully filled Record and its exact text serve as the reference in both
 * directions. Further tests cover what happens when the two do not match: a bad type tag throws, a
 * value that does not fit is logged and skipped, and a class without fields is written as null.
 * The last test shows a class that bypasses registration by writing its own JSON.
 */
#include "framework/json/Json.h"

#include <limits>

#include <gtest/gtest.h>

#include "framework/json/ICustomJsonSerialization.h"
#include "framework/json/InvalidJsonFormatException.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/support/ConsoleCapture.h"

namespace framework {
namespace {

using namespace testing_types;

class JsonSerializerTest : public testing::Test {
protected:
    void SetUp() override { EnsureRegistered(); }
};

// Fills the fields with values that are easy to lose: integer limits, a very small double, quotes
// and a line break in text, a negative enum value and a null among the shapes.
Record FullRecord() {
    Record record;
    record.flag = true;
    record.small = std::numeric_limits<std::int8_t>::min();
    record.big = std::numeric_limits<std::int64_t>::min();
    record.unsignedBig = std::numeric_limits<std::uint64_t>::max();
    // Must come out as 0.1; widening the float to double before printing would show extra digits.
    record.single = 0.1f;
    record.real = 1e-300;
    record.text = "line\n\"q\"\xE2\x80\xA8";
    record.colour = Colour::Blue;
    record.list = {3, 1, 2};
    // Given as b, a on purpose: the map sorts its keys, so the text has a first.
    record.dictionary = {{"b", 2}, {"a", 1}};
    record.numbered = {{-1, "minus"}, {7, "seven"}};
    record.point = {5, 2.5};
    auto square = std::make_shared<Square>();
    square->side = 3;
    record.shape = square;
    auto triangle = std::make_shared<Triangle>();
    triangle->edges = {1, 2, 2.5};
    // The same square also sits in record.shape. It is written out in full in both places, and the
    // text has no notion of a shared object.
    record.shapes = {triangle, nullptr, square};
    record.raw = R"({"free":[1,"two"]})";
    record.renamed = 9;
    record.quoted = 42;
    return record;
}

// Must match the output byte for byte, so a change to the field list or to FullRecord has to be
// repeated here. Type tags appear for the IShape slots but not for point, whose type is known from
// its declaration. The enum is written as its number, -3, and the text in raw is embedded as JSON
// without quotes.
constexpr const char* FullRecordJson =
    R"({"flag":true,"small":-128,"big":-9223372036854775808,"unsignedBig":18446744073709551615,)"
    R"("single":0.1,"real":1e-300,"text":"line\n\"q\"\u2028","colour":-3,"list":[3,1,2],)"
    R"("dictionary":{"a":1,"b":2},"numbered":{"-1":"minus","7":"seven"},"point":{"x":5,"y":2.5},)"
    R"("shape":{"core_InstanceType":"Test.Square","side":3},)"
    R"("shapes":[{"core_InstanceType":"Test.Triangle","edges":[1,2,2.5]},null,)"
    R"({"core_InstanceType":"Test.Square","side":3}],)"
    R"("raw":{"free":[1,"two"]},"other":9,"quoted":"42"})";

TEST_F(JsonSerializerTest, RecordWritesFieldsInDeclarationOrderWithTagsForAbstractSlots) {
    EXPECT_EQ(Json::SerializeToString(FullRecord()), FullRecordJson);
}

TEST_F(JsonSerializerTest, TextRecordTextRoundTrips) {
    auto record = Json::DeserializeFromString<Record>(FullRecordJson);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(record->unsignedBig, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(record->colour, Colour::Blue);
    EXPECT_EQ(record->point, (Point{5, 2.5}));
    ASSERT_NE(std::dynamic_pointer_cast<Square>(record->shape), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Square>(record->shape)->side, 3);
    ASSERT_EQ(record->shapes.size(), 3u);
    EXPECT_NE(std::dynamic_pointer_cast<Triangle>(record->shapes[0]), nullptr);
    EXPECT_EQ(record->shapes[1], nullptr);
    EXPECT_EQ(record->renamed, 9);
    EXPECT_EQ(record->quoted, 42);
    EXPECT_EQ(Json::SerializeToString(*record), FullRecordJson);
    // A tree writes plain values before nested ones, so its text differs from FullRecordJson. Both
    // sides therefore go through a tree before they are compared.
    EXPECT_EQ(Json::GetJsonFromPropertyTree(*Json::SerializeToPropertyTree(*record)),
              Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(FullRecordJson)));
}

TEST_F(JsonSerializerTest, FormerTypeNamesAreResolved) {
    // Test.OldSquare is registered as an earlier name of Square, so stored data with that tag
    // still loads.
    auto record = Json::DeserializeFromString<Record>(
        R"({"shape":{"core_InstanceType":"Test.OldSquare","side":8}})");
    auto square = std::dynamic_pointer_cast<Square>(record->shape);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->side, 8);
}

TEST_F(JsonSerializerTest, TypeTagsOutsideTheDeclaredTypeAreFormatErrors) {
    // The tags fail for different reasons: Point and Record are registered but are not shapes,
    // Hexagon has no field list, one name is unknown, and IShape cannot be created. An abstract
    // slot without a tag is refused too, and so is a tag on point that names another type.
    for (const char* text : {
             R"({"shape":{"core_InstanceType":"Test.Point","x":1}})",
             R"({"shape":{"core_InstanceType":"Test.Hexagon"}})",
             R"({"shape":{"core_InstanceType":"No.Such.Type"}})",
             R"({"shape":{"core_InstanceType":"Test.IShape"}})",
             R"({"shape":{"side":1}})",
             R"({"point":{"core_InstanceType":"Test.Square"}})",
             R"({"shapes":[{"core_InstanceType":"Test.Record"}]})",
         }) {
        EXPECT_THROW(Json::DeserializeFromString<Record>(text), InvalidJsonFormatException) << text;
    }
}

TEST_F(JsonSerializerTest, ValuesThatDoNotFitAreLoggedAndKeepTheirDefaults) {
    struct Case {
        const char* text;
        const char* field;
        const char* value;
    };
    // Numbers are checked against the range of the field: 128 is one above what small can hold,
    // and 1.5 is no integer. A bad list element is reported under the name of the list, and an
    // object found where a number belongs is quoted as compact JSON.
    for (Case c :
         {Case{R"({"small":128})", "small", "128"}, Case{R"({"small":-129})", "small", "-129"},
          Case{R"({"unsignedBig":-1})", "unsignedBig", "-1"},
          Case{R"({"big":9223372036854775808})", "big", "9223372036854775808"},
          Case{R"({"big":1.5})", "big", "1.5"}, Case{R"({"flag":"yes"})", "flag", "yes"},
          Case{R"({"real":{"x":1}})", "real", "{\"x\":1}"},
          Case{R"({"list":[1,"two"]})", "list", "two"}, Case{R"({"point":5})", "point", "5"}}) {
        support::ConsoleCapture console;
        auto record = Json::DeserializeFromString<Record>(c.text);
        // A value that does not fit spoils just its own field; the record itself is still
        // returned.
        ASSERT_NE(record, nullptr) << c.text;
        EXPECT_EQ(record->small, 0);
        EXPECT_EQ(record->flag, false);
        EXPECT_EQ(console.texts(),
                  (std::vector<std::string>{std::string("Can't parse and match type for field: ") +
                                            c.field + " with value '" + c.value + "'"}))
            << c.text;
    }
    // Values at the edge of what is accepted: "TRUE" as a quoted boolean in capitals, 127 as the
    // upper limit of small, and null, which leaves the string empty and the pointer null.
    auto record = Json::DeserializeFromString<Record>(
        R"({"flag":"TRUE","small":127,"unsignedBig":0,"real":-0.0,"text":null,"shape":null})");
    EXPECT_TRUE(record->flag);
    EXPECT_EQ(record->small, 127);
    EXPECT_EQ(record->text, "");
    EXPECT_EQ(record->shape, nullptr);
}

TEST_F(JsonSerializerTest, InterfaceSlotHoldingARegisteredClassWithoutFieldsWritesNull) {
    support::ConsoleCapture console;
    Record record;
    // Writing is more lenient than reading here. A Hexagon in the slot becomes null with one
    // console line naming the key, whereas a Hexagon tag in the input throws.
    record.shape = std::make_shared<Hexagon>();
    std::string text = Json::SerializeToString(record);
    EXPECT_NE(text.find(R"("shape":null)"), std::string::npos);
    ASSERT_EQ(console.texts().size(), 1u);
    EXPECT_NE(console.texts()[0].find("with key shape"), std::string::npos);
}

// Not registered: it writes itself as a two-element array.
class Star : public IShape, public ICustomJsonSerialization {
public:
    explicit Star(int points) : points_(points) {}
    int Sides() const override { return 2 * points_; }
    // Appends one complete JSON value to out, which may already hold the text written before it,
    // so it must not assign.
    void WriteJson(std::string& out) const override {
        out += "[\"star\"," + std::to_string(points_) + "]";
    }

private:
    int points_;
};

TEST_F(JsonSerializerTest, AnObjectThatWritesItselfIsWrittenByItselfWhereverItIs) {
    EXPECT_EQ(Json::SerializeToString(Star(5)), R"(["star",5])");
    EXPECT_EQ(Json::SerializeToString(std::vector<Star>{Star(3), Star(4)}),
              R"([["star",3],["star",4]])");
    Record record;
    // The slot is declared as IShape, yet no type tag is written: the object's own output takes
    // precedence over the registry. In the list below, the Square beside it still gets its tag.
    record.shape = std::make_shared<Star>(6);
    record.shapes = {std::make_shared<Star>(7), std::make_shared<Square>()};
    const std::string text = Json::SerializeToString(record);
    EXPECT_NE(text.find(R"("shape":["star",6])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("shapes":[["star",7],{"core_InstanceType":"Test.Square","side":1}])"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace framework
