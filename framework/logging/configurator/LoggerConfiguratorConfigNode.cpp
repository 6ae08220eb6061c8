/*
 * Answers the logger from the settings of the running build and joins the node's category lists
 * into one cached list.
 */
#include "framework/logging/configurator/LoggerConfiguratorConfigNode.h"

#include "framework/logging/ILoggerOutput.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/utility/Application.h"

namespace framework {

LoggerConfiguratorConfigNode::LoggerConfiguratorConfigNode() {
    // The value is 2 | 4 = 6, so by default Info messages do not pass in a release build, while
    // the other settings start with All.
    releaseBuildFilterSettings.typeFilter = Severity::Warning | Severity::Error;
    predefinedCategories.name = "Predefined Categories";
}

LoggerConfiguratorConfigNode::Build LoggerConfiguratorConfigNode::RunningBuild() {
    return Application::IsDevelopmentBuild ? Build::Development : Build::Release;
}

const BuildFilterSettings& LoggerConfiguratorConfigNode::CurrentSettings() const {
    switch (RunningBuild()) {
        case Build::Development:
            return devBuildFilterSettings;
        case Build::Editor:
            return editorFilterSettings;
        case Build::Release:
            break;
    }
    return releaseBuildFilterSettings;
}

std::vector<CategoryConfig> LoggerConfiguratorConfigNode::Categories() const {
    // The order matters: Logger keeps the first of two equal names, so a predefined rule wins over
    // a custom one, and a custom one over a grouped one. The cached list stays in use until
    // OnContentExternallyUpdated resets it.
    if (!categories_) {
        std::vector<CategoryConfig> all = predefinedCategories.categories;
        all.insert(all.end(), customCategories.begin(), customCategories.end());
        for (const CategoryGroup& group : groupedCategories) {
            all.insert(all.end(), group.categories.begin(), group.categories.end());
        }
        categories_ = std::move(all);
    }
    return *categories_;
}

std::shared_ptr<ILoggerOutput> LoggerConfiguratorConfigNode::CreateOutput() const {
    return ReflectionUtility::CreateInstance<ILoggerOutput>(OutputProviderType());
}

}  // namespace framework
