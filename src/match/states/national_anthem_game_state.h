#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/player_data.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "match/core/match_types.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_state.h"
#include "match/states/state_own_events.h"

namespace GameLogic {

// The two teams line up for their anthems, the side batting first first; a label glides along
// each line-up and rests in front of every player with his name, role and running number.
class NationalAnthemGameState : public GameState {
public:
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    bool isUserBatting = false;
    std::vector<IActor*> actors;
    engine::Ref<engine::GameObject> AnthemUICanvas;
    // What the label shows (the scene's texts "PlayerName", "PlayerType", "PlayerNumber").
    std::string playerName;
    std::string playerType;
    std::string playerNumber;
    int LerpDirection = 1;
    std::vector<engine::Vector3> pointList;
    std::vector<Cricket::DataLayer::PlayerData> PlayerNames;
    int currentTeamID = 0;
    float delayForTransition = 2;
    double currentCompletedTime = 0;
    bool delayStarted = false;
    engine::Vector3 DestinationPoint;
    // The label's own position when the scene has no canvas.
    engine::Vector3 labelPosition;
    bool swapTeamFlag = false;
    bool EnableUIs = false;
    int teamIndex = 0;
    int x = 0;
    int y = 1;
    int z = 1;

    static std::vector<engine::Vector3> TeamPoints(bool firstTeam);
    static std::string RunningNumber(int n);

private:
    void OnAnthemUIEnable(GameEvents::AnthemUIEnable& e);
    void OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e);
    int ReadTeam(bool teamA);
    void LoadPlayers();
    void ShowPlayer(int index, int number);
    void SetLabel(const engine::Vector3& position);
    void ShowCanvas(bool show);
    bool hideStarted = false;
    double hideStartTime = 0;
    EventManager::Subscription cutsceneSubscription;
    EventManager::Subscription anthemUISubscription;
};

}  // namespace GameLogic
