/*
 * Runs timelines written as inline JSON through a real Application and checks what reaches
 * animators, game objects, custom behaviours and listeners. The fixture creates one director and
 * counts its played and stopped events, and each test then advances frames of a fixed length, so
 * the expected times can be worked out by hand. Custom behaviours are created by the director, so
 * they report through the global gCalls, which SetUp points at the fixture's vector and TearDown
 * clears. A last test covers the asset parser alone.
 */
#include "engine/timeline/playable_director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

// A parse failure marks the test as failed and prints the parser's message, but null is still
// returned to the caller.
std::shared_ptr<TimelineAsset> Timeline(std::string_view json) {
    std::string error;
    auto asset = ParseTimelineAsset(json, error);
    EXPECT_TRUE(asset) << error;
    return asset;
}

// The state Wave and its clip WaveClip have different names, so a test can tell a lookup by clip
// from one by state name. An actor that no track drives is expected to stay in Idle.
constexpr const char* kActor = R"({"layers": [{"states": [
    {"name": "Idle", "length": 1, "loop": true}, {"name": "Walk", "length": 1, "loop": true},
    {"name": "Wave", "clip": "WaveClip"}]}],
  "clips": [{"name": "WaveClip", "length": 2}]})";

// Records its calls; "strength" comes from the clip's fields.
std::vector<std::string>* gCalls = nullptr;
class ShakeBehaviour : public PlayableBehaviour {
public:
    void Configure(const AssetFields& fields) { strength = fields.GetFloat("strength"); }
    void OnGraphStart() override { Note("start"); }
    void OnGraphStop() override { Note("stop"); }
    void OnBehaviourPlay() override { Note("play"); }
    void OnBehaviourPause() override { Note("pause"); }
    void ProcessFrame(float dt, Object* bound) override {
        // Adding 0.5 rounds to whole milliseconds: a dt of 0.25 on AutoCamera with strength 3 is
        // noted as "frame 250 AutoCamera 3".
        Note("frame " + std::to_string(static_cast<int>(dt * 1000 + 0.5f)) + " " +
             (bound ? bound->name() : "none") + " " + std::to_string(static_cast<int>(strength)));
    }
    void Note(const std::string& s) {
        // Calls that arrive after TearDown has cleared the pointer are dropped.
        if (gCalls)
            gCalls->push_back(s);
    }
    float strength = 0;
};

class PlayableDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Build finds clip types by name in the registry, so this has to happen before a test
        // plays a Custom track.
        RegisterPlayableBehaviour<ShakeBehaviour>("ShakeClip");
        gCalls = &calls;
        director = GameObject::Create("Cutscene")->AddComponent<PlayableDirector>();
        director->AddPlayedListener([this](PlayableDirector&) { ++played; });
        director->AddStoppedListener([this](PlayableDirector&) { ++stopped; });
    }
    void TearDown() override {
        // The vector is destroyed before app, as members go in reverse order, so anything called
        // during app's destruction must not find it.
        gCalls = nullptr;
        PlayableAssetRegistry::Unregister("ShakeClip");
    }
    Animator* MakeActor(const std::string& name) {
        std::string error;
        auto controller = ParseAnimatorController(kActor, error);
        EXPECT_TRUE(controller) << error;
        Animator* animator = GameObject::Create(name)->AddComponent<Animator>();
        animator->SetController(controller);
        return animator;
    }
    // Tries the three state names of kActor on layer 0 and gives "?" when none is current.
    static std::string StateOf(const Animator* a) {
        for (const char* name : {"Idle", "Walk", "Wave"}) {
            if (a->GetCurrentAnimatorStateInfo(0).IsName(name))
                return name;
        }
        return "?";
    }

    // Declared first, so it is constructed before and destroyed after the other members; RunFrames
    // on it drives the director.
    Application app;
    PlayableDirector* director = nullptr;
    int played = 0;
    int stopped = 0;
    std::vector<std::string> calls;
};

// Covers an explicit binding, a track left unbound and a fallback by name on one two-second
// timeline.
TEST_F(PlayableDirectorTest, TracksBindByStreamNameAndDriveTheirObjects) {
    auto asset = Timeline(R"({"name": "Toss", "tracks": [
        {"name": "CharTrack1Left", "type": "Animation", "clips": [
            {"start": 0, "duration": 1, "state": "Walk"}, {"start": 1, "duration": 1, "clip": "WaveClip"}]},
        {"name": "CharTrack2", "type": "Animation", "clips": [{"start": 0, "duration": 2, "state": "Walk"}]},
        {"name": "CoinTrack", "type": "Activation", "clips": [{"start": 0.5, "duration": 1}]},
        {"name": "Props", "type": "Activation", "binding": "Trophy", "postPlayback": "Active",
         "clips": [{"start": 1.5, "duration": 0.5}]}
    ]})");
    Animator* captain = MakeActor("CaptainA");
    Animator* other = MakeActor("CaptainB");
    GameObject* coin = GameObject::Create("Coin");
    GameObject* trophy = GameObject::Create("Trophy");
    // Inactive on purpose: the fallback lookup has to find such objects too, and the track has to
    // switch it on.
    trophy->SetActive(false);
    director->SetAsset(asset);
    ASSERT_EQ(director->outputs().size(), 4u);
    EXPECT_EQ(director->outputs()[0].streamName, "CharTrack1Left");
    director->SetGenericBinding("CharTrack1Left", captain);
    director->SetGenericBinding("CoinTrack", coin);
    EXPECT_EQ(director->GetGenericBinding("CharTrack1Left"), captain);
    // CharTrack2 has neither a binding nor a fallback name.
    EXPECT_EQ(director->GetGenericBinding("CharTrack2"), nullptr);

    director->Play();
    EXPECT_EQ(played, 1);
    EXPECT_EQ(StateOf(captain), "Walk");
    EXPECT_EQ(StateOf(other), "Idle");  // its track was never bound
    // Play evaluates time 0 at once, and the coin's clip covers only [0.5, 1.5).
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(director->GetGenericBinding("Props"), trophy);  // the asset's fallback by name
    app.RunFrames(6, 0.125f);                                 // t 0.75
    EXPECT_TRUE(coin->activeSelf());
    app.RunFrames(2, 0.125f);  // t 1.0: the second clip plays a state by its clip
    EXPECT_EQ(StateOf(captain), "Wave");
    app.RunFrames(5, 0.125f);  // t 1.625
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_TRUE(trophy->activeSelf());
    // Time reaches 2.0 on the third of these frames and playback stops there; the fourth finds a
    // stopped director.
    app.RunFrames(4, 0.125f);  // past the end: stops
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(coin->activeSelf());  // reverted to its state before playing
    // Was inactive before playing, so it is the "Active" post-playback setting that keeps it on.
    EXPECT_TRUE(trophy->activeSelf());
}

TEST_F(PlayableDirectorTest, StoppedFiresOnceAndReplacingAPlayingAssetStopsItFirst) {
    auto first = Timeline(R"({"name": "First", "tracks": [], "duration": 1})");
    auto second = Timeline(R"({"name": "Second", "tracks": [], "duration": 3})");
    director->Play(first);
    director->Stop();
    // Returns early because nothing is playing, so the count stays at 1.
    director->Stop();
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(director->isPlaying());

    director->Play();
    app.RunFrames(2, 0.25f);
    std::vector<std::string> order;
    // Added after Play, so the list records only what SetAsset and the next Play cause.
    director->AddStoppedListener(
        [&](PlayableDirector& d) { order.push_back("stopped " + d.playableAsset()->name); });
    director->AddPlayedListener([&](PlayableDirector&) { order.push_back("played"); });
    // Playback is at 0.5 here. The stopped listener runs before the swap, which is why it reads
    // the name "First".
    director->SetAsset(second);
    EXPECT_EQ(stopped, 2);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    director->Play();
    EXPECT_EQ(order, (std::vector<std::string>{"stopped First", "played"}));
    EXPECT_DOUBLE_EQ(director->duration(), 3.0);
}

TEST_F(PlayableDirectorTest, RootSpeedZeroHoldsAndEightFastForwards) {
    director->Play(Timeline(R"({"tracks": [], "duration": 10})"));
    app.RunFrames(4, 0.25f);
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    director->SetSpeed(0.0f);
    // A step of 0.25 * 0 adds nothing, yet the director still counts as playing.
    app.RunFrames(10, 0.25f);
    EXPECT_DOUBLE_EQ(director->time(), 1.0);
    EXPECT_TRUE(director->isPlaying());
    director->SetSpeed(1.0f);
    director->Pause();
    app.RunFrames(2, 0.25f);
    EXPECT_EQ(director->state(), PlayState::Paused);
    director->Resume();
    director->SetSpeed(8.0f);
    // Paused frames added nothing, so time goes on from 1: two steps of 0.25 * 8 = 2 make 5.
    app.RunFrames(2, 0.25f);
    EXPECT_DOUBLE_EQ(director->time(), 5.0);
    // Runs through 7 and 9; the next step would give 11, past the duration of 10, so the default
    // wrap mode stops it.
    app.RunFrames(3, 0.25f);
    EXPECT_EQ(stopped, 1);
}

// The clip covers [0.25, 0.75), so it is entered at 0.25, processed again at 0.5 and left at 0.75.
// Begin fires on the first step [0, 0.25). Hit at 0.5 is outside [0.25, 0.5) and fires on the
// following step.
TEST_F(PlayableDirectorTest, CustomTracksAndSignalsFollowThePlayHead) {
    auto asset = Timeline(R"({"tracks": [
        {"name": "ShakeTrack", "type": "Custom", "clipType": "ShakeClip",
         "clips": [{"start": 0.25, "duration": 0.5, "fields": {"strength": 3}}]},
        {"name": "Markers", "type": "Signal", "clips": [{"start": 0.0, "signal": "Begin"}, {"start": 0.5, "signal": "Hit"}]}
    ], "duration": 1})");
    GameObject* camera = GameObject::Create("AutoCamera");
    director->SetGenericBinding("ShakeTrack", camera);
    std::vector<std::string> signals;
    director->AddSignalListener([&](const std::string& s, Object*) { signals.push_back(s); });
    director->extrapolationMode = DirectorWrapMode::Loop;
    director->Play(asset);
    app.RunFrames(5, 0.25f);  // t 0.25 0.5 0.75, wraps to 0, then 0.25 again
    // One "start" for two laps: wrapping does not restart the graph. At the wrapped time 0 the
    // clip is not active, so no frame with dt 0 appears.
    const std::vector<std::string> expected = {
        "start", "play", "frame 250 AutoCamera 3", "frame 250 AutoCamera 3",
        "pause", "play", "frame 250 AutoCamera 3"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(signals, (std::vector<std::string>{"Begin", "Hit", "Begin"}));
    calls.clear();
    director->Stop();  // inside the clip: it leaves first
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "stop"}));
}

// Each case pairs a faulty document with a fragment of the expected message, so the rest of the
// wording may change freely.
TEST(TimelineAssetParse, ReportsFaults) {
    const std::pair<const char*, const char*> cases[] = {
        {"nope", "not valid JSON"},
        {R"({"tracks": [{"name": "T", "type": "Video"}]})", "unknown type"},
        {R"({"tracks": [{"name": "T", "type": "Custom"}]})", "needs \"clipType\""},
        {R"({"tracks": [{"name": "T", "type": "Animation", "clips": [{"start": 0, "duration": 1}]}]})",
         "needs \"state\" or \"clip\""},
        {R"({"tracks": [{"name": "T", "type": "Activation", "clips": [{"start": -1, "duration": 1}]}]})",
         "must not be negative"},
        {R"({"tracks": [{"name": "T", "type": "Signal", "clips": [{"start": 1}]}]})", "needs \"signal\""},
    };
    for (const auto& [json, message] : cases) {
        std::string error;
        // Faulty input has to give null as well as a message.
        EXPECT_EQ(ParseTimelineAsset(json, error), nullptr) << json;
        EXPECT_NE(error.find(message), std::string::npos) << json << " -> " << error;
    }
    std::string error;
    auto asset = ParseTimelineAsset(R"({"tracks": [{"name": "A", "type": "Audio", "clips": [
        {"start": 2, "duration": 1.5, "audio": "anthem1"}]}]})",
                                    error);
    ASSERT_TRUE(asset) << error;
    // The JSON sets no duration, so it is derived: 2 + 1.5 = 3.5.
    EXPECT_DOUBLE_EQ(asset->duration, 3.5);  // the end of the last clip
}

}  // namespace
}  // namespace engine
