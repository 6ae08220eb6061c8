#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/logging/LogFacade.h"
#include "framework/logging/Logger.h"

namespace framework {

// The program's logging facade; every call goes to the one `Logger`, made on first use.
//
//     Log::WarningFormat("{0}.{1}: no node '{2}'", "Config", "Load", key);
//
// Inside a class, `using Log = framework::ClassLog<"Tessaron.Assets.AssetsService">;` gives its
// calls the class's category; the configuration calls below stay on framework::Log.
class Log : public LogFacade<NoLogCategory> {
public:
    static framework::Logger& Logger();
    static bool IsConstructing();
    static bool IsCreated() { return !IsConstructing(); }

    static void AddConfig(const std::shared_ptr<ILoggerOutputConfig>& config) {
        Logger().AddConfig(config);
    }
    static void RemoveConfig(const std::shared_ptr<ILoggerOutputConfig>& config) {
        Logger().RemoveConfig(config);
    }
    static bool AutogenerateCategories() { return Logger().AutogenerateCategories(); }
    static bool CanDisplayLog(unsigned priority, Severity severity,
                              const std::vector<std::string>* categories = nullptr,
                              const ILoggerOutputConfig* config = nullptr,
                              std::source_location where = std::source_location::current()) {
        return Logger().CanDisplayLog(priority, severity, categories, config, LogSite{{}, where});
    }
};

}  // namespace framework
