#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace render {
class OffscreenRenderer;
class IRenderBackEnd;
}  // namespace render

namespace app {

// Offscreen frames of a headless run. Frames are drawn only when one is wanted: the null
// renderer stays in for every other frame, so a run with screenshots is barely slower than
// one without. Either one frame at a game time once the level shows (at 0: the play menu once
// it has slid in, the player held back meanwhile so no press shows), or, during autoplay, three
// frames per run: at take-off, in flight and on the result board.
// Call `BeforeFrame` before every engine tick and `AfterFrame` after it.
class Screenshots {
public:
    static std::unique_ptr<Screenshots> AtTime(std::filesystem::path file, double seconds,
                                               std::string& error);
    static std::unique_ptr<Screenshots> PerRun(std::filesystem::path folder, std::string& error);
    ~Screenshots();

    void BeforeFrame(engine::Engine& engine);
    // False when a frame could not be written (the error is logged).
    bool AfterFrame(engine::Engine& engine);
    // The player waits: the frame of the play menu is still to come.
    bool HoldsPlayer() const;
    // The single frame has been written.
    bool done() const { return done_; }
    int written() const { return written_; }

private:
    Screenshots() = default;
    bool Open(std::string& error);

    std::unique_ptr<render::OffscreenRenderer> renderer_;
    std::unique_ptr<render::IRenderBackEnd> parked_;
    std::optional<double> at_;
    std::filesystem::path target_;
    std::string pending_;
    int run_ = 0;
    double takeOff_ = -1;
    double resultSince_ = -1;
    bool flightTaken_ = false;
    bool resultTaken_ = false;
    bool wasAirborne_ = false;
    bool levelShows_ = false;
    engine::Event<const std::string&, bool, const std::vector<engine::GameObject*>*>::Connection
        levelLoaded_;
    bool done_ = false;
    int written_ = 0;
};

}  // namespace app
