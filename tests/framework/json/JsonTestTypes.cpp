/*
 * Describes the test types to the reflection registry: their names, their base interface and the
 * fields that JSON reads and writes. The fixtures call EnsureRegistered in SetUp, before the first
 * conversion.
 */
#include "tests/framework/json/JsonTestTypes.h"

#include <mutex>

#include "framework/FrameworkRegistration.h"
#include "framework/json/JsonFields.h"
#include "framework/reflection/ReflectionUtility.h"

namespace framework::testing_types {

void EnsureRegistered() {
    static std::once_flag once;
    // The registry is shared by the whole process while SetUp runs once per test, so the guard
    // keeps the names from being registered again.
    std::call_once(once, [] {
        TypeRegistry& registry = ReflectionUtility::Registry();
        RegisterFrameworkTypes(registry);
        registry.Register<Point>("Test.Point")
            .With(JsonFields<Point>().Field("x", &Point::x).Field("y", &Point::y).List());
        registry.RegisterInterface<IShape>("Test.IShape");
        // Naming IShape as the second argument is what lets a Square fill an IShape slot. Point is
        // registered without it, so its tag is refused there.
        registry.Register<Square, IShape>("Test.Square")
            .FormerlyKnownAs("Test.OldSquare")
            .With(JsonFields<Square>().Field("side", &Square::side).List());
        registry.Register<Triangle, IShape>("Test.Triangle")
            .With(JsonFields<Triangle>().Field("edges", &Triangle::edges).List());
        registry.Register<Hexagon, IShape>("Test.Hexagon");
        // Fields are written in the order listed here, which the expected JSON text relies on. The
        // options change single fields: raw is embedded as JSON, renamed appears under the key
        // "other", and quoted turns 42 into "42".
        registry.Register<Record>("Test.Record")
            .With(JsonFields<Record>()
                      .Field("flag", &Record::flag)
                      .Field("small", &Record::small)
                      .Field("big", &Record::big)
                      .Field("unsignedBig", &Record::unsignedBig)
                      .Field("single", &Record::single)
                      .Field("real", &Record::real)
                      .Field("text", &Record::text)
                      .Field("colour", &Record::colour)
                      .Field("list", &Record::list)
                      .Field("dictionary", &Record::dictionary)
                      .Field("numbered", &Record::numbered)
                      .Field("point", &Record::point)
                      .Field("shape", &Record::shape)
                      .Field("shapes", &Record::shapes)
                      .Field("raw", &Record::raw, JsonFieldOptions::Directly())
                      .Field("renamed", &Record::renamed, JsonFieldOptions::Alias("other"))
                      .Field("quoted", &Record::quoted, JsonFieldOptions::AsString())
                      .List());
    });
}

}  // namespace framework::testing_types
