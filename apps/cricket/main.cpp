#include <csignal>
#include <cstdio>
#include <string>

#include "data/game_data_controller.h"
#include "data/profile_events.h"
#include "data/user_profile_controller.h"
#include "engine/content/resources.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "engine/net/url.h"
#include "engine/prefs/prefs.h"
#include "engine/render/demo_scene.h"
#include "engine/render/window.h"
#include "foundation/content_reader.h"
#include "foundation/game_consts_config.h"
#include "foundation/game_manager.h"
#include "foundation/game_scenes.h"
#include "foundation/native_wrapper.h"
#include "foundation/save_manager_controller.h"
#include "foundation/scene_handler.h"
#include "foundation/server_config.h"
#include "foundation/utils.h"
#include "modes/cricket_match_mode.h"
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

// Start-up: the splash scene takes the game from here to the main menu.

bool StartGame(const cricket::Options& options) {
    GameConstsConfig::LoadFromContent();
    if (!ServerConfig::Load()) {
        engine::Debug::LogError("cricket: server settings not read, starting with the defaults");
    }
    if (!options.contentConfig.empty()) {
        ServerConfig::SetContentConfigOverride(options.contentConfig);
    }
    if (!options.server.empty()) {
        std::string why;
        AppGlobals* globals = AppGlobals::Instance();
        if (globals == nullptr || !globals->NameServer(options.server, why)) {
            std::fprintf(stderr, "cricket: bad --server %s: %s\n",
                         engine::net::RedactUrl(options.server).c_str(), why.c_str());
            return false;
        }
    }
    GameManager::SetAppControllerFactory([] {
        std::vector<std::unique_ptr<IController>> list;
        // The data layer first: the save store and the profile read what it holds.
        list.push_back(std::make_unique<ControlLayer::GameDataController>());
        list.push_back(std::make_unique<ControlLayer::SaveManagerController>());
        list.push_back(std::make_unique<ControlLayer::UserProfileController>());
        list.push_back(std::make_unique<AssetDataController>());
        return list;
    });
    // The game-server reports read and replace the player's level through the profile.
    NativeWrapper& wrapper = NativeWrapper::Instance();
    wrapper.experienceLevel = [] {
        int level = 1;
        Utils::EventAsync(GameEvents::GetUserStatsEvent(
            [&level](GameEvents::GetUserStatsEvent::Pairs& pairs) {
                if (!pairs.empty()) {
                    level = pairs.front().val;
                }
            },
            {GameConsts::UserStats::Experience}));
        return level;
    };
    wrapper.onSocialLevel = [](int level) {
        Utils::EventAsync(GameEvents::UserProfileEvent(static_cast<int>(GameConsts::UserStats::Experience),
                                                       level, true, 0));
    };
    GameLogic::RegisterCricketModes();
    GameScenes::RegisterAll();
    engine::SceneManager::LoadScene(GameConstsConfig::Get().consts.Splash);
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
    return true;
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
    engine::Application::SetContentPath(
        engine::content::Resources::FindContentRoot(argv[0], options.contentDir).string());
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
    } else if (!StartGame(options)) {
        engine::render::StopWindow();
        return 2;
    }

    engine::Debug::Log("cricket: starting");
    int frames = app.Run(options.frames);
    engine::render::StopWindow();
    NativeWrapper::Reset();
    engine::Debug::Log("cricket: stopped after " + std::to_string(frames) + " frames");
    return 0;
}
