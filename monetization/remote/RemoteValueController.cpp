#include "monetization/remote/RemoteValueController.h"

namespace game {

std::string RemoteValueController::GetString(std::string_view, std::string defaultValue) {
    return defaultValue;
}

int RemoteValueController::GetInt(std::string_view, int defaultValue) {
    return defaultValue;
}

float RemoteValueController::GetFloat(std::string_view, float defaultValue) {
    return defaultValue;
}

bool RemoteValueController::GetBool(std::string_view, bool defaultValue) {
    return defaultValue;
}

}  // namespace game
