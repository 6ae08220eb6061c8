#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "progression/boards/Board.h"
#include "progression/utils/SceneSingleton.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

class BlurEffect;

// Blurs the 3D view behind chosen boards: on every board shown, and on every quality change,
// the main camera's blur fades in (a board of `showOnStates`) or out, with the strength the
// board and the quality level ask for.
class CameraBlurController final : public SceneSingleton<CameraBlurController> {
public:
    struct BlurParam {
        bool enabled = false;
        // The blur's resolution as a fraction of the screen's.
        float scale = 0.2f;
        int passes = 1;
    };
    // Records for these boards, indexed by quality level.
    struct BoardBlurParam {
        std::vector<Board> boards;
        std::vector<BlurParam> qualityBlurParams;
    };

    // An effect is in use.
    static inline bool IsReady = false;
    static inline engine::Event<> OnBlurEnd;
    static inline engine::Event<> OnSharpEnd;

    // None: the main camera's, added to it when it has none and `canUseBlurScriptToCam`.
    engine::Handle<BlurEffect> blurEffect3D;
    // Indexed by quality level.
    std::vector<BlurParam> qualityBlurParams{{false, 0.15f, 1}, {true, 0.25f, 2}};
    std::vector<BoardBlurParam> boardBlurParams{
        {{Board::waitForPM, Board::rateMe, Board::offlineEarnings},
         {{false, 0.15f, 1}, {true, 0.25f, 2}}}};
    // Seconds of real time.
    float showDuration = 0.5f;
    float hideDuration = 0.3f;
    bool canUseBlurScriptToCam = true;
    std::vector<Board> showOnStates;

    int currentQualityLevel = 0;
    BlurParam currentBlurParam;

    // The record for a board at a quality level.
    const BlurParam& ParamsFor(Board board, int level) const;
    void BlurQuality(int level);
    void BoardShow(Board board);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Register(engine::ComponentRegistry& registry);

private:
    void SetBlur(Board board, bool on, float duration);

    engine::Event<int>::Connection qualityChanged_;
    engine::Event<Board>::Connection boardShown_;
    engine::Event<>::Connection blurEnded_;
    engine::Event<>::Connection sharpEnded_;
};

}  // namespace game
