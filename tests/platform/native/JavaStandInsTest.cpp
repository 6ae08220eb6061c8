#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "platform/native/JavaBridge.h"
#include "platform/native/standins/ActivityStandIn.h"
#include "platform/native/standins/AdvertisementsStandIn.h"
#include "platform/native/standins/AdvertisingIdStandIn.h"
#include "platform/native/standins/JavaStandIns.h"
#include "platform/native/standins/LocaleStandIn.h"
#include "platform/native/standins/PrivacyPopupStandIn.h"
#include "platform/text/Cultures.h"
#include "tests/support/EngineFixture.h"

namespace native {
namespace {

// A listener that records every callback it gets as "method(arg, arg, ...)".
std::shared_ptr<JavaProxy> Recorder(const std::string& method, std::vector<std::string>& calls) {
    auto proxy = std::make_shared<JavaProxy>("test.Listener");
    // The handler keeps a reference to calls, so the vector must outlive every answer the proxy
    // may still get. The method name is copied, so it can outlast the caller's argument.
    proxy->On(method, [&calls, method](const JavaArguments& args) {
        std::string text = method + "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            text += i ? ", " : "";
            // An argument that is neither a bool nor a string shows as "?". Strings are written
            // bare, so an empty one leaves nothing after its comma: true, "id-1" and "" give
            // "(true, id-1, )".
            if (const auto* b = std::get_if<bool>(&args[i])) {
                text += *b ? "true" : "false";
            } else {
                text += ValueOr<std::string>(args[i], "?");
            }
        }
        calls.push_back(text + ")");
        return JavaValue{};
    });
    return proxy;
}

class JavaStandInsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        JavaBridge::Reset();
        JavaStandIns::Define();
    }
    void TearDown() override {
        // A receiver set by a test captures that test's locals by reference, and they are gone by
        // now, so it is replaced before the rest is torn down.
        JavaBridge::SetMessageReceiver({});
        JavaBridge::Reset();
        EngineFixture::TearDown();
    }

    // Text that isn't JSON makes parse throw, so false with a message in error is kept for scripts
    // that parse but have the wrong shape.
    bool Apply(const char* script, std::string& error) {
        return JavaStandIns::ApplyScript(nlohmann::json::parse(script), error);
    }
};

TEST_F(JavaStandInsTest, AScriptSetsEveryStandIn) {
    std::string error;
    ASSERT_TRUE(Apply(R"({
        "advertisingId": {"answers": true, "delaySeconds": 0.25, "id": "abc", "limitAdTracking": true,
                          "errorMessage": "e", "throws": false},
        "advertisements": {"answers": true, "delaySeconds": 1, "id": "def", "limitTracking": true},
        "privacyPopup": {"acceptsByItself": true, "acceptAfterSeconds": 2},
        "locale": {"language": "pl", "country": "PL"},
        "activity": {"packageName": "com.example.game", "installedPackages": ["com.other"]},
        "mediation": {"belongs": "to another stand-in"}})",
                      error))
        << error;
    const auto& id = AdvertisingIdStandIn::Current().script;
    EXPECT_TRUE(id.answers);
    EXPECT_DOUBLE_EQ(id.delaySeconds, 0.25);
    EXPECT_EQ(id.id, "abc");
    EXPECT_TRUE(id.limitAdTracking);
    EXPECT_EQ(id.errorMessage, "e");
    EXPECT_EQ(AdvertisementsStandIn::Current().script.id, "def");
    EXPECT_TRUE(AdvertisementsStandIn::Current().script.limitTracking);
    EXPECT_TRUE(PrivacyPopupStandIn::Current().script.acceptsByItself);
    EXPECT_DOUBLE_EQ(PrivacyPopupStandIn::Current().script.acceptAfterSeconds, 2);
    // The scripted locale is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(LocaleStandIn::Current().script.locale.has_value());
    EXPECT_EQ(LocaleStandIn::Current().script.locale->country, "PL");
    EXPECT_EQ(ActivityStandIn::Current().script.packageName, "com.example.game");
    EXPECT_TRUE(ActivityStandIn::Current().script.installedPackages.contains("com.other"));
}

TEST_F(JavaStandInsTest, AMalformedScriptNamesTheProblemAndChangesNothing) {
    struct Case {
        const char* script;
        const char* says;
    };
    for (const Case& c : {
             Case{R"([1, 2])", "must be a JSON object"},
             Case{R"({"advertisingId": true})", "\"advertisingId\" must be an object"},
             Case{R"({"advertisingId": {"answers": "yes"}})", "\"advertisingId.answers\""},
             Case{R"({"advertisingId": {"answer": true}})", "unknown key \"answer\""},
             Case{R"({"privacyPopup": {"acceptAfterSeconds": -1}})",
                  "\"privacyPopup.acceptAfterSeconds\""},
             Case{R"({"advertisingId": {"answers": true}, "activity": {"installedPackages": [3]}})",
                  "\"activity.installedPackages\""},
         }) {
        SCOPED_TRACE(c.script);
        std::string error;
        EXPECT_FALSE(Apply(c.script, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // The last case tests this hardest: its advertisingId section is valid and would set
        // answers to true, but the bad entry in installedPackages must stop that too. The whole
        // script has to be checked before a part of it is applied.
        EXPECT_FALSE(AdvertisingIdStandIn::Current().script.answers)
            << "a bad script applies no part of itself";
    }
    // A file that isn't there is reported like a bad script, by false and a message with its name.
    std::string error;
    EXPECT_FALSE(JavaStandIns::ApplyScriptFile(dataDir() / "missing.json", error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
}

TEST_F(JavaStandInsTest, TheAdvertisingIdAnswersAfterItsDelayAndNeverInsideTheCall) {
    std::vector<std::string> calls;
    auto listener = Recorder(AdvertisingIdStandIn::AnswerMethod, calls);
    JavaBridge::CallStatic(AdvertisingIdStandIn::ClassName, AdvertisingIdStandIn::FetchMethod,
                           {listener});
    RunFor(30);
    EXPECT_TRUE(calls.empty()) << "without a script it never answers";

    auto& standIn = AdvertisingIdStandIn::Current();
    // The values are positional: answers, delay, id, tracking flag, error message, throws. The
    // callback has its own order, with the flag first, then the id and the error.
    standIn.script = {true, 0.5, "id-1", true, "", false};
    JavaBridge::CallStatic(AdvertisingIdStandIn::ClassName, AdvertisingIdStandIn::FetchMethod,
                           {listener});
    EXPECT_TRUE(calls.empty());
    // 0.4 falls short of the 0.5 delay and 0.4 + 0.2 = 0.6 is past it, so the answer must come
    // between the two checks, with 0.1 to spare on either side for whole frames.
    RunFor(0.4);
    EXPECT_TRUE(calls.empty());
    RunFor(0.2);
    EXPECT_EQ(calls, std::vector<std::string>{"AdvertisingIdInfoReceived(true, id-1, )"});

    // Inject reaches the listener of the last fetch without a new fetch and without the script's
    // delay, so one frame is enough. The count stays at 2: the unanswered fetch and the answered
    // one.
    standIn.Inject(false, "id-2", "late");
    RunFrames(1);
    EXPECT_EQ(calls.back(), "AdvertisingIdInfoReceived(false, id-2, late)");
    EXPECT_EQ(standIn.fetches, 2);

    // A scripted throw comes out of the bridge call itself, not through the listener.
    standIn.script.throws = true;
    EXPECT_THROW(JavaBridge::CallStatic(AdvertisingIdStandIn::ClassName,
                                        AdvertisingIdStandIn::FetchMethod, {listener}),
                 JavaException);
}

TEST_F(JavaStandInsTest, TheAdvertisementsInstanceAnswersItsListener) {
    std::vector<std::string> calls;
    auto listener = Recorder(AdvertisementsStandIn::AnswerMethod, calls);
    auto instance = ValueOr<std::shared_ptr<JavaObject>>(
        JavaBridge::CallStatic(AdvertisementsStandIn::ClassName, "getInstance"), nullptr);
    ASSERT_NE(instance, nullptr);
    // The listener is set in one call and used in a later one, so getInstance has to hand out the
    // same object each time.
    EXPECT_EQ(instance, ValueOr<std::shared_ptr<JavaObject>>(
                            JavaBridge::CallStatic(AdvertisementsStandIn::ClassName, "getInstance"),
                            nullptr));
    AdvertisementsStandIn::Current().script = {true, 0, "ad-1", "", true, false};
    instance->Call("setListener", {listener});
    instance->Call("determineAdvertisingInfo");
    // Even a delay of 0 doesn't answer inside the call; the listener hears of it on the next
    // frame.
    EXPECT_TRUE(calls.empty());
    RunFrames(1);
    EXPECT_EQ(calls,
              std::vector<std::string>{"onAdvertisingIdentifierStatusReceived(ad-1, , true)"});
}

TEST_F(JavaStandInsTest, ThePrivacyDialogShowsClosesAndTellsItsReceiver) {
    std::vector<std::string> messages;
    // The third argument, the message text, is dropped, so the test compares only the object and
    // method names.
    JavaBridge::SetMessageReceiver(
        [&](std::string_view object, std::string_view method, std::string_view) {
            messages.push_back(std::string(object) + "." + std::string(method));
        });
    auto& popup = PrivacyPopupStandIn::Current();
    int shown = 0;
    int closed = 0;
    // This handler also hears of the second popup further down, which is why that call repeats "T"
    // as the first argument and "pp" as the seventh.
    auto onShown = popup.Shown.Connect([&](const PrivacyPopupStandIn::Popup& p) {
        EXPECT_EQ(p.title, "T");
        EXPECT_EQ(p.privacyPolicyUrl, "pp");
        ++shown;
    });
    auto onClosed = popup.Closed.Connect([&] { ++closed; });

    JavaBridge::CallStatic(PrivacyPopupStandIn::ClassName, PrivacyPopupStandIn::ConfigureMethod,
                           {true});
    // ShowMethod takes eight strings by position; a call with just one ends in a JavaException, as
    // the end of this test checks.
    JavaBridge::CallStatic(PrivacyPopupStandIn::ClassName, PrivacyPopupStandIn::ShowMethod,
                           {"T", "D", "tos label", "pp label", "ok", "tos", "pp", "cancel"});
    EXPECT_TRUE(popup.pauseGameWhileShown);
    // The popup counts as showing as soon as the call returns, while the Shown event waits for the
    // next frame.
    ASSERT_TRUE(popup.Showing().has_value());
    EXPECT_EQ(popup.Showing()->cancelMessage, "cancel");
    EXPECT_EQ(shown, 0) << "raised on the next frame";
    RunFor(60);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(messages.empty()) << "without a script only the player accepts";

    // Accept does its work in two stages: Closed is raised and Showing emptied inside the call,
    // but the message to the receiver goes out a frame later.
    popup.Accept();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup.Showing().has_value());
    EXPECT_TRUE(messages.empty());
    RunFrames(1);
    EXPECT_EQ(messages, std::vector<std::string>{"core_default_pp_tos_view.NativePopupClosed"});
    // With no popup open, Accept does nothing. Two frames are run so that a wrongly queued message
    // would have time to arrive.
    popup.Accept();
    RunFrames(2);
    EXPECT_EQ(messages.size(), 1u) << "nothing to accept";

    // The popup accepts by itself after 1.5: not yet at 1.4, but done by 1.4 + 0.2 = 1.6. It takes
    // the same path as Accept, so closed goes up as well.
    popup.script = {true, 1.5};
    JavaBridge::CallStatic(PrivacyPopupStandIn::ClassName, PrivacyPopupStandIn::ShowMethod,
                           {"T", "D", "", "", "", "", "pp", ""});
    RunFor(1.4);
    EXPECT_EQ(messages.size(), 1u);
    RunFor(0.2);
    EXPECT_EQ(messages.size(), 2u) << "the script accepts by itself";
    EXPECT_EQ(closed, 2);
    EXPECT_THROW(JavaBridge::CallStatic(PrivacyPopupStandIn::ClassName,
                                        PrivacyPopupStandIn::ShowMethod, {"only one"}),
                 JavaException);
}

TEST_F(JavaStandInsTest, TheLocaleIsTheDevicesUnlessScripted) {
    // Gives "language_country", or "null" when getDefault returns no object. A missing country
    // leaves the underscore at the end.
    auto read = [] {
        auto locale = ValueOr<std::shared_ptr<JavaObject>>(
            JavaBridge::CallStatic(LocaleStandIn::ClassName, "getDefault"), nullptr);
        return locale ? locale->Call<std::string>("getLanguage", {}, "") + "_" +
                            locale->Call<std::string>("getCountry", {}, "")
                      : std::string("null");
    };
    // The encoding after the dot is dropped. The plain "C" locale becomes English without a
    // country, hence "en_".
    device::StandIn<device::LinuxLocale>().SetLocale("cs_CZ.UTF-8");
    EXPECT_EQ(read(), "cs_CZ");
    device::StandIn<device::LinuxLocale>().SetLocale("C");
    EXPECT_EQ(read(), "en_");
    LocaleStandIn::Current().script.locale = LocaleStandIn::Default{"pl", "PL"};
    EXPECT_EQ(read(), "pl_PL");
    // The scripted pl_PL is still set here, so this also shows that none wins over a scripted
    // locale, which in turn wins over the device's.
    LocaleStandIn::Current().script.none = true;
    EXPECT_EQ(read(), "null");
}

TEST_F(JavaStandInsTest, TheCurrentActivityNamesThePackageAndFindsInstalledApps) {
    auto& activity = ActivityStandIn::Current();
    activity.script.packageName = "com.example.game";
    activity.script.installedPackages = {"com.other"};
    auto current = ValueOr<std::shared_ptr<JavaObject>>(
        JavaBridge::GetStatic(ActivityStandIn::PlayerClassName,
                              ActivityStandIn::CurrentActivityField),
        nullptr);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Call<std::string>("getPackageName", {}, ""), "com.example.game");
    auto packages =
        ValueOr<std::shared_ptr<JavaObject>>(current->Call("getPackageManager"), nullptr);
    ASSERT_NE(packages, nullptr);
    EXPECT_NE(ValueOr<std::shared_ptr<JavaObject>>(
                  packages->Call("getLaunchIntentForPackage", {std::string("com.other")}), nullptr),
              nullptr);
    // A package that isn't installed gives an empty value, the bridge's form of a Java null, and
    // not an exception.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        packages->Call("getLaunchIntentForPackage", {std::string("com.missing")})));
    // The flag takes effect on a package manager fetched earlier, so the script is read at the
    // time of the query. The name asked for is an installed one, so the exception can come only
    // from the flag.
    activity.script.packageQueriesThrow = true;
    EXPECT_THROW(packages->Call("getLaunchIntentForPackage", {std::string("com.other")}),
                 JavaException);
}

TEST(CulturesTest, KnowsRegionsAndCulturesTheDataHas) {
    struct Case {
        const char* name;
        bool region;
        bool culture;
    };
    // A bare name counts as region and culture in either case, and a pair may be joined by "-" or
    // "_". A pair must exist as a whole: "pl" is known, but "pl-US" is not. A separator with
    // nothing after it is refused, and so is the empty name.
    for (const Case& c : {Case{"PL", true, true}, Case{"pl", true, true},
                          Case{"pl-PL", false, true}, Case{"en_US", false, true},
                          Case{"pl-US", false, false}, Case{"QQ", false, false},
                          Case{"qq", false, false}, Case{"", false, false},
                          Case{"cs-", false, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text::Cultures::IsKnownRegion(c.name), c.region);
        EXPECT_EQ(text::Cultures::IsKnownCulture(c.name), c.culture);
    }
}

}  // namespace
}  // namespace native
