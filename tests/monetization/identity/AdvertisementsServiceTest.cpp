/*
 * Checks the advertisements service against a scripted plug-in: callers sharing one request, a
 * time limit, and recovery after a failure. Ask collects the answers in the order they come, and
 * the tests move the clock to check just before and just after an answer is due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/Core.h"
#include "monetization/identity/IAdvertisementsService.h"
#include "monetization/identity/NativeAnswerTimeout.h"
#include "platform/native/JavaBridge.h"
#include "platform/native/standins/AdvertisementsStandIn.h"
#include "tests/monetization/support/MonetizationFixture.h"

namespace game {
namespace {

using native::AdvertisementsStandIn;
using Status = std::shared_ptr<const IAdvertisingIdentifierStatus>;

class AdvertisementsServiceTest : public monetization_test::MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        SetConfig({{"consent", nullptr}});
        ASSERT_TRUE(StartCore());
        service = framework::Core::GetService<IAdvertisementsService>();
        ASSERT_NE(service, nullptr);
    }

    std::vector<Status> answers;
    void Ask() {
        service->GetAdvertisingIdentifierStatusAsync().Then(
            [this](const Status& status) { answers.push_back(status); });
    }

    IAdvertisementsService* service = nullptr;
};

TEST_F(AdvertisementsServiceTest, OneRequestAtATimeAnsweredByThePlugIn) {
    AdvertisementsStandIn::Current().script = {true, 0.3, "ad-9", "slow", true, false};
    Ask();
    Ask();
    // The plug-in answers after 0.3 s, so the checks at 0.2 s and 0.4 s lie on either side of it.
    RunFor(0.2);
    EXPECT_TRUE(answers.empty());
    RunFor(0.2);
    ASSERT_EQ(answers.size(), 2u);
    // Compares the pointers, so both callers hold the same status object.
    EXPECT_EQ(answers[0], answers[1]) << "both callers get the one answer";
    ASSERT_NE(answers[0], nullptr);
    EXPECT_TRUE(answers[0]->IsSupported()) << "the tracking flag is not used";
    EXPECT_EQ(answers[0]->AdvertisingIdentifier(), "ad-9");
    EXPECT_EQ(answers[0]->ErrorMessage(), "slow");
    EXPECT_EQ(AdvertisementsStandIn::Current().requests, 1);
}

TEST_F(AdvertisementsServiceTest, NoAnswerOrAThrowingPlugInEndsTheRequestAsUnsupported) {
    // No script is set, and the plug-in stays silent. The clock stops 0.1 s before the limit, then
    // 0.1 s past it.
    Ask();
    RunFor(NativeAnswerTimeout::Seconds - 0.1);
    EXPECT_TRUE(answers.empty());
    RunFor(0.2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]->IsSupported());
    EXPECT_EQ(answers[0]->ErrorMessage(), "timeout");

    AdvertisementsStandIn::Current().script.throws = true;
    // The exception is turned into an answer inside the call itself, before a frame runs.
    Ask();
    ASSERT_EQ(answers.size(), 2u) << "answered at once";
    EXPECT_FALSE(answers[1]->IsSupported());
    EXPECT_NE(answers[1]->ErrorMessage().find("unavailable"), std::string::npos);

    AdvertisementsStandIn::Current().script = {true, 0, "ok", "", false, false};
    Ask();
    RunFrames(1);
    ASSERT_EQ(answers.size(), 3u) << "a failed request leaves the next one free to ask";
    EXPECT_EQ(answers[2]->AdvertisingIdentifier(), "ok");
}

}  // namespace
}  // namespace game
