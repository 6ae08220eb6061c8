#include "framework/logging/configurator/LoggerConfiguratorOutputLoader.h"

#include "framework/config/Config.h"
#include "framework/config/ConfigTools.h"

namespace framework {

ILoggerOutputConfigLoader::ConfigPtr LoggerConfiguratorOutputLoader::Load() {
    std::shared_ptr<Config> config = ConfigTools::LoadConfig();
    node_ = config ? config->GetConfigNode<LoggerConfiguratorConfigNode>() : nullptr;
    if (!node_) {
        return nullptr;
    }
    node_->UpdatedExternally().Subscribe([this] { changed_.Raise(node_, node_); });
    return node_;
}

bool LoggerConfiguratorOutputLoader::AutogenerateCategories() const {
    return node_ ? node_->CurrentSettings().autogenerateCategories : false;
}

}  // namespace framework
