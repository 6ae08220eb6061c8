#pragma once

#include "framework/commands/CommandParams.h"

namespace framework {

// Writes a property of the installed data service; without one it warns and does nothing.
class DataCommands {
public:
    static void SetStringProperty(const SetStringPropertyParam& parameter);
    static void SetBoolProperty(const SetBoolPropertyParam& parameter);
};

}  // namespace framework
