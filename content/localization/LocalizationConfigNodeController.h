#pragma once

#include <memory>
#include <vector>

#include "content/localization/Language.h"
#include "content/localization/LocalizationConfigNode.h"
#include "framework/config/Config.h"
#include "framework/properties/PropertyTree.h"

namespace content {

// What the localization service reads from the configuration: the node, the live translation
// subtree and the supported languages in configuration order.
class LocalizationConfigNodeController {
public:
    // Without a "localization" subtree everything stays empty.
    void Load(framework::Config* config);

    std::shared_ptr<LocalizationConfigNode> configNode;
    // "localization" / "languageTranslationsCollection", shared with the configuration, so
    // patched translations are seen at the next lookup.
    std::shared_ptr<framework::PropertyTree> localizationPropertyTree;
    std::vector<std::shared_ptr<Language>> languagesCache;
};

}  // namespace content
