/*
 * Starts the main scene on a device set to German and reads a few play menu labels, then switches
 * to Japanese and reads them again. The texts are compared right after the switch, without running
 * a frame, so the labels have to follow it at once. A console capture spans both languages and
 * must hold no message about a missing translation.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/FrameworkBootstrap.h"
#include "app/TypeRegistration.h"
#include "framework/config/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"
#include "framework/threading/ThreadUtility.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/device/Device.h"
#include "tests/app/FrameworkSceneFixture.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/UiHarness.h"

namespace {

// The main scene as the game starts it: the framework comes up after the first scene, and every
// label of the scene shows its translation.
class LocalizedSceneTest : public app_test::FrameworkSceneFixture {
protected:
    void SetUp() override { FrameworkSceneFixture::SetUp(); }

    // The harness steps frames through the fixture's own RunFrames, so both drive the same engine.
    support::UiHarness ui{[this](int n) { RunFrames(n); }};
};

TEST_F(LocalizedSceneTest, LabelsShowTheDeviceLanguageAndFollowASwitch) {
    // The device language has to be set before the scene loads, because the framework starts
    // during the run that follows.
    device::StandIn<device::LinuxLocale>().SetLanguage("German");
    support::ConsoleCapture console;
    ASSERT_TRUE(LoadScene("Main"));
    RunFor(1);
    ASSERT_NE(framework::Core::Localization(), nullptr);
    EXPECT_EQ(ui.TextAt("Canvas/playMenu/Body/Title"), "AIRTIME");
    EXPECT_EQ(ui.TextAt("Canvas/playMenu/Controls/Start/Label"), "STARTEN");
    EXPECT_EQ(ui.TextAt("Canvas/playMenu/Controls/Settings/Label"), "EINSTELLUNGEN");

    framework::Core::Localization()->SetActiveLanguage("Japanese");
    EXPECT_EQ(ui.TextAt("Canvas/playMenu/Controls/Start/Label"), "スタート");
    EXPECT_EQ(ui.TextAt("Canvas/playMenu/Controls/Settings/Label"), "設定");
    for (const std::string& line : console.texts()) {
        EXPECT_EQ(line.find("not found in localization data"), std::string::npos) << line;
    }
}

}  // namespace
