/*
 * Fills the controller from the configuration and gathers the supported languages in a cache that
 * shares their ownership with the node.
 */
#include "content/localization/LocalizationConfigNodeController.h"

namespace content {

// Clearing comes first, so an early return cannot leave data from a previous load behind.
void LocalizationConfigNodeController::Load(framework::Config* config) {
    configNode.reset();
    localizationPropertyTree.reset();
    languagesCache.clear();
    if (config == nullptr) {
        return;
    }
    auto subtree = config->GetPropertyTree(LocalizationConfigNode::ConfigKey);
    if (!subtree) {
        return;
    }
    localizationPropertyTree = subtree->GetPropertyTree(LocalizationConfigNode::TranslationsKey);
    configNode = config->GetConfigNode<LocalizationConfigNode>();
    // The translation tree stays set even when there is no node.
    if (!configNode) {
        return;
    }
    for (const auto& language : configNode->languages) {
        if (language && language->isSupported) {
            languagesCache.push_back(language);
        }
    }
}

}  // namespace content
