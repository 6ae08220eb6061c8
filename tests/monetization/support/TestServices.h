#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/CoreService.h"
#include "framework/core/IDataService.h"
#include "framework/properties/SmartProperty.h"
#include "monetization/consent/IConsentView.h"

namespace monetization_test {

// What the scripted views were shown, in order: "<view>:<types>".
std::vector<std::string>& ViewJournal();

// A consent view whose answer the test gives. Each view type (by letter) has its own script.
template <char Id>
class ScriptedView final : public game::IConsentView {
public:
    static inline game::ConsentType supported = game::ConsentType::All;
    // Set: answered at once with this; else the answer waits for Answer.
    static inline std::function<game::ConsentViewResult(const std::vector<game::ConsentState>&)>
        answerAtOnce;
    static inline bool throws = false;
    static inline std::vector<std::unique_ptr<framework::Promise<game::ConsentViewResult>>> pending;
    static inline std::vector<std::vector<game::ConsentState>> shownWith;

    static void Reset() {
        supported = game::ConsentType::All;
        answerAtOnce = nullptr;
        throws = false;
        pending.clear();
        shownWith.clear();
    }
    // Answers the oldest show that waits.
    static void Answer(game::ConsentViewResult result) {
        auto promise = std::move(pending.front());
        pending.erase(pending.begin());
        promise->TrySetResult(std::move(result));
    }
    // Answers the oldest waiting show with every asked type at `status`.
    static void AnswerAll(game::ConsentStatus status) {
        std::vector<game::ConsentState> states = shownWith[shownWith.size() - pending.size()];
        for (auto& state : states) {
            state.ConsentStatus = status;
        }
        Answer(game::ConsentViewResult(std::move(states)));
    }

    game::ConsentType SupportedConsentTypes() const override { return supported; }
    framework::Future<game::ConsentViewResult> Show(
        const std::vector<game::ConsentState>& states) override {
        game::ConsentType types = game::ConsentType::None;
        for (const auto& state : states) {
            types = types | state.ConsentType;
        }
        ViewJournal().push_back(std::string(1, Id) + ":" + game::ToString(types));
        shownWith.push_back(states);
        if (throws) {
            throw std::runtime_error("the view broke");
        }
        if (answerAtOnce) {
            return framework::Future<game::ConsentViewResult>::FromResult(answerAtOnce(states));
        }
        pending.push_back(std::make_unique<framework::Promise<game::ConsentViewResult>>());
        return pending.back()->GetFuture();
    }
};

using ViewA = ScriptedView<'A'>;
using ViewB = ScriptedView<'B'>;
using ViewC = ScriptedView<'C'>;

// Registered, but not a consent view or a store.
class NotAView {
public:
    virtual ~NotAView() = default;
};

// A data service with containers in memory. Installed when the configuration names
// "Test.DataService".
class FakeDataService final : public framework::CoreService, public framework::IDataService {
public:
    static inline FakeDataService* current = nullptr;
    static inline std::string defaultContainer = "local";
    static inline bool containerReady = true;
    static inline bool saveSucceeds = true;
    // Set: Save waits until the test calls FinishSave.
    static inline bool holdSaves = false;

    FakeDataService() { current = this; }
    ~FakeDataService() override {
        if (current == this) {
            current = nullptr;
        }
    }

    void SetStringProperty(const std::string&, const std::string&) override {}
    void SetBoolProperty(const std::string&, bool) override {}
    std::string DefaultLocalContainerKey() const override { return defaultContainer; }
    bool IsContainerInitialized(std::string_view key) const override {
        return containerReady && key == defaultContainer;
    }
    framework::Event<const std::string&>& ContainerInitializationSucceeded() override {
        return initialized;
    }
    std::shared_ptr<framework::SmartProperty<std::string>> GetStringProperty(
        std::string_view, std::string_view, std::string_view defaultValue) override {
        return std::make_shared<framework::SmartProperty<std::string>>(std::string(defaultValue));
    }
    std::shared_ptr<framework::ISmartPropertyOf<int>> GetIntProperty(std::string_view container,
                                                                     std::string_view key,
                                                                     int defaultValue) override {
        auto& slot = properties[std::string(container) + "/" + std::string(key)];
        if (!slot) {
            slot = std::make_shared<framework::SmartProperty<int>>(defaultValue);
        }
        return slot;
    }
    void Save(std::string_view container, SaveCallback callback) override {
        ++saves;
        if (holdSaves) {
            heldSave = [callback, key = std::string(container)](bool ok) { callback(key, ok); };
            return;
        }
        callback(std::string(container), saveSucceeds);
    }
    void FinishSave(bool succeeded) { std::exchange(heldSave, nullptr)(succeeded); }

    static void Reset() {
        defaultContainer = "local";
        containerReady = true;
        saveSucceeds = true;
        holdSaves = false;
    }

    framework::Event<const std::string&> initialized;
    std::map<std::string, std::shared_ptr<framework::SmartProperty<int>>> properties;
    int saves = 0;
    std::function<void(bool)> heldSave;

protected:
    void InitializeService() override {}
    void DeinitializeService() override {}
};

// Registers the framework's and the game's service types, the doubles above and the
// cross-promotion tests' scripted targets, once per process, and seals the registry. The game
// tests' global environment calls it before the first test.
void EnsureServiceTypes();

}  // namespace monetization_test
