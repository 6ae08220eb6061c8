/*
 * Measures elapsed time for the clocks on steady_clock, which changes to the system's date do not
 * affect; system_clock supplies only the Unix time.
 */
#include "platform/engine/Clock.h"

namespace engine {

SystemClock::SystemClock(double unixStart)
    : Clock(unixStart), start_(std::chrono::steady_clock::now()) {}

double SystemClock::Seconds() const {
    auto elapsed = std::chrono::steady_clock::now() - start_;
    // After 10 real seconds and Advance(3600), this returns 3610.
    return std::chrono::duration<double>(elapsed).count() + offset_;
}

VirtualClock::VirtualClock(double unixStart, double frameSeconds)
    : Clock(unixStart), frameSeconds_(frameSeconds) {}

double WallClockUnixSeconds() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

}  // namespace engine
