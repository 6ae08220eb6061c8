#pragma once

#include <string>

#include "framework/utility/LocalEvent.h"

namespace framework {

// Base of the typed configuration nodes: each is read from one top-level subtree of the
// configuration, shared by every user of its key, and updated in place by remote patches.
class ConfigNode {
public:
    static constexpr const char* FullName = "Tessaron.Data.Config.ConfigNode";

    virtual ~ConfigNode() = default;

    bool useThisConfig = true;
    bool isUpToDateWithConfig = true;

    // The node's configuration key.
    virtual std::string Key() const = 0;
    // False keeps patches from changing this object (the tree still changes).
    virtual bool WantsExternalUpdates() const { return true; }
    virtual bool SupportsCache() const { return true; }
    virtual bool IsValid() const { return true; }
    // Runs after the node has been read from the configuration.
    virtual void OnDeserialization() {}

    // After a patch changed the node: OnContentExternallyUpdated, then the event.
    void RaiseUpdatedExternally() {
        OnContentExternallyUpdated();
        updatedExternally_.Raise();
    }
    LocalEvent<>& UpdatedExternally() { return updatedExternally_; }

protected:
    virtual void OnContentExternallyUpdated() {}

private:
    LocalEvent<> updatedExternally_;
};

}  // namespace framework
