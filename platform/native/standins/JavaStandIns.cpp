#include "platform/native/standins/JavaStandIns.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/native/standins/ActivityStandIn.h"
#include "platform/native/standins/AdvertisementsStandIn.h"
#include "platform/native/standins/AdvertisingIdStandIn.h"
#include "platform/native/standins/LocaleStandIn.h"
#include "platform/native/standins/PrivacyPopupStandIn.h"

namespace native {

namespace {

using Json = nlohmann::json;

// Reads the keys of one section into a script, refusing keys and types it does not know.
class SectionReader {
public:
    SectionReader(const Json& section, std::string name) : section_(section), name_(std::move(name)) {}

    template <class T>
    SectionReader& Read(const char* key, T& into) {
        keys_.push_back(key);
        auto found = section_.find(key);
        // The first error stops further reads, so it is the one Finish reports. An absent key
        // leaves `into` at the value the caller gave it, which serves as the default.
        if (found == section_.end() || !error_.empty()) {
            return *this;
        }
        if (!Fits<T>(*found)) {
            error_ = "\"" + name_ + "." + key + "\" has the wrong type";
            return *this;
        }
        into = found->get<T>();
        return *this;
    }

    // Empty when every key was read and known.
    std::string Finish() {
        if (!error_.empty()) {
            return error_;
        }
        // Runs after the Read calls because only they tell which keys are known. A section
        // "advertisingId" holding "answers" and "delay" fails here, naming "delay".
        for (const auto& [key, value] : section_.items()) {
            if (std::find(keys_.begin(), keys_.end(), key) == keys_.end()) {
                return "\"" + name_ + "\" has the unknown key \"" + key + "\"";
            }
        }
        return {};
    }

private:
    template <class T>
    static bool Fits(const Json& value) {
        // The type of the target variable picks the check, so get<T>() in Read runs only on a
        // value that converts. A type without a branch of its own is treated as a list of strings.
        if constexpr (std::is_same_v<T, bool>) {
            return value.is_boolean();
        } else if constexpr (std::is_same_v<T, double>) {
            // Whole numbers pass as well as fractions, so 1 and 0.5 are both accepted. A negative
            // one such as -0.5 is refused and reported as a wrong type.
            return value.is_number() && value.get<double>() >= 0;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value.is_string();
        } else {
            if (!value.is_array()) {
                return false;
            }
            // An empty array passes and replaces the list with an empty one.
            for (const Json& item : value) {
                if (!item.is_string()) {
                    return false;
                }
            }
            return true;
        }
    }

    // Only a reference, so the parsed script must outlive the reader.
    const Json& section_;
    std::string name_;
    std::vector<std::string> keys_;
    std::string error_;
};

// The section, when the script has it; an error when it is not an object.
const Json* Section(const Json& script, const char* name, std::string& error) {
    auto found = script.find(name);
    // Null has two meanings here: with `error` untouched the section is merely absent, with
    // `error` set the script is bad.
    if (found == script.end()) {
        return nullptr;
    }
    if (!found->is_object()) {
        error = std::string("\"") + name + "\" must be an object";
        return nullptr;
    }
    return &*found;
}

}  // namespace

void JavaStandIns::Define() {
    AdvertisingIdStandIn::Define();
    AdvertisementsStandIn::Define();
    PrivacyPopupStandIn::Define();
    LocaleStandIn::Define();
    ActivityStandIn::Define();
}

bool JavaStandIns::ApplyScript(const Json& script, std::string& error) {
    // Cleared first because the section checks below take an empty `error` to mean that all went
    // well so far.
    error.clear();
    if (!script.is_object()) {
        error = "a stand-in script must be a JSON object";
        return false;
    }
    // Everything is read first, so a bad script changes nothing.
    std::vector<std::function<void()>> apply;

    if (const Json* section = Section(script, "advertisingId", error)) {
        // Starts from the script in force, so keys the section leaves out keep their present
        // values.
        AdvertisingIdStandIn::Script read = AdvertisingIdStandIn::Current().script;
        error = SectionReader(*section, "advertisingId")
                    .Read("answers", read.answers)
                    .Read("delaySeconds", read.delaySeconds)
                    .Read("id", read.id)
                    .Read("limitAdTracking", read.limitAdTracking)
                    .Read("errorMessage", read.errorMessage)
                    .Read("throws", read.throws)
                    .Finish();
        // The step holds a copy of `read`, as the local is gone by the time it runs.
        apply.push_back([read] { AdvertisingIdStandIn::Current().script = read; });
    }
    // Sections after an error are skipped; otherwise a valid one would overwrite the message with
    // the empty result of its Finish.
    if (const Json* section = error.empty() ? Section(script, "advertisements", error) : nullptr) {
        AdvertisementsStandIn::Script read = AdvertisementsStandIn::Current().script;
        error = SectionReader(*section, "advertisements")
                    .Read("answers", read.answers)
                    .Read("delaySeconds", read.delaySeconds)
                    .Read("id", read.id)
                    .Read("errorMessage", read.errorMessage)
                    .Read("limitTracking", read.limitTracking)
                    .Read("throws", read.throws)
                    .Finish();
        apply.push_back([read] { AdvertisementsStandIn::Current().script = read; });
    }
    if (const Json* section = error.empty() ? Section(script, "privacyPopup", error) : nullptr) {
        PrivacyPopupStandIn::Script read = PrivacyPopupStandIn::Current().script;
        error = SectionReader(*section, "privacyPopup")
                    .Read("acceptsByItself", read.acceptsByItself)
                    .Read("acceptAfterSeconds", read.acceptAfterSeconds)
                    .Finish();
        apply.push_back([read] { PrivacyPopupStandIn::Current().script = read; });
    }
    if (const Json* section = error.empty() ? Section(script, "locale", error) : nullptr) {
        // Unlike the other sections, this one starts from an empty script. A section without keys
        // therefore brings back the device's own locale, and an earlier "none" does not linger.
        LocaleStandIn::Script read;
        LocaleStandIn::Default locale;
        error = SectionReader(*section, "locale")
                    .Read("language", locale.language)
                    .Read("country", locale.country)
                    .Read("none", read.none)
                    .Finish();
        // Either key alone is enough: {"language": "pl"} gives "pl" with an empty country. With
        // neither, the locale stays unset, so that Answer can fall back to the device.
        if (section->contains("language") || section->contains("country")) {
            read.locale = locale;
        }
        apply.push_back([read] { LocaleStandIn::Current().script = read; });
    }
    if (const Json* section = error.empty() ? Section(script, "activity", error) : nullptr) {
        ActivityStandIn::Script read = ActivityStandIn::Current().script;
        // The reader takes arrays into a vector, so the set is copied out and back. A list in the
        // script replaces the old one rather than adding to it, and duplicates collapse in the
        // set.
        std::vector<std::string> installed(read.installedPackages.begin(),
                                           read.installedPackages.end());
        error = SectionReader(*section, "activity")
                    .Read("packageName", read.packageName)
                    .Read("installedPackages", installed)
                    .Read("packageQueriesThrow", read.packageQueriesThrow)
                    .Finish();
        read.installedPackages = {installed.begin(), installed.end()};
        apply.push_back([read] { ActivityStandIn::Current().script = read; });
    }
    if (!error.empty()) {
        return false;
    }
    for (const auto& step : apply) {
        step();
    }
    return true;
}

bool JavaStandIns::ApplyScriptFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the stand-in script " + file.string();
        return false;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check turns into a message.
    Json script = Json::parse(in, nullptr, false);
    if (script.is_discarded()) {
        error = "the stand-in script " + file.string() + " is not valid JSON";
        return false;
    }
    if (!ApplyScript(script, error)) {
        error = "the stand-in script " + file.string() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace native
