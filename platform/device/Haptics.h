#pragma once

#include <vector>

namespace device {

enum class ImpactStrength { Light, Medium, Heavy };

// Short impact pulses of the device's vibration motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual bool IsSupported() = 0;
    virtual void Impact(ImpactStrength strength) = 0;
};

// Records each pulse with the game time it was asked for; support is scriptable.
class LinuxHaptics final : public IHaptics {
public:
    struct Pulse {
        ImpactStrength strength;
        double time;
    };

    bool IsSupported() override { return supported; }
    void Impact(ImpactStrength strength) override;

    bool supported = true;
    std::vector<Pulse> pulses;
};

class Haptics {
public:
    static bool IsSupported();
    static void Impact(ImpactStrength strength);
};

}  // namespace device
