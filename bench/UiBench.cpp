// Canvas costs: one pointer tap (press and release, each hit-tested and dispatched) through a
// canvas of 500 elements, and measuring a 200-character line with the real font.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StandaloneInputModule.h"

namespace {

// Times two pieces of UI work, each in an engine whose data folder name carries the process id, so
// that benches running at once use different folders. The tap benchmark builds its tree through
// Element, ticks once, then drives the input system and the input module by hand, which keeps
// whole engine ticks out of the timing. The text benchmark needs no scene and calls the font
// directly.
std::unique_ptr<engine::Engine> MakeEngine() {
    engine::EngineOptions options;
    options.dataDir =
        std::filesystem::temp_directory_path() / ("airtime-uibench-" + std::to_string(::getpid()));
    return std::make_unique<engine::Engine>(options);
}

ui::RectTransform& Element(engine::GameObject& parent, const std::string& name,
                           engine::Vector2 size, engine::Vector2 position) {
    auto* object = engine::GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

// 25 rows of 19 images (500 elements with the rows), above a button drawn first, so the hit
// test passes every element before it reaches the button.
void BM_TapThroughCanvas(benchmark::State& state) {
    auto engine = MakeEngine();
    auto* system = engine::GameObject::Create("EventSystem");
    system->AddComponent<ui::EventSystem>();
    auto* module = system->AddComponent<ui::StandaloneInputModule>();
    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<ui::RectTransform>();
    canvasObject->AddComponent<ui::Canvas>();
    // Rows step down from y 860 to 860 - 70 * 24 = -820, so with centred pivots the lowest ends at
    // -850, where the top of this button begins.
    ui::RectTransform& target = Element(*canvasObject, "Button", {200, 100}, {0, -900});
    target.gameObject().AddComponent<ui::Image>();
    long long clicks = 0;
    target.gameObject().AddComponent<ui::Button>()->onClick.AddListener([&] { ++clicks; });
    for (int row = 0; row < 25; ++row) {
        ui::RectTransform& line = Element(*canvasObject, "Row" + std::to_string(row), {1080, 60},
                                          {0, 860.0f - 70.0f * static_cast<float>(row)});
        for (int column = 0; column < 19; ++column) {
            // Columns run from x -513 through 0 at column 9 to 513 at column 18, so the cells are
            // centred in the row with gaps of 7.
            Element(line.gameObject(), "Cell" + std::to_string(column), {50, 50},
                    {-513.0f + 57.0f * static_cast<float>(column), 0})
                .gameObject()
                .AddComponent<ui::Image>();
        }
    }
    engine->Tick();
    auto& input = input::InputSystem::Instance();
    const engine::Vector2 point{540, 60};
    for (auto _ : state) {
        // Press and release each get their own OnFrame and Process, as if they fell on separate
        // frames. The event must go in before OnFrame, and OnFrame must come before Process.
        input.PointerDown(0, point);
        input.OnFrame();
        module->Process();
        input.PointerUp(0, point);
        input.OnFrame();
        module->Process();
    }
    // One click per iteration is expected; any other count marks the result as an error, so a time
    // for taps that missed is not taken as valid.
    if (clicks != static_cast<long long>(state.iterations())) {
        state.SkipWithError("taps did not reach the button");
    }
}
BENCHMARK(BM_TapThroughCanvas);

void BM_MeasureText200(benchmark::State& state) {
    auto engine = MakeEngine();
    const auto font = ui::FontLibrary::Get("DejaVu Sans");
    std::string text;
    while (text.size() < 200) {
        text += "Jump speed, landing distance and tricks turn into coins. ";
    }
    // The sentence has 57 characters, so four copies make 228 and the cut leaves 200.
    text.resize(200);
    // One call outside the loop keeps first-use work out of the timing.
    font->MeasureWidth(text, 32);
    float width = 0;
    for (auto _ : state) {
        width += font->MeasureWidth(text, 32);
        // Keeps the compiler from dropping the sum as unused.
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(BM_MeasureText200);

}  // namespace

BENCHMARK_MAIN();
