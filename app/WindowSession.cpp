#include "app/WindowSession.h"

#include <thread>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackEnd.h"
#include "platform/device/Device.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/WindowRenderer.h"
#include "platform/window/WindowScreen.h"

namespace app {

namespace {

// How long a minimised window sleeps between looks at its events (milliseconds).
constexpr int kMinimizedWait = 250;
// A frame this close to its time runs at once: a display that waits for its refresh paces the
// frames itself, and sleeping on top of it would miss a refresh now and then.
constexpr auto kPacingSlack = std::chrono::milliseconds(2);

}  // namespace

WindowSession::WindowSession(engine::Engine& engine, std::unique_ptr<window::Window> window)
    : engine_(engine),
      window_(std::move(window)),
      input_(input::InputSystem::Instance()),
      lifecycle_(engine, [this](bool quiet) {
          if (audio_ != nullptr) {
              audio_->SetDevicePaused(quiet);
          }
      }) {
    device::Device::Current().Install(
        std::unique_ptr<device::IScreen>(std::make_unique<window::WindowScreen>(*window_)));
    Resize();
    std::string error;
    window::Window* target = window_.get();
    auto renderer = render::WindowRenderer::Create([target] { target->MakeCurrent(); }, error);
    if (renderer == nullptr) {
        throw std::runtime_error("the window cannot draw: " + error);
    }
    render::RenderWorld::Current().SetBackEnd(std::move(renderer));
    auto sound = audio::SdlAudioBackEnd::Open(engine_, error);
    if (sound == nullptr) {
        engine::Console::LogWarning("No sound: " + error + "; the game plays silently");
    } else {
        audio_ = sound.get();
        audio::AudioSystem::Current().SetBackEnd(std::move(sound));
    }
    nextFrame_ = std::chrono::steady_clock::now();
}

WindowSession::~WindowSession() {
    // What draws into the window, sizes by it and plays through SDL goes before the window.
    render::RenderWorld::Current().SetBackEnd(std::make_unique<render::NullRenderBackEnd>());
    audio::AudioSystem::Current().SetBackEnd(std::make_unique<audio::RecordingAudioBackEnd>());
    device::Device::Current().Install(
        std::unique_ptr<device::IScreen>(std::make_unique<device::LinuxScreen>()));
}

void WindowSession::Resize() {
    window_->RefreshSize();
    input_.SetSizes(window_->width(), window_->height(), window_->pixelWidth(),
                    window_->pixelHeight());
}

void WindowSession::Handle(input::SdlInput::Notice notice) {
    if (notice == input::SdlInput::Notice::Resized) {
        Resize();
        return;
    }
    const bool wasMinimized = lifecycle_.minimized();
    lifecycle_.Handle(notice);
    if (wasMinimized && !lifecycle_.minimized()) {
        nextFrame_ = std::chrono::steady_clock::now();
    }
}

void WindowSession::Close() {
    lifecycle_.Close();
}

void WindowSession::PumpEvents() {
    SDL_Event event;
    while (!closed() && window_->PollEvent(event)) {
        Handle(input_.Handle(event));
    }
    while (!closed() && lifecycle_.minimized()) {
        if (window_->WaitEvent(event, kMinimizedWait)) {
            Handle(input_.Handle(event));
        }
    }
}

void WindowSession::Present() {
    window_->Swap();
}

void WindowSession::WaitForNextFrame() {
    const int fps = engine_.targetFrameRate;
    const auto now = std::chrono::steady_clock::now();
    if (fps <= 0) {
        nextFrame_ = now;
        return;
    }
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / fps));
    nextFrame_ += period;
    if (now + kPacingSlack >= nextFrame_) {
        if (now > nextFrame_ + period) {
            // Far behind (a slow frame, a debugger): count from now rather than rushing.
            nextFrame_ = now;
        }
        return;
    }
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace app
