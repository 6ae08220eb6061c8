/*
 * Supplies test doubles for the output side of the logger. The configuration answers the logger's
 * questions from its constructor arguments and hands out an output that stores whatever it is
 * given. Tests keep the configuration and reach that output through lastCreated. Nothing here
 * locks, so concurrent use relies on the caller to serialize the Log calls.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/logging/ILoggerOutputConfig.h"

namespace framework::testing_support {

struct Record {
    std::string message;
    unsigned priority;
    Severity severity;
    // Null when the overload without a context was used. The object is not owned and must outlive
    // any use through the record.
    const engine::Object* context;
};

class RecordingOutput : public ILoggerOutput {
public:
    void Log(std::string_view message, unsigned priority, Severity severity) override {
        // The text is copied because the view need not stay valid after the call.
        records.push_back({std::string(message), priority, severity, nullptr});
    }
    void Log(std::string_view message, unsigned priority, Severity severity,
             const engine::Object* context) override {
        records.push_back({std::string(message), priority, severity, context});
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const Record& r : records) {
            texts.push_back(r.message);
        }
        return texts;
    }
    std::vector<Record> records;
};

// A configuration whose output records; configurations with the same provider name share one.
class RecordingConfig : public ILoggerOutputConfig {
public:
    explicit RecordingConfig(Severity filter = Severity::All,
                             std::vector<CategoryConfig> categories = {},
                             bool disableBuiltIn = true, std::string provider = "Recording")
        : filter_(filter),
          categories_(std::move(categories)),
          disableBuiltIn_(disableBuiltIn),
          provider_(std::move(provider)) {}

    std::vector<CategoryConfig> Categories() const override { return categories_; }
    Severity TypeFilter() const override { return filter_; }
    std::string OutputProviderType() const override { return provider_; }
    bool DisableBuiltInOutput() const override { return disableBuiltIn_; }
    // The method is const, yet it has to note the call, which is why the two members below are
    // mutable. Each call replaces lastCreated.
    std::shared_ptr<ILoggerOutput> CreateOutput() const override {
        ++created;
        lastCreated = std::make_shared<RecordingOutput>();
        return lastCreated;
    }

    // Stays 0, and lastCreated null, while the logger serves this configuration with an output it
    // already has.
    mutable int created = 0;
    mutable std::shared_ptr<RecordingOutput> lastCreated;

private:
    Severity filter_;
    std::vector<CategoryConfig> categories_;
    bool disableBuiltIn_;
    std::string provider_;
};

}  // namespace framework::testing_support
