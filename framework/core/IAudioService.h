#pragma once

#include "framework/core/ICoreService.h"

namespace framework {

// The audio service. Declared only: this program installs no implementation.
class IAudioService : public virtual ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.Audio.IAudioService";
};

}  // namespace framework
