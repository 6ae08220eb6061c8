#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Core.h"
#include "framework/native/NativeProxyUtility.h"
#include "monetization/consent/ConsentService.h"
#include "monetization/consent/views/PrivacyPolicyView.h"
#include "monetization/consent/views/PrivacyPolicyViewController.h"
#include "platform/native/JavaBridge.h"
#include "platform/native/standins/AdvertisingIdStandIn.h"
#include "platform/native/standins/PrivacyPopupStandIn.h"
#include "tests/monetization/support/ConsentConfig.h"
#include "tests/monetization/support/MonetizationFixture.h"

namespace game {
namespace {

using native::PrivacyPopupStandIn;

constexpr ConsentType PP = ConsentType::PrivacyPolicy;
constexpr ConsentType Analytics = ConsentType::Analytics;

class PrivacyPolicyViewTest : public monetization_test::MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        native::AdvertisingIdStandIn::Current().script = {true, 0, "id-0001", false, "", false};
    }

    void Start(bool useLocalizationModule) {
        SetConfig({{"consent", monetization_test::ConsentNode(
                                   {{PP | Analytics, PrivacyPolicyView::FullName}})},
                   {"core_applicationMetadata",
                    {{"privacyPolicyUrl", "https://example.com/pp"},
                     {"termsOfServiceUrl", "https://example.com/tos"}}},
                   {"core.default_pp_screen",
                    {{"useLocalizationModule", useLocalizationModule},
                     {"pauseGameWhenDisplayingPopup", false}}}});
        ASSERT_TRUE(StartCore());
        // The device's identifier answer is scripted without delay. This frame lets it arrive
        // before a test connects its own listener; otherwise its event could turn up among the
        // expected ones.
        RunFrames(1);
    }

    // Reads the latest Show call; the list is empty when nothing was shown. An argument that isn't
    // a string becomes "?" so that the positions stay right: 0 is the title, 4 the button, 5 and 6
    // the links.
    static std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        auto shows = native::JavaBridge::CallsTo(PrivacyPopupStandIn::ClassName,
                                                 PrivacyPopupStandIn::ShowMethod);
        if (shows.empty()) {
            return texts;
        }
        for (const auto& argument : shows.back().arguments) {
            texts.push_back(native::ValueOr<std::string>(argument, "?"));
        }
        return texts;
    }
};

TEST_F(PrivacyPolicyViewTest, AcceptingGrantsEveryAskedTypeAndAnnouncesEach) {
    Start(false);
    auto* service = framework::Core::GetService<IConsentService>();
    std::vector<std::string> changed;
    auto changes = service->ConsentStatusChanged().Connect(
        [&](ConsentType type, ConsentStatus status) {
            changed.push_back(ToString(type) + "=" + ToString(status));
        });
    std::optional<ConsentViewResult> answer;
    service->AskForConsentAsync(PP | Analytics).Then([&](const ConsentViewResult& r) {
        answer = r;
    });
    RunFrames(2);
    EXPECT_EQ(ShownTexts(),
              (std::vector<std::string>{
                  "Important Notice",
                  "I confirm I have read and accept the Privacy Policy and Terms of Service.",
                  "Terms of Service", "Privacy Policy", "Accept & Continue",
                  "https://example.com/tos", "https://example.com/pp",
                  "You need to accept the privacy policy first."}));
    auto configure = native::JavaBridge::CallsTo(PrivacyPopupStandIn::ClassName,
                                                 PrivacyPopupStandIn::ConfigureMethod);
    ASSERT_EQ(configure.size(), 1u);
    // The fallback is true, the opposite of the configured false, so an argument of the wrong type
    // fails the check too.
    EXPECT_FALSE(native::ValueOr<bool>(configure[0].arguments.at(0), true));
    EXPECT_NE(framework::NativeProxyUtility::GetNativeProxy<PrivacyPolicyViewController>(
                  PrivacyPolicyView::ProxyObjectName),
              nullptr);
    EXPECT_FALSE(Logged("There is no Localization module")) << "fixed texts were asked for";
    // Unlike the requests to the device, the dialog is not ended by a time-out here: 30 s without
    // a tap leave the asking open.
    RunFor(30);
    EXPECT_FALSE(answer.has_value()) << "only accepting completes it";

    PrivacyPopupStandIn::Current().Accept();
    RunFrames(2);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->ConsentsStates, (std::vector<ConsentState>{{PP, ConsentStatus::Granted},
                                                                 {Analytics,
                                                                  ConsentStatus::Granted}}));
    EXPECT_EQ(changed, (std::vector<std::string>{"PrivacyPolicy=Granted", "Analytics=Granted"}));
    EXPECT_EQ(framework::NativeProxyUtility::GetNativeProxy<PrivacyPolicyViewController>(
                  PrivacyPolicyView::ProxyObjectName),
              nullptr)
        << "the proxy goes with the dialog";
}

TEST_F(PrivacyPolicyViewTest, OneViewShowsOneDialogAtATime) {
    // A name that names no type leaves the localization service out.
    nlohmann::json facade = ConfigNode("servicesFacade");
    // The node is read, changed and set again, so its other entries are kept. This has to come
    // before Start, which brings up the core.
    facade["servicesConfig"]["localizationServiceType"] = "Test.NoLocalization";
    SetConfig({{"servicesFacade", facade}});
    // Translations are asked for but there is no service to give them, so the view logs the
    // message below and goes on with its built-in texts.
    Start(true);
    ASSERT_EQ(framework::Core::Localization(), nullptr);
    PrivacyPolicyView view;
    std::optional<ConsentViewResult> first;
    view.Show({{PP, ConsentStatus::Unknown}}).Then([&](const ConsentViewResult& r) { first = r; });
    EXPECT_TRUE(Logged(
        "There is no Localization module in the project. Check your Privacy Policy View Config "
        "Node."));
    EXPECT_EQ(ShownTexts().at(0), "Important Notice") << "the fixed texts stand in";
    std::optional<ConsentViewResult> second;
    // The second call is refused at once, without a frame being run, and `first` must still be
    // completed by the later Accept.
    view.Show({{PP, ConsentStatus::Unknown}}).Then([&](const ConsentViewResult& r) { second = r; });
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->Error, "Can't show multiple consent screens at once");
    EXPECT_TRUE(view.IsShowing()) << "the first dialog is untouched";
    PrivacyPopupStandIn::Current().Accept();
    RunFrames(2);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->HasError());
}

TEST_F(PrivacyPolicyViewTest, TranslationsStandForTheFixedTextsWhereTheyExist) {
    nlohmann::json localization = ConfigNode("localization");
    // Adds a translation for the title alone. Texts fall back one by one: index 0 is translated,
    // while index 4, the button, keeps its built-in text.
    localization["languageTranslationsCollection"]["english"]["pp_popup_title"] = "Read This First";
    SetConfig({{"localization", localization}});
    Start(true);
    ASSERT_NE(framework::Core::Localization(), nullptr);
    PrivacyPolicyView view;
    view.Show({{PP, ConsentStatus::Unknown}});
    const std::vector<std::string> texts = ShownTexts();
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], "Read This First");
    EXPECT_EQ(texts[4], "Accept & Continue") << "a key without a translation keeps its text";
    EXPECT_FALSE(Logged("There is no Localization module"));
}

TEST_F(PrivacyPolicyViewTest, WithoutTheDialogTheAskingEndsWithAnError) {
    Start(false);
    // Done after Start, so the core is already running when the call to the dialog fails.
    native::JavaBridge::Reset();  // the plug-in is missing
    PrivacyPolicyView view;
    std::optional<ConsentViewResult> answer;
    // The failure reaches the asker as an error naming the class, instead of leaving a future that
    // never completes. The view must also stop counting as showing, or a later Show would be
    // refused as a second dialog.
    view.Show({{PP, ConsentStatus::Unknown}}).Then([&](const ConsentViewResult& r) { answer = r; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_NE(answer->Error.find("com.vantrel.privacy.PrivacyPopup"), std::string::npos)
        << answer->Error;
    EXPECT_FALSE(view.IsShowing());
}

}  // namespace
}  // namespace game
