/*
 * Static access to the current engine: folders and mode come from its options, frame rate and
 * sleep timeout from its fields. Apart from version(), each call goes through Engine::Current().
 */
#include "platform/engine/Application.h"

#include "platform/engine/Engine.h"

#ifndef AIRTIME_VERSION
// A fallback for builds that do not define the macro themselves.
#define AIRTIME_VERSION "0.1.0"
#endif

namespace engine {

std::string Application::dataPath() {
    return Engine::Current().options().assetsDir.string();
}
std::string Application::persistentDataPath() {
    return Engine::Current().options().dataDir.string();
}
std::string Application::temporaryCachePath() {
    return Engine::Current().options().cacheDir.string();
}
std::string Application::streamingAssetsPath() {
    return (Engine::Current().options().assetsDir / "StreamingAssets").string();
}
bool Application::isBatchMode() {
    return Engine::Current().options().batchMode;
}
std::string Application::version() {
    return AIRTIME_VERSION;
}

int Application::targetFrameRate() {
    return Engine::Current().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    Engine::Current().targetFrameRate = fps;
}
int Application::sleepTimeout() {
    return Engine::Current().sleepTimeout;
}
void Application::SetSleepTimeout(int timeout) {
    // Stores the number and tells no screen; device::Screen::SetSleepTimeout does both.
    Engine::Current().sleepTimeout = timeout;
}

void Application::Quit() {
    // Passes the request on to the engine; isQuitting() reads it back through quitRequested().
    Engine::Current().Quit();
}
bool Application::isQuitting() {
    return Engine::Current().quitRequested();
}

}  // namespace engine
