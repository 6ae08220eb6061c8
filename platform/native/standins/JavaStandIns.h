#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace native {

// The Java-side stand-ins together: the classes they play on the bridge, and the script that
// tells the running engine's stand-ins how to answer.
//
// A script is a JSON object; these stand-ins read its sections "advertisingId",
// "advertisements", "privacyPopup", "locale" and "activity" and leave other sections to the
// stand-ins they belong to:
//
//     {"advertisingId": {"answers": true, "delaySeconds": 0.1, "id": "…", "limitAdTracking": false,
//                        "errorMessage": "", "throws": false},
//      "advertisements": {"answers": true, "delaySeconds": 0.1, "id": "…", "errorMessage": "",
//                         "limitTracking": false, "throws": false},
//      "privacyPopup": {"acceptsByItself": true, "acceptAfterSeconds": 1.5},
//      "locale": {"language": "pl", "country": "PL"},        or {"none": true}
//      "activity": {"packageName": "com.example", "installedPackages": ["com.other"],
//                   "packageQueriesThrow": false}}
//
// Every key of a section is optional; a missing section leaves that stand-in as it is.
class JavaStandIns {
public:
    // Defines every class these stand-ins play; a later definition of the same name replaces it.
    static void Define();

    // Applies the script to the running engine's stand-ins. A malformed script (a section or
    // value of the wrong type, an unknown key) changes nothing and gives false with `error`
    // naming the section and key.
    static bool ApplyScript(const nlohmann::json& script, std::string& error);
    // The same for a file; `error` then also names the file.
    static bool ApplyScriptFile(const std::filesystem::path& file, std::string& error);
};

}  // namespace native
