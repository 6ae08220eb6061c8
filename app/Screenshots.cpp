/*
 * Decides before each tick whether the coming frame is wanted, and if so lends the offscreen
 * renderer to the render world for that one tick. `pending_` carries the decision: it holds the
 * output path between `BeforeFrame` and `AfterFrame`, and is empty when the frame is not drawn.
 * `AfterFrame` puts the earlier back end back, reads the picture and saves it. Whether `at_` has a
 * value selects between the single frame and the three frames per run.
 */
#include "app/Screenshots.h"

#include <algorithm>
#include <cstdio>

#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/levels/LevelSelectController.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderWorld.h"
#include "progression/boards/BoardAnim.h"
#include "progression/boards/BoardManager.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/widgets/GuiRectAnim.h"

namespace app {

namespace {

// Game seconds after take-off for the flight frame, and real seconds on the result board for
// its frame (the count-up has settled by then).
constexpr double kFlightDelay = 0.8;
constexpr double kResultDelay = 0.5;

// Null until the manager exists and its car has loaded; callers take null as "no car yet".
game::RearWheelDrive* Car() {
    game::NewCarCounterManager* cars = game::NewCarCounterManager::Instance();
    return cars != nullptr && cars->IsCarLoaded() ? cars->CarScript() : nullptr;
}

bool OnBoard(game::Board board) {
    game::BoardManager* boards = game::BoardManager::Instance();
    return boards != nullptr && boards->CurrentBoardIs(board);
}

// The play menu is the board on top and its panels and controls have slid in.
bool PlayMenuAtRest() {
    if (!OnBoard(game::Board::playMenu)) {
        return false;
    }
    // `Instance()` needs no null check here, since `OnBoard` is true only when the manager exists.
    const game::BoardAnim* menu = game::BoardManager::Instance()->GetBoard(game::Board::playMenu);
    // An empty handle counts as being at rest, so a missing animation does not block the picture.
    const auto moving = [](const engine::Handle<game::GuiRectAnim>& anim) {
        return anim && anim->IsAnimating();
    };
    return menu != nullptr && menu->isShown && !menu->IsAnimating() &&
           std::none_of(menu->guiRectAnims.begin(), menu->guiRectAnims.end(), moving);
}

}  // namespace

// Defined here because the header only forward-declares the renderer types, and `unique_ptr` needs
// the complete type to delete one.
Screenshots::~Screenshots() = default;

std::unique_ptr<Screenshots> Screenshots::AtTime(std::filesystem::path file, double seconds,
                                                 std::string& error) {
    std::unique_ptr<Screenshots> shots(new Screenshots());
    shots->at_ = seconds;
    shots->target_ = std::move(file);
    if (!shots->Open(error)) {
        return nullptr;
    }
    return shots;
}

std::unique_ptr<Screenshots> Screenshots::PerRun(std::filesystem::path folder,
                                                 std::string& error) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = "cannot make the screenshot folder " + folder.string() + ": " + made.message();
        return nullptr;
    }
    std::unique_ptr<Screenshots> shots(new Screenshots());
    // `at_` stays empty, which is what puts `BeforeFrame` into its per-run branch.
    shots->target_ = std::move(folder);
    if (!shots->Open(error)) {
        return nullptr;
    }
    return shots;
}

bool Screenshots::Open(std::string& error) {
    // The handler captures `this`, so the object must not move; both factories keep it on the
    // heap. `levelShows_` latches: a later event with `loaded` false does not clear it.
    levelLoaded_ = game::LevelSelectController::LevelLoadedEvent.Connect(
        [this](const std::string&, bool loaded, const std::vector<engine::GameObject*>*) {
            levelShows_ = levelShows_ || loaded;
        });
    renderer_ = render::OffscreenRenderer::Create(error);
    return renderer_ != nullptr;
}

void Screenshots::BeforeFrame(engine::Engine& engine) {
    pending_.clear();
    const double now = engine.time().time;
    if (at_) {
        // The half-frame margin picks the frame nearest the wanted time despite rounding. With
        // 0.02 s frames and a target of 1.0, a frame at 0.99 or later is due.
        const bool due =
            *at_ > 0 ? now + engine.options().frameSeconds * 0.5 >= *at_ : PlayMenuAtRest();
        if (!done_ && due && levelShows_ && Car() != nullptr) {
            pending_ = target_.string();
        }
    } else {
        game::RearWheelDrive* car = Car();
        const bool airborne = car != nullptr && car->afterJump;
        auto name = [&](const char* moment) {
            char file[64];
            std::snprintf(file, sizeof file, "run%d-%s.png", run_, moment);
            return (target_ / file).string();
        };
        // The change from ground to air starts a new run, so the first take-off gives
        // run1-takeoff.png. The marks of the previous run are reset here.
        if (airborne && !wasAirborne_) {
            ++run_;
            takeOff_ = now;
            flightTaken_ = false;
            resultTaken_ = false;
            resultSince_ = -1;
            // A take-off at 3.0 s makes the first airborne frame from 3.8 s on the flight picture;
            // a jump that lands sooner has none.
            pending_ = name("takeoff");
        } else if (airborne && !flightTaken_ && now - takeOff_ >= kFlightDelay) {
            flightTaken_ = true;
            pending_ = name("flight");
        }
        wasAirborne_ = airborne;
        // Before the first take-off there is no run to name the picture after, so the result board
        // is ignored.
        if (run_ > 0 && !resultTaken_ && OnBoard(game::Board::resultPage)) {
            const double real = engine.time().unscaledTime;
            // A negative value means the board has not been seen in this run; the first sighting
            // only starts the clock.
            if (resultSince_ < 0) {
                // One tick can yield one picture. If another is already pending, the result waits
                // for a later frame.
                resultSince_ = real;
            } else if (real - resultSince_ >= kResultDelay && pending_.empty()) {
                resultTaken_ = true;
                pending_ = name("result");
            }
        }
    }
    if (!pending_.empty()) {
        parked_ = render::RenderWorld::Current().SwapBackEnd(std::move(renderer_));
    }
}

bool Screenshots::HoldsPlayer() const {
    return at_ && *at_ <= 0 && !done_ && levelShows_ && Car() != nullptr &&
           OnBoard(game::Board::playMenu);
}

bool Screenshots::AfterFrame(engine::Engine&) {
    if (pending_.empty()) {
        return true;
    }
    auto back = render::RenderWorld::Current().SwapBackEnd(std::move(parked_));
    // The cast relies on the back end handed back being the one `BeforeFrame` put in, so nothing
    // may swap it during the tick.
    renderer_.reset(static_cast<render::OffscreenRenderer*>(back.release()));
    const render::Bitmap frame = renderer_->ReadFrame();
    std::string error;
    const bool saved = frame.SavePng(pending_, error);
    if (!saved) {
        engine::Console::LogError("Screenshot: " + error);
    } else {
        ++written_;
    }
    if (at_) {
        done_ = true;
    }
    pending_.clear();
    return saved;
}

}  // namespace app
