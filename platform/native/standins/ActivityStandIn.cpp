/*
 * Plays the player class, the activity, its package manager and the launch intent on the bridge.
 * The handlers look up Current() at each call, so a changed script shows in the next answer, while
 * the activity and package manager objects are made on first use and then kept.
 */
#include "platform/native/standins/ActivityStandIn.h"

#include "platform/engine/EngineLocal.h"
#include "platform/native/JavaBridge.h"

namespace native {

ActivityStandIn& ActivityStandIn::Current() {
    return engine::EngineLocal<ActivityStandIn>::Get();
}

void ActivityStandIn::Define() {
    JavaBridge::DefineClass(PlayerClassName).OnStaticField(CurrentActivityField, [] {
        return JavaValue{Current().Activity()};
    });
    JavaBridge::DefineClass(ActivityClassName)
        .OnCall("getPackageName",
                [](JavaObject&, const JavaArguments&) {
                    return JavaValue{Current().script.packageName};
                })
        .OnCall("getPackageManager", [](JavaObject&, const JavaArguments&) {
            return JavaValue{Current().PackageManager()};
        });
    JavaBridge::DefineClass(PackageManagerClassName)
        .OnCall("getLaunchIntentForPackage", [](JavaObject&, const JavaArguments& args) {
            const Script& script = Current().script;
            // Refusal comes before the lookup, so it hits installed and unknown packages alike.
            if (script.packageQueriesThrow) {
                throw JavaException("java.lang.SecurityException: package queries refused");
            }
            // A missing or non-string argument is looked up as an empty name instead of throwing.
            const std::string package = args.empty() ? "" : ValueOr<std::string>(args[0], "");
            if (!script.installedPackages.contains(package)) {
                return JavaValue{};
            }
            auto intent = JavaBridge::New(IntentClassName);
            intent->Set("package", package);
            return JavaValue{intent};
        });
    JavaBridge::DefineClass(IntentClassName);
}

std::shared_ptr<JavaObject> ActivityStandIn::Activity() {
    // Keeping the object gives repeated reads of the field the same activity.
    if (activity_ == nullptr) {
        activity_ = JavaBridge::New(ActivityClassName);
    }
    return activity_;
}

std::shared_ptr<JavaObject> ActivityStandIn::PackageManager() {
    if (packageManager_ == nullptr) {
        packageManager_ = JavaBridge::New(PackageManagerClassName);
    }
    return packageManager_;
}

}  // namespace native
