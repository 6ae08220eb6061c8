#pragma once

#include <string>

namespace game {

class Extensions {
public:
    // Short amounts: 9,999 / 12.34K / 123.5K / 1.23M / 123.5M (decimals rounded, trailing
    // zeros dropped). Group separators follow the device's culture.
    static std::string KiloFormat(int n);
};

}  // namespace game
