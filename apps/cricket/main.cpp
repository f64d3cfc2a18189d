#include <csignal>
#include <cstdio>
#include <string>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/render/demo_scene.h"
#include "engine/render/window.h"
#include "foundation/content_boot.h"
#include "foundation/content_reader.h"
#include "foundation/game_consts_config.h"
#include "foundation/game_manager.h"
#include "foundation/game_scenes.h"
#include "foundation/globals.h"
#include "foundation/save_manager_controller.h"
#include "foundation/scene_handler.h"
#include "foundation/utils.h"
#include "data/game_data_controller.h"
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

// Start-up wiring until the splash lands ----------------------------------------------------

void StartGame(const cricket::Options& options) {
    GameConstsConfig::LoadFromContent();
    GameManager::SetAppControllerFactory([] {
        std::vector<std::unique_ptr<IController>> list;
        // The data layer first: the save store and the profile read what it holds.
        list.push_back(std::make_unique<ControlLayer::GameDataController>());
        list.push_back(std::make_unique<ControlLayer::SaveManagerController>());
        list.push_back(std::make_unique<AssetDataController>());
        return list;
    });
    GameScenes::RegisterAll();
    engine::SceneManager::LoadScene(GameConstsConfig::Get().consts.Splash);
    ContentBoot::Start(options.contentConfig, 5.0f, [](bool ok) {
        engine::Debug::Log(ok ? "cricket: content ready"
                              : "cricket: content not complete, going on with what is there");
        // On a later frame: the splash root (and its scene loader) must be up to hear it.
        GameManager::Instance()->InvokeCallback(
            [] {
                if (const Globals* globals = Globals::Instance()) {
                    engine::Debug::Log("cricket: tuning loaded, player scale " +
                                       std::to_string(globals->playerScale));
                }
                Utils::EventAsync(GameEvents::LoadSceneEvent(GameConstsConfig::Get().consts.MainMenu, false));
            },
            0);
    });
    if (options.startMatch) {
        // Asks for a match once, when the main menu's root has initialised.
        static bool asked = false;
        asked = false;
        engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [] {
            auto* menu = engine::Object::FindObjectOfType<MenuSceneHandler>();
            if (!asked && menu != nullptr && menu->IsInitialised()) {
                asked = true;
                Utils::EventAsync(GameEvents::LoadSceneEvent(GameConstsConfig::Get().consts.Game, true));
            }
        });
    }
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

    engine::render::WindowOptions window;
    window.headless = options.headless;
    window.screenshotPath = options.screenshot;
    window.screenshotFrames = options.frames > 0 ? options.frames : 1;
    engine::render::StartWindowIfPossible(window);

    if (options.demo) {
        engine::render::BuildDemoScene();
    } else {
        StartGame(options);
    }

    engine::Debug::Log("cricket: starting");
    int frames = app.Run(options.frames);
    engine::render::StopWindow();
    engine::Debug::Log("cricket: stopped after " + std::to_string(frames) + " frames");
    return 0;
}
