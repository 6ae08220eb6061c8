#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/ConfigNode.h"
#include "framework/logging/CategoryConfig.h"
#include "framework/logging/ILoggerOutputConfig.h"

namespace framework {

// The logger's output and severity filter for one kind of build.
struct BuildFilterSettings {
    static constexpr const char* FullName =
        "Tessaron.FilteredLoggerConfigurator.BuildFilterSettings";

    std::string outputType = "Tessaron.FilteredLogger.EngineConsoleOutput";
    Severity typeFilter = Severity::All;
    bool autogenerateCategories = true;
};

// A named list of category rules.
struct CategoryGroup {
    static constexpr const char* FullName = "Tessaron.FilteredLoggerConfigurator.CategoryGroup";

    bool disableNameChanges = false;
    bool disableCategoriesChanges = false;
    std::string name = "New Group";
    std::vector<CategoryConfig> categories;
};

// The logger configuration of the configuration file. As an output configuration it answers
// with the settings of the running build (the release settings in a shipped game) and replaces
// the built-in output.
class LoggerConfiguratorConfigNode : public ConfigNode, public ILoggerOutputConfig {
public:
    static constexpr const char* FullName =
        "Tessaron.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode";
    static constexpr const char* ConfigKey = FullName;
    static constexpr const char* DefaultAssetName = "Logger Config Node";

    enum class Build { Release, Development, Editor };

    LoggerConfiguratorConfigNode();

    BuildFilterSettings releaseBuildFilterSettings;
    BuildFilterSettings devBuildFilterSettings;
    BuildFilterSettings editorFilterSettings;
    CategoryGroup predefinedCategories;
    std::vector<CategoryConfig> customCategories;
    std::vector<CategoryGroup> groupedCategories;

    static Build RunningBuild();
    const BuildFilterSettings& CurrentSettings() const;

    std::string Key() const override { return ConfigKey; }

    std::vector<CategoryConfig> Categories() const override;
    Severity TypeFilter() const override { return CurrentSettings().typeFilter; }
    std::string OutputProviderType() const override { return CurrentSettings().outputType; }
    bool DisableBuiltInOutput() const override { return true; }
    std::shared_ptr<ILoggerOutput> CreateOutput() const override;
    std::string ConfigTypeName() const override { return FullName; }

protected:
    void OnContentExternallyUpdated() override { categories_.reset(); }

private:
    mutable std::optional<std::vector<CategoryConfig>> categories_;
};

}  // namespace framework
