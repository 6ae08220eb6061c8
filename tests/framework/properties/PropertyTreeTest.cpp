/*
 * Pins down observable text properties and the tree that holds them: path lookup, key conflicts,
 * merging and reverting. Merge tests parse a tree and a patch from JSON, call Update and compare
 * the written result as text, while subscribers record which change events arrive and when. Update
 * changes existing leaves in place and raises their events after all values are set. Revert takes
 * back an earlier merge but leaves alone whatever the next merge will set.
 */
#include "framework/properties/PropertyTree.h"

#include <gtest/gtest.h>

#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/json/Json.h"
#include "tests/support/ConsoleCapture.h"

namespace framework {
namespace {

std::shared_ptr<PropertyTree> Parse(std::string_view text) {
    return Json::GetPropertyTreeFromJson(text);
}

// The text keeps the order of the entries and the kind of each leaf, so comparing strings also
// catches a number that became a string.
std::string Write(const PropertyTree& tree) {
    return Json::GetJsonFromPropertyTree(tree);
}

TEST(SmartPropertyTest, ChangeRaisesHookAndEventsInOrderAndEqualValueNothing) {
    class Hooked : public TextProperty {
    public:
        explicit Hooked(std::vector<std::string>& log) : TextProperty("a"), log_(log) {}

    protected:
        void ValueChange(const std::string& value) override { log_.push_back("hook " + value); }

    private:
        std::vector<std::string>& log_;
    };
    // The hook and all three events write into one list, which makes their relative order visible.
    // It is declared before the property because the property keeps a reference to it.
    std::vector<std::string> log;
    Hooked property(log);
    property.ValueChanged().Subscribe([&](const std::string& v) { log.push_back("changed " + v); });
    property.ValueChangedFrom().Subscribe(
        [&](const std::string& v, const std::string& old) { log.push_back(old + "->" + v); });
    property.SmartPropertyValueChanged().Subscribe(
        [&](ISmartProperty& p) { log.push_back("untyped " + p.ToString()); });

    property.SetValue("a");
    EXPECT_TRUE(log.empty());
    property.SetValue("b");
    EXPECT_EQ(log, (std::vector<std::string>{"hook b", "changed b", "a->b", "untyped b"}));

    log.clear();
    // Update reports through its result whether the value differed, b to b giving false and b to c
    // true, and raises neither hook nor events in either case.
    EXPECT_FALSE(property.Update("b"));
    EXPECT_TRUE(property.Update("c"));
    EXPECT_TRUE(log.empty());
    // A null property reads as an empty string.
    EXPECT_EQ(TextProperty::ValueOf(nullptr), "");
}

TEST(PropertyTreeTest, ExactKeyWithSlashesIsFoundBeforeThePathIsWalked) {
    PropertyTree tree;
    // The text a/b/c is both a literal key of the root and a path through a and b. The whole
    // string is tried as a key first, so the literal entry wins, while a/b/d has no such entry and
    // is found by walking.
    tree.AddProperty("a/b/c", "exact");
    auto a = std::make_shared<PropertyTree>();
    auto b = std::make_shared<PropertyTree>();
    b->AddProperty("c", "walked");
    b->AddProperty("d", "deep");
    a->AddPropertyTree("b", b);
    tree.AddPropertyTree("a", a);

    EXPECT_EQ(tree.GetProperty("a/b/c")->Value(), "exact");
    EXPECT_EQ(tree.GetProperty("a/b/d")->Value(), "deep");
    EXPECT_EQ(tree.GetPropertyTree("a/b"), b);
    EXPECT_TRUE(tree.ContainsPropertyTreeKey("a/b"));
    EXPECT_FALSE(tree.ContainsPropertyKey("a/x"));
}

TEST(PropertyTreeTest, UnresolvedHeadOfAPathWarnsOnceAndASingleSegmentDoesNot) {
    support::ConsoleCapture console;
    PropertyTree tree;
    // A single missing key is an ordinary miss and stays silent. Only a path whose first segment
    // cannot be resolved is reported.
    EXPECT_EQ(tree.GetPropertyTree("missing"), nullptr);
    EXPECT_TRUE(console.texts().empty());
    EXPECT_EQ(tree.GetPropertyTree("missing/child"), nullptr);
    EXPECT_EQ(console.texts(),
              (std::vector<std::string>{
                  "Requested path missing/child cannot be resolved in property tree "}));
}

TEST(PropertyTreeTest, GetPropertyWithDefaultCreatesTheMissingPath) {
    PropertyTree tree;
    // Creates the trees x and y and the leaf z on the way. The default counts only at creation, so
    // asking again with 8 returns the same leaf, still holding 7.
    auto leaf = tree.GetProperty("x/y/z", "7");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(tree.GetProperty("x/y/z"), leaf);
    EXPECT_EQ(tree.GetProperty("x/y/z", "8")->Value(), "7");
    // The 7 is written in quotes because the leaf was created from text and not parsed as a
    // number.
    EXPECT_EQ(Write(tree), R"({"x":{"y":{"z":"7"}}})");
}

TEST(PropertyTreeTest, TakenKeysGoToTheThrowPolicy) {
    PropertyTree tree;
    // A key holds either a leaf or a subtree, so adding the other kind under a taken key is
    // refused in both directions.
    tree.AddPropertyTree("k", std::make_shared<PropertyTree>());
    tree.AddProperty("leaf", "1");
    try {
        tree.AddProperty("k", "v");
        FAIL() << "a leaf over a subtree's key was added";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(),
                  "A property with the same key 'k' already exists in the property tree. "
                  "Consider using AddOrUpdateProperty method if you want different behaviour.");
    }
    try {
        tree.AddPropertyTree("leaf", std::make_shared<PropertyTree>());
        FAIL() << "a subtree over a leaf's key was added";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(),
                  "A property tree with the same key 'leaf' already exists in the property tree.");
    }
    // With throwing off, the same refusal returns null, writes one console line and leaves the old
    // value in place. The setting is global, so it is switched back right after the call;
    // otherwise later tests that expect exceptions would fail.
    Exceptions::SetThrowExceptions(false);
    support::ConsoleCapture console;
    EXPECT_EQ(tree.AddProperty("leaf", "2"), nullptr);
    Exceptions::SetThrowExceptions(true);
    EXPECT_EQ(tree.GetProperty("leaf")->Value(), "1");
    EXPECT_EQ(console.texts().size(), 1u);
}

TEST(PropertyTreeTest, MergeReplacesASubtreeOnlyWithNull) {
    struct Case {
        const char* patch;
        const char* result;
        bool warns;
    };
    // The subtree k gives way to null but not to the scalar 5, which is ignored with a warning,
    // and an object is merged into it. In the other direction the leaf n becomes a subtree without
    // a warning.
    for (Case c : {Case{R"({"k":null})", R"({"n":1,"k":null})", false},
                   Case{R"({"k":5})", R"({"n":1,"k":{"a":1}})", true},
                   Case{R"({"k":{"b":2}})", R"({"n":1,"k":{"a":1,"b":2}})", false},
                   Case{R"({"n":{"x":1}})", R"({"n":{"x":1},"k":{"a":1}})", false}}) {
        support::ConsoleCapture console;
        auto tree = Parse(R"({"n":1,"k":{"a":1}})");
        tree->Update(*Parse(c.patch));
        EXPECT_EQ(Write(*tree), c.result) << c.patch;
        EXPECT_EQ(console.texts().size(), c.warns ? 1u : 0u) << c.patch;
    }
}

TEST(PropertyTreeTest, MergeKeepsLeavesAndDefersTheirEventsToTheEnd) {
    auto tree = Parse(R"({"a":1,"b":2,"same":3,"sub":{"c":4}})");
    // Fetched before the merge, so comparing the pointers afterwards shows that the merge wrote
    // into the existing leaves. Replacing them would cut off their subscribers.
    auto a = tree->GetProperty("a");
    auto b = tree->GetProperty("b");
    auto c = tree->GetProperty("sub/c");
    std::vector<std::string> seen;
    // Each event records the values of both leaves at that moment. If events fired during the
    // merge, the first entry would end in b=2 instead of b=20. The raw pointers are captured so
    // that a subscription does not hold a shared reference to its own leaf and keep it alive.
    auto record = [&](const char* name, const std::shared_ptr<TextProperty>& leaf) {
        leaf->ValueChanged().Subscribe([&seen, name, a = a.get(),
                                        b = b.get()](const std::string& v) {
            // Both leaves already hold their new values when the first event arrives.
            seen.push_back(std::string(name) + "=" + v + " a=" + a->Value() + " b=" + b->Value());
        });
    };
    record("a", a);
    record("b", b);
    // The patch sets this leaf to 3 again, so the handler must not run.
    tree->GetProperty("same")->ValueChanged().Subscribe(
        [&](const std::string&) { seen.push_back("same"); });
    int objectChanged = 0;
    tree->ObjectChanged().Subscribe([&] { ++objectChanged; });

    tree->Update(*Parse(R"({"a":10,"b":20,"same":3,"sub":{"c":40}})"));

    EXPECT_EQ(seen, (std::vector<std::string>{"a=10 a=10 b=20", "b=20 a=10 b=20"}));
    // Three leaves changed, one of them in a subtree, but the root reports the whole merge once.
    EXPECT_EQ(objectChanged, 1);
    EXPECT_EQ(tree->GetProperty("a"), a);
    EXPECT_EQ(tree->GetProperty("sub/c"), c);
    EXPECT_EQ(c->Value(), "40");
}

TEST(PropertyTreeTest, MergeSharesAddedNodesAndAdoptsTheKindOfChangedLeaves) {
    auto tree = Parse(R"({"n":1})");
    auto patch = Parse(R"({"n":"text","added":{"x":[1,2]}})");
    tree->Update(*patch);
    // A key that is new to the tree takes over the patch's own node and not a copy, so both trees
    // share it afterwards and a change made through one shows in the other.
    EXPECT_EQ(tree->GetPropertyTree("added"), patch->GetPropertyTree("added"));
    EXPECT_EQ(Write(*tree), R"({"n":"text","added":{"x":[1,2]}})");
}

TEST(PropertyTreeTest, LargeNodesFindEveryKeyAfterRemovals) {
    PropertyTree tree;
    for (int i = 0; i < 200; ++i) {
        tree.AddProperty("k" + std::to_string(i), std::to_string(i));
    }
    // Removes 67 of the 200 keys, from k0 to k198 in steps of three. The other 133 must still lead
    // to their own values, which fails if a removal leaves lookups pointing at the wrong entry.
    for (int i = 0; i < 200; i += 3) {
        EXPECT_TRUE(tree.RemoveProperty("k" + std::to_string(i)));
    }
    for (int i = 0; i < 200; ++i) {
        auto leaf = tree.GetProperty("k" + std::to_string(i));
        if (i % 3 == 0) {
            EXPECT_EQ(leaf, nullptr) << i;
        } else {
            ASSERT_NE(leaf, nullptr) << i;
            EXPECT_EQ(leaf->Value(), std::to_string(i));
        }
    }
}

// A counter tree holds what an earlier merge changed: old values, and null where a key was new.
TEST(PropertyTreeTest, RevertGivesBackTheCountersEntriesAndLeavesTheNextLeavesAlone) {
    // The keys cover the cases one by one: a returns to 0, t turns from a subtree back into the
    // leaf 7, s/added and new are removed because the counter holds null, and s/k stays because
    // the counter does not mention it. The null for gone has no live entry and does nothing.
    auto live = Parse(R"({"a":1,"n":4,"t":{"deep":1},"s":{"k":2,"added":3},"new":{"x":1}})");
    auto counter = Parse(R"({"a":0,"n":9,"t":7,"s":{"added":null},"new":null,"gone":null})");
    auto next = Parse(R"({"n":5})");
    int aChanges = 0;
    int nChanges = 0;
    live->GetProperty("a")->ValueChanged().Subscribe([&](const std::string&) { ++aChanges; });
    live->GetProperty("n")->ValueChanged().Subscribe([&](const std::string&) { ++nChanges; });

    // Since n also appears in the next tree, it keeps 4 here instead of going back to 9. Otherwise
    // its observers would see 4, 9 and 5, two changes where there should be one.
    live->Revert(*counter, *next);

    EXPECT_EQ(Write(*live), R"({"a":0,"n":4,"t":7,"s":{"k":2}})");
    EXPECT_EQ(aChanges, 1);
    EXPECT_EQ(nChanges, 0) << "the next merge sets it; its observers see that change only";
    live->Update(*next);
    EXPECT_EQ(nChanges, 1);
}

}  // namespace
}  // namespace framework
