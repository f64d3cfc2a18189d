#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "autoplay/auto_play_controller.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"

namespace game_tests {

struct HeadlessRun {
    bool started = false;
    // The autoplay reached the result (and, when asked, without stalling).
    bool finished = false;
};

// Plays the game through the real start-up, headless and unpaced, in a fresh data folder.
// `listen` runs at the start of every frame (a witness joins the bus once the scene it watches
// exists); `atEnd` runs while the match scene still stands.
inline HeadlessRun PlayHeadless(const std::string& name, std::uint32_t seed, cricket::Options options,
                                int frames, const std::function<void()>& listen,
                                const std::function<void()>& atEnd = {}, bool stallIsFailure = true) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("cricket-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    EventManager::Instance().Release();
    HeadlessRun run;
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(seed);
        engine::Prefs::ConfigureDefault(dir);
        GameManager::Instance();
        const int callback = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, listen);
        options.headless = true;
        options.autoplay = true;
        run.started = cricket::StartGame(options);
        if (run.started) {
            app.Run(frames, false, cricket::HeadlessFrameLengths(options));
        }
        for (const auto& c : GameManager::Instance()->AppControllers()) {
            if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                run.finished = autoplay->Finished() && (!stallIsFailure || !autoplay->Stalled());
            }
        }
        if (atEnd) {
            atEnd();
        }
        engine::Application::RemoveFrameCallback(callback);
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    fs::remove_all(dir);
    return run;
}

}  // namespace game_tests
