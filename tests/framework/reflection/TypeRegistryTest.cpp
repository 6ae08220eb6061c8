/*
 * Tests a registry that finds types by current or former name, answers inheritance questions and
 * creates instances as a requested base. Types are registered after their bases, and Seal then
 * closes the registry to further registrations. Refused requests go through the global throw
 * policy, which either throws or returns null and writes to the console. A small shape hierarchy
 * supplies the types for the fixture, and the final tests run the framework's own registration.
 */
#include "framework/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include "framework/FrameworkRegistration.h"
#include "framework/logging/ILoggerOutput.h"
#include "tests/support/ConsoleCapture.h"

namespace framework {
namespace {

// The virtual destructor is needed because instances are created and destroyed through this base.
struct IShape {
    virtual ~IShape() = default;
    virtual int Sides() const = 0;
};
struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};
// Does not implement Sides and is therefore abstract, which lets the tests tell listed types from
// those that can be constructed.
struct Polygon : IShape {};
// Has two unrelated bases, so its INamed part can lie at a different address from its IShape part.
// Creating it as INamed shows that the pointer is adjusted to the requested base.
struct Square : Polygon, INamed {
    int Sides() const override { return 4; }
    std::string Name() const override { return "square"; }
};
struct Triangle : Polygon {
    int Sides() const override { return 3; }
};
// Shares no base with the shapes, which makes it the type that must be refused as an IShape.
struct Unrelated {
    virtual ~Unrelated() = default;
};

// Plain data attached to a registration through With and read back by its type through
// GetAttribute.
struct ServiceKey {
    std::string typeKey;
};

class TypeRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        // Interfaces come first because a registration that names an unregistered base is refused,
        // and Seal comes last because nothing can be added after it.
        registry.RegisterInterface<IShape>("Game.IShape");
        registry.RegisterInterface<INamed>("Game.INamed");
        registry.Register<Polygon, IShape>("Game.Polygon");
        // One former name is given without an assembly and one with it, since the lookup treats
        // the two differently.
        registry.Register<Square, Polygon, INamed>("Game.Shapes.Square")
            .FormerlyKnownAs("Game.Square")
            .FormerlyKnownAs("Old.Quad, Legacy")
            .With(ServiceKey{"shapes/square"});
        registry.Register<Triangle, Polygon>("Game.Shapes.Triangle");
        registry.Register<Unrelated>("Game.Unrelated");
        registry.Seal();
    }
    // Some tests switch the global policy off. Restoring it here also works when a failed
    // assertion leaves the test early.
    void TearDown() override { Exceptions::SetThrowExceptions(true); }

    TypeRegistry registry;
};

TEST_F(TypeRegistryTest, ResolvesCurrentFormerAndQualifiedNames) {
    struct Case {
        const char* name;
        const char* expected;  // null: not found
    };
    // A former name that was registered with an assembly needs it: "Old.Quad, Legacy" resolves,
    // also with a version appended, but Old.Quad alone or with another assembly does not. In the
    // same way Game.Square, registered without an assembly, is not found as "Game.Square, Legacy".
    // A miss gives null and no exception, even for an empty name.
    const Case cases[] = {
        {"Game.Shapes.Square", "Game.Shapes.Square"},
        {"Game.Square", "Game.Shapes.Square"},
        {"Game.Shapes.Square, Core", "Game.Shapes.Square"},
        {"Game.Shapes.Square, Core, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
         "Game.Shapes.Square"},
        {"Old.Quad, Legacy", "Game.Shapes.Square"},
        {"Old.Quad, Legacy, Version=2.1.0.3", "Game.Shapes.Square"},
        {"Old.Quad", nullptr},
        {"Old.Quad, Other", nullptr},
        {"Game.Square, Legacy", nullptr},
        {"Game.Missing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TypeInfo* type = registry.GetTypeIncludingFormerNames(c.name);
        if (c.expected == nullptr) {
            EXPECT_EQ(type, nullptr);
        } else {
            ASSERT_NE(type, nullptr);
            EXPECT_EQ(type->FullName(), c.expected);
        }
    }
    // GetType knows current names only, so the same former name that resolved above gives null
    // here.
    EXPECT_EQ(registry.GetType("Game.Square"), nullptr);
}

TEST_F(TypeRegistryTest, GenericNameWithoutAssemblyGoesThroughThePolicy) {
    // The type argument in the brackets has no assembly. This counts as a wrong argument and not
    // as an unknown name, so it throws where Game.Missing just gives null.
    const char* name = "Game.Box`1[[Game.Shapes.Square]]";
    EXPECT_THROW(registry.GetTypeIncludingFormerNames(name), ArgumentException);
    support::ConsoleCapture console;
    Exceptions::SetThrowExceptions(false);
    EXPECT_EQ(registry.GetTypeIncludingFormerNames(name), nullptr);
}

TEST_F(TypeRegistryTest, StripsVersionCultureAndKey) {
    EXPECT_EQ(TypeRegistry::StripAssemblyFullyQualifiedTypeName(
                  "T, Asm, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"),
              "T, Asm");
    // With a version but no culture and key the text comes back unchanged, so the three parts are
    // removed only as a group.
    EXPECT_EQ(TypeRegistry::StripAssemblyFullyQualifiedTypeName("T, Asm, Version=1.0"),
              "T, Asm, Version=1.0");
}

TEST_F(TypeRegistryTest, CreatesOnlyAsTheStatedBaseType) {
    // A former name works for creation as well as for lookup.
    auto shape = registry.CreateInstance<IShape>("Game.Square");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Sides(), 4);
    auto named = registry.CreateInstance<INamed>("Game.Shapes.Square");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Name(), "square");
    // An unknown name gives null even while throwing is on. Exceptions are kept for types that
    // exist but do not fit the request.
    EXPECT_EQ(registry.CreateInstance<IShape>("Game.Nothing"), nullptr);

    EXPECT_THROW(registry.CreateInstance<IShape>("Game.Unrelated"), ArgumentException);
    EXPECT_THROW(registry.CreateInstance<INamed>("Game.Shapes.Triangle"), ArgumentException);
    // The interface does match the requested base but cannot be constructed, hence the different
    // exception type.
    EXPECT_THROW(registry.CreateInstance<IShape>("Game.IShape"), InvalidOperationException);
    support::ConsoleCapture console;
    // With throwing off, the same mismatch returns null, and the text of the exception goes to the
    // console.
    Exceptions::SetThrowExceptions(false);
    EXPECT_EQ(registry.CreateInstance<IShape>("Game.Unrelated"), nullptr);
    EXPECT_EQ(console.texts(), (std::vector<std::string>{
                                   "Exception has not been thrown! Type 'Game.Unrelated' is not a "
                                   "'Game.IShape'. (Parameter 'typeName')"}));
}

TEST_F(TypeRegistryTest, InheritingTypesKeepRegistrationOrder) {
    const TypeInfo& shape = *registry.TypeOf<IShape>();
    const TypeInfo& polygon = *registry.TypeOf<Polygon>();
    auto names = [](const std::vector<const TypeInfo*>& types) {
        std::vector<std::string> result;
        for (const TypeInfo* type : types) {
            result.push_back(type->FullName());
        }
        return result;
    };
    using Names = std::vector<std::string>;
    // By default abstract types are left out, so Polygon is missing although it implements IShape.
    EXPECT_EQ(names(registry.GetInheritingTypes(shape)),
              (Names{"Game.Shapes.Square", "Game.Shapes.Triangle"}));
    EXPECT_EQ(names(registry.GetInheritingTypes(shape, true)),
              (Names{"Game.Polygon", "Game.Shapes.Square", "Game.Shapes.Triangle"}));
    // With the further flags set, the queried interface itself is listed too, and it comes first
    // because it was registered first.
    EXPECT_EQ(names(registry.GetInheritingTypes(shape, true, true, {}, true)),
              (Names{"Game.IShape", "Game.Polygon", "Game.Shapes.Square", "Game.Shapes.Triangle"}));
    // Types that derive from an excluded one are dropped: Square goes because it implements
    // INamed, while Triangle stays.
    EXPECT_EQ(names(registry.GetInheritingTypes(shape, true, false, {registry.TypeOf<INamed>()})),
              (Names{"Game.Polygon", "Game.Shapes.Triangle"}));
    EXPECT_EQ(names(registry.GetInheritingTypes(polygon)),
              (Names{"Game.Shapes.Square", "Game.Shapes.Triangle"}));
    EXPECT_TRUE(TypeRegistry::InheritsOrImplements(*registry.TypeOf<Square>(), shape));
    // The relation runs one way only, so a base does not count as inheriting from its derived
    // type.
    EXPECT_FALSE(TypeRegistry::InheritsOrImplements(shape, polygon));
}

TEST_F(TypeRegistryTest, MetadataTravelsWithTheType) {
    const TypeInfo* square = registry.GetType("Game.Shapes.Square");
    ASSERT_NE(square->GetAttribute<ServiceKey>(), nullptr);
    EXPECT_EQ(square->GetAttribute<ServiceKey>()->typeKey, "shapes/square");
    // Triangle was registered without a key, and it does not pick up the one from Square although
    // both derive from Polygon.
    EXPECT_EQ(registry.GetType("Game.Shapes.Triangle")->GetAttribute<ServiceKey>(), nullptr);
    EXPECT_EQ(square->FormerNames(), (std::vector<std::string>{"Game.Square", "Old.Quad, Legacy"}));
}

TEST(TypeRegistrySealTest, RefusesLateDuplicateAndOrphanRegistrations) {
    TypeRegistry registry;
    // Refused because IShape is not registered yet. The inner parentheses keep the comma between
    // the template arguments from splitting the macro's argument.
    EXPECT_THROW((registry.Register<Polygon, IShape>("Game.Polygon")), InvalidOperationException);
    registry.RegisterInterface<IShape>("Game.IShape");
    // Neither a second name for a registered type nor a second type under a taken name is
    // accepted. Triangle is given no base here, so the name is the only reason to refuse it.
    EXPECT_THROW(registry.RegisterInterface<IShape>("Game.Other"), InvalidOperationException);
    EXPECT_THROW(registry.Register<Triangle>("Game.IShape"), InvalidOperationException);
    registry.Seal();
    // The name is free and no base is named, so only the seal can cause this refusal.
    EXPECT_THROW(registry.Register<Unrelated>("Game.Unrelated"), InvalidOperationException);
}

TEST(FrameworkRegistrationTest, FormerServiceNamesFindTheCurrentServices) {
    TypeRegistry registry;
    // Uses the framework's real registration, so a service that loses one of its former names
    // fails here.
    RegisterFrameworkTypes(registry);
    registry.Seal();
    const struct {
        const char* former;
        const char* current;
    } cases[] = {
        {"FilteredLoggerConfigurator.LoggerConfigurator",
         "Tessaron.FilteredLoggerConfigurator.LoggerConfiguratorService"},
        {"FilteredLoggerConfigurator.LoggerConfiguratorService",
         "Tessaron.FilteredLoggerConfigurator.LoggerConfiguratorService"},
        {"Tessaron.EngineHost.EngineHost", "Tessaron.EngineHost.EngineHostService"},
    };
    for (const auto& c : cases) {
        const TypeInfo* type = registry.GetTypeIncludingFormerNames(c.former);
        ASSERT_NE(type, nullptr) << c.former;
        EXPECT_EQ(type->FullName(), c.current);
    }
}

TEST(FrameworkRegistrationTest, OutputsAreCreatedByTheirConfiguredNames) {
    TypeRegistry registry;
    RegisterFrameworkTypes(registry);
    registry.Seal();
    // Creating each output as ILoggerOutput checks its registered name, its base and its
    // construction in one step.
    for (const char* name :
         {"Tessaron.FilteredLogger.EngineConsoleOutput", "Tessaron.FilteredLogger.ConsoleOutput"}) {
        EXPECT_NE(registry.CreateInstance<ILoggerOutput>(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace framework
