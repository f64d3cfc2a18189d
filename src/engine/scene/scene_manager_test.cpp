/*
 * Runs scene loads and unloads through a real Application, frame by frame, and checks the order of
 * callbacks, progress values, timing and refused requests. Each scene's builder makes one root
 * object whose behaviour writes its lifecycle calls to a shared journal, where the loaded listener
 * writes too, so a single list shows how they interleave. The fixture points the journal at its
 * own log for the length of a test, and a test steps frames before reading the results.
 */
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

std::vector<std::string>* journal = nullptr;

// Does nothing while no journal is set, so behaviours may still call it outside a test body.
void Note(const std::string& s) {
    if (journal) {
        journal->push_back(s);
    }
}

struct Root : Behaviour {
    std::string id;
    explicit Root(std::string i) : id(std::move(i)) {}
    void Awake() override { Note(id + ".Awake"); }
    void Start() override { Note(id + ".Start"); }
    void Update() override { Note(id + ".Update"); }
    void OnDestroy() override { Note(id + ".OnDestroy"); }
};

// Never finishes by itself. It counts through a reference, so the caller's counter must outlive
// the last frame that resumes it.
Routine Ticker(int& ticks) {
    for (;;) {
        co_await NextFrame();
        ++ticks;
    }
}

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &log;
        SceneManager::RegisterScene(
            "Menu", [](Scene) { GameObject::Create("MenuRoot")->AddComponent<Root>("menu"); });
        SceneManager::RegisterScene(
            "Game", [](Scene) { GameObject::Create("GameRoot")->AddComponent<Root>("game"); });
        SceneManager::RegisterScene("Hud",
                                    [](Scene) { GameObject::Create("HudRoot")->AddComponent<Root>("hud"); });
        SceneManager::AddSceneLoadedListener([](Scene s, LoadSceneMode m) {
            Note("loaded " + s.name() + (m == LoadSceneMode::Single ? " single" : " additive"));
        });
    }
    // Members are destroyed in reverse order, so log goes before app. With the pointer cleared
    // here, a Note call made while app is torn down cannot write to a dead vector.
    void TearDown() override { journal = nullptr; }
    // Returns the lines so far and empties the log, so the next check sees only what happened
    // since.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    CapturingLogSink sink;
    // As a member it exists before SetUp runs, which matters because making an Application clears
    // scene registrations and listeners.
    Application app;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(Scenes, SingleLoadDestroysOldThenBuildsThenNotifiesThenStarts) {
    SceneManager::LoadScene("Menu");
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(Take(), (Lines{"menu.Awake", "loaded Menu single", "menu.Start", "menu.Update"}));
    SceneManager::LoadScene("Game");
    EXPECT_TRUE(SceneManager::isLoading());
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(Take(),
              (Lines{"menu.OnDestroy", "game.Awake", "loaded Game single", "game.Start", "game.Update"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(Scenes, KeptObjectsAndTheirRoutinesSurviveSingleLoads) {
    SceneManager::LoadScene("Menu");
    app.RunFrames(1, 0.02f);
    GameObject* helper = GameObject::Create("Helper");
    auto* host = helper->AddComponent<Root>("helper");
    Object::DontDestroyOnLoad(helper);
    int ticks = 0;
    host->StartCoroutine(Ticker(ticks));
    SceneManager::LoadScene("Game");
    app.RunFrames(3, 0.02f);
    EXPECT_EQ(GameObject::Find("Helper"), helper);
    // The Game load happens at the start of the first of these three frames, so a count of 3 shows
    // that the routine missed none.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Object::FindObjectOfType<Root>()->id, "game");  // loaded scenes come before kept objects
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveSceneAndUnloadRemoves) {
    SceneManager::LoadScene("Game");
    // Both requests are plain loads, so the single frame below carries out both, Game first.
    SceneManager::LoadScene("Hud", LoadSceneMode::Additive);
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(SceneManager::GetSceneByName("Hud").rootCount(), 1);
    std::string unloaded;
    SceneManager::AddSceneUnloadedListener([&](Scene s) { unloaded = s.name(); });
    auto op = SceneManager::UnloadSceneAsync("Hud");
    ASSERT_NE(op, nullptr);
    app.RunFrames(1, 0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(unloaded, "Hud");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("HudRoot"), nullptr);
    // Game is now the last scene, so the request is refused with null and nothing is queued.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Game"), nullptr);
}

TEST_F(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
    SceneManager::LoadScene("Menu");
    app.RunFrames(1, 0.02f);
    SceneManager::SetAsyncLoadFrames(3);
    auto op = SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    int completed = 0;
    op->AddCompletedListener([&](AsyncOperation&) { ++completed; });
    std::vector<float> progress;
    // With 3 load frames the steps are 0.9 * 1 / 3 = 0.3, then 0.6, then 0.9. The last two passes
    // stay at 0.9 because activation is not allowed.
    for (int i = 0; i < 5; ++i) {
        app.RunFrames(1, 0.02f);
        progress.push_back(op->progress());
    }
    EXPECT_NEAR(progress[0], 0.3f, 1e-6f);
    EXPECT_NEAR(progress[1], 0.6f, 1e-6f);
    EXPECT_NEAR(progress[4], 0.9f, 1e-6f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    op->SetAllowSceneActivation(true);
    // One frame is enough, since the load frames were used up earlier and only the permission was
    // lacking.
    app.RunFrames(1, 0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

// The operation is taken by value so that the suspended routine keeps it alive; doneAt is a
// reference and must outlive the routine's last step.
Routine AwaitLoad(std::shared_ptr<AsyncOperation> op, int& doneAt) {
    co_await op;
    doneAt = Time::frameCount();
}

TEST_F(Scenes, RoutineCanAwaitALoad) {
    GameObject* helper = GameObject::Create("Helper");
    Object::DontDestroyOnLoad(helper);
    auto* host = helper->AddComponent<Root>("helper");
    int doneAt = -1;
    host->StartCoroutine(AwaitLoad(SceneManager::LoadSceneAsync("Game"), doneAt));
    app.RunFrames(4, 0.02f);
    EXPECT_EQ(doneAt, 2);  // activated at the start of frame 2 (two load frames), seen in its routine pass
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsOnSingleLoads) {
    app.RunFrames(10, 0.02f);
    SceneManager::LoadScene("Game");
    // The load runs at the start of this frame and moves the level start to the current time, so
    // the reading is 0.
    app.RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
    app.RunFrames(5, 0.02f);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1f, 1e-5f);
    // Five frames of 0.02 gave 0.1. The additive load does not restart the clock, so its frame
    // adds another 0.02 for 0.12.
    SceneManager::LoadScene("Hud", LoadSceneMode::Additive);
    app.RunFrames(1, 0.02f);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.12f, 1e-5f);
}

TEST_F(Scenes, UnknownSceneIsLoggedAndNothingLoads) {
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(SceneManager::isLoading());
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(Scenes, LoadRequestedByALoadedListenerRunsOnTheNextFrame) {
    // The Game request is made while the Menu entry is being processed. The number of entries to
    // handle was fixed at 1 before that, so Game stays queued until the second frame.
    SceneManager::AddSceneLoadedListener([](Scene s, LoadSceneMode) {
        if (s.name() == "Menu") {
            SceneManager::LoadScene("Game");
        }
    });
    SceneManager::LoadScene("Menu");
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

}  // namespace
}  // namespace engine
