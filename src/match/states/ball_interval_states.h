#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ball/records/ball_data.h"
#include "foundation/bus/game_consts.h"
#include "match/flow/game_state.h"
#include "match/scoring/session_events.h"

namespace GameLogic {
class MatchData;
}
namespace GameEvents::InGameEvents {
class OnTeamSessionComplete;
class OverCompletedEvent;
class MatchDataAfterBallCompleteEvent;
class WicketFallEvent;
class BatsmanHurtEvent;
class BatsmanCelebration;
}  // namespace GameEvents::InGameEvents
namespace GameEvents::InGameEvents::MiniCatch {
class MiniCatchGameCompletedEvent;
}

namespace GameLogic {

// Chooses the short cutscene between two balls from counters kept over the innings and hands
// the choice to the graph as "BallIntervalCutScenesState"; completes during its entry.
//
// Content fields: "PlayCutscene" (default true), "rainInterruptionIndex" (default 20).
class BallIntervalCutscenesEmptyState : public GameState {
public:
    // Screens shown with a cutscene.
    static constexpr int kNoScreen = 999;
    static constexpr int kPartnershipScreen = 25;
    static constexpr int kPartnershipGraphScreen = 17;

    void Configure(const engine::AssetFields& fields) override;
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

    // The completed-over count at which rain is scripted for a match of that many overs.
    static float RainOverFor(float overs);

    float totalOversInMatch = 3;
    GameConsts::ClimateType climate = GameConsts::ClimateType::Day;
    float startRainOver = 0;
    std::shared_ptr<const MatchData> matchData;
    std::uint8_t currentOverCount = 0;
    BallData ballData;
    int currentBallInCurrentOver = 0;

    int stateIndex = -1;
    int cutScenePriority = 0;
    int RandomUIScreenID = kNoScreen;

    int shotsFEC = 0;
    int ballmissFEC = 0;
    int shotsCTTB = 0;
    int fielderSetupShots = 0;
    int shotsBC = 0;
    int batsmanHurt = 0;
    int DotBalls = 0;
    int ShotsBWB = 2;
    int shotsFD = 0;
    int playerPartnershipStats = 0;
    float partnershipTeam = 0;
    float dugOutTemp = 0;
    bool NotOut = false;
    bool BowlCatch = true;

    bool PlayCutscene = true;
    std::uint8_t rainInterruptionIndex = 20;

private:
    void Count();
    void Choose();
    void Offer(int value, int priority);
    void Rain();
    void Publish();

    void OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnBatsmanHurt(GameEvents::InGameEvents::BatsmanHurtEvent& e);
    void OnMiniCatchCompleted(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e);

    EventManager::Subscriptions subscriptions;
};

// Sets "SituationalCutscenesState" for the drinks break and the batsman's celebration;
// completes during its entry.
//
// Content fields: "ballCountForDrinksBreak" (default 15), and the name and value list as
// "situationNames" (comma-separated) with "situationValues".
class BallDataCutsceneNoneState : public GameState {
public:
    struct BallDataCutscenesStateData {
        std::string cutSceneStateName;
        std::uint8_t conditionVal = 0;
    };

    void Configure(const engine::AssetFields& fields) override;
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

    // The value listed for a name, or -1.
    int ValueFor(const std::string& name) const;

    int ballCountForDrinksBreak = 15;
    int currentBallCount = 0;
    std::vector<BallDataCutscenesStateData> ballDataCutscenesStateDataList;

private:
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnBatsmanCelebration(GameEvents::InGameEvents::BatsmanCelebration& e);

    EventManager::Subscriptions subscriptions;
};

}  // namespace GameLogic
