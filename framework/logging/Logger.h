#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/logging/ILoggerOutputConfig.h"
#include "framework/logging/ILoggerOutputConfigLoader.h"
#include "framework/logging/LogSite.h"
#include "framework/logging/MessageArgs.h"

namespace engine {
class Object;
}

namespace framework {

// Offers every message to its outputs in order; each writes it when its severity filter and
// category rules admit it. Messages reach the outputs unchanged.
//
// Threads: every log call reads one immutable snapshot of the output configurations through an
// atomic pointer, so a message that no output admits costs no lock. Admitted messages are written
// under one lock, so outputs see one message at a time. Configuration changes publish a new
// snapshot; the old ones stay alive with the logger because another thread may still be reading
// them, which is cheap because configurations change a handful of times per process.
class Logger {
public:
    using ConfigPtr = std::shared_ptr<ILoggerOutputConfig>;

    static constexpr unsigned DefaultPriority = 0;

    Logger();
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void AddConfig(const ConfigPtr& config);
    void RemoveConfig(const ConfigPtr& config);
    // Takes over a configuration source: its configuration is added now and replaced whenever
    // the loader reports a change.
    void AddLoader(std::unique_ptr<ILoggerOutputConfigLoader> loader);

    bool AutogenerateCategories() const;
    void SetAutogenerateCategories(bool value);

    // Whether the output of `config` (the default output configuration when null) would write a
    // message; `categories` replaces the categories of the call site when given.
    bool CanDisplayLog(unsigned priority, Severity severity,
                       const std::vector<std::string>* categories = nullptr,
                       const ILoggerOutputConfig* config = nullptr,
                       const LogSite& site = LogSite{{}, std::source_location::current()}) const;

    void Log(Severity severity, unsigned priority, const engine::Object* context,
             const MessageArgs& message, const LogSite& site);

    // Fast check for callers that would do work before logging: false when no output takes the
    // severity at all.
    bool AnyOutputTakes(Severity severity) const {
        return SharesBit(current_.load(std::memory_order_acquire)->severities, severity);
    }

    const ConfigPtr& BuiltInOutputConfiguration() const { return builtIn_; }
    ConfigPtr DefaultOutputConfiguration() const;
    std::vector<ConfigPtr> OutputConfigurations() const;

private:
    struct OutputConfiguration {
        ConfigPtr config;
        std::shared_ptr<ILoggerOutput> output;
        std::vector<CategoryConfig> sortedCategories;
        Severity typeFilter = Severity::None;
    };

    struct Snapshot {
        std::vector<OutputConfiguration> outputs;
        std::size_t defaultIndex = 0;
        bool autogenerateCategories = true;
        Severity severities = Severity::None;
    };

    class CategoryQuery;

    static bool Admits(const OutputConfiguration& output, unsigned priority, Severity severity,
                       CategoryQuery& query);
    using Outputs = std::vector<OutputConfiguration>;

    OutputConfiguration Prepare(const ConfigPtr& config, const Outputs& existing);
    void AddTo(Outputs& outputs, const ConfigPtr& config);
    void RemoveFrom(Outputs& outputs, const ConfigPtr& config);
    // Both need configMutex_ held.
    Outputs CurrentOutputs() const;
    void Publish(Outputs outputs, std::optional<bool> autogenerate = std::nullopt);
    void ReplaceConfig(const ConfigPtr& newConfig, const ConfigPtr& oldConfig);

    ConfigPtr builtIn_;
    mutable std::mutex configMutex_;
    std::recursive_mutex writeMutex_;
    std::atomic<const Snapshot*> current_{nullptr};
    std::vector<std::unique_ptr<const Snapshot>> snapshots_;
    std::vector<std::unique_ptr<ILoggerOutputConfigLoader>> loaders_;
    bool anyLoaderAutogenerates_ = false;
};

}  // namespace framework
