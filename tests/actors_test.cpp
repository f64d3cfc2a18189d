// The match's actors through the real start-up: the autoplay's match scene holds both sides and
// the umpires where the state-command table puts them, and the umpire signals every decision.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "cricketers/cutscene_actors.h"
#include "cricketers/fielder.h"
#include "cricketers/i_actor.h"
#include "cricketers/runner.h"
#include "cricketers/umpire.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "match/core/match_state_events.h"
#include "match/core/scene_events.h"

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
        subscriptions =
            EventManager::Instance().Subscribe<&Witness::OnState, &Witness::OnCutscene, &Witness::OnQuit>(
                this);
    }
    std::map<int, engine::Vector3> atInitial;
    std::map<int, std::string> componentAtInitial;
    bool tossUmpire = false;
    int decisions = 0;
    int quits = 0;
    int quitsOutsideTheUmpireState = 0;
    bool inUmpireState = false;

private:
    void OnState(GameEvents::InGameStateEvent& e) {
        if (e.stateType == GameConsts::InGameStateType::Umpire) {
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
    void OnQuit(GameEvents::UmpireQuitEvent&) {
        ++quits;
        quitsOutsideTheUmpireState += inUmpireState ? 0 : 1;
    }
    EventManager::Subscriptions subscriptions;
};

TEST(MatchActors, AutoplaySceneHoldsBothSidesPlacedByTheTableAndTheUmpireSignalsEachDecision) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-actors-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    EventManager::Instance().Release();
    Witness witness;
    bool finished = false;
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(3);
        engine::Prefs::ConfigureDefault(dir);
        GameManager::Instance();
        const int listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart,
                                                                 [&witness] { witness.Listen(); });
        cricket::Options options;
        options.headless = true;
        options.autoplay = true;
        options.mode = cricket::Options::Mode::Limited;
        options.ballByBall = true;
        ASSERT_TRUE(cricket::StartGame(options));
        app.Run(60000, false);
        for (const auto& c : GameManager::Instance()->AppControllers()) {
            if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                finished = autoplay->Finished() && !autoplay->Stalled();
            }
        }
        engine::Application::RemoveFrameCallback(listen);
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    fs::remove_all(dir);
    EXPECT_TRUE(finished);

    const std::map<int, engine::Vector3> table = TablePositions("Initial");
    ASSERT_EQ(table.size(), 14u);
    ASSERT_EQ(witness.atInitial.size(), 14u) << "every role has its actor in the match scene";
    for (const auto& [role, want] : table) {
        const engine::Vector3 got = witness.atInitial.at(role);
        EXPECT_LT((got - want).magnitude(), 1e-4f)
            << GameConsts::EnumName(static_cast<CricketerType>(role)) << " at (" << got.x << ", " << got.y
            << ", " << got.z << ")";
    }
    EXPECT_EQ(witness.componentAtInitial[0], "Umpire");
    EXPECT_EQ(witness.componentAtInitial[static_cast<int>(CricketerType::Batsman)], "Runner");
    EXPECT_EQ(witness.componentAtInitial[static_cast<int>(CricketerType::Runner)], "Runner");
    for (int role : {1, 3, 5, 9, 13}) {
        EXPECT_EQ(witness.componentAtInitial[role], "Fielder") << role;
    }
    EXPECT_TRUE(witness.tossUmpire) << "the toss line-up's umpire";
    // Every decision the umpire state played was signalled by the umpire to its end, once.
    EXPECT_GT(witness.decisions, 3);
    EXPECT_EQ(witness.quits, witness.decisions);
    EXPECT_EQ(witness.quitsOutsideTheUmpireState, 0);
}

}  // namespace
