/*
 * Checks the two stores behind the consent service, one on the settings and one on a data service,
 * mostly by calling them directly. Both keep a status as a number under the key "consent_status_"
 * plus the type's name, and read numbers outside the known statuses as Unknown. The data service
 * store also depends on a ready container, a container key and a configured data service, and the
 * last three tests take these away one at a time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/core/Core.h"
#include "monetization/consent/ConsentService.h"
#include "monetization/consent/stores/ConsentStatusDataUtility.h"
#include "monetization/consent/stores/DataServiceConsentStatusData.h"
#include "monetization/consent/stores/SettingsConsentStatusData.h"
#include "platform/engine/SettingsStore.h"
#include "platform/native/standins/AdvertisingIdStandIn.h"
#include "tests/monetization/support/ConsentConfig.h"
#include "tests/monetization/support/MonetizationFixture.h"
#include "tests/monetization/support/TestServices.h"

namespace game {
namespace {

using monetization_test::FakeDataService;

class ConsentStoresTest : public monetization_test::MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        native::AdvertisingIdStandIn::Current().script = {true, 0, "id-0001", false, "", false};
    }

    // The two config nodes go together: the first picks the data service store for consent, the
    // second supplies the service it works on.
    void StartWithDataService() {
        SetConfig({{"consent", monetization_test::ConsentNode({}, monetization_test::DataStore)},
                   {"servicesFacade",
                    {{"servicesConfig", {{"dataServiceType", "Test.DataService"}}}}}});
        ASSERT_TRUE(StartCore());
        ASSERT_NE(FakeDataService::current, nullptr);
    }
};

TEST_F(ConsentStoresTest, StoredNumbersOutsideTheStatusesReadAsUnknown) {
    struct Case {
        int stored;
        ConsentStatus reads;
    };
    SettingsConsentStatusData settings;
    // The same numbers go through the bare conversion and through a stored setting. One store
    // object sees each new value, so it reads the setting on every call: 2 gives Denied, while 3,
    // -1 and 1048576 give Unknown rather than an enum value that doesn't exist.
    for (const Case& c : {Case{0, ConsentStatus::Unknown}, Case{1, ConsentStatus::Granted},
                          Case{2, ConsentStatus::Denied}, Case{3, ConsentStatus::Unknown},
                          Case{-1, ConsentStatus::Unknown}, Case{1 << 20, ConsentStatus::Unknown}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ConsentStatusDataUtility::FromStoredValue(c.stored), c.reads);
        engine::Settings().SetInt("consent_status_Profiling", c.stored);
        EXPECT_EQ(settings.GetConsentStatus(ConsentType::Profiling), c.reads);
    }
    StartWithDataService();
    DataServiceConsentStatusData data;
    // Puts 7 into the container directly, since the store's own setter takes a status, not a
    // number.
    FakeDataService::current->GetIntProperty("local", "consent_status_Analytics", 0)->SetValue(7);
    EXPECT_EQ(data.GetConsentStatus(ConsentType::Analytics), ConsentStatus::Unknown);
}

TEST_F(ConsentStoresTest, TheSettingsStoreKeepsEachTypeUnderItsKeyAcrossARelaunch) {
    EXPECT_EQ(ConsentStatusDataUtility::GetConsentStatusPrefKey(ConsentType::Over16YearsOld),
              "consent_status_Over16YearsOld");
    {
        SettingsConsentStatusData store;
        // The settings need no waiting, so the future is complete at once.
        EXPECT_TRUE(store.WaitForInitialization().IsCompleted());
        EXPECT_EQ(store.GetConsentStatus(ConsentType::Analytics), ConsentStatus::Unknown);
        store.SetConsentStatus(ConsentType::Analytics, ConsentStatus::Denied);
        EXPECT_EQ(engine::Settings().GetInt("consent_status_Analytics"), 2);
        framework::Future<bool> saved = store.SaveConsentStatuses();
        ASSERT_TRUE(saved.IsCompleted());
        EXPECT_TRUE(saved.Result()) << "flushed to disk";
    }
    // The first store is gone by now, so the new one can find Denied just in what was saved.
    Relaunch();
    SettingsConsentStatusData store;
    EXPECT_EQ(store.GetConsentStatus(ConsentType::Analytics), ConsentStatus::Denied);
}

TEST_F(ConsentStoresTest, TheDataServiceStoreWaitsForItsContainerAndSavesIt) {
    FakeDataService::containerReady = false;
    StartWithDataService();
    FakeDataService& service = *FakeDataService::current;
    DataServiceConsentStatusData store;
    framework::Future<void> ready = store.WaitForInitialization();
    // The event carries a container key, and the store waits for "local" here. Raising another key
    // first shows that the store compares it.
    service.initialized.Raise("another");
    EXPECT_FALSE(ready.IsCompleted()) << "another container's event is ignored";
    service.initialized.Raise("local");
    EXPECT_TRUE(ready.IsCompleted());

    store.SetConsentStatus(ConsentType::PrivacyPolicy, ConsentStatus::Granted);
    EXPECT_EQ(service.properties.at("local/consent_status_PrivacyPolicy")->Value(), 1);
    EXPECT_EQ(store.GetConsentStatus(ConsentType::PrivacyPolicy), ConsentStatus::Granted);
    FakeDataService::saveSucceeds = false;
    // A failed save is reported through the future's value, and `saves` counts the attempt all the
    // same.
    framework::Future<bool> saved = store.SaveConsentStatuses();
    ASSERT_TRUE(saved.IsCompleted());
    EXPECT_FALSE(saved.Result());
    EXPECT_EQ(service.saves, 1);
}

TEST_F(ConsentStoresTest, TheDataServiceStoreWithoutAContainerKeyReadsUnknownAndSaysWhy) {
    FakeDataService::defaultContainer = "";
    StartWithDataService();
    DataServiceConsentStatusData store;
    // Without a key the write is dropped, as the empty property map below confirms, and the read
    // falls back to Unknown. One write and one read make the 2 errors counted.
    store.SetConsentStatus(ConsentType::PrivacyPolicy, ConsentStatus::Granted);
    EXPECT_EQ(store.GetConsentStatus(ConsentType::PrivacyPolicy), ConsentStatus::Unknown);
    int errors = 0;
    for (const std::string& line : ConsoleLines()) {
        errors += line.find("DataServiceConsentStatusData requires 'DefaultLocalContainerKey' "
                            "to be set.") != std::string::npos;
    }
    EXPECT_EQ(errors, 2) << "on every read and write";
    EXPECT_TRUE(FakeDataService::current->properties.empty());
}

TEST_F(ConsentStoresTest, TheDataServiceStoreNeedsADataService) {
    // No servicesFacade node is set, so there is no data service and the store can't be created.
    // The core must start regardless; the consent service then drops what is set and reports
    // Unknown.
    SetConfig({{"consent", monetization_test::ConsentNode({{ConsentType::PrivacyPolicy,
                                                             "Test.ViewA"}},
                                                           monetization_test::DataStore)}});
    ASSERT_TRUE(StartCore());
    EXPECT_TRUE(Logged("DataServiceConsentStatusData requires Data module that is not installed."));
    EXPECT_TRUE(Logged("could not create instance of 'Tessaron.Consent.DataServiceConsentStatusData'"));
    auto* consent = framework::Core::GetService<IConsentService>();
    consent->SetConsentStatus(ConsentType::PrivacyPolicy, ConsentStatus::Granted);
    EXPECT_EQ(consent->GetConsentStatus(ConsentType::PrivacyPolicy), ConsentStatus::Unknown);
}

}  // namespace
}  // namespace game
