/*
 * Drives the shell (GameManager, the singleton base, ActionCallback, the graphics tier and
 * controllers) through an engine Application stepped by hand, a set number of frames at a time.
 * Probe controllers and test callbacks append strings to one log in the fixture, so a test checks
 * the order of calls as well as the calls themselves. Engine messages are read back from a
 * capturing sink. Most tests get the manager through a helper that first runs one frame. Several
 * clear the log after setup so that only the step under test is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/scene/scene_manager.h"
#include "foundation/action_callback.h"
#include "foundation/bus/monobehaviour_helper.h"
#include "foundation/bus/utils.h"
#include "foundation/content/graphics_tier.h"
#include "foundation/controller_registry.h"
#include "foundation/game_manager.h"
#include "foundation/save/foundation_test_support.h"

namespace ShellTestEvents {
class Ping : public EventManager::GameEvent {
    GAME_EVENT(Ping)
};
}  // namespace ShellTestEvents

namespace {

using ShellTestEvents::Ping;

// Records its calls; listens to Ping while registered.
struct ProbeController : IController {
    explicit ProbeController(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void Initialize() override {
        log->push_back(name + ".Initialize");
        RegisterEvents();
    }
    void Update() override {
        log->push_back(name + ".Update");
        if (onUpdate) {
            // The hook is moved to a local before the call, so it may assign onUpdate again
            // without destroying the function that is running.
            auto fn = std::move(onUpdate);
            fn();
        }
    }
    void Release() override {
        log->push_back(name + ".Release");
        UnRegisterEvents();
    }
    void RegisterEvents() override {
        // The handle is kept in a member because resetting it is how the probe leaves the bus.
        pings = EventManager::Instance().Subscribe<&ProbeController::OnPing>(this);
    }
    void UnRegisterEvents() override { pings.Reset(); }
    void OnPing(Ping&) { log->push_back(name + ".Ping"); }

    // Borrowed from the fixture. A probe writes here even in Release, so the log must outlive the
    // manager's controllers.
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> onUpdate;
    EventManager::Subscription pings;
};

// The application is created after the base set-up and dropped before the base tear-down. The
// controller factory is static and may capture a test's locals by reference, so it is cleared at
// both ends to keep it from reaching another test.
class ShellTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        app = std::make_unique<engine::Application>();
        GameManager::SetAppControllerFactory({});
    }
    void TearDown() override {
        // Goes first, while log still exists for anything that writes to it on the way down.
        app.reset();
        GameManager::SetAppControllerFactory({});
        FoundationTest::TearDown();
    }
    // Tests that only need the object, or must change its state before the first frame, call
    // GameManager::Instance directly instead.
    GameManager* Manager() {
        GameManager* gm = GameManager::Instance();
        app->RunFrames(1, 0.02f);  // Start runs
        return gm;
    }

    std::unique_ptr<engine::Application> app;
    std::vector<std::string> log;
    engine::CapturingLogSink logs;
};

TEST_F(ShellTest, SingletonIsCreatedOnceAndNamedByType) {
    MonobehaviourHelper* helper = MonobehaviourHelper::Instance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->gameObject()->name(), "(singleton) MonobehaviourHelper");
    EXPECT_EQ(MonobehaviourHelper::Instance(), helper);
    EXPECT_TRUE(MonobehaviourHelper::IsInstatiated());
    EXPECT_TRUE(MonobehaviourHelper::DoNotDestroyOnLoad());
}

// Each template argument makes a separate base class with its own statics, so what one test does
// to Kept does not carry over to Plain.
struct Kept : SingleTon<Kept> {};
struct Plain : SingleTon<Plain> {};

TEST_F(ShellTest, TwoInstancesInTheSceneWarnAndNoThirdIsMade) {
    // Both are added by hand, without Instance. The lookup must then return one of the two and log
    // a warning, and the count of 2 shows that it did not create another.
    engine::GameObject::Create("first")->AddComponent<Plain>();
    engine::GameObject::Create("second")->AddComponent<Plain>();
    Plain* found = Plain::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(logs.Contains(
        engine::LogLevel::Warning,
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton!"));
    EXPECT_EQ(engine::Object::FindObjectsOfType<Plain>().size(), 2u);
}

TEST_F(ShellTest, DestroyedSingletonIsNotMadeAgainUnlessAllowed) {
    GameManager* gm = GameManager::Instance();
    // Once the singleton has been destroyed, Instance returns null instead of building a new one,
    // so callers that may run during shutdown have to check the pointer.
    engine::Object::DestroyImmediate(gm->gameObject());
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_TRUE(logs.Contains(
        engine::LogLevel::Warning,
        "[Singleton] Instance 'GameManager' already destroyed on application quit. Won't create "
        "again - returning null."));

    // With the check off, the same sequence of create, destroy and ask again yields a new object.
    Kept::SetCheckForAppQuitting(false);
    Kept* kept = Kept::Instance();
    engine::Object::DestroyImmediate(kept->gameObject());
    EXPECT_NE(Kept::Instance(), nullptr);
}

TEST_F(ShellTest, ActionCallbackRunsByRemainingTimeAndWaitsWhilePaused) {
    auto* host = engine::GameObject::Create("host")->AddComponent<ActionCallback>();
    host->InvokeAction([&] { log.push_back("half"); }, 0.5f);
    host->InvokeAction([&] { log.push_back("fifth"); }, 0.2f);
    // At scale 0, 50 frames of 0.1 s take nothing off the delays. Then 3 frames make 0.3 s, past
    // 0.2 but short of 0.5, and 3 more make 0.6 s. The later entry fires first because its
    // remaining time runs out first.
    engine::Time::SetTimeScale(0);
    app->RunFrames(50, 0.1f);
    EXPECT_TRUE(log.empty());
    engine::Time::SetTimeScale(1);
    app->RunFrames(3, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"fifth"}));
    app->RunFrames(3, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"fifth", "half"}));
    EXPECT_EQ(host->PendingCount(), 0u);
}

TEST_F(ShellTest, ActionCallbackListChangedByAnActionNeitherCrashesNorSkips) {
    // Built on the stack without a game object, so it moves only when Tick is called here.
    ActionCallback host;
    host.InvokeAction(
        [&] {
            log.push_back("a");
            for (int i = 0; i < 20; ++i) {  // grows the list under the running entry
                host.InvokeAction([&] { log.push_back("now"); }, 0);
            }
        },
        0);
    host.InvokeAction([&] { log.push_back("b"); }, 0);
    host.Tick(0.01f);
    // One "a", one "b" and 20 "now" make 22. With "b" at index 1, the entries added by the running
    // action come after those already waiting, yet still run within the same Tick.
    EXPECT_EQ(log.size(), 22u);
    EXPECT_EQ(log[1], "b");
    // Here the running action empties the list it is part of. The one-second entry behind it must
    // go too, which is why the last line logged is still "now".
    host.InvokeAction([&] { host.ClearAllActions(); }, 0);
    host.InvokeAction([&] { log.push_back("never"); }, 1);
    host.Tick(0.01f);
    EXPECT_EQ(host.PendingCount(), 0u);
    EXPECT_EQ(log.back(), "now");
}

TEST_F(ShellTest, PauseSavesTheFirstScaleAndStateOnly) {
    GameManager* gm = Manager();
    gm->SetGameState(GameManager::GameState::InGame);
    // A scale other than 1 shows that resuming restores the saved value and not a default.
    engine::Time::SetTimeScale(0.5f);
    gm->Pause(false);  // not paused: nothing
    EXPECT_EQ(gm->gameState(), GameManager::GameState::InGame);
    gm->Pause(true);
    // The second call must not save again: it would store scale 0 and state Paused over 0.5 and
    // InGame, and resuming would leave the game frozen.
    gm->Pause(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(gm->gameState(), GameManager::GameState::Paused);
    gm->Pause(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(gm->gameState(), GameManager::GameState::InGame);
    EXPECT_EQ(gm->previousState(), GameManager::GameState::Paused);
}

TEST_F(ShellTest, InvokeCallbackCountsUnpausedTime) {
    GameManager* gm = Manager();
    gm->Pause(true);
    bool ran = false;
    // Registered while paused, so the 100 frames (10 s at normal speed) must not count. After
    // resuming, 19 frames give 1.9 s and 21 give 2.1 s. The test avoids checking at exactly 20,
    // where summed floats may land on either side of 2.0.
    gm->InvokeCallback([&] { ran = true; }, 2.0f);
    app->RunFrames(100, 0.1f);
    EXPECT_FALSE(ran);
    gm->Pause(false);
    app->RunFrames(19, 0.1f);
    EXPECT_FALSE(ran);
    app->RunFrames(2, 0.1f);
    EXPECT_TRUE(ran);
}

// The content below the shell reads the tier the manager measures, and reads Lite once the manager
// is gone (a stranger's clear leaves the manager's answer in place).
TEST_F(ShellTest, GraphicsTierFromMemoryCap) {
    GameManager* gm = Manager();
    engine::Application::SetGraphicsMemorySize(1024);
    // The argument is the cap. Memory equal to it is still Lite, and 1025 against 1024 is the
    // first value that gives HD.
    gm->SetGameGraphicType(1024);
    EXPECT_EQ(gm->GetGameGraphicType(), GameManager::GameGraphicsType::Lite);
    EXPECT_FALSE(GraphicsTier::IsHD());
    EXPECT_TRUE(logs.Contains("GameManager - Current GameGraphics : Lite"));
    engine::Application::SetGraphicsMemorySize(1025);
    gm->SetGameGraphicType(1024);
    EXPECT_EQ(gm->GetGameGraphicType(), GameManager::GameGraphicsType::HD);
    EXPECT_TRUE(GraphicsTier::IsHD());
    // Clear takes the address of whoever set the tier, so an unrelated address has to be ignored.
    const int stranger = 0;
    GraphicsTier::Clear(&stranger);
    EXPECT_TRUE(GraphicsTier::IsHD());
    engine::Object::DestroyImmediate(gm->gameObject());
    EXPECT_FALSE(GraphicsTier::IsHD());
}

TEST_F(ShellTest, PermissionCheckWithThresholdOne) {
    GameManager* gm = Manager();
    EXPECT_FALSE(gm->IsPermissionCheckDone());
    // SplashScene raises this same counter when it shows no pop-up.
    ++gm->permissionCounter;
    EXPECT_TRUE(gm->IsPermissionCheckDone());
}

TEST_F(ShellTest, ControllersTickInOrderAppBeforeSceneIncludingOnesAddedDuringThePass) {
    GameManager* gm = Manager();
    auto app1 = std::make_unique<ProbeController>(&log, "app");
    // Taken before ownership moves to the manager, because the hook has to be set after the
    // controller is registered.
    auto* appRaw = app1.get();
    gm->InitAppController(std::move(app1));
    gm->AddController(std::make_unique<ProbeController>(&log, "s1"));
    // Adds to the scene list while the manager is walking its controllers. The newcomer is
    // initialized inside the AddController call and still gets its Update in that pass, after s1.
    appRaw->onUpdate = [&] { gm->AddController(std::make_unique<ProbeController>(&log, "s2")); };
    log.clear();
    app->RunFrames(1, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"app.Update", "s2.Initialize", "s1.Update", "s2.Update"}));
    log.clear();
    // Only scene controllers are released: the log holds no "app.Release".
    gm->RemoveAllControllers();
    EXPECT_EQ(log, (std::vector<std::string>{"s1.Release", "s2.Release"}));
    EXPECT_TRUE(gm->SceneControllers().empty());

    // A null controller is reported as an error and not dereferenced.
    gm->InitAppController(nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Controller is null, not able to Initialize"));
}

TEST_F(ShellTest, ControllerRemovedDuringDeliveryIsReleasedAndFreedLater) {
    GameManager* gm = Manager();
    IController* target = nullptr;
    // The first listener removes "b" while a Ping is delivered: "b" has left the bus, so it does
    // not hear the rest of that delivery, and it is not freed under it.
    const EventManager::Subscription remover =
        EventManager::Instance().Subscribe<Ping>([&](Ping&) { gm->RemoveController(target); });
    gm->AddController(std::make_unique<ProbeController>(&log, "a"));
    target = gm->AddController(std::make_unique<ProbeController>(&log, "b"));
    log.clear();
    // Delivery is complete when the call returns, so the log can be compared without running a
    // frame.
    Utils::EventAsync(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"b.Release", "a.Ping"}));
    EXPECT_EQ(gm->SceneControllers().size(), 1u);
    // The next pass must skip the removed probe, leaving "a.Update" as the last entry.
    app->RunFrames(1, 0.02f);
    EXPECT_EQ(log.back(), "a.Update");
}

TEST_F(ShellTest, IntroWaitsForContentThenCreatesAppControllersInOrder) {
    GameManager::SetAppControllerFactory([&] {
        std::vector<std::unique_ptr<IController>> list;
        list.push_back(std::make_unique<ProbeController>(&log, "data"));
        list.push_back(std::make_unique<ProbeController>(&log, "save"));
        return list;
    });
    // Manager() is not used here, because the Intro state has to be set before the first frame.
    GameManager* gm = GameManager::Instance();
    gm->SetGameState(GameManager::GameState::Intro);
    app->RunFrames(2, 0.02f);
    EXPECT_TRUE(gm->AppControllers().empty());
    // The event itself creates the controllers, with no frame in between, and initializes them in
    // the order of the factory's list.
    Utils::EventAsync(GameEvents::AssetBundle::AssetBundleManagerInitDone());
    EXPECT_EQ(gm->AppControllers().size(), 2u);
    EXPECT_EQ(log.front(), "data.Initialize");
    EXPECT_EQ(log[1], "save.Initialize");
}

TEST_F(ShellTest, SingleLoadReRegistersAppControllersAdditiveDoesNot) {
    engine::SceneManager::RegisterScene("Menu", [](engine::Scene) {});
    engine::SceneManager::RegisterScene("Extra", [](engine::Scene) {});
    GameManager* gm = Manager();
    gm->InitAppController(std::make_unique<ProbeController>(&log, "app"));
    int levelLoaded = 0;
    auto count = [&](GameEvents::LevelLoadedEvent&) { ++levelLoaded; };
    EventManager::Subscription counter;

    EventManager::Instance().Release();  // the scene root going empties the bus
    // Subscribed after the bus was emptied, or the counter would have been dropped with the rest.
    // The probe is not put back by hand, so a Ping listener can return only through the manager.
    counter = EventManager::Instance().Subscribe<GameEvents::LevelLoadedEvent>(count);
    engine::SceneManager::LoadScene("Extra", engine::LoadSceneMode::Additive);
    app->RunFrames(1, 0.02f);
    EXPECT_EQ(levelLoaded, 1);
    EXPECT_FALSE(EventManager::Instance().HasListeners<Ping>());

    // Replaces the earlier handle, so the next load is counted once and the total goes from 1 to
    // 2.
    counter = EventManager::Instance().Subscribe<GameEvents::LevelLoadedEvent>(count);
    engine::SceneManager::LoadScene("Menu");
    app->RunFrames(1, 0.02f);
    EXPECT_EQ(levelLoaded, 2);
    EXPECT_EQ(EventManager::Instance().ListenerCount<Ping>(), 1u);
    // The probe does not listen to this event, so a listener other than the probe must have been
    // registered since the bus was emptied.
    EXPECT_TRUE(EventManager::Instance().HasListeners<GameEvents::GameSettingsEvent>());

    // Still registered: a second single load adds nothing twice.
    engine::SceneManager::LoadScene("Menu");
    app->RunFrames(1, 0.02f);
    EXPECT_EQ(EventManager::Instance().ListenerCount<Ping>(), 1u);
}

TEST_F(ShellTest, QuitApplicationRaisesQuitAndReleasesAppControllers) {
    GameManager* gm = Manager();
    gm->InitAppController(std::make_unique<ProbeController>(&log, "app"));
    int quits = 0;
    const EventManager::Subscription quitting =
        EventManager::Instance().Subscribe<GameEvents::ApplicationQuitEvent>(
            [&](GameEvents::ApplicationQuitEvent&) { ++quits; });
    // The quit event, the release of the app controllers and the engine's quitting flag all take
    // effect inside this call.
    gm->QuitApplication();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(gm->AppControllers().empty());
    EXPECT_EQ(log.back(), "app.Release");
    EXPECT_TRUE(engine::Application::isQuitting());
}

}  // namespace
