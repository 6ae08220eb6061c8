// Label layout with the shipped configuration and the real fonts: one layout of a label of
// about 200 characters that must wrap to fit its box, in English, Arabic and Chinese (goal:
// under 50 us each), and a language switch that lays out every label of the main scene again
// (goal: under 20 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/FrameworkBootstrap.h"
#include "app/TypeRegistration.h"
#include "content/labels/Label.h"
#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"
#include "framework/threading/ThreadUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/RectTransform.h"

namespace {

// The main scene with the framework started after it, as the game starts.
struct Game {
    Game() {
        const auto dataDir = std::filesystem::temp_directory_path() /
                             ("airtime-labelbench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::EngineOptions options;
        options.dataDir = dataDir;
        engine = std::make_unique<engine::Engine>(options);
        app::RegisterAllTypes(engine->registry());
        app::InstallFrameworkBootstrap(*engine);
        engine::Settings().SetInt("attemptsCounter", 1);
        engine::Settings().SetInt("ChoosedLanguageOnLaunch", 1);
        engine->scenes().Load("Main", engine::LoadSceneMode::Single);
        for (int i = 0; i < 60; ++i) {
            engine->Tick();
        }
    }
    ~Game() {
        if (framework::Core::IsInitialized()) {
            framework::Core::Deinitialize();
        }
        framework::Core::Reset();
        engine.reset();
    }
    std::unique_ptr<engine::Engine> engine;
};

// About 200 characters of running text in each script.
const char* TextOf(int language) {
    switch (language) {
        case 1:
            return "انطلق بسيارتك على المنحدر واقفز أبعد ما يمكنك، ثم قم بالدوران في الهواء "
                   "واهبط بسلام لتربح المزيد من العملات وتفتح سيارات جديدة ومراحل أصعب كل يوم "
                   "مع أصدقائك في كل مكان";
        case 2:
            return "驾驶你的汽车冲下斜坡，尽可能跳得更远，在空中翻滚旋转，然后安全着陆，赢得更多金"
                   "币，"
                   "解锁新的汽车和更难的关卡。每天都有新的挑战等着你，和朋友们一起比一比谁跳得最远"
                   "，"
                   "谁的花样最多，谁能成为真正的特技之王。快来试试吧，看看你能飞多远，能翻几圈，"
                   "能不能一次就完美落地。";
        default:
            return "Drive your car down the ramp and jump as far as you can, then roll and flip "
                   "in the air and land safely to earn more coins and unlock new cars and harder "
                   "levels every day with friends";
    }
}

void BM_LayoutLongLabel(benchmark::State& state) {
    Game game;
    engine::GameObject* object = engine::GameObject::Create("Label");
    object->SetActive(false);
    object->AddComponent<ui::RectTransform>()->SetSizeDelta({900, 400});
    auto* label = object->AddComponent<content::Label>();
    label->SetFontSize(48);
    label->labelController.wrapMode = content::WrapMode::Allowed;
    object->SetActive(true);
    const std::string text = TextOf(static_cast<int>(state.range(0)));
    label->SetTextDirectly(text);
    for (auto _ : state) {
        label->labelController.MarkDirty();
        benchmark::DoNotOptimize(label->text().data());
    }
    state.SetLabel(
        std::to_string(label->fontSize()) + " px, " +
        std::to_string(std::count(label->text().begin(), label->text().end(), '\n') + 1) +
        " lines");
}

// Every label of the main scene, switched on as its board shows it, laid out again by a switch
// between two languages.
void BM_LanguageSwitchOfTheMainScene(benchmark::State& state) {
    Game game;
    std::vector<content::Label*> labels =
        engine::GameObject::FindAtPath("Canvas")->GetComponentsInChildren<content::Label>(true);
    for (content::Label* label : labels) {
        for (engine::GameObject* up = &label->gameObject(); up != nullptr; up = up->parent()) {
            up->SetActive(true);
        }
    }
    framework::ILocalizationService* localization = framework::Core::Localization();
    const char* languages[] = {"German", "Arabic"};
    int next = 0;
    for (auto _ : state) {
        localization->SetActiveLanguage(languages[next]);
        next = 1 - next;
    }
    state.SetLabel(std::to_string(labels.size()) + " labels");
}

BENCHMARK(BM_LayoutLongLabel)
    ->ArgName("English0_Arabic1_Chinese2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LanguageSwitchOfTheMainScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
