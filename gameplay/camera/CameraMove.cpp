#include "gameplay/camera/CameraMove.h"

namespace game {

void CameraMove::SetState(State state) {
    prevState = cameraState;
    cameraState = state;
    stateHistory.push_back(state);
}

}  // namespace game
