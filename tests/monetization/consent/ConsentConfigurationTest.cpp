/*
 * Checks how the consent service deals with its configuration: views or stores that do not exist
 * or do not fit, a view that throws, and the view for managing all answers. A test writes the
 * consent node, starts the framework, asks for consent and answers through the scripted views.
 * Problems must surface twice, as a log line that names the faulty entry and as an error in the
 * result, so that whoever asked is never left waiting. The views keep their state in statics.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Core.h"
#include "monetization/consent/ConsentService.h"
#include "platform/native/standins/AdvertisingIdStandIn.h"
#include "tests/monetization/support/ConsentConfig.h"
#include "tests/monetization/support/MonetizationFixture.h"
#include "tests/monetization/support/TestServices.h"

namespace game {
namespace {

using monetization_test::ConsentNode;
using monetization_test::ViewA;
using monetization_test::ViewC;
using monetization_test::ViewJournal;

constexpr ConsentType PP = ConsentType::PrivacyPolicy;
constexpr ConsentType Analytics = ConsentType::Analytics;

class ConsentConfigurationTest : public monetization_test::MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        native::AdvertisingIdStandIn::Current().script = {true, 0, "id-0001", false, "", false};
    }

    // The configuration has to be in place before the framework starts. The result is null when no
    // consent service is registered or when it is of another class, so callers check it before
    // use.
    ConsentService* Start(const nlohmann::json& consent) {
        SetConfig({{"consent", consent}});
        EXPECT_TRUE(StartCore());
        return dynamic_cast<ConsentService*>(framework::Core::GetService<IConsentService>());
    }

    // Asks for the types in mask and grants whatever ViewA is asked. The result stays empty when
    // the asking never finishes, which is different from finishing with an error.
    std::optional<ConsentViewResult> AskAndAnswer(ConsentService& service, ConsentType mask) {
        std::optional<ConsentViewResult> answer;
        service.AskForConsentAsync(mask).Then([&](const ConsentViewResult& r) { answer = r; });
        RunFor(0.2);
        // Granting one request may bring up the next, so this goes on until none is left. When no
        // view was shown the loop is skipped and the error result is already there.
        while (!ViewA::pending.empty()) {
            ViewA::AnswerAll(ConsentStatus::Granted);
        }
        RunFrames(1);
        return answer;
    }
};

TEST_F(ConsentConfigurationTest, ABadConfigurationIsNamedAndAskingAnswersWithAnError) {
    struct Case {
        const char* name;
        nlohmann::json consent;
        ConsentType ask;
        const char* logged;
        const char* error;
    };
    // In the first two rows the view cannot be used at all, so its types count as unsupported,
    // just as with no consent node; only the log tells these apart. In the third the view exists
    // but supports PrivacyPolicy and Analytics only. Asked for PrivacyPolicy and
    // AdvertisingIdentifier, it fails as a whole, and the log names just the missing type.
    for (const Case& c : {
             Case{"an unknown view", ConsentNode({{PP | Analytics, "Test.Missing"}}), PP,
                  "ConsentService consent view type 'Test.Missing' not found. Check "
                  "'ConsentConfigNode'.",
                  "Unable to ask for consent. Unsupported consent type."},
             Case{"a type that is no view", ConsentNode({{PP | Analytics, "Test.NotAView"}}), PP,
                  "ConsentService consent view type 'Test.NotAView' is not a consent view.",
                  "Unable to ask for consent. Unsupported consent type."},
             Case{"a view that cannot ask for its types",
                  ConsentNode({{PP | ConsentType::AdvertisingIdentifier, "Test.ViewA"}}),
                  PP | ConsentType::AdvertisingIdentifier,
                  "'Test.ViewA' does not support consent types 'AdvertisingIdentifier'. Asking "
                  "for consent type 'PrivacyPolicy, AdvertisingIdentifier' failed.",
                  "Configuration error. Invalid consent type for view."},
             Case{"no consent node", nullptr, PP,
                  "'ConsentConfigNode' is not set up. This is required for ConsentService to "
                  "work.",
                  "Unable to ask for consent. Unsupported consent type."},
         }) {
        SCOPED_TRACE(c.name);
        ViewA::Reset();
        ViewA::supported = PP | Analytics;
        ConsentService* service = Start(c.consent);
        ASSERT_NE(service, nullptr);
        RunFor(0.2);
        std::optional<ConsentViewResult> answer = AskAndAnswer(*service, c.ask);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->Error, c.error);
        // An error comes without any states, so a caller has to look at the error before reading
        // them.
        EXPECT_FALSE(answer->ConsentsStates.has_value());
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(service->GetConsentStatus(PP), ConsentStatus::Unknown);
        framework::Core::Deinitialize();
        framework::Core::Reset();
    }
    EXPECT_TRUE(ViewJournal().empty()) << "no view was ever shown";
}

// A type name that exists but is no store must not block the asking. The service only logs that
// nothing will be saved.
TEST_F(ConsentConfigurationTest, AStoreThatIsNoStoreLeavesTheAnswersUnkept) {
    ConsentService* service = Start(ConsentNode({{PP, "Test.ViewA"}}, "Test.NotAView"));
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(Logged("ConsentStatusController could not create instance of 'Test.NotAView'. "
                       "Consent statuses won't be saved. Check 'ConsentConfigNode'"));
    std::optional<ConsentViewResult> answer = AskAndAnswer(*service, PP);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->HasError()) << "the asking itself works";
    // Granted a moment ago, yet still Unknown: the status comes from what the store kept, and here
    // nothing was kept.
    EXPECT_EQ(service->GetConsentStatus(PP), ConsentStatus::Unknown);
}

TEST_F(ConsentConfigurationTest, AViewThatThrowsEndsTheAskingWithItsError) {
    // The exception must not escape into the caller or leave the request open; its message becomes
    // the result's Error.
    ViewA::throws = true;
    ConsentService* service = Start(ConsentNode({{PP, "Test.ViewA"}}));
    std::optional<ConsentViewResult> answer = AskAndAnswer(*service, PP);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Error, "the view broke");
}

// Goes through two starts, one with a management view configured and one without.
TEST_F(ConsentConfigurationTest, TheManagementViewReviewsEveryType) {
    ConsentService* service = Start(ConsentNode({{PP, "Test.ViewA"}}, monetization_test::SettingsStore,
                                                "Test.ViewC"));
    RunFor(0.2);
    std::optional<ConsentViewResult> answer;
    service->OpenConsentManagementAsync().Then([&](const ConsentViewResult& r) { answer = r; });
    // No frame runs between the call and this check, so the view has to be shown within the call
    // itself.
    ASSERT_EQ(ViewC::shownWith.size(), 1u);
    // All five consent types are listed, although only PrivacyPolicy has a view that asks for it.
    EXPECT_EQ(ViewC::shownWith[0].size(), 5u);
    std::vector<ConsentState> review = ViewC::shownWith[0];
    // The second entry is Analytics, as the status check below relies on; a new order of the types
    // would break this index.
    review[1].ConsentStatus = ConsentStatus::Denied;
    ViewC::Answer(ConsentViewResult(review));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(service->GetConsentStatus(Analytics), ConsentStatus::Denied);

    framework::Core::Deinitialize();
    framework::Core::Reset();
    service = Start(ConsentNode({{PP, "Test.ViewA"}}));
    // Clears the first start's answer, which would otherwise satisfy the check below even if the
    // second call never finished.
    answer.reset();
    service->OpenConsentManagementAsync().Then([&](const ConsentViewResult& r) { answer = r; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Error, "Configuration consent view is not configured.");
}

}  // namespace
}  // namespace game
