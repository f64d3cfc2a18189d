/*
 * Checks the order in which the engine calls into behaviours over their life: creation, frames,
 * enabling, destruction and quitting. Recorder components append a line per callback through Note
 * to the vector that journal points at, and the tests compare those lines with the expected ones.
 * The fixture points journal at its own log for the length of a test. Take empties the log as it
 * returns it, so a comparison covers just what happened since the last Take.
 */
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

void Note(const std::string& line) {
    if (journal) {
        journal->push_back(line);
    }
}

struct Recorder : Behaviour {
    std::string id;
    explicit Recorder(std::string i = "r") : id(std::move(i)) {}
    void Awake() override { Note(id + ".Awake"); }
    void OnEnable() override { Note(id + ".OnEnable"); }
    void Start() override { Note(id + ".Start"); }
    void FixedUpdate() override { Note(id + ".FixedUpdate"); }
    void Update() override { Note(id + ".Update"); }
    void LateUpdate() override { Note(id + ".LateUpdate"); }
    void OnDisable() override { Note(id + ".OnDisable"); }
    void OnDestroy() override { Note(id + ".OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(id + ".Focus" + (focus ? "1" : "0")); }
    void OnApplicationQuit() override { Note(id + ".Quit"); }
};

// Makes a child in Start: the child's Start runs in the same pass, its Update next frame.
struct Spawner : Behaviour {
    void Start() override {
        Note("spawner.Start");
        GameObject::Create("child", transform())->AddComponent<Recorder>("child");
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    // Runs before the members are destroyed. log is declared last and goes first, so a callback
    // fired while app is torn down must not find journal still pointing at it.
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    CapturingLogSink sink;
    Application app;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndEnableAtAddStartBeforeFirstUpdateThenFrameOrder) {
    GameObject* go = GameObject::Create("A");
    // Awake and OnEnable run as a pair inside AddComponent, before b is even added; Start waits
    // for the first frame.
    go->AddComponent<Recorder>("a");
    go->AddComponent<Recorder>("b");
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    // One frame of 0.02 holds one fixed step, so each pass appears once. The engine finishes a
    // pass for both behaviours before it begins the next.
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(Take(), (Lines{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                             "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    // No Awake on an inactive object, and a frame changes nothing about that. Start does not show
    // up later because the object is off again before another frame runs.
    go->AddComponent<Recorder>("a");
    app.RunFrames(1, 0.02f);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"a.OnDisable"}));
}

TEST_F(Lifecycle, DisabledBehaviourIsAwakeButNotEnabledOrUpdated) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>("a");
    // Disabling keeps back OnEnable, Start and the updates but not Awake, which comes once the
    // object is active. Enabling later brings OnEnable, then Start ahead of the first updates.
    r->SetEnabled(false);
    go->SetActive(true);
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(Take(), (Lines{"a.Awake"}));
    r->SetEnabled(true);
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(Take(), (Lines{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ParentDeactivationReachesChildrenAndActiveFlagsFollow) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>("c");
    Take();
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(Take(), (Lines{"c.OnDisable"}));
    // Now both flags are off, so switching the parent on alone must not enable the child. Once
    // both are on, OnEnable comes again, without a second Awake.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty());
    child->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c.OnEnable"}));
}

TEST_F(Lifecycle, ObjectsMadeInStartStartInSamePassAndUpdateFromNextFrame) {
    GameObject::Create("S")->AddComponent<Spawner>();
    // A single frame takes the child through all its passes: it is made during the Start pass,
    // which comes ahead of the fixed and update passes.
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(Take(), (Lines{"spawner.Start", "child.Awake", "child.OnEnable", "child.Start",
                             "child.FixedUpdate", "child.Update", "child.LateUpdate"}));
}

TEST_F(Lifecycle, UpdateOrderIsCreationOrderEvenAfterReenable) {
    auto* a = GameObject::Create("A")->AddComponent<Recorder>("a");
    GameObject::Create("B")->AddComponent<Recorder>("b");
    app.RunFrames(1, 0.02f);
    a->SetEnabled(false);
    a->SetEnabled(true);
    // Throws away the lines from the disable and enable. The check is that a keeps its place ahead
    // of b and is not started a second time.
    Take();
    Time::SetFixedDeltaTime(1.0f);  // keep fixed steps out of this frame
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(Take(), (Lines{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToFrameEndAndRefsThenReadNull) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    Ref<Recorder> pr = parent->AddComponent<Recorder>("p");
    Ref<Recorder> cr = child->AddComponent<Recorder>("c");
    Ref<GameObject> childRef = child;
    app.RunFrames(1, 0.02f);
    Take();
    Object::Destroy(parent);
    EXPECT_TRUE(parent->IsPendingDestroy());
    EXPECT_TRUE(pr && cr && childRef);
    Time::SetFixedDeltaTime(1.0f);
    app.RunFrames(1, 0.02f);
    // Updated once more in the destroying frame; then disable everything, then destroy.
    EXPECT_EQ(Take(), (Lines{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                             "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(pr);
    EXPECT_FALSE(cr);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(childRef, nullptr);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
}

TEST_F(Lifecycle, DestroyImmediateAndDelayedDestroy) {
    Ref<GameObject> a = GameObject::Create("A");
    Ref<Recorder> b = GameObject::Create("B")->AddComponent<Recorder>("b");
    Object::DestroyImmediate(a.Get());
    EXPECT_FALSE(a);
    Object::Destroy(b->gameObject(), 0.05f);
    // The delay of 0.05 is not reached after two frames, at 0.04, but is after the third, at 0.06.
    app.RunFrames(2, 0.02f);
    EXPECT_TRUE(b);
    app.RunFrames(1, 0.02f);
    EXPECT_FALSE(b);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObjectAndTransformIsRefused) {
    GameObject* go = GameObject::Create("A");
    Ref<Recorder> r = go->AddComponent<Recorder>("a");
    Object::Destroy(r.Get());
    // The transform is refused with an error, while the Recorder passed to Destroy just before is
    // gone once the frame has run.
    Object::Destroy(go->transform());
    app.RunFrames(1, 0.02f);
    EXPECT_FALSE(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Destroying the transform component is not allowed."));
}

TEST_F(Lifecycle, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
        // An int is not a std::exception, so it is logged with the fixed text "unknown exception".
        // It also shows that a throw in Update does not stop the same object's LateUpdate.
        void LateUpdate() override { throw 7; }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("A")->AddComponent<Recorder>("a");
    Time::SetFixedDeltaTime(1.0f);
    app.RunFrames(1, 0.02f);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Update threw on 'T': boom"));
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "LateUpdate threw on 'T': unknown exception"));
    EXPECT_NE(std::find(log.begin(), log.end(), "a.Update"), log.end());
}

// Instantiate calls game code too (a component's OnCloned): whatever it throws stays there.
TEST_F(Lifecycle, ExceptionWhileInstantiatingIsLoggedAndTheCopyIsMade) {
    struct Rebinder : Behaviour {
        void OnCloned(const CloneMap&) override { throw 7; }
    };
    GameObject* original = GameObject::Create("Original");
    original->AddComponent<Rebinder>();
    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<Rebinder>(), nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "OnCloned threw on 'Original(Clone)': unknown exception"));
}

TEST_F(Lifecycle, FocusAndQuitNotifications) {
    GameObject::Create("A")->AddComponent<Recorder>("a");
    int quits = 0;
    std::vector<bool> focus;
    Application::AddQuitListener([&] { ++quits; });
    Application::AddFocusListener([&](bool f) { focus.push_back(f); });
    Take();
    Application::SetFocus(false);
    // Repeats the current state, so it notifies nobody: one loss and one gain are reported.
    Application::SetFocus(false);
    Application::SetFocus(true);
    EXPECT_EQ(Take(), (Lines{"a.Focus0", "a.Focus1"}));
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    Application::Quit();
    app.RunFrames(5, 0.02f);
    EXPECT_EQ(Time::frameCount(), 0);  // RunFrames stops at once after Quit
    // Frame called directly still runs, and after it the quit listener has been called exactly
    // once, with OnApplicationQuit the last line noted.
    app.Frame(0.02f);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(log.back(), "a.Quit");
}

TEST_F(Lifecycle, FramePhasesRunAtTheirPlaceInTheFrame) {
    std::vector<int> ids;
    // The order value sorts callbacks inside one phase: input with 0 runs before input.late with 5
    // although it is added later. The phase sets the place in the frame, so animation, added
    // first, runs after Update.
    auto add = [&](FramePhase phase, const char* name, int order = 0) {
        ids.push_back(Application::AddFrameCallback(
            phase, [name] { Note(name); }, order));
    };
    add(FramePhase::Animation, "animation");
    add(FramePhase::Input, "input.late", 5);
    add(FramePhase::Input, "input");
    add(FramePhase::EarlyUpdate, "net");
    add(FramePhase::FixedStep, "physics");
    add(FramePhase::FrameEnd, "end");
    GameObject::Create("A")->AddComponent<Recorder>("a");
    Take();
    app.RunFrames(1, 0.02f);
    for (int id : ids) {
        Application::RemoveFrameCallback(id);
    }
    EXPECT_EQ(Take(), (Lines{"input", "input.late", "net", "a.Start", "a.FixedUpdate", "physics", "a.Update",
                             "animation", "a.LateUpdate", "end"}));
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(Take(), (Lines{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, OnlyBehavioursWithAnUpdateJoinThePass) {
    struct Quiet : Behaviour {};
    struct Hidden : Behaviour {
    private:
        // A private override still counts, since the virtual call goes through the base class.
        void Update() override {}
    };
    EXPECT_FALSE(detail::ComponentTypeOf<Quiet>().hasUpdate);
    EXPECT_TRUE(detail::ComponentTypeOf<Recorder>().hasUpdate);
    EXPECT_TRUE(detail::ComponentTypeOf<Hidden>().hasUpdate);
}

TEST_F(Lifecycle, ApplicationResetDestroysEverything) {
    Ref<Recorder> r = GameObject::Create("A")->AddComponent<Recorder>("a");
    Take();
    {
        // Constructing it destroys the objects made under app, because both share one global
        // world.
        Application second;  // takes over and resets
    }
    EXPECT_FALSE(r);
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
}

}  // namespace
}  // namespace engine
