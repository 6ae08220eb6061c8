/*
 * Keeps an ordered list of outputs and decides for each message which of them write it.
 * Configuration changes copy the current list, edit the copy under configMutex_ and publish it
 * whole as a new snapshot, while a log call loads the snapshot once and works from it to the end.
 * The checks run from cheap to costly: the union of all severity filters, then an output's own
 * filter and category rules, and only after one output has admitted the message is its text
 * produced and written under writeMutex_.
 */
#include "framework/logging/Logger.h"

#include <algorithm>

#include "framework/logging/DefaultOutputConfig.h"

namespace framework {

// The categories of one log call, worked out on demand for Admits. A list given by the caller
// replaces the generated ones and is matched by whole name, so a given "Game.Net" does not match a
// rule for "Game". Available must run before Contains, because it is what fills path_. The object
// keeps a pointer and a reference to the caller's data, so it must not outlive the call.
class Logger::CategoryQuery {
public:
    CategoryQuery(const std::vector<std::string>* given, const LogSite& site, bool autogenerate)
        : given_(given), site_(site), autogenerate_(autogenerate) {}

    // False when the call has no categories; they are generated at most once per call.
    bool Available() {
        if (given_ != nullptr) {
            return !given_->empty();
        }
        if (!autogenerate_) {
            return false;
        }
        // The flag is separate from path_ because an empty path is a possible result, which would
        // otherwise be generated again for the next output.
        if (!generated_) {
            path_ = site_.Path();
            generated_ = true;
        }
        return !path_.empty();
    }

    // Generated categories are every dot-prefix of the call's path.
    bool Contains(const std::string& name) const {
        if (given_ != nullptr) {
            return std::find(given_->begin(), given_->end(), name) != given_->end();
        }
        // The name must end at a dot or at the end of the path: "Game.Net" matches "Game.Net.Send"
        // but not "Game.Network.Send", where the character at index 8 is 'w'.
        return !name.empty() && path_.starts_with(name) &&
               (path_.size() == name.size() || path_[name.size()] == '.');
    }

private:
    const std::vector<std::string>* given_;
    const LogSite& site_;
    bool autogenerate_;
    bool generated_ = false;
    std::string path_;
};

namespace {

std::size_t SegmentCount(const std::string& category) {
    return static_cast<std::size_t>(std::count(category.begin(), category.end(), '.')) + 1;
}

}  // namespace

// Publishes a first snapshot holding just the built-in output, with generated categories on, so
// that current_ is not null when later calls read it without a check.
Logger::Logger() : builtIn_(std::make_shared<DefaultOutputConfig>()) {
    std::lock_guard lock(configMutex_);
    Outputs outputs;
    outputs.push_back(Prepare(builtIn_, outputs));
    Publish(std::move(outputs), true);
}

Logger::~Logger() = default;

bool Logger::Admits(const OutputConfiguration& output, unsigned priority, Severity severity,
                    CategoryQuery& query) {
    if (!SharesBit(severity, output.typeFilter)) {
        return false;
    }
    // Without rules or without categories the severity filter alone decides, and priority is not
    // looked at.
    if (output.sortedCategories.empty() || !query.Available()) {
        return true;
    }
    // Rules are sorted deepest first and the first match is final, even when it rejects. With
    // "Game.Net" at minimum priority 5 and "Game" at 0, a call from "Game.Net.Send" with priority
    // 3 is rejected, although "Game" would let it through. A call that matches no rule is
    // admitted.
    for (const CategoryConfig& category : output.sortedCategories) {
        if (query.Contains(category.category)) {
            return SharesBit(severity, category.logTypeFilter) &&
                   priority >= category.minimumPriority;
        }
    }
    return true;
}

Logger::OutputConfiguration Logger::Prepare(const ConfigPtr& config, const Outputs& existing) {
    OutputConfiguration prepared;
    prepared.config = config;
    prepared.typeFilter = config->TypeFilter();
    const std::string providerType = config->OutputProviderType();
    // Configurations with the same provider type share one output object; a new one is created
    // only when none in the list has that type.
    for (const OutputConfiguration& other : existing) {
        if (other.config->OutputProviderType() == providerType) {
            prepared.output = other.output;
            break;
        }
    }
    if (!prepared.output) {
        prepared.output = config->CreateOutput();
    }

    std::vector<CategoryConfig> categories = config->Categories();
    // More segments means more specific: "A.B.C" counts 3 and goes before "A.B" with 2. The sort
    // is stable, so rules of equal depth keep their configured order and the first of two equal
    // names is the one kept below.
    std::stable_sort(categories.begin(), categories.end(),
                     [](const CategoryConfig& a, const CategoryConfig& b) {
                         return SegmentCount(a.category) > SegmentCount(b.category);
                     });
    std::vector<std::string> duplicates;
    for (const CategoryConfig& category : categories) {
        bool seen = std::any_of(
            prepared.sortedCategories.begin(), prepared.sortedCategories.end(),
            [&](const CategoryConfig& kept) { return kept.category == category.category; });
        if (!seen) {
            prepared.sortedCategories.push_back(category);
        } else if (std::find(duplicates.begin(), duplicates.end(), category.category) ==
                   duplicates.end()) {
            duplicates.push_back(category.category);
        }
    }
    if (!duplicates.empty()) {
        auto build = [&] {
            std::string text =
                "Output config '" + config->ConfigTypeName() + "' contains duplicate categories:";
            for (const std::string& name : duplicates) {
                text.append("\n").append(name);
            }
            text.append(
                "\nFirst found category will be used and duplicates will be removed. Remove "
                "duplicates from config to get rid of this warning.");
            return text;
        };
        // Log takes no configMutex_, so it can be called while a configuration change holds it.
        // The warning goes to the outputs of the published snapshot, not to the list being edited.
        Log(Severity::Warning, DefaultPriority, nullptr, MessageArgs::FromBuilder(build),
            LogSite{{}, std::source_location::current()});
    }
    return prepared;
}

void Logger::AddTo(Outputs& outputs, const ConfigPtr& config) {
    bool present = std::any_of(outputs.begin(), outputs.end(),
                               [&](const OutputConfiguration& o) { return o.config == config; });
    if (present) {
        Log(Severity::Warning, DefaultPriority, nullptr,
            MessageArgs("You are trying to load already loaded config."),
            LogSite{{}, std::source_location::current()});
        return;
    }
    // Prepared before the built-in entry is erased, so that its output object can be taken over
    // when the provider types match.
    OutputConfiguration prepared = Prepare(config, outputs);
    if (config->DisableBuiltInOutput()) {
        std::erase_if(outputs, [&](const OutputConfiguration& o) { return o.config == builtIn_; });
    }
    outputs.push_back(std::move(prepared));
}

void Logger::RemoveFrom(Outputs& outputs, const ConfigPtr& config) {
    auto found = std::find_if(outputs.begin(), outputs.end(),
                              [&](const OutputConfiguration& o) { return o.config == config; });
    if (found == outputs.end()) {
        return;
    }
    // The built-in output comes back only when no remaining configuration disables it and it is
    // not already in the list.
    if (config->DisableBuiltInOutput()) {
        bool anotherDisables = std::any_of(outputs.begin(), outputs.end(), [&](const auto& o) {
            return o.config != config && o.config->DisableBuiltInOutput();
        });
        bool builtInPresent = std::any_of(outputs.begin(), outputs.end(),
                                          [&](const auto& o) { return o.config == builtIn_; });
        if (!anotherDisables && !builtInPresent) {
            // The configuration being removed is still in the list here, so the built-in entry can
            // inherit its output object.
            outputs.push_back(Prepare(builtIn_, outputs));
        }
    }
    std::erase_if(outputs, [&](const OutputConfiguration& o) { return o.config == config; });
}

// Returns a copy because a published snapshot is never edited; the copied entries still point to
// the same output objects.
Logger::Outputs Logger::CurrentOutputs() const {
    return current_.load(std::memory_order_acquire)->outputs;
}

void Logger::Publish(Outputs outputs, std::optional<bool> autogenerate) {
    auto snapshot = std::make_unique<Snapshot>();
    const Snapshot* previous = current_.load(std::memory_order_acquire);
    // Without a value the flag carries over from the previous snapshot, so adding or removing a
    // configuration does not change it.
    snapshot->autogenerateCategories =
        autogenerate.value_or(previous != nullptr && previous->autogenerateCategories);
    // The list size stands for "none found". The first configuration that disables the built-in
    // output becomes the default, otherwise the built-in one. For a plain A followed by a
    // disabling B the index is 1; if neither kind is present it stays at the size, which readers
    // must check for.
    snapshot->defaultIndex = outputs.size();
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        snapshot->severities = snapshot->severities | outputs[i].typeFilter;
        if (snapshot->defaultIndex == outputs.size() && outputs[i].config->DisableBuiltInOutput()) {
            snapshot->defaultIndex = i;
        }
    }
    if (snapshot->defaultIndex == outputs.size()) {
        auto builtIn =
            std::find_if(outputs.begin(), outputs.end(),
                         [&](const OutputConfiguration& o) { return o.config == builtIn_; });
        snapshot->defaultIndex = static_cast<std::size_t>(builtIn - outputs.begin());
    }
    snapshot->outputs = std::move(outputs);
    // The release store pairs with the readers' acquire loads, so a thread that sees the new
    // pointer also sees the filled snapshot.
    current_.store(snapshot.get(), std::memory_order_release);
    snapshots_.push_back(std::move(snapshot));
}

void Logger::AddConfig(const ConfigPtr& config) {
    if (!config) {
        return;
    }
    std::lock_guard lock(configMutex_);
    Outputs outputs = CurrentOutputs();
    AddTo(outputs, config);
    Publish(std::move(outputs));
}

void Logger::RemoveConfig(const ConfigPtr& config) {
    std::lock_guard lock(configMutex_);
    Outputs outputs = CurrentOutputs();
    RemoveFrom(outputs, config);
    Publish(std::move(outputs));
}

// Removal and addition are published as one snapshot, so no log call sees the state between them.
// Passing the same configuration twice makes its settings be read again; removing it first keeps
// AddTo from refusing it as already loaded. It then moves to the end of the list.
void Logger::ReplaceConfig(const ConfigPtr& newConfig, const ConfigPtr& oldConfig) {
    std::lock_guard lock(configMutex_);
    Outputs outputs = CurrentOutputs();
    if (oldConfig) {
        RemoveFrom(outputs, oldConfig);
    }
    if (newConfig) {
        AddTo(outputs, newConfig);
    }
    Publish(std::move(outputs));
}

void Logger::AddLoader(std::unique_ptr<ILoggerOutputConfigLoader> loader) {
    if (!loader) {
        return;
    }
    loader->LoggerOutputConfigChangedFrom().Subscribe(
        [this](ConfigPtr newConfig, ConfigPtr oldConfig) { ReplaceConfig(newConfig, oldConfig); });
    // AddConfig locks configMutex_ itself, and that mutex is not recursive, so this call must come
    // before the lock below.
    AddConfig(loader->Load());
    std::lock_guard lock(configMutex_);
    // Starts false, so the first loader's answer replaces the constructor's true. After that, one
    // loader that answers true is enough to keep generation on.
    anyLoaderAutogenerates_ = anyLoaderAutogenerates_ || loader->AutogenerateCategories();
    loaders_.push_back(std::move(loader));
    Publish(CurrentOutputs(), anyLoaderAutogenerates_);
}

bool Logger::AutogenerateCategories() const {
    return current_.load(std::memory_order_acquire)->autogenerateCategories;
}

void Logger::SetAutogenerateCategories(bool value) {
    std::lock_guard lock(configMutex_);
    Publish(CurrentOutputs(), value);
}

Logger::ConfigPtr Logger::DefaultOutputConfiguration() const {
    const Snapshot* snapshot = current_.load(std::memory_order_acquire);
    return snapshot->defaultIndex < snapshot->outputs.size()
               ? snapshot->outputs[snapshot->defaultIndex].config
               : nullptr;
}

std::vector<Logger::ConfigPtr> Logger::OutputConfigurations() const {
    std::vector<ConfigPtr> configs;
    for (const OutputConfiguration& output : current_.load(std::memory_order_acquire)->outputs) {
        configs.push_back(output.config);
    }
    return configs;
}

bool Logger::CanDisplayLog(unsigned priority, Severity severity,
                           const std::vector<std::string>* categories,
                           const ILoggerOutputConfig* config, const LogSite& site) const {
    const Snapshot* snapshot = current_.load(std::memory_order_acquire);
    const OutputConfiguration* output = nullptr;
    if (config == nullptr) {
        if (snapshot->defaultIndex < snapshot->outputs.size()) {
            output = &snapshot->outputs[snapshot->defaultIndex];
        }
    } else {
        for (const OutputConfiguration& candidate : snapshot->outputs) {
            if (candidate.config.get() == config) {
                output = &candidate;
            }
        }
    }
    // A configuration that is not in the snapshot, or a missing default, counts as able to display
    // the message.
    if (output == nullptr) {
        return true;
    }
    CategoryQuery query(categories, site, snapshot->autogenerateCategories);
    return Admits(*output, priority, severity, query);
}

void Logger::Log(Severity severity, unsigned priority, const engine::Object* context,
                 const MessageArgs& message, const LogSite& site) {
    const Snapshot* snapshot = current_.load(std::memory_order_acquire);
    if (!SharesBit(snapshot->severities, severity)) {
        return;
    }
    CategoryQuery query(nullptr, site, snapshot->autogenerateCategories);
    const auto& outputs = snapshot->outputs;
    std::size_t first = 0;
    // Finds the first output that admits the message before any text is built, so a rejected
    // message costs no formatting. The query is shared with the write loop, so the path is
    // generated at most once.
    while (first < outputs.size() && !Admits(outputs[first], priority, severity, query)) {
        ++first;
    }
    if (first == outputs.size()) {
        return;
    }

    // One buffer per thread keeps formatted messages free of allocations once it has grown; an
    // output that logs while writing gets its own.
    thread_local std::string buffer;
    thread_local int depth = 0;
    std::string nested;
    std::string& text = depth == 0 ? buffer : nested;
    // The buffer is chosen before the depth rises, and the depth falls only when the call returns.
    // A log call made by a message builder or an output on this thread therefore uses its own
    // string and leaves the text behind written intact.
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } inCall;

    std::string_view written;
    if (message.IsPlain()) {
        written = message.PlainText();
    } else {
        text.clear();
        try {
            message.AppendTo(text);
        } catch (...) {
            // A broken format already left its text in the buffer; logging never throws.
        }
        written = text;
    }

    // Taken after formatting, so other threads do not wait for it. The mutex is recursive, which
    // lets an output log from inside its own write.
    std::lock_guard lock(writeMutex_);
    for (std::size_t i = first; i < outputs.size(); ++i) {
        if (i != first && !Admits(outputs[i], priority, severity, query)) {
            continue;
        }
        if (context != nullptr) {
            outputs[i].output->Log(written, priority, severity, context);
        } else {
            outputs[i].output->Log(written, priority, severity);
        }
    }
}

}  // namespace framework
