// The game as it starts and runs: through the real start-up (splash, content, menu) and a whole
// unattended match, the run's services exist and answer their requests, in the menu and again
// after the match.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/economy/reward_manager.h"
#include "data/game_data_controller.h"
#include "data/profile/user_profile_controller.h"
#include "data/records/data_events.h"
#include "data/records/profile_events.h"
#include "data/records/store_events.h"
#include "data/roster/custom_team_controller.h"
#include "data/store/store_controller.h"
#include "data/store/store_currency_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_manager.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "foundation/level_load_manager.h"
#include "foundation/platform/time_utils.h"
#include "foundation/scene_handler.h"
#include "game_start.h"

namespace {

namespace fs = std::filesystem;
using namespace GameEvents;

// Returns the first entry whose dynamic type is T or derives from it, or null if there is none.
// The list keeps ownership, so the pointer is good only while that entry stays in it.
template <class T>
T* Find(const std::vector<std::unique_ptr<IController>>& list) {
    for (const auto& c : list) {
        if (auto* found = dynamic_cast<T*>(c.get())) {
            return found;
        }
    }
    return nullptr;
}

// What the run's services answer at one moment.
struct Probe {
    std::string scene;
    // Counted, not flagged, so that a second responder shows: two answers give 2 and fail the
    // check for exactly 1.
    int profileAnswers = 0;
    int energyAnswers = 0;
    // Empty means that nobody answered, false that the store answered but is not ready. Comparing
    // with true rejects both.
    std::optional<bool> storeReady;
    std::size_t storeCategories = 0;
    int coinAnswers = 0;
    // Stays -1 without an answer, which keeps silence apart from a real balance of 0.
    float coins = -1;
    bool currencyController = false;
    // Empty means no answer; -1 means an answer whose table has no soft-currency entry. The check
    // maps the empty case to -1 too, so both fail the test for more than 0.
    std::optional<int> matchCoins;
    bool rewardPointsHoldProfile = false;
    int customTeamAnswers = 0;
    bool clockReady = false;
    bool sessionReport = false;
    int bat = -1;

    // Asks each service by raising its event, as game code would, and looks directly at the
    // controllers and singletons that have no event here. The callbacks write into the local p, so
    // this relies on handlers answering before Take returns; a service that answers frames later
    // cannot be probed this way.
    static Probe Take() {
        Probe p;
        p.scene = engine::SceneManager::GetActiveScene().name();
        Utils::EventAsync(GetUserStatsEvent([&](GetUserStatsEvent::Pairs&) { ++p.profileAnswers; },
                                            {GameConsts::UserStats::Energy}));
        Utils::EventAsync(Energy::GetTimeToRegen([&](float, double) { ++p.energyAnswers; }));
        Utils::EventAsync(
            Data::StoreInfo::CheckStoreInitStatusEvent([&](bool ready) { p.storeReady = ready; }));
        Utils::EventAsync(Store::GetStoreCategories(
            [&](const std::vector<Cricket::DataLayer::StoreCategory>& c) { p.storeCategories = c.size(); }));
        // This event collects its answers in itself instead of calling back, so it is read after
        // triggering. The count exposes duplicate responders, and the fallback leaves coins at -1
        // when there were none.
        FetchCurrentIngameCurrency coins;
        EventManager::Instance().TriggerEvent(coins);
        p.coinAnswers += coins.AnswerCount();
        p.coins = coins.GetAnswer().value_or(p.coins);
        Utils::EventAsync(RewardDataEvent(
            GameConsts::GameMode::QuickPlay, 0, [&](const RewardValData& r, GameConsts::GameMode) {
                auto it = r.rewardValData.find(GameConsts::RewardType::SoftCurrency);
                p.matchCoins = it == r.rewardValData.end() ? -1 : it->second;
            }));
        Utils::EventAsync(Data::CustomTeamEvents::GetAvailableCustomTeamPlayersEvent(
            0, [&](const std::vector<Cricket::DataLayer::PlayerStat>&, int) { ++p.customTeamAnswers; }));
        Utils::EventAsync(GetUserEquippedBatEvent([&](int id) { p.bat = id; }));
        const auto& scene = GameManager::Instance()->SceneControllers();
        p.currencyController = Find<ControlLayer::CurrencyController>(scene) != nullptr;
        if (const auto* points = Find<ControlLayer::RewardPointsController>(scene)) {
            // The controller holds the profile as text, so finding the "Energy:" entry in it is
            // the sign that it was filled.
            p.rewardPointsHoldProfile = points->UserProfileData.find("Energy:") != std::string::npos;
        }
        // Existence is tested first, so Instance() is not reached when there is no clock, and the
        // probe cannot create the very object it looks for.
        p.clockReady = TimeUtils::IsInstatiated() && TimeUtils::Instance()->isTimeReceived;
        p.sessionReport = SessionTimeCalculator::IsInstatiated();
        return p;
    }
};

// Non-fatal checks throughout, so one run lists every silent service, and the trace tells the
// menu's failures from those after the match.
void ExpectEverythingAnswers(const Probe& p) {
    SCOPED_TRACE("in the scene " + p.scene);
    EXPECT_EQ(p.profileAnswers, 1) << "the profile";
    EXPECT_EQ(p.energyAnswers, 1) << "the energy manager";
    EXPECT_EQ(p.storeReady, true) << "the store";
    EXPECT_GT(p.storeCategories, 0u) << "the store's catalogue";
    EXPECT_EQ(p.coinAnswers, 1) << "one coin balance, answered once";
    // The exact amount depends on the fresh data folder. It is expected after the match as well,
    // so a change in what a match pays into this balance has to be reflected here.
    EXPECT_EQ(p.coins, 10500.0f) << "the first-run coins of the ledger and the profile";
    EXPECT_TRUE(p.currencyController) << "the screen's currency controller";
    EXPECT_GT(p.matchCoins.value_or(-1), 0) << "the reward controller and its table";
    EXPECT_TRUE(p.rewardPointsHoldProfile) << "the reward-point controller";
    EXPECT_EQ(p.customTeamAnswers, 1) << "the custom-team controller";
    EXPECT_TRUE(p.clockReady) << "the game clock";
    EXPECT_TRUE(p.sessionReport) << "the session-time report";
}

// The game's folders, seed and shell as the executable sets them, with a fresh data folder.
void PrepareRun(const fs::path& dataDir) {
    // Both callers construct the Application before calling this and call StartGame after it, so
    // the paths, seed and preferences are in place when the game starts.
    engine::Application::SetPersistentDataPath(dataDir.string());
    engine::Application::SetContentPath("content");
    engine::Random::InitState(7);
    engine::Prefs::ConfigureDefault(dataDir);
    // Called for its effect alone, the returned instance being unused.
    GameManager::Instance();
}

TEST(WholeGameStartUp, TheRunsServicesAnswerAfterStartUpAndAgainAfterAMatch) {
    const fs::path dataDir = fs::temp_directory_path() / ("cricket-start-up-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    EventManager::Instance().Release();
    // The results are declared outside the inner block, so they outlive the application and are
    // checked after it has been torn down.
    std::optional<Probe> inMenu;
    std::optional<Probe> afterMatch;
    bool contentReady = false;
    bool controllersBeforeContent = false;
    bool loadingScreenWidgets = false;
    bool menuTemplate = false;
    // Created before the application and destroyed after it, so lines logged during start-up and
    // shutdown can be checked too.
    engine::CapturingLogSink log(false);
    {
        engine::Application app;
        PrepareRun(dataDir);
        cricket::Options options;
        options.headless = true;
        options.autoplay = true;
        // A short match: every ball of it is played, without a real match's waits between balls
        // and innings (the start-up's services are what this test is about).
        options.overs = 1;
        options.brisk = true;
        ASSERT_TRUE(cricket::StartGame(options));

        // The data controller stands for the whole data layer: its presence among the app
        // controllers means that the layer has been made.
        auto dataLayer = [] {
            return Find<ControlLayer::GameDataController>(GameManager::Instance()->AppControllers()) !=
                   nullptr;
        };
        // Heard before the shell hears it (subscribed first): nothing of the data layer may exist yet.
        EventManager::Subscription ready =
            EventManager::Instance().Subscribe<AssetBundle::AssetBundleManagerInitDone>(
                [&](AssetBundle::AssetBundleManagerInitDone&) {
                    contentReady = true;
                    controllersBeforeContent = controllersBeforeContent || dataLayer();
                });
        bool equipped = false;
        bool leftMenu = false;
        // Runs at the end of each frame until the menu has been left. The flags it sets are only
        // ever raised, because the screens they describe exist for just part of the run.
        const int watch = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [&] {
            // Everything below is about the way to the menu: the match after it is left alone
            // (the searches would walk every object each frame of it).
            if (leftMenu) {
                return;
            }
            // Covers the frames before the content event, while the subscription above covers the
            // moment of the event itself. Together they catch controllers made too early in either
            // place.
            if (!contentReady && dataLayer()) {
                controllersBeforeContent = true;
            }
            if (auto* loading = engine::Object::FindObjectOfType<DefaultLoadingSceneUI>()) {
                engine::GameObject* screen = loading->gameObject();
                // The slider, the text and the four images have to be present in the same frame;
                // pieces seen in different frames do not add up to a pass.
                loadingScreenWidgets =
                    loadingScreenWidgets ||
                    (screen->FindChild("LoadingBarSlider", true) != nullptr &&
                     screen->FindChild("DetailsText", true) != nullptr && loading->playerImages.size() == 4);
            }
            menuTemplate = menuTemplate || engine::GameObject::Find("MenuUI") != nullptr;
            auto* menu = engine::Object::FindObjectOfType<MenuSceneHandler>();
            if (menu == nullptr || !menu->IsInitialised()) {
                // Before the menu appears inMenu is empty, so the watch goes on. Once a probe has
                // been taken, a missing or uninitialised menu means that the game has moved on,
                // and the watch goes quiet.
                leftMenu = inMenu.has_value();
                return;
            }
            // The bat is sent once, in the first usable menu frame, although the probe below is
            // repeated.
            if (!equipped) {
                // A bat for one match only: the match must be played with the saved one.
                Utils::EventAsync(SetUserEquippedBatEvent(103, true));
                equipped = true;
            }
            // Overwritten in every frame the menu is ready, so the checks see its last such frame
            // and services may take a few frames to come up.
            inMenu = Probe::Take();
        });
        app.Run(150000, false);
        // Both handlers refer to locals of this block, such as dataLayer, so they are unhooked
        // before the block ends.
        engine::Application::RemoveFrameCallback(watch);
        ready.Reset();
        // Taken after the run has ended but before StopGame, while the match's scene and
        // controllers still exist.
        afterMatch = Probe::Take();
        EXPECT_TRUE(cricket::AutoplaySucceeded());
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    // Moves the preferences off the data folder before that folder is deleted, so that a later
    // test in this process does not use a removed path.
    engine::Prefs::ConfigureDefault({});
    fs::remove_all(dataDir);

    EXPECT_TRUE(menuTemplate) << "the menu's UI template was not built";
    EXPECT_TRUE(loadingScreenWidgets) << "the loading screen has no widgets";
    // The fragments are compared with the literal log text, so rewording those messages means
    // changing them here as well.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find("no controller is registered"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("No controller found"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("prefab is"), std::string::npos) << line.message;
    }
    EXPECT_TRUE(contentReady);
    EXPECT_FALSE(controllersBeforeContent) << "the shell made its controllers before the content was ready";
    // Fatal, because the optional is dereferenced right after it.
    ASSERT_TRUE(inMenu.has_value()) << "the menu was never reached";
    EXPECT_EQ(inMenu->scene, "Menu");
    ExpectEverythingAnswers(*inMenu);
    ASSERT_TRUE(afterMatch.has_value());
    EXPECT_EQ(afterMatch->scene, "Game");
    ExpectEverythingAnswers(*afterMatch);
    // 103 was equipped in the menu for one match only, so seeing 100 here shows that the saved bat
    // came back.
    EXPECT_EQ(afterMatch->bat, 100) << "the one-match bat was reset on loading the match";
}

// `--start-match` without the autoplay: the match loads once, and what has no screen or cutscene
// player yet is answered for the person (the intro ends, not by the flow's time-out), so the match
// comes to the toss, which waits for his call.
TEST(WholeGameStartUp, AStartedMatchGoesPastItsIntroToThePersonsToss) {
    const fs::path dataDir =
        fs::temp_directory_path() / ("cricket-start-match-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    EventManager::Instance().Release();
    // Outlives the application, so warnings raised while it shuts down count as well.
    engine::CapturingLogSink log;
    std::string state;
    {
        engine::Application app;
        PrepareRun(dataDir);
        cricket::Options options;
        options.headless = true;
        options.startMatch = true;
        ASSERT_TRUE(cricket::StartGame(options));
        // The fixed step makes game time independent of the machine's speed: 3600 frames of 1/60
        // second are 60 seconds.
        app.Run(60 * 60, false, [] { return 1.0f / 60.0f; });  // a minute of game time
        // Read before StopGame, while the objects still exist. If the holder or its animator is
        // missing, state stays empty and the comparison with "Toss" fails.
        if (engine::GameObject* holder = engine::GameObject::Find("GameStatesController")) {
            if (const auto* flow = holder->GetComponent<engine::Animator>()) {
                state = flow->CurrentStateName(0);
            }
        }
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    engine::Prefs::ConfigureDefault({});
    fs::remove_all(dataDir);
    int loaded = 0;
    for (const auto& line : log.Lines()) {
        // The comparison yields 0 or 1, so the sum is the number of matching lines: a match that
        // never loads leaves 0 and one loaded twice gives 2, and both fail.
        loaded += line.message.find("CricketSceneHandler : match loaded") != std::string::npos;
        // Levels are compared by rank, so a single line at Warning or above fails the test and its
        // text is printed.
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.message;
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(state, "Toss");
}

}  // namespace
