/*
 * Checks how the consent service reads, sets, asks for and stores consent, against scripted views
 * and a scripted device identifier. Start writes the config, starts the core and connects a
 * listener that records status changes in `changed`; Ask returns a holder that fills when the
 * asking ends. Tests move time on with RunFor and RunFrames and mostly answer the views by hand,
 * so the state between two steps can be checked. ViewJournal tells which view was shown with which
 * types.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Core.h"
#include "monetization/consent/ConsentService.h"
#include "platform/engine/SettingsStore.h"
#include "platform/native/standins/AdvertisingIdStandIn.h"
#include "tests/monetization/support/ConsentConfig.h"
#include "tests/monetization/support/MonetizationFixture.h"
#include "tests/monetization/support/TestServices.h"

namespace game {
namespace {

using monetization_test::ConsentNode;
using monetization_test::ViewA;
using monetization_test::ViewB;
using monetization_test::ViewC;
using monetization_test::ViewJournal;
using Journal = std::vector<std::string>;

constexpr ConsentType PP = ConsentType::PrivacyPolicy;
constexpr ConsentType Analytics = ConsentType::Analytics;
constexpr ConsentType Profiling = ConsentType::Profiling;
constexpr ConsentType AdId = ConsentType::AdvertisingIdentifier;

class ConsentServiceTest : public monetization_test::MonetizationFixture {
protected:
    // The device answers after 0.1 s that tracking is not limited, which becomes Granted for AdId.
    // The delay puts that answer after Start has connected its listener, so its event lands in
    // `changed`; tests that don't want it clear the list after RunFor(0.5).
    void SetUp() override {
        MonetizationFixture::SetUp();
        native::AdvertisingIdStandIn::Current().script = {true, 0.1, "id-0001", false, "", false};
    }

    // The listener is connected once the core is up, so changes raised during the start itself are
    // not recorded.
    ConsentService& Start(const nlohmann::json& consent) {
        SetConfig({{"consent", consent}});
        EXPECT_TRUE(StartCore());
        auto* service = dynamic_cast<ConsentService*>(framework::Core::GetService<IConsentService>());
        EXPECT_NE(service, nullptr);
        changes = service->ConsentStatusChanged().Connect(
            [this](ConsentType type, ConsentStatus status) {
                changed.push_back(ToString(type) + "=" + ToString(status));
            });
        return *service;
    }

    // Asks, keeping the answer when it comes.
    std::shared_ptr<std::optional<ConsentViewResult>> Ask(ConsentService& service, ConsentType mask) {
        // Shared with the callback because the answer can come long after this method has
        // returned, and some tests drop the returned pointer. The pointer is never null; the
        // optional inside stays empty until the asking ends.
        auto answer = std::make_shared<std::optional<ConsentViewResult>>();
        service.AskForConsentAsync(mask).Then(
            [answer](const ConsentViewResult& result) { *answer = result; });
        return answer;
    }

    // Goes past the service to the saved number: 1 is Granted, 2 is Denied. With the default of 0,
    // a type never written looks the same as one stored as Unknown.
    static int Stored(ConsentType type) {
        return engine::Settings().GetInt("consent_status_" + ToString(type), 0);
    }

    std::vector<std::string> changed;
    engine::Event<ConsentType, ConsentStatus>::Connection changes;
};

TEST_F(ConsentServiceTest, StatusesAreReadAndSetPerSingleType) {
    ConsentService& service = Start(ConsentNode({{PP | Analytics, "Test.ViewA"}}));
    // A read takes exactly one type; several bits or none give Unknown and the error below.
    for (ConsentType mask : {ConsentType::All, PP | Analytics, ConsentType::None}) {
        SCOPED_TRACE(ToString(mask));
        EXPECT_EQ(service.GetConsentStatus(mask), ConsentStatus::Unknown);
    }
    EXPECT_TRUE(Logged("ConsentService GetConsentStatus invalid 'consentType'. GetConsentStatus "
                       "method does not support 'consentType' parameter in form of bitmask."));

    // Unlike reading, setting accepts a mask and writes each type in it, so Profiling keeps 0.
    service.SetConsentStatus(PP | Analytics, ConsentStatus::Granted);
    EXPECT_EQ(Stored(PP), 1);
    EXPECT_EQ(Stored(Analytics), 1);
    EXPECT_EQ(Stored(Profiling), 0);
    EXPECT_EQ(service.GetConsentStatus(Analytics), ConsentStatus::Granted);
    EXPECT_TRUE(changed.empty()) << "setting raises no event";
    EXPECT_EQ(service.GetConsentStatuses(Analytics | PP),
              (std::vector<ConsentState>{{PP, ConsentStatus::Granted},
                                         {Analytics, ConsentStatus::Granted}}));
    RunFor(0.5);
    EXPECT_EQ(service.GetConsentStatus(AdId), ConsentStatus::Granted)
        << "the device's setting, once its answer came";
}

TEST_F(ConsentServiceTest, TheFirstStartAsksOnceAndARestartRemembersTheAnswer) {
    auto config = ConsentNode({{PP | Analytics, "Test.ViewA", true}, {AdId, "Test.ViewB", false}});
    Start(config);
    EXPECT_TRUE(ViewJournal().empty()) << "the device's identifier answer comes first";
    RunFor(0.5);
    EXPECT_EQ(ViewJournal(), Journal{"A:PrivacyPolicy, Analytics"});
    ViewA::AnswerAll(ConsentStatus::Granted);
    RunFrames(1);
    // The identifier comes first because the device answered at 0.1 s, before the view was
    // answered.
    EXPECT_EQ(changed, (Journal{"AdvertisingIdentifier=Granted", "PrivacyPolicy=Granted",
                                "Analytics=Granted"}));
    EXPECT_EQ(Stored(PP), 1);

    Relaunch();
    native::AdvertisingIdStandIn::Current().script = {true, 0.1, "id-0001", false, "", false};
    ConsentService& again = Start(config);
    RunFor(1);
    // The journal outlives the relaunch: the 1 is the entry of the first start, and another
    // showing would make it 2.
    EXPECT_EQ(ViewJournal().size(), 1u) << "nothing left to ask";
    EXPECT_EQ(again.GetConsentStatus(PP), ConsentStatus::Granted);
    EXPECT_EQ(again.GetConsentStatus(Analytics), ConsentStatus::Granted);
}

TEST_F(ConsentServiceTest, ViewsAskInPriorityOrderAndAnErrorKeepsEveryStatus) {
    // The identifier's view is configured first but asks last.
    ConsentService& service = Start(ConsentNode({{AdId, "Test.ViewB"}, {PP, "Test.ViewA"}}));
    auto answer = Ask(service, PP | AdId);
    RunFor(0.5);
    changed.clear();
    EXPECT_EQ(ViewJournal(), Journal{"A:PrivacyPolicy"});
    ViewA::AnswerAll(ConsentStatus::Granted);
    EXPECT_EQ(ViewJournal(), (Journal{"A:PrivacyPolicy", "B:AdvertisingIdentifier"}));
    // Answers are gathered over the whole round and applied at its end. ViewA has already said
    // Granted, but this error discards that, so PP stays Unknown.
    ViewB::Answer(ConsentViewResult(std::string("player left")));
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ((*answer)->Error, "player left");
    EXPECT_EQ(service.GetConsentStatus(PP), ConsentStatus::Unknown) << "nothing applied";
    EXPECT_TRUE(changed.empty());

    // A failed round doesn't block a new one, which shows both views again. ViewB's Granted equals
    // the status the device gave AdId, so just PP is announced.
    answer = Ask(service, PP | AdId);
    RunFor(0.5);
    ViewA::AnswerAll(ConsentStatus::Denied);
    ViewB::AnswerAll(ConsentStatus::Granted);
    RunFrames(1);
    ASSERT_TRUE(answer->has_value());
    EXPECT_FALSE((*answer)->HasError());
    EXPECT_EQ(changed, Journal{"PrivacyPolicy=Denied"}) << "the identifier's status was Granted";
    EXPECT_EQ(Stored(PP), 2);
}

TEST_F(ConsentServiceTest, ViewsOfEqualPriorityAskInTheConfiguredOrder) {
    // Every view's types hold the privacy policy, so all share the first priority.
    for (const std::string order : {"ABC", "CAB", "BCA"}) {
        SCOPED_TRACE(order);
        ViewJournal().clear();
        std::vector<monetization_test::ViewConfig> views;
        for (char id : order) {
            views.push_back({id == 'A' ? PP : (id == 'B' ? PP | Analytics : PP | Profiling),
                             std::string("Test.View") + id});
        }
        // Answering at once with the states as given lets the round run through the three views
        // unaided and leaves no changed status for the next order.
        auto unchanged = [](const std::vector<ConsentState>& states) {
            return ConsentViewResult(states);
        };
        ViewA::answerAtOnce = ViewB::answerAtOnce = ViewC::answerAtOnce = unchanged;
        ConsentService& service = Start(ConsentNode(views));
        Ask(service, PP);
        RunFor(0.5);
        ASSERT_EQ(ViewJournal().size(), 3u);
        // For "CAB" the config lists ViewC, ViewA, ViewB, and the first letters of the journal
        // entries must spell the same.
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(ViewJournal()[i][0], order[i]);
        }
        framework::Core::Deinitialize();
        framework::Core::Reset();
    }
}

TEST_F(ConsentServiceTest, ConcurrentAsksShareOneViewAndOneAnswer) {
    ConsentService& service = Start(ConsentNode({{PP | Analytics | Profiling, "Test.ViewA"}}));
    // The running round is for PP | Analytics. `covered` asks for a part of that and joins it;
    // `wider` and `alsoWider` contain Profiling, so they wait, although ViewA shows Profiling in
    // this round as well.
    auto first = Ask(service, PP | Analytics);
    auto covered = Ask(service, Analytics);
    auto wider = Ask(service, Profiling);
    auto alsoWider = Ask(service, Profiling | PP);
    RunFor(0.5);
    changed.clear();
    EXPECT_EQ(ViewJournal(), Journal{"A:PrivacyPolicy, Analytics, Profiling"})
        << "one view at a time in the whole service";
    ViewA::AnswerAll(ConsentStatus::Granted);
    RunFrames(1);
    ASSERT_TRUE(first->has_value());
    ASSERT_TRUE(covered->has_value());
    EXPECT_EQ((*first)->ConsentsStates, (*covered)->ConsentsStates);
    EXPECT_FALSE(wider->has_value()) << "waits for its own asking";
    RunFor(0.5);
    EXPECT_EQ(ViewJournal().size(), 2u) << "the two waiting asks share the next view";
    ViewA::AnswerAll(ConsentStatus::Denied);
    RunFrames(1);
    ASSERT_TRUE(wider->has_value());
    ASSERT_TRUE(alsoWider->has_value());
    EXPECT_EQ((*wider)->ConsentsStates, (*alsoWider)->ConsentsStates);
    EXPECT_EQ(service.GetConsentStatus(Profiling), ConsentStatus::Denied);
    EXPECT_EQ(changed.size(), 6u) << "three types granted, then three denied";
}

TEST_F(ConsentServiceTest, AnAnswerThatChangesNothingIsNeitherAnnouncedNorSaved) {
    SetConfig({{"servicesFacade",
                {{"initializeCoreAutomatically", true},
                 {"servicesConfig", {{"dataServiceType", "Test.DataService"}}}}}});
    ConsentService& service =
        Start(ConsentNode({{PP | Analytics, "Test.ViewA"}}, monetization_test::DataStore));
    auto* data = monetization_test::FakeDataService::current;
    ASSERT_NE(data, nullptr);
    Ask(service, PP | Analytics);
    RunFor(0.5);
    changed.clear();
    // The statuses are still Unknown, so the same value again counts as no change.
    ViewA::AnswerAll(ConsentStatus::Unknown);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(data->saves, 0);

    // Saves now stay pending until FinishSave, which makes the wait between applying the statuses
    // and answering the asker visible.
    monetization_test::FakeDataService::holdSaves = true;
    auto answer = Ask(service, PP | Analytics);
    RunFor(0.5);
    ViewA::AnswerAll(ConsentStatus::Granted);
    EXPECT_EQ(data->saves, 1) << "one save for both changes";
    EXPECT_FALSE(answer->has_value()) << "the asking ends once the save has";
    // A failed save is logged but not passed on: the asker still gets a result without an error.
    data->FinishSave(false);
    ASSERT_TRUE(answer->has_value());
    EXPECT_FALSE((*answer)->HasError());
    EXPECT_TRUE(Logged("ConsentService ApplyConsentStatusChange could not save the consent "
                       "statuses"));
}

}  // namespace
}  // namespace game
