#include <csignal>
#include <cstdio>
#include <string>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/game_manager.h"
#include "options.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) {
    stopRequested = 1;
}

void InstallSignalHandlers() {
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    cricket::Options options;
    std::string error;
    if (!cricket::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "cricket: %s\n%s", error.c_str(), cricket::UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(cricket::UsageText().c_str(), stdout);
        return 0;
    }

    engine::Application app;
    InstallSignalHandlers();
    const std::string dataDir = cricket::ResolveDataDir(options);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::Application::SetContentPath(options.contentDir);
    if (options.seed) {
        engine::Random::InitState(*options.seed);
    }
    // A signal asks the loop to stop at the end of the frame it lands in.
    engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [] {
        if (stopRequested) {
            engine::Application::Quit();
        }
    });

    // The game's shell (saved settings live in the data folder); it ticks the controllers every frame.
    engine::Prefs::ConfigureDefault(dataDir);
    GameManager::Instance();

    if (!options.headless) {
        engine::Debug::Log("cricket: no window backend yet, running headless");
    }
    engine::Debug::Log("cricket: starting");
    int frames = app.Run(options.frames);
    engine::Debug::Log("cricket: stopped after " + std::to_string(frames) + " frames");
    return 0;
}
