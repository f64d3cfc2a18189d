#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/callback_scope.h"
#include "engine/core/routine.h"
#include "match/core/match_types.h"
#include "match/flow/game_state.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"

namespace GameLogic {

struct WagonWheelStateVariables;

// Shows a batsman's wagon wheel between balls: the ball controller draws his scoring shots group
// by group (sixes, fours, threes, twos) while the wagon-wheel screen shows his name, runs and
// balls faced; after a pause for the camera the paths are removed and the match goes on.
//
// What a state shows is content: its behaviour fields hold "subStatesInfo", a list of
// WagonWheelStateVariables records. Missing or bad content leaves the list empty, and a state
// with no steps completes as soon as it is entered.
class WagonWheelGameState : public GameState {
public:
    enum class SubStates : std::int32_t { None = 0, EachBall = 1, AllBalls = 2 };

    WagonWheelGameState();
    ~WagonWheelGameState() override;

    void Configure(const engine::AssetFields& fields) override;
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    void ChangeSubState(int subState) override;

    virtual void onReceiveBatsmanBallsData(const BatsmanInfo* info, const std::vector<BatsmanBallData>* list);
    virtual void Update();

    void EndState();

    std::vector<WagonWheelStateVariables> subStatesInfo;
    SubStates currentSubState = SubStates::None;
    float timmer = 0;
    int currentShowingSubStateIndex = 0;
    std::vector<BatsmanBallData> ballsList;
    int currentBallIndex = 0;
    bool isTriggered = false;
    std::shared_ptr<GameEvents::Ball::GetLastWagonWhellBatsmanBallDataEvent>
        getLastWagonWhellBatsmanBallDataEvent;
    std::shared_ptr<GameEvents::Ball::WagonWheelUIDataEvent> wagonWheeluiData;
    std::shared_ptr<GameEvents::Ball::StatsStateInitFakeBatsmanBall> sendBallDataEvent;
    std::shared_ptr<GameEvents::Ball::StatsStateDestroyFakeBalls> destroyFakeBallEvent;
    int ballscoreIndex = 0;
    int ballscore[5] = {6, 4, 3, 2, 1};

private:
    const WagonWheelStateVariables* CurrentStep() const;
    void ShowHeader(const std::string& name, std::int16_t runs, std::int16_t balls);
    void DrawBall(const BatsmanBallData& ball);
    void EndStep();
    void RemoveDrawnPaths();
    static engine::Routine WaitForCam(WagonWheelGameState* self, engine::CallbackScope::Watch alive,
                                      int entry);

    bool answered = false;
    // The routine outlives neither the behaviour (callbacks) nor the entry it was started in.
    bool entered = false;
    int entryCount = 0;
    engine::CallbackScope callbacks;
};

// A false value hides the step when the matching celebration parameter is set for the ball.
struct StatsTypeSelection {
    bool BatsmanCelebration = true;
    bool BattingTeamScoreCelebration = true;

    template <class V>
    void Fields(V& v) {
        v("BatsmanCelebration", BatsmanCelebration);
        v("BattingTeamScoreCelebration", BattingTeamScoreCelebration);
    }
};

// One step of a wagon-wheel state, as written in the graph asset.
struct WagonWheelStateVariables {
    WagonWheelGameState::SubStates subState = WagonWheelGameState::SubStates::None;
    float timeIntervelEachBall = 0;         // seconds between groups
    float waitTimeAfterBallsCompleted = 0;  // seconds to hold after the last group
    GameLogic::StatsTypeSelection StatsTypeSelection;

    template <class V>
    void Fields(V& v) {
        v("subState", subState);
        v("timeIntervelEachBall", timeIntervelEachBall);
        v("waitTimeAfterBallsCompleted", waitTimeAfterBallsCompleted);
        v("StatsTypeSelection", StatsTypeSelection);
    }
};

// Reads the step list from its JSON text; false with the reason in `error` for bad content.
bool ParseWagonWheelSteps(const std::string& json, std::vector<WagonWheelStateVariables>& out,
                          std::string& error);

}  // namespace GameLogic
