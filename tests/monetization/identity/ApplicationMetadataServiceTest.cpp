#include <gtest/gtest.h>

#include <string>

#include "framework/core/Core.h"
#include "monetization/identity/ApplicationMetadataConfigNode.h"
#include "monetization/identity/ApplicationMetadataService.h"
#include "monetization/identity/SystemLocaleProvider.h"
#include "platform/device/Device.h"
#include "platform/native/standins/ActivityStandIn.h"
#include "platform/native/standins/LocaleStandIn.h"
#include "tests/monetization/support/MonetizationFixture.h"

namespace game {
namespace {

using native::LocaleStandIn;

class ApplicationMetadataServiceTest : public monetization_test::MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        // A null value drops the "consent" node, while the metadata node replaces the shipped one
        // as a whole. The language code is in capitals here and in small letters in the test's
        // locale, so the lookup has to ignore case.
        SetConfig({{"consent", nullptr},
                   {"core_applicationMetadata",
                    {{"privacyPolicyUrl", "https://example.com/privacy"},
                     {"termsOfServiceUrl", "https://example.com/terms?v=2"},
                     {"localizedUrls",
                      {{{"isoLanguageCode", "PL"},
                        {"privacyPolicyUrl", "https://example.com/pl/privacy"},
                        {"termsOfServiceUrl", ""}}}}}}});
    }

    // Starts the host on demand, so everything the start reads must be scripted before the call.
    // Callers finish with the reference before they stop the host.
    const IApplicationMetadataService& Start() {
        EXPECT_TRUE(StartCore());
        return *framework::Core::GetService<IApplicationMetadataService>();
    }
};

TEST_F(ApplicationMetadataServiceTest, AddressesFollowTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* privacy;
        const char* terms;
    };
    // The first language has a localized entry and gets its addresses as written there; "cs" has
    // none and falls back to the top-level ones.
    for (const Case& c : {Case{"pl", "https://example.com/pl/privacy", ""},
                          Case{"cs", "https://example.com/privacy", "https://example.com/terms?v=2"}}) {
        SCOPED_TRACE(c.language);
        LocaleStandIn::Current().script.locale = LocaleStandIn::Default{c.language, ""};
        const IApplicationMetadataService& metadata = Start();
        EXPECT_EQ(metadata.GetPrivacyPolicyUrl(), c.privacy);
        EXPECT_EQ(metadata.GetTermsOfServiceUrl(), c.terms);
        // The expected value comes from the same helper, so this shows only that the flag applies
        // it; the exact text is pinned by the next test.
        EXPECT_EQ(metadata.GetPrivacyPolicyUrl(true),
                  ApplicationMetadataService::WithMobileLayout(c.privacy));
        EXPECT_EQ(metadata.GetTermsOfServiceUrl(true),
                  ApplicationMetadataService::WithMobileLayout(c.terms));
        // The host must be stopped and reset within the pass, so that the next Start reads the
        // newly scripted locale.
        framework::Core::Deinitialize();
        framework::Core::Reset();
    }
}

TEST_F(ApplicationMetadataServiceTest, TheMobileLayoutJoinsTheQueryTheAddressHas) {
    struct Case {
        const char* address;
        const char* mobile;
    };
    // The parameter joins with "?" or, after an existing query, with "&". A bare trailing "?" gets
    // no second separator, and a fragment stays last: "pp#top" becomes "pp?layout=mobile#top".
    for (const Case& c : {Case{"https://a.com/pp", "https://a.com/pp?layout=mobile"},
                          Case{"https://a.com/pp?lang=pl", "https://a.com/pp?lang=pl&layout=mobile"},
                          Case{"https://a.com/pp?", "https://a.com/pp?layout=mobile"},
                          Case{"https://a.com/pp#top", "https://a.com/pp?layout=mobile#top"},
                          Case{"", ""}}) {
        EXPECT_EQ(ApplicationMetadataService::WithMobileLayout(c.address), c.mobile) << c.address;
    }
}

TEST_F(ApplicationMetadataServiceTest, ThePackageNameIsTheStoreIdentifier) {
    native::ActivityStandIn::Current().script.packageName = "com.example.airtime";
    EXPECT_EQ(Start().StoreApplicationIdentifier(), "com.example.airtime");
}

TEST_F(ApplicationMetadataServiceTest, AFormerAttributionEndpointMovesToTheCurrentOne) {
    ApplicationMetadataConfigNode node;
    // A fresh node already holds the current endpoint, so there is nothing to upgrade and the
    // result is false.
    EXPECT_FALSE(node.UpgradeVersion());
    node.advertisingAttributionReportEndpoint =
        ApplicationMetadataConfigNode::FormerAdvertisingAttributionReportEndpoint;
    EXPECT_TRUE(node.UpgradeVersion());
    EXPECT_EQ(node.advertisingAttributionReportEndpoint,
              ApplicationMetadataConfigNode::DefaultAdvertisingAttributionReportEndpoint);
}

TEST_F(ApplicationMetadataServiceTest, TheDeviceLocaleGivesTheCultureAndRegion) {
    struct Case {
        const char* name;
        bool none;
        const char* language;
        const char* country;
        const char* culture;
        const char* region;
    };
    // Gives the runtime a locale unlike any in the cases, so that a fallback shows up as "de-AT"
    // or "AT".
    device::StandIn<device::LinuxLocale>().SetLocale("de_AT.UTF-8");
    // Both checks must come before the loop, whose Initialize calls replace these values.
    EXPECT_EQ(SystemLocaleProvider::CultureInfo().Name, "") << "invariant until read";
    EXPECT_EQ(SystemLocaleProvider::RegionInfo().Name, "AT") << "the runtime's until read";
    // Culture and region fall back separately. With "pl" and "US" there is no culture "pl-US", so
    // the language alone remains, yet the region is still "US". With "cs" and "QQ" the culture is
    // "cs" and the region comes from the runtime.
    for (const Case& c : {Case{"language and country", false, "pl", "PL", "pl-PL", "PL"},
                          Case{"no such culture", false, "pl", "US", "pl", "US"},
                          Case{"a country naming no region", false, "cs", "QQ", "cs", "AT"},
                          Case{"no country", false, "cs", "", "cs", "AT"},
                          Case{"an unknown language", false, "qq", "", "de-AT", "AT"},
                          Case{"no locale", true, "", "", "de-AT", "AT"}}) {
        SCOPED_TRACE(c.name);
        // Clears the previous pass's script, so that neither its locale nor its "none" flag
        // carries over.
        LocaleStandIn::Current().script = {};
        if (c.none) {
            LocaleStandIn::Current().script.none = true;
        } else {
            LocaleStandIn::Current().script.locale = LocaleStandIn::Default{c.language, c.country};
        }
        SystemLocaleProvider::Initialize();
        EXPECT_EQ(SystemLocaleProvider::CultureInfo().Name, c.culture);
        EXPECT_EQ(SystemLocaleProvider::RegionInfo().Name, c.region);
    }
    EXPECT_EQ(CultureInfo{"pl-PL"}.TwoLetterISOLanguageName(), "pl");
}

}  // namespace
}  // namespace game
