/*
 * Forwards property writes from command parameters to whichever data service Core holds at the
 * time of the call, with one shared lookup for both commands.
 */
#include "framework/commands/DataCommands.h"

#include "framework/core/Core.h"
#include "framework/core/IDataService.h"
#include "framework/logging/Log.h"

namespace framework {

namespace {

// Logs the warning itself and returns null, so a command has only to skip its write; the key goes
// into that message.
IDataService* DataService(const std::string& key) {
    IDataService* data = Core::Data();
    if (data == nullptr) {
        Log::WarningFormat("{0}.{1}: no data service is installed; '{2}' is not set.",
                           "DataCommands", "SetProperty", key);
    }
    return data;
}

}  // namespace

void DataCommands::SetStringProperty(const SetStringPropertyParam& parameter) {
    if (IDataService* data = DataService(parameter.propertyKey)) {
        data->SetStringProperty(parameter.propertyKey, parameter.propertyValue);
    }
}

void DataCommands::SetBoolProperty(const SetBoolPropertyParam& parameter) {
    if (IDataService* data = DataService(parameter.propertyKey)) {
        data->SetBoolProperty(parameter.propertyKey, parameter.propertyValue);
    }
}

}  // namespace framework
