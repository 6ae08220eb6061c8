/*
 * Loads the logger node, holds at most one subscription to its external updates and passes them on
 * as change events.
 */
#include "framework/logging/configurator/LoggerConfiguratorOutputLoader.h"

#include "framework/config/Config.h"
#include "framework/config/ConfigTools.h"

namespace framework {

LoggerConfiguratorOutputLoader::~LoggerConfiguratorOutputLoader() {
    // The callback captures this, so it must be gone before the loader is.
    Unsubscribe();
}

void LoggerConfiguratorOutputLoader::Unsubscribe() {
    if (node_ && subscription_ != 0) {
        node_->UpdatedExternally().Unsubscribe(subscription_);
    }
    subscription_ = 0;
}

ILoggerOutputConfigLoader::ConfigPtr LoggerConfiguratorOutputLoader::Load() {
    // Runs while node_ still points to the old node, so a repeated Load leaves no second callback
    // behind.
    Unsubscribe();
    std::shared_ptr<Config> config = ConfigTools::LoadConfig();
    node_ = config ? config->GetConfigNode<LoggerConfiguratorConfigNode>() : nullptr;
    if (!node_) {
        return nullptr;
    }
    // The node is both new and old configuration, which makes Logger remove it, add it again and
    // reread its settings.
    subscription_ = node_->UpdatedExternally().Subscribe([this] { changed_.Raise(node_, node_); });
    return node_;
}

bool LoggerConfiguratorOutputLoader::AutogenerateCategories() const {
    return node_ ? node_->CurrentSettings().autogenerateCategories : false;
}

}  // namespace framework
