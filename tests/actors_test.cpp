// The match's actors through the real start-up: the autoplay's match scene holds both sides and
// the umpires where the state-command table puts them, and the umpire signals every decision.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "ball/records/ball_events.h"
#include "builders/character_base_rig.h"
#include "cricketers/bowler.h"
#include "cricketers/cutscene_actors.h"
#include "cricketers/fielder.h"
#include "cricketers/i_actor.h"
#include "cricketers/runner.h"
#include "cricketers/umpire.h"
#include "data/records/data_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "headless_match.h"
#include "match/core/delivery_events.h"
#include "match/core/match_state_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"

namespace {

namespace fs = std::filesystem;
using GameConsts::CricketerType;

// The table's rows for one state: role to position.
std::map<int, engine::Vector3> TablePositions(const std::string& state) {
    std::ifstream in("content/bundles/CommonResources/CommandCreator.json");
    std::stringstream text;
    text << in.rdbuf();
    const engine::json::Value table = engine::json::Parse(text.str());
    std::map<int, engine::Vector3> rows;
    for (const engine::json::Value& row : table["playersInfo"].Items()) {
        if (row["State"].AsString() == state && row.Has("Position")) {
            const engine::json::Value& p = row["Position"];
            rows[row["Actor"].AsInt()] = {p[0].AsFloat(), p[1].AsFloat(), p[2].AsFloat()};
        }
    }
    return rows;
}

// Looks at the scene the moment the flow enters its first state, and counts the umpire's
// decisions and the ends of his signals.
class Witness {
public:
    void Listen() {
        subscriptions = EventManager::Instance()
                            .Subscribe<&Witness::OnState, &Witness::OnCutscene, &Witness::OnQuit,
                                       &Witness::OnRelease, &Witness::OnBallCompleted>(this);
    }
    std::map<int, engine::Vector3> atInitial;
    std::map<int, std::string> componentAtInitial;
    bool tossUmpire = false;
    int decisions = 0;
    int quits = 0;
    int quitsOutsideTheUmpireState = 0;
    bool inUmpireState = false;
    struct Release {
        GameConsts::BowlingStyle style;
        GameConsts::PlayerSide side;
        engine::Vector3 bowlerAt;
        engine::Vector3 point;
        GameConsts::FielderActionType bowlerAction;
        // The computer's no-ball stride carries him on over the crease.
        bool overstepped = false;
    };
    std::vector<Release> releases;
    int deliveries = 0;
    int releasesBeforeTheirBall = 0;
    // Each batter's look as he stands at the crease at a release, and as he walks in while the
    // batter out walks off: the player's own look, or the one the rig wears instead.
    struct Looked {
        int player = 0;
        bool own = false;
        bool walkingIn = false;
    };
    std::vector<Looked> batterLooks;
    std::set<int> battersSeen;
    // How far each batter out walked from where he stood.
    std::vector<float> walkedOff;
    const engine::GameObject* lastLeaver = nullptr;
    engine::Vector3 leftFrom;

    // Called every frame: while a batter out walks off, the two at the crease are looked at.
    void WhileOneWalksOff() {
        engine::GameObject* leaving = engine::GameObject::Find("LeavingBatter");
        if (leaving != nullptr) {
            LookAtBatters(true);
            if (leaving != lastLeaver) {
                lastLeaver = leaving;
                leftFrom = leaving->transform()->position();
                walkedOff.push_back(0);
            }
            walkedOff.back() =
                std::max(walkedOff.back(), (leaving->transform()->position() - leftFrom).magnitude());
        }
    }

private:
    void LookAtBatters(bool walkingIn) {
        for (const char* slot : {"Batsman", "Runner"}) {
            engine::GameObject* go = engine::GameObject::Find(slot);
            Runner* batter = go != nullptr ? go->GetComponent<Runner>() : nullptr;
            auto* rig =
                go != nullptr ? go->GetComponentInChildren<Presentation::CharacterBaseRig>(true) : nullptr;
            if (batter == nullptr || rig == nullptr) {
                continue;
            }
            std::optional<std::vector<std::string>> look;
            Utils::EventAsync(GameEvents::Data::PlayerVisualInfo::GetPlayerVisualData(
                batter->PlayerID(), [&look](const Cricket::DataLayer::CharacterVisualData* v) {
                    if (v != nullptr) {
                        look = v->visualPreset.partIDs;
                    }
                }));
            battersSeen.insert(batter->PlayerID());
            batterLooks.push_back(
                {batter->PlayerID(), look && *look == rig->appliedCharPreset.partIDs, walkingIn});
        }
    }
    void OnState(GameEvents::InGameStateEvent& e) {
        // The umpire signals his decisions in the umpire's state, and the third umpire's (a close
        // run-out, a reviewed LBW) in the third umpire's states.
        using S = GameConsts::InGameStateType;
        if (e.stateType == S::Umpire || e.stateType == S::ThirdUmpire || e.stateType == S::ThirdUmpireReply) {
            inUmpireState = e.operation == GameConsts::StateOperation::Enter;
        }
        if (e.stateType != GameConsts::InGameStateType::Initial ||
            e.operation != GameConsts::StateOperation::Enter || !atInitial.empty()) {
            return;
        }
        for (int role = 0; role < GameConsts::CricketerTypeCount; ++role) {
            engine::GameObject* go =
                engine::GameObject::Find(GameConsts::EnumName(static_cast<CricketerType>(role)));
            if (go == nullptr) {
                continue;
            }
            atInitial[role] = go->transform()->position();
            if (go->GetComponent<Umpire>() != nullptr) {
                componentAtInitial[role] = "Umpire";
            } else if (go->GetComponent<Runner>() != nullptr) {
                componentAtInitial[role] = "Runner";
            } else if (go->GetComponent<Fielder>() != nullptr) {
                componentAtInitial[role] = "Fielder";
            }
        }
        engine::GameObject* toss = engine::GameObject::Find("TossUmpire");
        tossUmpire = toss != nullptr || !engine::Object::FindObjectsOfType<PreMatchActor>(true).empty();
    }
    void OnCutscene(GameEvents::PlayCutsceneEvent& e) {
        if (e.cutsceneType == GameConsts::CutSceneType::UmpireDecision) {
            ++decisions;
        }
    }
    void OnRelease(GameEvents::Ball::BallReleaseEvent& e) {
        engine::GameObject* go = engine::GameObject::Find("Bowler");
        Bowler* bowler = go != nullptr ? go->GetComponent<Bowler>() : nullptr;
        if (bowler == nullptr) {
            return;
        }
        releases.push_back(
            {bowler->Style(), bowler->playerSide, bowler->transform()->position(), e.preFixedPosition,
             static_cast<GameConsts::FielderActionType>(bowler->CurrentAction()), bowler->DeltaZ() != 0});
        ++releasesBeforeTheirBall;
        LookAtBatters(false);
    }
    void OnBallCompleted(GameEvents::Ball::BallCompleted&) {
        ++deliveries;
        // Each delivery follows its own release.
        releasesBeforeTheirBall = releasesBeforeTheirBall == 1 ? 0 : -100;
    }
    void OnQuit(GameEvents::UmpireQuitEvent&) {
        ++quits;
        quitsOutsideTheUmpireState += inUmpireState ? 0 : 1;
    }
    EventManager::Subscriptions subscriptions;
};

// One ball-by-ball limited-overs match through the real start-up, played once for the tests below;
// seed 13's has wickets enough for new batters to walk in (seed 12's now has one).
const Witness& PlayedMatch() {
    static const Witness played = [] {
        Witness witness;
        cricket::Options options;
        options.mode = cricket::Options::Mode::Limited;
        options.ballByBall = true;
        const game_tests::HeadlessRun run =
            game_tests::PlayHeadless("actors", 13, options, 400000, [&witness] {
                witness.Listen();
                witness.WhileOneWalksOff();
            });
        EXPECT_TRUE(run.started);
        EXPECT_TRUE(run.finished) << "the match reached its result";
        return witness;
    }();
    return played;
}

// The match scene holds both sides and the umpires where the state-command table puts them, and
// the umpire signals each decision to its end.
TEST(MatchActors, TheSceneHoldsBothSidesAndTheUmpiresPlacedByTheTableAndTheUmpireSignalsEachDecision) {
    const Witness& witness = PlayedMatch();
    const std::map<int, engine::Vector3> table = TablePositions("Initial");
    ASSERT_EQ(table.size(), 14u);
    ASSERT_EQ(witness.atInitial.size(), 14u) << "every role has its actor in the match scene";
    for (const auto& [role, want] : table) {
        engine::Vector3 got = witness.atInitial.at(role);
        if (role == static_cast<int>(CricketerType::Umpire)) {
            // He stands on the side away from the bowler's run: the table's side mirrored for a
            // bowler on the left.
            got.x = std::abs(got.x) * (want.x < 0 ? -1.0f : 1.0f);
        }
        EXPECT_LT((got - want).magnitude(), 1e-4f)
            << GameConsts::EnumName(static_cast<CricketerType>(role)) << " at (" << got.x << ", " << got.y
            << ", " << got.z << ")";
    }
    EXPECT_EQ(witness.componentAtInitial.at(0), "Umpire");
    EXPECT_EQ(witness.componentAtInitial.at(static_cast<int>(CricketerType::Batsman)), "Runner");
    EXPECT_EQ(witness.componentAtInitial.at(static_cast<int>(CricketerType::Runner)), "Runner");
    for (int role : {1, 3, 5, 9, 13}) {
        EXPECT_EQ(witness.componentAtInitial.at(role), "Fielder") << role;
    }
    EXPECT_TRUE(witness.tossUmpire) << "the toss line-up's umpire";
    // Every decision the umpire state played was signalled by the umpire to its end, once.
    EXPECT_GT(witness.decisions, 3);
    EXPECT_EQ(witness.quits, witness.decisions);
    EXPECT_EQ(witness.quitsOutsideTheUmpireState, 0);
}

TEST(MatchActors, EveryDeliveryIsBowledByTheBowlerAtHisRelease) {
    const Witness& witness = PlayedMatch();
    // Every delivery was bowled by the bowler actor: one release before each, at his style's
    // release point for his side, reached by his run-up.
    // A chase can end before its last over.
    EXPECT_GT(witness.deliveries, 30);
    ASSERT_EQ(static_cast<int>(witness.releases.size()), witness.deliveries);
    EXPECT_EQ(witness.releasesBeforeTheirBall, 0);
    std::ifstream in("content/bundles/CommonResources/BowlerReleaseInfo.json");
    std::stringstream text;
    text << in.rdbuf();
    BowlerReleaseInfo points;
    std::string error;
    ASSERT_TRUE(points.Read(engine::json::Parse(text.str()), error)) << error;
    std::set<int> styles;
    for (const Witness::Release& r : witness.releases) {
        const auto point = points.ReleasePoint(r.style, r.side);
        ASSERT_TRUE(point.has_value());
        EXPECT_EQ(r.point, *point) << GameConsts::EnumName(r.style);
        if (r.overstepped) {
            EXPECT_GT(r.bowlerAt.z, point->z - 0.06f) << GameConsts::EnumName(r.style);
        } else {
            EXPECT_NEAR(r.bowlerAt.z, point->z, 0.06f) << GameConsts::EnumName(r.style);
        }
        EXPECT_EQ(r.bowlerAction, GameConsts::FielderActionType::Bowling);
        styles.insert(static_cast<int>(r.style));
    }
    EXPECT_GT(styles.size(), 1u) << "the bowlers of both sides, pace and spin";
}

// Every batter wears his own look from the character builder's data: at the crease for every
// ball, and as he walks in past the batter out, who keeps his.
TEST(MatchActors, EveryBatterWearsHisOwnLookAsHeWalksInAndAtTheCrease) {
    const Witness& witness = PlayedMatch();
    EXPECT_GT(witness.battersSeen.size(), 5u) << "new batters came in";
    int walkingIn = 0;
    std::map<int, int> notOwn;
    for (const Witness::Looked& l : witness.batterLooks) {
        walkingIn += l.walkingIn ? 1 : 0;
        notOwn[l.player] += l.own ? 0 : 1;
    }
    EXPECT_GT(walkingIn, 0) << "a batter out walked off past the next";
    EXPECT_FALSE(witness.walkedOff.empty());
    for (float walked : witness.walkedOff) {
        EXPECT_GT(walked, 5.0f) << "each batter out walks off to the rope";
    }
    for (const auto& [player, times] : notOwn) {
        EXPECT_EQ(times, 0) << "player " << player << " wore another's look";
    }
}

}  // namespace
