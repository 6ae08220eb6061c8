#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Core.h"
#include "monetization/identity/AdvertisingIdService.h"
#include "monetization/identity/NativeAnswerTimeout.h"
#include "platform/native/JavaBridge.h"
#include "platform/native/standins/AdvertisingIdStandIn.h"
#include "tests/monetization/support/MonetizationFixture.h"

namespace game {
namespace {

using native::AdvertisingIdStandIn;

class AdvertisingIdServiceTest : public monetization_test::MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        // Without consent nothing else asks for the identifier.
        SetConfig({{"consent", nullptr}});
        // The last test looks for the masked identifier in info lines, so these have to reach the
        // console log.
        ShowInfoLogs();
        ASSERT_TRUE(StartCore());
        service = dynamic_cast<AdvertisingIdService*>(
            framework::Core::GetService<IAdvertisingIdService>());
        ASSERT_NE(service, nullptr);
        changes = service->ConsentStatusChanged().Connect(
            [this](ConsentStatus status) { changed.push_back(status); });
    }

    // Counts calls that reached the device, not calls to the service, so requests that share an
    // answer add one.
    static std::size_t Fetches() {
        return native::JavaBridge::CallsTo(AdvertisingIdStandIn::ClassName,
                                           AdvertisingIdStandIn::FetchMethod)
            .size();
    }

    // Asks and runs the clock until the answer is there, at most `seconds`.
    std::optional<AdvertisingIdInfo> Ask(double seconds = 1) {
        // The callback writes into this local, so `seconds` has to cover the scripted delay: the
        // answer must come before the method returns.
        std::optional<AdvertisingIdInfo> info;
        service->GetAdvertisingIdInfoAsync().Then([&](const AdvertisingIdInfo& i) { info = i; });
        RunFor(seconds);
        return info;
    }

    AdvertisingIdService* service = nullptr;
    std::vector<ConsentStatus> changed;
    engine::Event<ConsentStatus>::Connection changes;
};

TEST_F(AdvertisingIdServiceTest, TheDevicesAnswerGivesTheConsentAndChangesAreAnnounced) {
    struct Case {
        const char* name;
        bool limited;
        const char* error;
        ConsentStatus status;
        bool announced;
    };
    AdvertisingIdStandIn& standIn = AdvertisingIdStandIn::Current();
    EXPECT_EQ(service->GetCachedConsentStatus(), ConsentStatus::Unknown);
    // The order of the cases matters, as the cached status carries over: Unknown to Denied is
    // announced, Denied again is not, Denied to Granted is. The last case shows that an error text
    // beside a supported answer is passed on without changing the status.
    for (const Case& c : {Case{"limited", true, "", ConsentStatus::Denied, true},
                          Case{"limited again", true, "", ConsentStatus::Denied, false},
                          Case{"tracking allowed", false, "", ConsentStatus::Granted, true},
                          Case{"with an error", false, "service busy", ConsentStatus::Granted,
                               false}}) {
        SCOPED_TRACE(c.name);
        changed.clear();
        standIn.script = {true, 0.2, "id-1234", c.limited, c.error, false};
        std::optional<AdvertisingIdInfo> info = Ask();
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->IsSupported);
        EXPECT_EQ(info->Id, "id-1234");
        EXPECT_EQ(info->ConsentStatus, c.status);
        EXPECT_EQ(info->ErrorMessage, c.error);
        EXPECT_EQ(service->GetCachedConsentStatus(), c.status);
        EXPECT_EQ(changed, c.announced ? std::vector<ConsentStatus>{c.status}
                                       : std::vector<ConsentStatus>{});
    }
    EXPECT_EQ(Fetches(), 4u) << "every request asks the device again";
}

TEST_F(AdvertisingIdServiceTest, RequestsWhileOneIsOutstandingShareItsAnswer) {
    AdvertisingIdStandIn::Current().script = {true, 0.5, "shared", false, "", false};
    std::vector<std::string> answers;
    service->GetAdvertisingIdInfoAsync().Then(
        [&](const AdvertisingIdInfo& info) { answers.push_back(info.Id); });
    // The second request joins at 0.2 s; the answer comes at 0.5 s, and by 0.7 s both callers have
    // it.
    RunFor(0.2);
    service->GetAdvertisingIdInfoAsync().Then(
        [&](const AdvertisingIdInfo& info) { answers.push_back(info.Id); });
    EXPECT_TRUE(answers.empty());
    RunFor(0.5);
    EXPECT_EQ(answers, (std::vector<std::string>{"shared", "shared"}));
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_FALSE(service->IsAwaitingNativeResponse());
}

TEST_F(AdvertisingIdServiceTest, ADeviceThatNeverAnswersTimesOutAsUnsupported) {
    std::optional<AdvertisingIdInfo> info;
    service->GetAdvertisingIdInfoAsync().Then([&](const AdvertisingIdInfo& i) { info = i; });
    // Nothing is scripted, so the device stays silent. Checks 0.1 s before and 0.1 s after the
    // limit pin down when the wait ends.
    RunFor(NativeAnswerTimeout::Seconds - 0.1);
    EXPECT_FALSE(info.has_value());
    EXPECT_TRUE(service->IsAwaitingNativeResponse());
    RunFor(0.2);
    ASSERT_TRUE(info.has_value());
    EXPECT_FALSE(info->IsSupported);
    EXPECT_EQ(info->ErrorMessage, "timeout");
    // A time-out says nothing about the player's choice, so the cached status stays as it was and
    // no change is announced.
    EXPECT_EQ(service->GetCachedConsentStatus(), ConsentStatus::Unknown) << "nothing learnt";
    EXPECT_TRUE(changed.empty());

    // The next request asks again; a late answer to the first still counts.
    AdvertisingIdStandIn::Current().script = {true, 0.1, "late", false, "", false};
    ASSERT_TRUE(Ask().has_value());
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_EQ(service->GetCachedConsentStatus(), ConsentStatus::Granted);
    EXPECT_EQ(changed, std::vector<ConsentStatus>{ConsentStatus::Granted});
}

TEST_F(AdvertisingIdServiceTest, AFetchThatThrowsAnswersUnsupportedAndTheNextOneAsksAgain) {
    AdvertisingIdStandIn& standIn = AdvertisingIdStandIn::Current();
    standIn.script.throws = true;
    // The exception must also clear the waiting state; otherwise the next request would join one
    // that gets no answer and make no fetch of its own.
    std::optional<AdvertisingIdInfo> info = Ask(0);
    ASSERT_TRUE(info.has_value()) << "answered at once";
    EXPECT_FALSE(info->IsSupported);
    EXPECT_NE(info->ErrorMessage.find("unavailable"), std::string::npos) << info->ErrorMessage;
    EXPECT_FALSE(service->IsAwaitingNativeResponse());
    standIn.script = {true, 0, "after", false, "", false};
    info = Ask();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Id, "after");
    EXPECT_EQ(Fetches(), 2u);
    // Runs past the limit to show that the answered request leaves no later effect.
    RunFor(NativeAnswerTimeout::Seconds + 1);
    EXPECT_EQ(service->GetCachedConsentStatus(), ConsentStatus::Granted)
        << "no time-out fires after an answer";
}

TEST_F(AdvertisingIdServiceTest, TheIdentifierNeverReachesTheLogInClear) {
    AdvertisingIdStandIn::Current().script = {true, 0, "5f1c0a4e-2b7d-4c3a-9e61-a0d4b8c2e713",
                                              false, "", false};
    ASSERT_TRUE(Ask().has_value());
    // Searches the whole log for the first group of the identifier, so a message that prints it
    // unmasked fails here.
    for (const std::string& line : ConsoleLines()) {
        EXPECT_EQ(line.find("5f1c0a4e"), std::string::npos) << line;
    }
    // The identifier has 36 characters: 32 become stars and the last four stay. By that rule
    // "abcd" would be shown whole, so it is masked completely instead.
    const std::string masked = std::string(32, '*') + "e713";
    EXPECT_TRUE(Logged("::AdvertisingIdInfoReceived isLimitAdTrackingEnabled: False id: " + masked));
    EXPECT_TRUE(Logged("::OnAdvertisingIdInfoReceived AdvertisingIdInfo.ConsentStatus: Granted "
                       "AdvertisingIdInfo.Id: " + masked));
    EXPECT_EQ(MaskAdvertisingId("abcd"), "****");
    EXPECT_EQ(MaskAdvertisingId(""), "");
}

}  // namespace
}  // namespace game
