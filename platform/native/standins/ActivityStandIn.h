#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/native/JavaObject.h"

namespace native {

// The Java side's current activity, read from the static field "currentActivity" of the game's
// player class: "getPackageName"() names the application's package and "getPackageManager"()
// gives the package manager, whose "getLaunchIntentForPackage"(package) is an intent for an
// installed package and null otherwise. Without a script the package name is empty and nothing
// is installed.
class ActivityStandIn {
public:
    static constexpr const char* PlayerClassName = "com.airtime.engine.GamePlayer";
    static constexpr const char* CurrentActivityField = "currentActivity";
    static constexpr const char* ActivityClassName = "android.app.Activity";
    static constexpr const char* PackageManagerClassName = "android.content.pm.PackageManager";
    static constexpr const char* IntentClassName = "android.content.Intent";
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::PreRender;

    struct Script {
        std::string packageName;
        std::set<std::string> installedPackages;
        // The package manager's queries throw, as on a device that refuses them.
        bool packageQueriesThrow = false;
    };

    explicit ActivityStandIn(engine::Engine&) {}
    void OnFrame() {}

    static ActivityStandIn& Current();
    static void Define();

    Script script;

private:
    std::shared_ptr<JavaObject> Activity();
    std::shared_ptr<JavaObject> PackageManager();

    std::shared_ptr<JavaObject> activity_;
    std::shared_ptr<JavaObject> packageManager_;
};

}  // namespace native
