/*
 * Runs the anthem scene twice, once per team, and walks a label along eleven fixed points.
 * OnStateEnter loads the first team and starts its cutscene; the AnthemUIEnable event then shows
 * the canvas and lets OnStateUpdate move the label. When the cutscene ends, OnCutsceneEnded either
 * sets up the second team or completes the state, and teamIndex decides which. LoadPlayers reads
 * currentTeamID, so the team has to be set before it is called.
 */
#include "match/states/national_anthem_game_state.h"

#include <any>
#include <cmath>

#include "data/records/data_events.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/states/state_events.h"
#include "match/states/state_own_events.h"

namespace GameLogic {

using GameConsts::CutSceneType;

namespace {

double NowMs() {
    return engine::Time::unscaledTimeAsDouble() * 1000.0;
}

const char* PlayerTypeName(GameConsts::PlayerType type) {
    switch (type) {
        case GameConsts::PlayerType::Batsman:
            return "Batsman";
        case GameConsts::PlayerType::Bowler:
            return "Bowler";
        case GameConsts::PlayerType::AllRounder:
            return "AllRounder";
        case GameConsts::PlayerType::WicketKeeper:
            return "WicketKeeper";
        default:
            return "None";
    }
}

void SetSceneObjectActive(const char* name, bool active) {
    if (engine::GameObject* object = engine::GameObject::Find(name)) {
        object->SetActive(active);
    }
}

}  // namespace

// The points differ only in z, in steps of 0.2: the first team runs from 5.62 down to 3.62, the
// second from 2.02 down to 0.02, so the two rows do not overlap.
std::vector<engine::Vector3> NationalAnthemGameState::TeamPoints(bool firstTeam) {
    std::vector<engine::Vector3> points;
    const float start = firstTeam ? 5.62f : 2.02f;
    for (int n = 0; n < 11; ++n) {
        points.emplace_back(-5.76f, 0.73f, start - 0.2f * static_cast<float>(n));
    }
    return points;
}

std::string NationalAnthemGameState::RunningNumber(int n) {
    return n > 9 ? std::to_string(n) : "0" + std::to_string(n);
}

void NationalAnthemGameState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    AnthemUICanvas = engine::GameObject::Find("AnthemUICanvas1");
    ShowCanvas(false);
}

void NationalAnthemGameState::RegisterEvents() {
    // The UI event is subscribed later, in OnStateEnter, so one raised before entry does not count
    // towards teamIndex.
    cutsceneSubscription =
        EventManager::Instance().Subscribe<&NationalAnthemGameState::OnCutsceneEnded>(this);
}

void NationalAnthemGameState::UnRegisterEvents() {
    cutsceneSubscription.Reset();
    anthemUISubscription.Reset();
}

void NationalAnthemGameState::ShowCanvas(bool show) {
    if (AnthemUICanvas) {
        AnthemUICanvas->SetActive(show);
    }
}

void NationalAnthemGameState::SetLabel(const engine::Vector3& position) {
    labelPosition = position;
    if (AnthemUICanvas) {
        AnthemUICanvas->transform()->SetPosition(position);
    }
}

int NationalAnthemGameState::ReadTeam(bool teamA) {
    // Starting from the current team means that no answer, or an empty one, leaves the team
    // unchanged. The local is returned right after the event, so an answer counts only if it comes
    // during the call.
    int team = currentTeamID;
    const auto key = teamA ? GameConsts::GameSettingType::TeamA : GameConsts::GameSettingType::TeamB;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [&team](GameEvents::GameSettingsEvent::Pairs& pairs) {
            if (!pairs.empty()) {
                team = pairs.front().val;
            }
        },
        {key}));
    return team;
}

void NationalAnthemGameState::LoadPlayers() {
    PlayerNames.clear();
    Utils::EventAsync(GameEvents::Data::TeamInfo::GetTeamPlayersData(
        currentTeamID, false, [this](const GameEvents::Data::TeamInfo::PlayerList* players) {
            if (players == nullptr) {
                return;
            }
            for (const Cricket::DataLayer::PlayerData* player : *players) {
                // Null entries are dropped and the rest copied, so PlayerNames can be shorter than
                // the row of points.
                if (player != nullptr) {
                    PlayerNames.push_back(*player);
                }
            }
        }));
}

void NationalAnthemGameState::ShowPlayer(int index, int number) {
    // The index has to be at least 0 and below PlayerNames.size(); both callers test this first.
    const Cricket::DataLayer::PlayerData& player = PlayerNames[static_cast<std::size_t>(index)];
    playerName = player.PlayerName;
    playerType = PlayerTypeName(player.Type);
    playerNumber = RunningNumber(number);
}

void NationalAnthemGameState::OnStateEnter(engine::Animator& animator,
                                           const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    Utils::EventAsync(GameEvents::GetNationalAnthemActorsEvent(
        [this](const std::vector<IActor*>& list) { actors = list; }));
    isUserBatting = SaveManager::GetBool("TossResult", false);
    // The toss flag picks the setting: true reads TeamA, false reads TeamB. swapTeamFlag keeps
    // that choice so that OnCutsceneEnded can read the other one.
    currentTeamID = ReadTeam(isUserBatting);
    swapTeamFlag = isUserBatting;
    LoadPlayers();
    pointList = TeamPoints(true);
    LerpDirection = 1;
    // Label and destination start at the same point, so the first update after the UI is enabled
    // finds a distance of 0 and shows player 0 at once.
    DestinationPoint = pointList.front();
    Utils::EventAsync(
        GameEvents::PlayCutsceneEvent(CutSceneType::NationalAnthem, {std::any(1), std::any(currentTeamID)}));
    SetLabel(pointList.front());
    if (!PlayerNames.empty()) {
        ShowPlayer(0, 1);
    }
    playerNumber = "01";
    anthemUISubscription =
        EventManager::Instance().Subscribe<&NationalAnthemGameState::OnAnthemUIEnable>(this);
}

void NationalAnthemGameState::OnAnthemUIEnable(GameEvents::AnthemUIEnable&) {
    EnableUIs = true;
    ++teamIndex;
    ShowCanvas(true);
}

void NationalAnthemGameState::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    const double now = NowMs();
    if (hideStarted && now - hideStartTime >= 1500) {
        hideStarted = false;
        ShowCanvas(false);
    }
    if (!delayStarted && EnableUIs) {
        // Each update covers half of the remaining way. A gap of 0.2 shrinks to 0.1, 0.05, 0.025,
        // 0.0125 and 0.00625, so the fifth update falls below 0.01 and the label snaps to the
        // point.
        const engine::Vector3 next = labelPosition + (DestinationPoint - labelPosition) * 0.5f;
        SetLabel(next);
        if ((DestinationPoint - labelPosition).magnitude() >= 0.01f) {
            return;
        }
        SetLabel(DestinationPoint);
        const int points = static_cast<int>(pointList.size());
        if (x < points) {
            int& running = LerpDirection == 1 ? y : z;
            // With fewer players than points the label still stops at the remaining points and
            // keeps the last player's text.
            if (x < static_cast<int>(PlayerNames.size())) {
                ShowPlayer(x, running);
                ++running;
            }
            ++x;
            if (x < points) {
                DestinationPoint = pointList[static_cast<std::size_t>(x)];
            }
            currentCompletedTime = now;
            delayStarted = true;
        } else if (!hideStarted && hideStartTime == 0) {
            // A nonzero hideStartTime also marks the hide as done for this team, so it does not
            // start again once the canvas is gone.
            hideStarted = true;
            hideStartTime = now;
        }
        return;
    }
    if (now - currentCompletedTime >= delayForTransition * 1000.0) {
        delayStarted = false;
    }
}

void NationalAnthemGameState::OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e) {
    if (e.cutsceneType != CutSceneType::NationalAnthem) {
        return;
    }
    if (teamIndex == 1) {
        currentTeamID = ReadTeam(!swapTeamFlag);
        LoadPlayers();
        pointList = TeamPoints(false);
        SetLabel(pointList.front());
        LerpDirection = -1;
        DestinationPoint = pointList.front();
        // The walk starts over. hideStartTime has to return to 0, or the canvas would not be
        // hidden after the second row, and EnableUIs to false, so that the label rests until the
        // next AnthemUIEnable.
        x = 0;
        y = 1;
        z = 1;
        hideStartTime = 0;
        hideStarted = false;
        EnableUIs = false;
        // Moves the count past 1, so the next anthem cutscene to end completes the state.
        ++teamIndex;
        SetSceneObjectActive("CharacterHoldingFlag", true);
        Utils::EventAsync(GameEvents::PlayCutsceneEvent(CutSceneType::NationalAnthem,
                                                        {std::any(2), std::any(currentTeamID)}));
        Utils::EventAsync(GameEvents::SkipCutsceneEvent(true, false));
        return;
    }
    SetSceneObjectActive("CharacterHoldingFlag", false);
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

void NationalAnthemGameState::OnStateExit(engine::Animator& animator,
                                          const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    GameState::OnStateExit(animator, stateInfo, layerIndex);
    ShowCanvas(false);
}

}  // namespace GameLogic
