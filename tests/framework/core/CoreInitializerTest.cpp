/*
 * Runs a CoreInitializer through start, failure, stop and restart, using small services that write
 * what they do into one shared journal. A test registers types in the fixture's own TypeRegistry,
 * builds the host from a JSON text with MakeHost and starts it, then compares the journal, the
 * live count and the captured console with what it expects. The journal, the count and the
 * switches on the test services are static, so Fresh clears them before a test and between the
 * rows of a table. Types have to be registered before the start that is to find them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/config/Config.h"
#include "framework/core/CoreInitializer.h"
#include "framework/core/ServiceAttributes.h"
#include "framework/diagnostics/Exceptions.h"
#include "framework/json/Json.h"
#include "tests/framework/core/TestServices.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace framework {
namespace {

using namespace core_test;
using Lines = std::vector<std::string>;

// The virtual base lets this ICoreService merge with the one that comes through CoreService,
// provided that one is virtual too.
class IKeyed : public virtual ICoreService {};
class KeyedDefault : public CoreService, public IKeyed {
protected:
    void InitializeService() override { Journal().push_back("+default"); }
    void DeinitializeService() override {}
};
class KeyedConfigured : public CoreService, public IKeyed {
public:
    // Counted in LiveServices, unlike KeyedDefault, so the keyed test would see a count of 2 if
    // this service were made next to Test.Other.
    KeyedConfigured() { ++LiveServices(); }
    ~KeyedConfigured() override { --LiveServices(); }

protected:
    void InitializeService() override { Journal().push_back("+configured"); }
    void DeinitializeService() override {}
};

// The three interfaces form a chain from IFamily through IFamilyMember to IFamilyHeir. Member
// implements the middle one, so one name lies above it and one below.
class IFamily : public virtual ICoreService {};
class IFamilyMember : public virtual IFamily {};
// Two instantiations give the redundancy case two implementations of the same interface, while
// Sync supplies the journal entries and the live count.
template <char Id>
class Relative : public Sync<Id>, public IFamily {};
class IFamilyHeir : public virtual IFamilyMember {};
class Member : public CoreService, public IFamilyMember {
protected:
    void InitializeService() override {}
    void DeinitializeService() override {}
};

// The facade's setters write into members declared after host, so TearDown destroys the host while
// those members still exist.
class CoreInitializerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_types::EnsureRegistered();
        Fresh();
    }

    // A new registry and journal, for each case of a table.
    void Fresh() {
        // The old host was built over the old registry, so it goes before the registry is
        // replaced.
        host.reset();
        Exceptions::Deinitialize();
        // With throwing off, errors are written to the console, where Logged can find them.
        Exceptions::SetThrowExceptions(false);
        console.clear();
        registryHolder = std::make_unique<TypeRegistry>();
        registry = registryHolder.get();
        // Cleared only after the old host is gone, so nothing its destruction may journal or count
        // reaches the next case.
        Journal().clear();
        LiveServices() = 0;
        // These switches are one static per template argument and keep their value from test to
        // test. Only the letters listed here are reset, so a test that changes another letter has
        // to add it.
        Sync<'A'>::fail = Sync<'B'>::fail = false;
        Async<'X'>::completeAtOnce = Async<'Y'>::completeAtOnce = true;
        TestRemoteConfigHandler::awaitable = true;
        TestRemoteConfigHandler::pending = nullptr;
        // Bases are registered ahead of the types that name them.
        registry->RegisterInterface<ICoreServiceBase>("Tessaron.Core.ICoreServiceBase");
        registry->RegisterInterface<ICoreService, ICoreServiceBase>(ICoreService::FullName);
        registry->RegisterInterface<IAsyncCoreService, ICoreServiceBase>(
            IAsyncCoreService::FullName);
        registry->Register<CoreService, ICoreService>(CoreService::FullName);
        registry->Register<AsyncCoreService, ICoreService, IAsyncCoreService>(
            AsyncCoreService::FullName);
        registry->RegisterInterface<IRemoteConfigHandler>(IRemoteConfigHandler::FullName);
    }
    void TearDown() override {
        host.reset();
        // The throw policy outlives the fixture, so it is put back to throwing for the tests that
        // follow.
        Exceptions::Deinitialize();
        Exceptions::SetThrowExceptions(true);
        EngineFixture::TearDown();
    }

    // Bases are what the registry is told and may differ from the direct C++ bases: Relative
    // derives from Sync but is registered under CoreService. The returned builder lets the caller
    // chain attributes.
    template <class T, class... Bases>
    TypeBuilder Add(std::string name) {
        return registry->Register<T, Bases...>(std::move(name));
    }

    // The node is pasted into the text as it stands, so it must be valid JSON. With the defaults
    // the text is {"servicesFacade":{},"diagnostics":{"throwExceptions":false}}.
    void MakeHost(std::string facadeNode = "{}", bool throwExceptions = false) {
        std::string text =
            "{\"servicesFacade\":" + facadeNode +
            ",\"diagnostics\":{\"throwExceptions\":" + (throwExceptions ? "true" : "false") + "}}";
        CoreFacadeDescription facade;
        facade.typeName = "Test.Core";
        // The host also calls this with null when it stops, which the first test relies on.
        facade.setConfig = [this](std::shared_ptr<Config> config) { facadeConfig = config; };
        facade.setRemoteConfigHandler = [this](IRemoteConfigHandler* handler) {
            facadeHandler = handler;
        };
        facade.properties = {CoreProperty::Of(keyed)};
        // The assignment builds the new host before it destroys the old one, so a test that calls
        // MakeHost twice stops the first host beforehand. The loader copies text because the local
        // ends with this function.
        host = std::make_unique<CoreInitializer>(std::move(facade), *registry, [text] {
            return Config::FromTree(*Json::GetPropertyTreeFromJson(text));
        });
    }

    // The outcome so far; a late completion lands in `outcome`.
    std::optional<bool> Start() {
        // Cleared so that a retry can't return the result of the attempt before it. An empty
        // result means that the callback has not run yet.
        outcome.reset();
        host->Initialize([this](bool succeeded) { outcome = succeeded; });
        return outcome;
    }

    // The part must lie within a single console entry, but an entry may contain line breaks, as
    // the missing requirement message does.
    bool Logged(const std::string& part) const {
        Lines texts = console.texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }

    std::optional<bool> outcome;
    std::unique_ptr<TypeRegistry> registryHolder;
    TypeRegistry* registry = nullptr;
    // Declared after registryHolder, so it is destroyed before the registry.
    std::unique_ptr<CoreInitializer> host;
    std::shared_ptr<Config> facadeConfig;
    // Not owned; the setter in MakeHost puts it to null again when the host stops.
    IRemoteConfigHandler* facadeHandler = nullptr;
    IKeyed* keyed = nullptr;
    support::ConsoleCapture console;
};

// A needs B, B waits for D, C follows A and X needs C, which leaves D, B, A, C, X as the only
// order. D is registered fourth yet starts first, so registration order alone can't give this
// result.
TEST_F(CoreInitializerTest, OrdersByRequirementsThenStartAfterListsAndStopsInReverse) {
    Add<Sync<'A'>, CoreService>("Test.A").With(RequiredServicesAttribute{{"Test.B"}});
    // A start-after name that is not installed is passed over, whereas a missing required service
    // fails the start.
    Add<Sync<'B'>, CoreService>("Test.B").With(
        InitializeAfterServicesAttribute{{"Test.NotInstalled", "Test.D"}});
    Add<Sync<'C'>, CoreService>("Test.C").With(InitializeAfterServicesAttribute{{"Test.A"}});
    Add<Sync<'D'>, CoreService>("Test.D");
    Add<Async<'X'>, AsyncCoreService>("Test.X").With(RequiredServicesAttribute{{"Test.C"}});
    MakeHost();

    EXPECT_EQ(Start(), true);
    EXPECT_TRUE(host->IsInitialized());
    EXPECT_FALSE(host->IsInitializing());
    EXPECT_EQ(Journal(), (Lines{"+D", "+B", "+A", "+C", "+X"}));
    EXPECT_EQ(facadeConfig, host->GetConfig());

    // Emptied so that the next comparison sees the stop entries alone.
    Journal().clear();
    bool stopped = false;
    host->Deinitialize(true, [&] { stopped = true; });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Journal(), (Lines{"-X", "-C", "-A", "-B", "-D"}));
    EXPECT_FALSE(host->IsInitialized());
    // Stopping also destroys the services: A to D had raised the count to 4, and X is not counted.
    EXPECT_EQ(LiveServices(), 0);
    EXPECT_EQ(facadeConfig, nullptr);

    EXPECT_EQ(Start(), true) << "a stopped host starts again";
}

// The rows are mistakes in the declarations, found before any service starts. That is why the
// journal stays empty, even in the first row, where Test.B has no requirement of its own.
TEST_F(CoreInitializerTest, UnmetRequirementsAndCyclesFailTheStartAndLeaveTheHostIdle) {
    struct Case {
        const char* name;
        std::function<void(CoreInitializerTest&)> declare;
        const char* logged;
    };
    const Case cases[] = {
        {"missing requirement",
         [](CoreInitializerTest& t) {
             t.Add<Sync<'A'>, CoreService>("Test.A").With(
                 RequiredServicesAttribute{{"Test.Missing"}});
             t.Add<Sync<'B'>, CoreService>("Test.B");
         },
         "Cannot Initialize Core. Services required by 'Test.A - "
         "Tessaron.Core.TypeCoreServiceInitializer' are not set up correctly.\nMissing required "
         "services: Test.Missing\nCheck Service Facade Config Node"},
        {"two implementations of a requirement",
         [](CoreInitializerTest& t) {
             // Both relatives register this identifying interface, so the requirement of Test.C
             // has two candidates and the host refuses to choose.
             t.registry->RegisterInterface<IFamily, ICoreService>("Test.IFamily")
                 .With(ServiceIdentifyingTypeAttribute{});
             t.Add<Relative<'A'>, CoreService, IFamily>("Test.A");
             t.Add<Relative<'B'>, CoreService, IFamily>("Test.B");
             t.Add<Sync<'C'>, CoreService>("Test.C").With(
                 RequiredServicesAttribute{{"Test.IFamily"}});
         },
         "Redundant implementations found of required service types:\n'Test.IFamily': Test.A', "
         "Test.B"},
        {"cycle",
         [](CoreInitializerTest& t) {
             // The cycle joins a requirement with a start-after entry, which shows that both kinds
             // count as edges of the same graph.
             t.Add<Sync<'A'>, CoreService>("Test.A").With(RequiredServicesAttribute{{"Test.B"}});
             t.Add<Sync<'B'>, CoreService>("Test.B").With(
                 InitializeAfterServicesAttribute{{"Test.A"}});
         },
         "Core initialization failed. Cyclic dependency between services found. Details can be "
         "found in inner exception:\n'Cyclic dependency found on item 'Test.A - "
         "Tessaron.Core.TypeCoreServiceInitializer''"},
    };
    for (const Case& c : cases) {
        // The rows reuse names such as Test.A, so each needs an empty registry.
        Fresh();
        c.declare(*this);
        MakeHost();
        EXPECT_EQ(Start(), false) << c.name;
        EXPECT_TRUE(Logged(c.logged)) << c.name;
        EXPECT_FALSE(host->IsInitializing()) << c.name;
        EXPECT_FALSE(host->IsInitialized()) << c.name;
        EXPECT_TRUE(Journal().empty()) << c.name;
        EXPECT_EQ(LiveServices(), 0) << c.name;
        // A value instead of nullopt proves that the callback ran again. A host that still
        // believed it was initializing would drop the callback.
        EXPECT_EQ(Start(), false) << c.name << ": a second attempt is accepted";
    }
}

// B reports failure by staying uninitialized, without an exception. Whether that ends the start
// depends on its attribute and on the ignore list in the configuration.
TEST_F(CoreInitializerTest, AFailingServiceStopsStartUpOnlyWhenItsPolicySaysSo) {
    struct Case {
        const char* name;
        std::optional<bool> failStops;  // nullopt: no declaration
        bool ignored;
        bool succeeded;
        Lines journal;
    };
    // In the first row C is never started, and B gets no "-B" because it had not started, so only
    // A is stopped. The second row shows the ignore list overruling the attribute, and the last
    // that a failure without a declaration is tolerated.
    const Case cases[] = {
        {"stops", true, false, false, {"+A", "!B", "-A"}},
        {"ignored by name", true, true, true, {"+A", "!B", "+C"}},
        {"declared not to stop", false, false, true, {"+A", "!B", "+C"}},
        {"no declaration", std::nullopt, false, true, {"+A", "!B", "+C"}},
    };
    for (const Case& c : cases) {
        Fresh();
        Add<Sync<'A'>, CoreService>("Test.A");
        TypeBuilder failing = registry->Register<Refusing<'B'>, ICoreService>("Test.B");
        failing.With(InitializeAfterServicesAttribute{{"Test.A"}});
        // The attribute is left off for nullopt, which is a different case from declaring false.
        if (c.failStops) {
            failing.With(ServiceInitializationConfigurationAttribute{*c.failStops});
        }
        Add<Sync<'C'>, CoreService>("Test.C").With(InitializeAfterServicesAttribute{{"Test.B"}});
        MakeHost(c.ignored ? R"({"ignoredInitializationFailureTypes":["Test.B"]})" : "{}");

        EXPECT_EQ(Start(), c.succeeded) << c.name;
        EXPECT_EQ(Journal(), c.journal) << c.name;
        EXPECT_FALSE(host->IsInitializing()) << c.name;
        if (!c.succeeded) {
            EXPECT_TRUE(
                Logged("Core initialization failed. Service that failed to initialize is "
                       "'Test.B'"))
                << c.name;
            EXPECT_EQ(LiveServices(), 0) << c.name << ": started services are stopped and gone";
            // Without this the entries of the first attempt would precede those of the retry.
            Journal().clear();
            EXPECT_EQ(Start(), false) << c.name;
            EXPECT_EQ(Journal(), (Lines{"+A", "!B", "-A"})) << c.name << ": a retry starts afresh";
        }
    }
}

// B declares no failure policy, yet the start fails. An exception is thus handled more strictly
// than the silent refusal in the table above, which is tolerated without a declaration.
TEST_F(CoreInitializerTest, AThrowingServiceFailsTheStartAndStopsWhatStarted) {
    Add<Sync<'A'>, CoreService>("Test.A");
    Add<Sync<'B'>, CoreService>("Test.B").With(InitializeAfterServicesAttribute{{"Test.A"}});
    Sync<'B'>::fail = true;
    MakeHost();
    EXPECT_EQ(Start(), false);
    // Sync writes "+B" before it throws, so the entry doesn't mean that B started. Only A is
    // stopped.
    EXPECT_EQ(Journal(), (Lines{"+A", "+B", "-A"}));
    EXPECT_TRUE(Logged("service B failed"));
    EXPECT_FALSE(host->IsInitializing());
}

TEST_F(CoreInitializerTest, AsynchronousServicesCompletingLateHoldTheSequence) {
    Add<Async<'X'>, AsyncCoreService>("Test.X");
    Add<Sync<'A'>, CoreService>("Test.A").With(InitializeAfterServicesAttribute{{"Test.X"}});
    // The completion is now parked in Async<'X'>::pending until the test calls Complete.
    Async<'X'>::completeAtOnce = false;
    MakeHost();

    EXPECT_EQ(Start(), std::nullopt);
    EXPECT_TRUE(host->IsInitializing());
    EXPECT_EQ(Journal(), (Lines{"+X"}));

    // The log is emptied so that the message checked below must come from the second call.
    console.clear();
    bool secondCalled = false;
    // A call during a running start is logged and its callback dropped, not queued: it is still
    // uncalled after the start has succeeded.
    host->Initialize([&](bool) { secondCalled = true; });
    EXPECT_FALSE(secondCalled);
    EXPECT_TRUE(Logged("Core is in process of initialization."));

    // Refused while X is pending, so no "-X" appears in the journal comparison below.
    host->Deinitialize(true, [] {});
    EXPECT_TRUE(Logged("Cannot start deinitialization process until Core is initialized."));
    // The rest of the sequence runs inside this call, so A has started and the outcome is set when
    // it returns.
    Async<'X'>::Complete(true);
    EXPECT_EQ(Journal(), (Lines{"+X", "+A"}));
    EXPECT_EQ(outcome, true);
    EXPECT_TRUE(host->IsInitialized());
    EXPECT_FALSE(secondCalled);

    Journal().clear();
    host->Deinitialize(true, [] {});
    EXPECT_EQ(Journal(), (Lines{"-A", "-X"}));
}

TEST_F(CoreInitializerTest, ALateFailureOfAnAsynchronousServiceFailsTheStart) {
    Add<Sync<'A'>, CoreService>("Test.A");
    // X declares that its failure stops the start, so the false passed to Complete later can't be
    // tolerated.
    Add<Async<'X'>, AsyncCoreService>("Test.X")
        .With(InitializeAfterServicesAttribute{{"Test.A"}})
        .With(ServiceInitializationConfigurationAttribute{true});
    Async<'X'>::completeAtOnce = false;
    MakeHost();
    std::optional<bool> result;
    host->Initialize([&](bool succeeded) { result = succeeded; });
    EXPECT_EQ(result, std::nullopt);
    Async<'X'>::Complete(false);
    EXPECT_EQ(result, false);
    // A is stopped because it had started; X never completed its start and gets no stop entry.
    EXPECT_EQ(Journal(), (Lines{"+A", "+X", "-A"}));
    EXPECT_FALSE(host->IsInitializing());
}

// Folds over the comma operator, which registers Test.Immediate0, Test.Immediate1 and so on in
// order. Each number makes a distinct type, so each gets its own registration.
template <int... N>
void AddImmediates(TypeRegistry& registry, std::integer_sequence<int, N...>) {
    (registry.Register<Immediate<N>, AsyncCoreService>("Test.Immediate" + std::to_string(N)), ...);
}

// Were the next service started from within the completion of the one before, the stack would grow
// with the number of services. Comparing frame addresses reveals that without having to overflow
// the stack.
TEST_F(CoreInitializerTest, ServicesFinishingInsideTheirStartDoNotNest) {
    // The services reach this vector through a static pointer that exists once per type. It is set
    // for all 64 before the start, because InitializeService dereferences it unchecked.
    std::vector<const void*> depths;
    constexpr int kServices = 64;
    AddImmediates(*registry, std::make_integer_sequence<int, kServices>());
    (void)[&]<int... N>(std::integer_sequence<int, N...>) {
        ((Immediate<N>::depths = &depths), ...);
    }
    (std::make_integer_sequence<int, kServices>());
    MakeHost();
    EXPECT_EQ(Start(), true);
    // Stops the test on a wrong count, since the extremes of an empty vector could not be
    // dereferenced below.
    ASSERT_EQ(depths.size(), static_cast<std::size_t>(kServices));
    // std::less gives pointers a total order, which the built-in comparison does not promise for
    // unrelated addresses.
    auto [low, high] = std::minmax_element(
        depths.begin(), depths.end(),
        [](const void* a, const void* b) { return std::less<const void*>()(a, b); });
    // Nesting would put 63 levels between the first and last start. Even 5 bytes a level would
    // make 315, beyond the limit.
    EXPECT_LT(static_cast<const char*>(*high) - static_cast<const char*>(*low), 256)
        << "every service starts at the same stack depth";
}

// IFamilyMember is marked as identifying and IFamily is not, yet both lead to the same Member
// object. Member itself finds nothing, while Sync, which has no identifying interface, is found by
// its class.
TEST_F(CoreInitializerTest, GetServiceFindsTheFirstServiceByInterface) {
    registry->RegisterInterface<IFamily, ICoreService>("Test.IFamily");
    registry->RegisterInterface<IFamilyMember, IFamily>("Test.IFamilyMember")
        .With(ServiceIdentifyingTypeAttribute{});
    Add<Member, CoreService, IFamilyMember>("Test.Member");
    Add<Sync<'A'>, CoreService>("Test.A");
    MakeHost();
    EXPECT_EQ(host->GetService<IFamily>(), nullptr) << "no list before the start";
    EXPECT_EQ(Start(), true);
    ASSERT_NE(host->GetService<IFamily>(), nullptr);
    EXPECT_EQ(host->GetService<IFamily>(), host->GetService<IFamilyMember>());
    EXPECT_EQ(host->GetService<Member>(), nullptr)
        << "a class with an identifying interface is found through it only";
    EXPECT_NE(host->GetService<Sync<'A'>>(), nullptr);
    EXPECT_EQ(host->GetService<IKeyed>(), nullptr);
}

// A requirement of a type kept only under its old name is met by a service related to it either
// way; any other requirement only by the service's own types.
TEST_F(CoreInitializerTest, AnObsoleteRequirementIsMetByARelatedService) {
    // Member is identified by IFamilyMember, so neither name in the table matches it exactly.
    // IFamily is its ancestor and IFamilyHeir its descendant, and only the obsolete mark lets such
    // a relation count.
    const struct {
        const char* required;
        bool obsolete;
        bool met;
    } cases[] = {
        {"Test.IFamily", false, false},
        {"Test.IFamily", true, true},
        {"Test.IFamilyHeir", false, false},
        {"Test.IFamilyHeir", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.required << (c.obsolete ? " (obsolete)" : ""));
        Fresh();
        TypeBuilder family = registry->RegisterInterface<IFamily, ICoreService>("Test.IFamily");
        registry->RegisterInterface<IFamilyMember, IFamily>("Test.IFamilyMember")
            .With(ServiceIdentifyingTypeAttribute{});
        TypeBuilder heir =
            registry->RegisterInterface<IFamilyHeir, IFamilyMember>("Test.IFamilyHeir");
        // Only the required type gets the mark; the other one stays as registered.
        if (c.obsolete) {
            (std::string_view(c.required) == "Test.IFamily" ? family : heir)
                .With(ObsoleteAttribute{"Use Test.IFamilyMember instead."});
        }
        Add<Sync<'A'>, CoreService>("Test.A").With(RequiredServicesAttribute{{c.required}});
        Add<Member, CoreService, IFamilyMember>("Test.Member");
        MakeHost();
        EXPECT_EQ(Start(), c.met);
        // The message must appear when the requirement is unmet and be absent when it is met.
        EXPECT_EQ(Logged(std::string("Missing required services: ") + c.required), !c.met);
        if (c.met) {
            // Member writes nothing to the journal, so the single entry belongs to Test.A.
            EXPECT_EQ(Journal(), (Lines{"+A"})) << "after the service it requires";
        }
    }
}

TEST_F(CoreInitializerTest, ARemoteConfigHandlerTypeThatDoesNotResolveIsAnError) {
    Add<Sync<'A'>, CoreService>("Test.A");
    MakeHost(R"({"remoteConfigHandlerTypeName":"Test.NoSuchHandler"})");
    EXPECT_EQ(Start(), true) << "the services start without a handler";
    EXPECT_EQ(facadeHandler, nullptr);
    EXPECT_TRUE(Logged("The reflected type Test.NoSuchHandler was not found"));
    EXPECT_TRUE(Logged("remoteConfigHandlerTypeName"));

    // Also clears the console, where the "was not found" of the first half would make the last
    // check fail.
    Fresh();
    Add<Sync<'A'>, CoreService>("Test.A");
    MakeHost(R"({"remoteConfigHandlerTypeName":""})");
    EXPECT_EQ(Start(), true);
    EXPECT_FALSE(Logged("was not found")) << "an empty name asks for no handler";
}

TEST_F(CoreInitializerTest, KeyedInterfacesTakeTheirImplementationFromTheConfiguration) {
    struct Case {
        const char* name;
        const char* configured;
        const char* defaultType;
        bool throwExceptions;
        std::optional<bool> succeeded;
        const char* started;  // null: nothing installed
        const char* logged;
    };
    // A configured name wins over the default. A wrong one does not fall back to it: the "unknown
    // name" row has a valid default and still installs nothing. With throwing off the start
    // succeeds without the service, with throwing on it fails.
    const Case cases[] = {
        {"configured", "Test.KeyedConfigured", "Test.KeyedDefault", false, true, "+configured",
         nullptr},
        {"default", "", "Test.KeyedDefault", false, true, "+default", nullptr},
        {"nothing", "", "", false, true, nullptr, nullptr},
        {"unknown name", "Test.Gone", "Test.KeyedDefault", false, true, nullptr,
         "The reflected type Test.Gone was not found in Assembly."},
        {"not an implementation", "Test.Other", "", false, true, nullptr,
         "'Test.Other' is not an implementation of 'Test.IKeyed'. Invalid 'Services Facade "
         "Config'."},
        {"not an implementation, throwing", "Test.Other", "", true, false, nullptr,
         "'Test.Other' is not an implementation of 'Test.IKeyed'."},
    };
    for (const Case& c : cases) {
        Fresh();
        // The attribute holds the path of the setting in the configuration, then the type to use
        // when that setting is empty.
        registry->RegisterInterface<IKeyed, ICoreService>("Test.IKeyed")
            .With(
                ServiceTypeKeyAttribute{"servicesFacade/servicesConfig/keyedType", c.defaultType});
        Add<KeyedDefault, CoreService, IKeyed>("Test.KeyedDefault");
        Add<KeyedConfigured, CoreService, IKeyed>("Test.KeyedConfigured");
        Add<Sync<'A'>, CoreService>("Test.Other");
        // Set here and in the configuration text alike, so that the two sources agree.
        Exceptions::SetThrowExceptions(c.throwExceptions);
        MakeHost(std::string(R"({"servicesConfig":{"keyedType":")") + c.configured + "\"}}",
                 c.throwExceptions);

        EXPECT_EQ(Start(), c.succeeded) << c.name;
        Lines journal = Journal();
        // Test.Other is a Sync<'A'> and starts in its own right; its entry is removed to leave the
        // keyed implementation alone.
        std::erase(journal, "+A");
        EXPECT_EQ(journal, c.started ? Lines{c.started} : Lines{}) << c.name;
        // Fresh does not clear keyed, so a null after a row that installed a service shows that
        // the host empties the property.
        EXPECT_EQ(keyed != nullptr, c.started != nullptr) << c.name;
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << c.name;
        }
        if (std::string(c.configured) == "Test.Other") {
            EXPECT_EQ(LiveServices(), c.succeeded == true ? 1 : 0)
                << c.name << ": only Test.Other itself was made";
        }
    }
}

TEST_F(CoreInitializerTest, TheRemoteConfigHandlerComesFirstAndGoesLast) {
    registry->Register<TestRemoteConfigHandler, IRemoteConfigHandler>("Test.Handler");
    Add<Sync<'A'>, CoreService>("Test.A");

    MakeHost(R"({"remoteConfigHandlerTypeName":"Test.Handler","waitForRemoteConfig":true})");
    EXPECT_EQ(Start(), std::nullopt);
    EXPECT_EQ(Journal(), (Lines{"+handler"}));
    EXPECT_NE(facadeHandler, nullptr);
    // Calling the parked callback plays the part of the remote configuration arriving; A starts
    // inside this call.
    TestRemoteConfigHandler::pending();
    EXPECT_TRUE(host->IsInitialized());
    EXPECT_EQ(Journal(), (Lines{"+handler", "+A"}));
    Journal().clear();
    host->Deinitialize(true, [] {});
    EXPECT_EQ(Journal(), (Lines{"-A", "-handler"}));
    EXPECT_EQ(facadeHandler, nullptr);

    Journal().clear();
    // The handler still starts first, but its callback is never called here and the services start
    // all the same. Fresh is not used, so the registrations stay and the new host finds them.
    TestRemoteConfigHandler::awaitable = false;
    MakeHost(R"({"remoteConfigHandlerTypeName":"Test.Handler","waitForRemoteConfig":true})");
    EXPECT_EQ(Start(), true) << "a handler that cannot be awaited is not waited for";
    EXPECT_EQ(Journal(), (Lines{"+handler", "+A"}));
}

}  // namespace
}  // namespace framework
