#pragma once

#include <chrono>

namespace engine {

// The one source of time. Game and real time, and "now" in Unix seconds, all derive from it,
// so tests and headless runs can replay a session exactly.
class Clock {
public:
    virtual ~Clock() = default;

    // Monotonic seconds since the clock was created.
    virtual double Seconds() const = 0;
    // Called once at the start of every frame.
    virtual void BeginFrame() {}
    // Moves time forward without running frames (the device slept, the app was closed).
    virtual void Advance(double seconds) = 0;

    double unixStart() const { return unixStart_; }
    double UnixNow() const { return unixStart_ + Seconds(); }

protected:
    explicit Clock(double unixStart) : unixStart_(unixStart) {}

private:
    double unixStart_;
};

// Real time for play in a window.
class SystemClock final : public Clock {
public:
    explicit SystemClock(double unixStart);
    double Seconds() const override;
    void Advance(double seconds) override { offset_ += seconds; }

private:
    std::chrono::steady_clock::time_point start_;
    double offset_ = 0;
};

// Advances exactly one frame per frame, so a test's seconds cost no wall time.
class VirtualClock final : public Clock {
public:
    VirtualClock(double unixStart, double frameSeconds);
    double Seconds() const override { return now_; }
    void BeginFrame() override { now_ += frameSeconds_; }
    void Advance(double seconds) override { now_ += seconds; }
    double frameSeconds() const { return frameSeconds_; }
    void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }

private:
    double now_ = 0;
    double frameSeconds_;
};

// Wall-clock Unix seconds, read once at launch when no start time is given.
double WallClockUnixSeconds();

}  // namespace engine
