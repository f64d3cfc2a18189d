/*
 * Steps an Animator by hand and checks what controllers parsed from inline JSON make it do:
 * transitions, behaviour callbacks, clip events, root motion, IK goals and parse faults. The usual
 * path is to parse a document, attach the controller to a fresh Animator, set parameters, call
 * Evaluate a few times, then compare the state, its times or the journal. The fixture registers
 * the journal behaviour under the name the documents use and points a global at its own list, so
 * callbacks from instances the test did not create still reach the running test. The two parser
 * tests at the end need no fixture.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

// EXPECT records a failure but does not stop the test, so a rejected document comes back as null
// with the parser's message in the test output. A test that dereferences the result has to assert
// it first, as the behaviour-fields test does.
std::shared_ptr<AnimatorController> Parse(std::string_view json) {
    std::string error;
    auto controller = ParseAnimatorController(json, error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

// Records every behaviour callback as "<State>.<Enter|Update|Exit>".
std::vector<std::string>* gJournal = nullptr;

// Enter and exit go to the shared journal, while updates are just counted, so an expected journal
// does not depend on how many frames were stepped. The any-state test relies on this: three frames
// spent in Fall must leave the journal empty.
class JournalBehaviour : public StateMachineBehaviour {
public:
    // The label comes from the document's fields and not from the state, so entries can be told
    // apart only when each state supplies its own. Without one they read "?.Enter".
    void Configure(const AssetFields& fields) override { label = fields.GetString("label", "?"); }
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { Note("Enter"); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { Note("Exit"); }
    void Note(const char* what) {
        if (gJournal)
            gJournal->push_back(label + "." + what);
    }
    std::string label;
    int updates = 0;
};

class AnimatorTest : public ::testing::Test {
protected:
    // Must run before a controller is attached, since the documents refer to the behaviour by the
    // string "Journal".
    void SetUp() override {
        RegisterStateMachineBehaviour<JournalBehaviour>("Journal");
        gJournal = &journal;
    }
    // Members are destroyed in reverse order, so journal goes before app. Clearing the global here
    // means that a callback during app's destruction finds null and not a dead vector. The
    // registry is reached through static calls and outlives the fixture, so the name is taken out
    // again for the next test.
    void TearDown() override {
        gJournal = nullptr;
        StateMachineBehaviourRegistry::Unregister("Journal");
    }
    void Run(Animator& a, int frames, float dt) {
        for (int i = 0; i < frames; ++i)
            a.Evaluate(dt);
    }
    // Maps the current state's hash back to a name through layer 0 of the controller, or "?" when
    // no state matches. During a cross-fade the current state is still the one being left, so the
    // old name is returned until the fade ends.
    std::string Current(const Animator& a) const {
        const int hash = a.GetCurrentAnimatorStateInfo(0).shortNameHash;
        for (const auto& s : a.runtimeAnimatorController()->layers[0].states) {
            if (s.nameHash == hash)
                return s.name;
        }
        return "?";
    }
    // Animators here are stepped by hand with Evaluate; no frame runs.
    Animator& Make() { return *GameObject::Create("Actor")->AddComponent<Animator>(); }

    Application app;
    std::vector<std::string> journal;
};

// A small flow: Idle -(Go trigger)-> Run -(exit time 1)-> Idle; Run loops with length 2 s.
constexpr const char* kFlow = R"({
  "kind": "AnimatorController", "name": "Flow",
  "parameters": [
    {"name": "Go", "type": "Trigger"}, {"name": "Other", "type": "Trigger"},
    {"name": "Speed", "type": "Float", "default": 1.0}, {"name": "Count", "type": "Int"},
    {"name": "Flag", "type": "Bool"}, {"name": "Panic", "type": "Bool"}
  ],
  "clips": [{"name": "RunClip", "length": 2.0, "loop": false}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "behaviours": [{"type": "Journal", "fields": {"label": "Idle"}}],
       "transitions": [
         {"to": "Run", "conditions": [{"parameter": "Go", "mode": "If"}]},
         {"to": "Idle", "conditions": [{"parameter": "Flag", "mode": "If"}, {"parameter": "Count", "mode": "Equals", "threshold": 3}]}
       ]},
      {"name": "Run", "clip": "RunClip", "speedParameter": "Speed",
       "behaviours": [{"type": "Journal", "fields": {"label": "Run"}}],
       "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0}]},
      {"name": "Fall", "behaviours": [{"type": "Journal", "fields": {"label": "Fall"}}], "terminal": true}
    ],
    "anyStateTransitions": [{"to": "Fall", "conditions": [{"parameter": "Panic", "mode": "If"}]}]
  }]
})";

TEST_F(AnimatorTest, ParametersByNameAndHashWithWriteHook) {
    Animator& a = Make();
    a.SetController(Parse(kFlow));
    std::vector<AnimatorParameterWrite> writes;
    a.SetParameterWriteHook([&](const AnimatorParameterWrite& w) { writes.push_back(w); });

    a.SetFloat("Speed", 2.5f);
    a.SetInteger(Animator::StringToHash("Count"), 7);
    a.SetBool("Flag", true);
    a.SetTrigger("Go");
    // Setting and resetting the trigger are two separate writes, so the hook is expected to see
    // both.
    a.ResetTrigger("Go");
    EXPECT_FLOAT_EQ(a.GetFloat(Animator::StringToHash("Speed")), 2.5f);
    EXPECT_EQ(a.GetInteger("Count"), 7);
    EXPECT_TRUE(a.GetBool("Flag"));
    // GetBool can read a trigger as well as a Bool.
    EXPECT_FALSE(a.GetBool("Go"));

    // One record per call, in call order: Speed, Count, Flag, Go on, Go off. Writes made by hash
    // and by name are reported alike.
    ASSERT_EQ(writes.size(), 5u);
    EXPECT_EQ(writes[0].nameHash, StringToHash("Speed"));
    EXPECT_EQ(writes[0].type, AnimatorControllerParameterType::Float);
    EXPECT_FLOAT_EQ(writes[0].floatValue, 2.5f);
    EXPECT_EQ(writes[1].intValue, 7);
    EXPECT_EQ(writes[3].type, AnimatorControllerParameterType::Trigger);
    EXPECT_TRUE(writes[3].boolValue);
    EXPECT_FALSE(writes[4].boolValue);

    // The parameter list keeps declaration order, type codes and current values.
    ASSERT_EQ(a.ParameterCount(), 6);
    EXPECT_EQ(a.GetParameter(2).name, "Speed");
    // Index and type code match here by chance: Count sits at index 3 and an Int has code 3. The
    // trigger at index 0, with code 9, shows that the two are unrelated.
    EXPECT_EQ(static_cast<int>(a.GetParameter(3).type), 3);
    EXPECT_EQ(static_cast<int>(a.GetParameter(4).type), 4);
    EXPECT_EQ(static_cast<int>(a.GetParameter(0).type), 9);
    EXPECT_EQ(a.GetParameter(3).intValue, 7);
}

TEST_F(AnimatorTest, UndeclaredOrMistypedParameterFailsLoudly) {
    Animator& a = Make();
    a.SetController(Parse(kFlow));
    int hookCalls = 0;
    a.SetParameterWriteHook([&](const AnimatorParameterWrite&) { ++hookCalls; });
    // Opened after the controller is attached, so the count of four covers the four calls below:
    // an unknown name, an unknown hash and two type mismatches.
    CapturingLogSink log;
    a.SetBool("Missing", true);
    a.SetInteger(12345, 1);
    a.SetFloat("Count", 1.0f);  // an Int
    a.SetTrigger("Flag");       // a Bool
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Missing\" does not exist"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Count\" is a Int, not a Float"));
    // A rejected write must leave no trace: the hook is not told, and Count keeps the 0 it has
    // without a declared default.
    EXPECT_EQ(hookCalls, 0);
    EXPECT_EQ(a.GetInteger("Count"), 0);
}

TEST_F(AnimatorTest, TriggerWaitsForItsTransitionAndIsConsumedOnce) {
    Animator& a = Make();
    a.SetController(Parse(kFlow));
    a.SetTrigger("Other");  // used by no transition: stays set
    a.Evaluate(0.1f);
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_TRUE(a.GetBool("Other"));

    a.SetTrigger("Go");
    a.SetTrigger("Go");  // setting twice still counts once
    a.Evaluate(0.1f);
    EXPECT_EQ(Current(a), "Run");
    EXPECT_FALSE(a.GetBool("Go"));
    EXPECT_TRUE(a.GetBool("Other"));
    // Twenty frames of 0.1 s make up Run's 2 s. The other five leave room for rounding in the sum.
    Run(a, 25, 0.1f);  // back to Idle after 2 s; the consumed trigger does not fire again
    EXPECT_EQ(Current(a), "Idle");
    Run(a, 5, 0.1f);
    EXPECT_EQ(Current(a), "Idle");
}

TEST_F(AnimatorTest, ExitOfOldStateRunsBeforeEnterOfNew) {
    Animator& a = Make();
    a.SetController(Parse(kFlow));
    a.Evaluate(0.1f);
    a.SetTrigger("Go");
    a.Evaluate(0.1f);
    // The whole list is compared, so a repeated or missing callback fails the test just as a wrong
    // order does.
    EXPECT_EQ(journal, (std::vector<std::string>{"Idle.Enter", "Idle.Exit", "Run.Enter"}));
}

TEST_F(AnimatorTest, SelfTransitionExitsAndReentersTheSameState) {
    Animator& a = Make();
    a.SetController(Parse(kFlow));
    a.Evaluate(0.5f);
    // Idle has no clip and counts as 1 s long, so 0.5 s is half of it.
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    journal.clear();
    a.SetInteger("Count", 3);
    a.SetBool("Flag", true);
    a.Evaluate(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Idle.Exit", "Idle.Enter"}));
    // Re-entry starts the state over, and the frame that takes the transition adds none of its 0.1
    // s to the new time.
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Count is still 3, so the quiet frame that follows also shows that one of the two conditions
    // alone is not enough.
    a.SetBool("Flag", false);
    a.Evaluate(0.1f);
    EXPECT_EQ(journal.size(), 2u);  // at most one transition per frame, none without the condition
}

TEST_F(AnimatorTest, ExitTimeFiresOnTheFrameThatCrossesIt) {
    struct Case {
        float dt;
        float speed;
        int leavingFrame;  // the frame after entry on which Run is left
    };
    // Run lasts 2 s of clip time; the multiplier parameter scales the state's speed. The exit
    // time 1 is met on the frame that reaches it, or the first one past it.
    const Case cases[] = {
        {0.25f, 1.0f, 8}, {0.3f, 1.0f, 7}, {0.125f, 2.0f, 8}, {0.5f, 1.0f, 4}, {3.0f, 1.0f, 1}};
    for (const Case& c : cases) {
        Animator& a = Make();
        a.SetController(Parse(kFlow));
        a.SetFloat("Speed", c.speed);
        // Set before the first Evaluate: a single call is enough to start in Idle and move on to
        // Run.
        a.SetTrigger("Go");
        a.Evaluate(c.dt);
        ASSERT_EQ(Current(a), "Run");
        // Counting starts after the entry frame, which gives Run no time of its own. At 0.3 s, six
        // frames make 1.8 s and the seventh 2.1 s, past the 2 s length. At 0.125 s with speed 2
        // each frame adds 0.25 s, so eight are needed.
        int frames = 0;
        // The cap turns a Run that is never left into a failed comparison below instead of an
        // endless loop.
        while (Current(a) == "Run" && frames < 100) {
            a.Evaluate(c.dt);
            ++frames;
        }
        EXPECT_EQ(frames, c.leavingFrame) << "dt " << c.dt << " speed " << c.speed;
    }
}

TEST_F(AnimatorTest, AnyStateTransitionWinsOverTheStatesOwn) {
    Animator& a = Make();
    a.SetController(Parse(kFlow));
    a.Evaluate(0.1f);
    a.SetTrigger("Go");
    // Two transitions are now ready in the same frame: Idle's own to Run through Go, and the
    // any-state one to Fall through Panic.
    a.SetBool("Panic", true);
    a.Evaluate(0.1f);
    EXPECT_EQ(Current(a), "Fall");
    EXPECT_TRUE(a.GetBool("Go"));  // the taken transition did not use it
    journal.clear();
    // Panic is still true, so the any-state condition keeps holding while Fall is current. Taking
    // it again would write Fall.Exit and Fall.Enter.
    Run(a, 3, 0.1f);  // no self-transition from any state unless allowed
    EXPECT_TRUE(journal.empty());
}

TEST_F(AnimatorTest, PlayCrossFadeAndStateQueries) {
    Animator& a = Make();
    a.SetController(Parse(kFlow));
    a.Evaluate(0.1f);
    // Outside a callback Play takes effect at once, so the checks below need no Evaluate. The last
    // argument is a fraction of the state's length: 0.25 is 0.5 s into the 2 s clip.
    a.Play("Run", 0, 0.25f);
    EXPECT_EQ(Current(a), "Run");
    EXPECT_EQ(a.CurrentStateName(0), "Run");
    // A layer index the controller does not have gives an empty name.
    EXPECT_EQ(a.CurrentStateName(7), "");
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // IsName accepts the short name as well as the path with the layer in front; fullPathHash is
    // the hash of that longer form.
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Run"));
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).fullPathHash, StringToHash("Base Layer.Run"));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 2.0f);
    journal.clear();
    a.Play(StringToHash("Run"), 0, 0.5f);  // forced seek within the same state: no callbacks
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    // Cross-fade over half of Run's 2 s length.
    a.CrossFade("Idle", 0.5f);
    // Both callbacks fire when the fade starts, although Run stays the current state and Idle the
    // next one until it ends. Code that reacts to Enter therefore runs before the state queries
    // name the new state as current.
    EXPECT_EQ(journal, (std::vector<std::string>{"Run.Exit", "Idle.Enter"}));
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // Half of 2 s is a fade of 1 s, so nine frames bring it to 0.9 and the tenth completes it. The
    // tolerance below absorbs the rounding of the repeated 0.1 steps.
    Run(a, 9, 0.1f);
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_NEAR(a.GetAnimatorTransitionInfo(0).normalizedTime, 0.9f, 1e-4);
    a.Evaluate(0.1f);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(Current(a), "Idle");

    CapturingLogSink log;
    a.Play("Nowhere");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Nowhere\" could not be found"));
}

TEST_F(AnimatorTest, RebindReturnsToDefaultsAndGetBehavioursFindsInstances) {
    Animator& a = Make();
    a.SetController(Parse(kFlow));
    a.SetFloat("Speed", 3.0f);
    a.Evaluate(0.1f);
    a.SetTrigger("Go");
    a.Evaluate(0.1f);
    journal.clear();
    a.Rebind();
    // Rebind leaves the active state at once but does not enter the default one, so no
    // "Idle.Enter" appears yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"Run.Exit"}));
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1.0f);
    a.Evaluate(0.1f);
    EXPECT_EQ(Current(a), "Idle");
    // One instance each for Idle, Run and Fall. Fall was never entered, so instances exist before
    // their state is first used.
    EXPECT_EQ(a.GetBehaviours<JournalBehaviour>().size(), 3u);
    ASSERT_EQ(a.GetStateBehaviours(0, StringToHash("Run")).size(), 1u);
    // The cast holds because Run's one behaviour is of type "Journal", and the size assert above
    // keeps index 0 valid.
    EXPECT_EQ(static_cast<JournalBehaviour*>(a.GetStateBehaviours(0, StringToHash("Run"))[0])->label, "Run");
}

// A behaviour that switches state from its enter callback: the switch lands after the frame.
class JumpOnEnter : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override { animator.Play("Idle"); }
};

TEST_F(AnimatorTest, SwitchFromABehaviourCallbackIsAppliedAfterTheCallback) {
    RegisterStateMachineBehaviour<JumpOnEnter>("JumpOnEnter");
    // Bounce lists JumpOnEnter before Journal, and the test depends on that order: the switch is
    // requested while Bounce's own journal entry is still to come.
    auto controller = Parse(R"({"parameters": [{"name": "Go", "type": "Trigger"}], "layers": [{"states": [
        {"name": "Idle", "behaviours": [{"type": "Journal", "fields": {"label": "Idle"}}],
         "transitions": [{"to": "Bounce", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
        {"name": "Bounce", "behaviours": [{"type": "JumpOnEnter"}, {"type": "Journal", "fields": {"label": "Bounce"}}],
         "transitions": [{"to": "Idle", "hasExitTime": true}]}]}]})");
    Animator& a = Make();
    a.SetController(controller);
    a.Evaluate(0.1f);
    a.SetTrigger("Go");
    a.Evaluate(0.1f);
    // The request waits until Bounce's remaining behaviour has had its enter callback, then is
    // carried out within the same Evaluate. Applied at once, it would put "Bounce.Exit" ahead of
    // "Bounce.Enter".
    EXPECT_EQ(journal, (std::vector<std::string>{"Idle.Enter", "Idle.Exit", "Bounce.Enter", "Bounce.Exit",
                                                 "Idle.Enter"}));
    StateMachineBehaviourRegistry::Unregister("JumpOnEnter");
}

// The clip is 1 s long, so seconds and normalized time coincide at a multiplier of 1, and the root
// moves 2 units along z per loop. The controller, its layer and the optional keys left out here
// show how little a valid document needs.
constexpr const char* kEvents = R"({
  "parameters": [{"name": "Mul", "type": "Float", "default": 1}],
  "clips": [
    {"name": "Bowl", "length": 1.0, "loop": true, "events": [
      {"time": 0.5, "function": "ReleaseBall"},
      {"time": 0.75, "function": "Throw", "string": "1,2,3,4.5"},
      {"time": 0.0, "function": "Step", "int": 7}],
     "rootMotion": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 0, 2]}]}
  ],
  "layers": [{"ikPass": true, "states": [{"name": "Bowling", "clip": "Bowl", "speedParameter": "Mul"}]}]
})";

TEST_F(AnimatorTest, ClipEventsFireOncePerCrossingWhateverTheFrameSteps) {
    Animator& a = Make();
    a.SetController(Parse(kEvents));
    // Step only stores its argument, so its crossings do not show up in this list.
    std::vector<std::pair<int, std::string>> fired;  // (frame, function)
    int frame = 0;
    std::string throwArg;
    int stepArg = 0;
    a.AddEventHandler("ReleaseBall",
                      [&](const AnimationEvent& e) { fired.emplace_back(frame, e.functionName); });
    a.AddEventHandler("Throw", [&](const AnimationEvent& e) {
        fired.emplace_back(frame, e.functionName);
        throwArg = e.stringParameter;
    });
    const int stepHandler =
        a.AddEventHandler("Step", [&](const AnimationEvent& e) { stepArg = e.intParameter; });

    // A time scale that changes every frame: 0.2 s frames, then slow motion at a quarter, then
    // a frame that skips a whole loop and a half.
    const float steps[] = {0.2f, 0.2f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 1.5f};
    for (float dt : steps) {
        ++frame;
        a.Evaluate(dt);
    }
    // t after each frame: 0.2 0.4 0.45 0.5 0.55 0.6 0.65 2.15
    const std::vector<std::pair<int, std::string>> expected = {
        {5, "ReleaseBall"}, {8, "Throw"}, {8, "ReleaseBall"}, {8, "Throw"}};
    // A frame covers the time from its start up to, but not including, its end: frame 4 arrives at
    // 0.5 and fires nothing, frame 5 starts there and fires ReleaseBall. Frame 8 runs from 0.65 to
    // 2.15 and meets Throw at 0.75, ReleaseBall at 1.5 and Throw at 1.75.
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(throwArg, "1,2,3,4.5");
    EXPECT_EQ(stepArg, 7);

    CapturingLogSink log;
    a.RemoveEventHandler(stepHandler);
    // Going from 2.15 to 3.15 passes the loop start at 3.0, where Step is due but has lost its
    // handler.
    a.Evaluate(1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Step\" of clip \"Bowl\" has no receiver"));
}

TEST_F(AnimatorTest, RootDisplacementAndRecordedIKGoals) {
    Animator& a = Make();
    a.SetController(Parse(kEvents));
    a.Evaluate(0.25f);
    EXPECT_NEAR(a.deltaPosition().z, 0.5f, 1e-5);
    a.Evaluate(1.0f);  // across the loop: a whole loop's 2 units
    // From 0.25 to 1.25 the root covers 1.5 units up to the loop's end and 0.5 after it.
    // Subtracting the positions at the two clip times alone would give 0, since both lie at 0.25
    // of the loop.
    EXPECT_NEAR(a.deltaPosition().z, 2.0f, 1e-5);
    a.SetFloat("Mul", 0.0f);
    // With a multiplier of 0 the state's time stands still, so the 0.5 s frame yields no
    // displacement.
    a.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(a.deltaPosition().z, 0.0f);

    a.SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3});
    // Weights are clamped to 1, and a goal that was never written reports 0.
    a.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.5f);
    EXPECT_FLOAT_EQ(a.GetIKPosition(AvatarIKGoal::RightHand).y, 2.0f);
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
}

// Guides both hands to goals that follow the state's time, as the keeper's take does.
class HandsIK : public StateMachineBehaviour {
public:
    // The layer index is used directly as an index into calls, which has two slots, so a
    // controller with this behaviour must not have more than two layers.
    void OnStateIK(Animator& animator, const AnimatorStateInfo& info, int layerIndex) override {
        ++calls[layerIndex];
        animator.SetIKPosition(AvatarIKGoal::LeftHand, {-1, info.normalizedTime, 0});
        animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f);
        animator.SetIKPosition(AvatarIKGoal::RightHand, {1, info.normalizedTime, 0});
        animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 0.5f);
    }
    static inline int calls[2] = {0, 0};
};

TEST_F(AnimatorTest, StateIKRecordsBothHandsAndCullingSkipsOnlyThePosing) {
    RegisterStateMachineBehaviour<HandsIK>("HandsIK");
    // The counters are static, because the test does not create the instances itself, and so keep
    // their values until they are reset here.
    HandsIK::calls[0] = HandsIK::calls[1] = 0;
    auto controller = Parse(R"({
      "clips": [{"name": "Take", "length": 1.0, "loop": true, "events": [{"time": 0.5, "function": "Grab"}]}],
      "layers": [
        {"name": "Body", "ikPass": true, "states": [{"name": "Keep", "clip": "Take", "behaviours": [{"type": "HandsIK"}]}]},
        {"name": "Face", "states": [{"name": "Blink", "behaviours": [{"type": "HandsIK"}]}]}]})");
    Animator& a = Make();
    a.SetController(controller);
    int grabs = 0;
    a.AddEventHandler("Grab", [&](const AnimationEvent&) { ++grabs; });

    a.Evaluate(0.25f);
    EXPECT_EQ(HandsIK::calls[0], 1);
    EXPECT_EQ(HandsIK::calls[1], 0);  // a layer without an IK pass
    // The times used here are sums of quarters and eighths, which a float holds exactly, so the
    // vectors can be compared without a tolerance.
    EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::LeftHand), Vector3(-1, 0.25f, 0));
    EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 0.25f, 0));
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(AvatarIKGoal::RightHand), 0.5f);

    // Off screen with culling on: the graph goes on (time, events), the hands are not posed.
    a.cullingMode = AnimatorCullingMode::CullUpdateTransforms;
    a.SetVisible(false);
    // The hidden frame goes from 0.25 to 0.75 and passes Grab at 0.5, while the goals keep the
    // values of the last posed frame.
    a.Evaluate(0.5f);
    EXPECT_EQ(HandsIK::calls[0], 1);
    EXPECT_EQ(grabs, 1);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 0.25f, 0));
    a.SetVisible(true);
    // Posing resumes at the time reached while hidden: 0.75 + 0.125 = 0.875.
    a.Evaluate(0.125f);
    EXPECT_EQ(HandsIK::calls[0], 2);
    EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::LeftHand), Vector3(-1, 0.875f, 0));
    StateMachineBehaviourRegistry::Unregister("HandsIK");
}

TEST_F(AnimatorTest, LengthsAndTimesOfTheCurrentAndNextStatesDuringATransition) {
    Animator& a = Make();
    a.SetController(Parse(kFlow));
    a.Evaluate(0.5f);
    // Outside a transition there is no next state, so the list is empty.
    EXPECT_TRUE(a.GetNextAnimatorClipInfo(0).empty());
    // Idle has no clip (a 1 s state); the fade into Run lasts 0.4 of it.
    a.CrossFade("Run", 0.4f);
    ASSERT_TRUE(a.IsInTransition(0));
    const std::vector<AnimatorClipInfo> next = a.GetNextAnimatorClipInfo(0);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].clip->name, "RunClip");
    EXPECT_FLOAT_EQ(next[0].clip->length, 2.0f);  // the celebration's duration is read like this
    EXPECT_FLOAT_EQ(a.GetNextAnimatorStateInfo(0).length, 2.0f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 1.0f);
    EXPECT_FLOAT_EQ(a.GetAnimatorTransitionInfo(0).duration, 0.4f);

    // The speed parameter scales the state's time, not its length.
    a.SetFloat("Speed", 2.0f);
    // At speed 2, 0.2 s plays 0.4 s of RunClip, which is 0.2 of its length. The fade is not sped
    // up: it still takes 0.4 s, so it is half done here.
    a.Evaluate(0.2f);
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_NEAR(a.GetNextAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(a.GetNextAnimatorStateInfo(0).speedMultiplier, 2.0f);
    a.Evaluate(0.2f);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // Run keeps the time it gathered as the next state when it becomes the current one: 0.8 s of 2
    // s.
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 2.0f);
}

TEST(AnimatorControllerParse, BehaviourFieldsKeepValuesAndNestedJsonText) {
    // No test registers a behaviour type "B", yet the document parses: the parser keeps the type
    // name and fields without looking the type up.
    auto controller = Parse(R"({"layers": [{"states": [{"name": "S", "behaviours": [{"type": "B", "fields": {
        "flag": true, "count": 3, "label": "x", "weights": [1, 2.5], "none": [],
        "steps": [{"subState": 1, "hold": 2}], "filter": {"on": false}, "mixed": [1, "a"]}}]}]}]})");
    ASSERT_TRUE(controller);
    const AssetFields& f = controller->layers[0].states[0].behaviours[0].fields;
    EXPECT_TRUE(f.GetBool("flag"));
    EXPECT_EQ(f.GetInt("count"), 3);
    EXPECT_EQ(f.GetString("label"), "x");
    EXPECT_EQ(f.GetNumbers("weights"), (std::vector<double>{1, 2.5}));
    // Lists of anything but numbers and objects stay JSON text, read back as written.
    EXPECT_EQ(f.GetJson("steps"), R"([{"hold":2,"subState":1}])");
    EXPECT_EQ(f.GetJson("filter"), R"({"on":false})");
    EXPECT_EQ(f.GetJson("mixed"), R"([1,"a"])");
    EXPECT_EQ(f.GetJson("weights"), "[1,2.5]");
    EXPECT_EQ(f.GetJson("none"), "[]");
    // Text is never a value of another kind, and scalars have no JSON text.
    EXPECT_EQ(f.GetString("steps", "?"), "?");
    EXPECT_TRUE(f.GetNumbers("steps").empty());
    EXPECT_EQ(f.GetJson("count"), "");
    EXPECT_EQ(f.GetJson("missing"), "");
}

TEST(AnimatorControllerParse, ReportsFaultsInsteadOfCrashing) {
    // Past the two malformed roots, each document is meant to break one rule, because the parser
    // reports the first fault it meets. The second string is a fragment of the expected message,
    // so the wording around it may change.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {"[]", "controller must be an object"},
        {R"({"layers": []})", "no layer"},
        {R"({"parameters": [{"name": "A", "type": "Colour"}], "layers": [{"states": [{"name": "S"}]}]})",
         "unknown type"},
        {R"({"layers": [{"states": [{"name": "S", "transitions": [{"to": "T"}]}]}]})", "unknown state \"T\""},
        {R"({"layers": [{"states": [{"name": "S", "clip": "Nope"}]}]})", "unknown clip"},
        {R"({"layers": [{"states": [{"name": "S", "speed": "fast"}]}]})", "must be a number"},
        {R"({"layers": [{"states": [{"name": "S", "length": 0}]}]})", "has no length"},
        {R"({"layers": [{"states": [{"name": "S", "transitions": [{"to": "S", "duration": -1}]}]}]})",
         "must not be negative"},
        {R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 2, "function": "F"}]}],
             "layers": [{"states": [{"name": "S"}]}]})",
         "outside the clip"},
        {R"({"parameters": [{"name": "A", "type": "Int", "default": 1e40}], "layers": [{"states": [{"name": "S"}]}]})",
         "must be an integer"},
        {R"({"layers": [{"states": [{"name": "S", "behaviours": [{"type": "B", "fields": {"f": null}}]}]}]})",
         "field \"f\" has an unsupported value"},
        {R"({"clips": [{"name": "C", "length": 1, "pose": [{"bone": "ArmR", "keys": [{"time": 1.5, "rotation": [0, 0, 0]}]}]}],
             "layers": [{"states": [{"name": "S"}]}]})",
         "a key lies outside the clip"},
        {R"({"clips": [{"name": "C", "length": 1, "pose": [{"bone": "ArmR", "keys": [{"time": 0, "rotation": [0, 0]}]}]}],
             "layers": [{"states": [{"name": "S"}]}]})",
         "\"rotation\" as three numbers"},
        {R"({"clips": [{"name": "C", "length": 1, "pose": [{"bone": "ArmR", "keys": []}]}],
             "layers": [{"states": [{"name": "S"}]}]})",
         "has no key"},
        {R"({"clips": [{"name": "C", "length": 1, "pose": [{"bone": "ArmR", "keys": [{"time": 0, "rotation": [0, 0, 0]}]},
             {"bone": "ArmR", "keys": [{"time": 0, "rotation": [0, 0, 0]}]}]}], "layers": [{"states": [{"name": "S"}]}]})",
         "posed twice"},
    };
    for (const auto& [json, message] : cases) {
        // Declared inside the loop so that a message from one case cannot satisfy the next.
        std::string error;
        EXPECT_EQ(ParseAnimatorController(json, error), nullptr) << json;
        EXPECT_NE(error.find(message), std::string::npos) << json << " -> " << error;
    }
}

}  // namespace
}  // namespace engine
