/*
 * Moves an older key into localizedText at start, then sends each refreshed value to the wired
 * calls. The move comes before the base Initialize, so the first refresh already uses that key.
 */
#include "content/localization/LocalizedTextSetter.h"

#include "framework/logging/Log.h"
#include "platform/engine/GameObject.h"

namespace content {

using Log = framework::ClassLog<"Tessaron.Localization.LocalizedTextSetter">;

void LocalizedTextSetter::Initialize() {
    if (!localizedStringKey.empty()) {
        if (localizedText.Value().empty()) {
            // Assignment keeps the listeners of localizedText and marks it dirty; clearing the old
            // key stops a later Initialize from moving it again.
            localizedText = LocalizedText(localizedStringKey);
            localizedStringKey.clear();
        } else {
            Log::ErrorFormat(&gameObject(), 0,
                             "LocalizedTextSetter contains legacy localization key ({0}), but it "
                             "cannot be restored to already filled localizedText ({1}).",
                             localizedStringKey, localizedText.localizedEntry.localizedStringKey);
        }
    }
    LocalizedTextComponent::Initialize();
}

void LocalizedTextSetter::TextUpdated() {
    textChanged.Invoke(engine::PersistentArgument{localizedText.Value()});
}

}  // namespace content
