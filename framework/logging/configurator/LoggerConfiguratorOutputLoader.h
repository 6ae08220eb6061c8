#pragma once

#include <memory>

#include "framework/logging/ILoggerOutputConfigLoader.h"
#include "framework/logging/configurator/LoggerConfiguratorConfigNode.h"
#include "framework/utility/LocalEvent.h"

namespace framework {

// Gives the logger the configuration file's logger node, and hands it over again whenever a
// patch changes the node.
class LoggerConfiguratorOutputLoader : public ILoggerOutputConfigLoader {
public:
    LoggerConfiguratorOutputLoader() = default;
    LoggerConfiguratorOutputLoader(const LoggerConfiguratorOutputLoader&) = delete;
    LoggerConfiguratorOutputLoader& operator=(const LoggerConfiguratorOutputLoader&) = delete;
    ~LoggerConfiguratorOutputLoader() override;

    ConfigPtr Load() override;
    bool AutogenerateCategories() const override;
    Event<ConfigPtr, ConfigPtr>& LoggerOutputConfigChangedFrom() override { return changed_; }

    const std::shared_ptr<LoggerConfiguratorConfigNode>& Node() const { return node_; }

private:
    void Unsubscribe();

    std::shared_ptr<LoggerConfiguratorConfigNode> node_;
    LocalEvent<>::Id subscription_ = 0;
    Event<ConfigPtr, ConfigPtr> changed_;
};

}  // namespace framework
