#include "monetization/kit/StandInScript.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "monetization/kit/ScriptedAdKit.h"
#include "monetization/remote/ScriptedRemoteConfig.h"

namespace game {

namespace {

using nlohmann::json;

// A missing key and an explicit null both give an empty optional, which the plan takes as "never";
// 0 means without delay. A value that is not a number throws.
std::optional<double> Seconds(const json& node, const char* key) {
    if (!node.contains(key) || node.at(key).is_null()) {
        return std::nullopt;
    }
    return node.at(key).get<double>();
}

// An empty object is a valid show: reward, displayed after 0.5 seconds and watched for 5, the
// defaults of Show. Only "result" is matched by hand, so that a misspelt outcome is refused
// instead of passing for the default.
ScriptedAdKit::Show ReadShow(const json& node) {
    ScriptedAdKit::Show show;
    const std::string result = node.value("result", std::string("reward"));
    if (result == "reward") {
        show.result = ScriptedAdKit::Result::reward;
    } else if (result == "cancel") {
        show.result = ScriptedAdKit::Result::cancel;
    } else if (result == "fail") {
        show.result = ScriptedAdKit::Result::fail;
    } else if (result == "none") {
        show.result = ScriptedAdKit::Result::none;
    } else {
        throw std::invalid_argument("\"result\" must be reward, cancel, fail or none, not \"" +
                                    result + "\"");
    }
    show.displayAfter = node.value("displayAfter", show.displayAfter);
    show.watchSeconds = node.value("watchSeconds", show.watchSeconds);
    show.displays = node.value("displays", show.displays);
    return show;
}

ScriptedRemoteConfig::FetchAnswer ReadFetch(const json& node) {
    return {node.value("succeeds", true), node.value("after", 0.0)};
}

ScriptedAdKit::Plan ReadAdKit(const json& node) {
    ScriptedAdKit::Plan kit;
    kit.appId = node.value("appId", kit.appId);
    kit.deviceRegion = node.value("deviceRegion", kit.deviceRegion);
    kit.initializeAfter = Seconds(node, "initializeAfter");
    kit.rewardedFillAfter = Seconds(node, "rewardedFillAfter");
    kit.fetchRemoteConfigAtStart = node.value("fetchRemoteConfigAtStart", true);
    if (node.contains("cappedPlacements")) {
        for (const json& placement : node.at("cappedPlacements")) {
            kit.cappedPlacements.insert(placement.get<std::string>());
        }
    }
    if (node.contains("shows")) {
        for (const json& show : node.at("shows")) {
            kit.shows.push_back(ReadShow(show));
        }
    }
    if (node.contains("everyShow")) {
        kit.everyShow = ReadShow(node.at("everyShow"));
    }
    return kit;
}

ScriptedRemoteConfig::Plan ReadRemoteConfig(const json& node) {
    ScriptedRemoteConfig::Plan remote;
    remote.installed = node.value("installed", true);
    if (node.contains("values")) {
        for (const auto& [key, value] : node.at("values").items()) {
            // Values have to be JSON strings, since the game parses the text itself: "3" is
            // accepted, a bare 3 throws.
            remote.values[key] = value.get<std::string>();
        }
    }
    if (node.contains("fetches")) {
        for (const json& fetch : node.at("fetches")) {
            remote.fetches.push_back(ReadFetch(fetch));
        }
    }
    if (node.contains("everyFetch")) {
        remote.everyFetch = ReadFetch(node.at("everyFetch"));
    }
    return remote;
}

}  // namespace

bool LoadStandInScript(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the stand-in script " + file.string();
        return false;
    }
    // Moves along with the reading, so the catch below can say which member was being read when
    // the exception came.
    const char* part = "the file";
    try {
        const json script = json::parse(in);
        ScriptedAdKit::Plan kit;
        ScriptedRemoteConfig::Plan remote;
        if (script.contains("adKit")) {
            part = "\"adKit\"";
            kit = ReadAdKit(script.at("adKit"));
        }
        if (script.contains("remoteConfig")) {
            part = "\"remoteConfig\"";
            remote = ReadRemoteConfig(script.at("remoteConfig"));
        }
        // Only a script that reads whole reaches the stand-ins.
        ScriptedAdKit::Script().plan = std::move(kit);
        // The whole plan is replaced: a script without "remoteConfig" puts the default plan here
        // and does not keep an earlier one.
        ScriptedRemoteConfig::Script().plan = std::move(remote);
    } catch (const std::exception& e) {
        error = file.string() + ": " + part + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace game
