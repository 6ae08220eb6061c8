/*
 * Checks how the link to the review page is built from an app id, a remotely configured link and
 * the store's address. A remote link that is not acceptable is replaced by the store page, and
 * without an app id there is no link at all.
 */
#include <gtest/gtest.h>

#include "monetization/binding/ReviewLink.h"

namespace {

using game::ReviewLink;

constexpr const char* kStore = "https://store.example";

TEST(ReviewLinkTest, FillsTheAppIdIntoTheRemoteLinkOrTheStorePage) {
    struct Case {
        const char* name;
        const char* appId;
        const char* remote;
        const char* opened;  // null: nothing opens
    };
    // Only https and market links are taken from remote. The %@ mark may stand in the path or the
    // query but not as the host, where the id would decide which server is opened. The id is
    // percent-encoded when filled in: a&b=c/d becomes a%26b%3Dc%2Fd and cannot add query
    // parameters of its own.
    const Case cases[] = {
        {"placeholder twice", "com.a", "https://r.example/%@?x=%@",
         "https://r.example/com.a?x=com.a"},
        {"store app scheme", "com.a", "market://details?id=%@", "market://details?id=com.a"},
        {"no remote link", "com.a", "", "https://store.example/store/apps/details?id=com.a"},
        {"no app id", "", "https://r.example/%@", nullptr},
        {"plain http", "com.a", "http://r.example/%@",
         "https://store.example/store/apps/details?id=com.a"},
        {"another scheme", "com.a", "javascript:alert(%@)",
         "https://store.example/store/apps/details?id=com.a"},
        {"the app id as host", "com.a", "https://%@/x",
         "https://store.example/store/apps/details?id=com.a"},
        {"app id with query characters", "a&b=c/d", "https://r.example/?id=%@",
         "https://r.example/?id=a%26b%3Dc%2Fd"},
    };
    for (const Case& c : cases) {
        const auto link = ReviewLink::Build(c.appId, c.remote, kStore);
        if (c.opened == nullptr) {
            EXPECT_FALSE(link) << c.name;
        } else {
            EXPECT_EQ(link.value_or("(nothing)"), c.opened) << c.name;
        }
    }
}

TEST(ReviewLinkTest, AStoreAddressThatIsNotHttpsFallsBackToTheStoreApp) {
    EXPECT_EQ(ReviewLink::Build("com.a", "", "ftp://store.example"), "market://details?id=com.a");
}

}  // namespace
