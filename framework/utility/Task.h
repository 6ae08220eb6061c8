#pragma once

namespace framework {

// One unit of work of a `Worker`. Subclasses start their work in Execute and end it with
// Success, Fail or Abort.
class Task {
public:
    enum class State { Idle = 0, Running = 1, Succeded = 2, Failed = 3, Aborted = 4 };

    virtual ~Task() = default;

    State CurrentState() const { return state_; }
    bool IsFinished() const { return state_ > State::Running; }
    virtual bool IsValidTask() const { return true; }

    virtual void Execute() { state_ = State::Running; }
    void Success() { state_ = State::Succeded; }
    void Fail() { state_ = State::Failed; }
    void Abort() { state_ = State::Aborted; }

private:
    State state_ = State::Idle;
};

}  // namespace framework
