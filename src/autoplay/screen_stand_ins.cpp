#include "autoplay/screen_stand_ins.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "cricketers/umpire_signal_player.h"
#include "engine/core/time.h"
#include "foundation/bus/utils.h"
#include "match/core/flag_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"
#include "match/states/ball_interval_states.h"
#include "match/states/interval_states.h"
#include "match/states/state_events.h"

namespace GameLogic {

namespace IGE = GameEvents::InGameEvents;
using GameConsts::InGameStateType;

namespace StandIn {

namespace {
// The between-balls card's answer: play on.
constexpr int kGoOn = -1;
}  // namespace

void Continue() {
    Utils::EventSync(GameEvents::UI::InGame::UIInGameEvent());
}

// Remove a state here when its screen lands in the layout: the screen answers it then.
std::optional<Answer> ForState(InGameStateType state) {
    switch (state) {
        case InGameStateType::MatchIntro:
            return Answer{true, [] { Utils::EventSync(GameEvents::EndMatchIntro()); }};
        case InGameStateType::ListOfTeamPlayersIntro:
            return Answer{true, [] { Utils::EventSync(GameEvents::EndTeamlistAnimation()); }};
        case InGameStateType::PlayingPlayerState:
            return Answer{false, [] { Utils::EventSync(GameEvents::CompletePlayerListStateEvent()); }};
        case InGameStateType::FieldingPreset:
            // The field screen's done button: the field presets check the field and confirm it.
            return Answer{false, [] {
                              GameEvents::FieldingPresetUIEvent done;
                              done.doneClicked_FS = true;
                              Utils::EventSync(done);
                          }};
        case InGameStateType::OverEconomyStats:
        case InGameStateType::Manhattan:
        case InGameStateType::PartnerShipStats:
            return Answer{false, Continue};
        default:
            return std::nullopt;
    }
}

std::function<void()> ForBetweenBallsCard(int screen) {
    if (screen < 0) {
        return nullptr;
    }
    // The match-stopped card too: a stand-in waits out the rain break and play resumes; only the
    // card itself may end an innings for rain.
    return [] { Utils::EventAsync(IGE::RandomCutsceneUIExitEvent(kGoOn)); };
}

int BetweenBallsScreen(const IGE::RandomCutsceneUIEvent& e) {
    return e.gameScreenID == BallIntervalCutscenesEmptyState::kNoScreen ? -1 : e.gameScreenID;
}

bool PlayedInTheScene(GameConsts::CutSceneType type) {
    return type == GameConsts::CutSceneType::UmpireDecision && UmpireSignalPlayer::Current() != nullptr;
}

}  // namespace StandIn

void MatchStandIns::RegisterEvents() {
    using M = MatchStandIns;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&M::OnInGameState, &M::OnSubState, &M::OnPlayCutscene, &M::OnCutsceneDuration,
                       &M::OnBetweenBallsScreen, &M::OnMatchCompleted>(this);
}

void DueActions::RunDue(double now) {
    // Run from a copy: actions may ask for more.
    std::vector<Pending> due;
    auto split = std::stable_partition(pending.begin(), pending.end(),
                                       [now](const Pending& p) { return p.due > now; });
    std::move(split, pending.end(), std::back_inserter(due));
    pending.erase(split, pending.end());
    for (Pending& p : due) {
        p.action();
    }
}

void MatchStandIns::Update() {
    clock += engine::Time::deltaTime();
    pending.RunDue(clock);
}

void MatchStandIns::After(double seconds, std::function<void()> action) {
    pending.At(clock + seconds, std::move(action));
}

void MatchStandIns::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.operation != GameConsts::StateOperation::Enter) {
        return;
    }
    if (auto answer = StandIn::ForState(e.stateType)) {
        After(answer->cutscene ? kCutsceneSeconds : kScreenSeconds, std::move(answer->send));
        return;
    }
    if (e.stateType == InGameStateType::UI) {
        if (auto card = StandIn::ForBetweenBallsCard(betweenBallsScreen)) {
            betweenBallsScreen = -1;
            After(kScreenSeconds, std::move(card));
        }
    } else if (e.stateType == InGameStateType::SessionCompleteUI) {
        // The innings break: no card shows the innings yet, so the next one starts after a pause.
        After(kInningsBreakSeconds, [this] {
            if (!matchCompleted) {
                Utils::EventSync(IGE::StartNextSession());
            }
        });
    }
}

void MatchStandIns::OnSubState(GameEvents::FSMSubStateEvent& e) {
    // The UI state's cards but the result, which the end screens show.
    if (static_cast<InGameStateType>(e.mainState) == InGameStateType::UI && e.subState > 0 &&
        e.subState != StandIn::kResultStep) {
        After(kScreenSeconds, StandIn::Continue);
    }
}

void MatchStandIns::OnPlayCutscene(GameEvents::PlayCutsceneEvent& e) {
    const GameConsts::CutSceneType type = e.cutsceneType;
    if (!StandIn::PlayedInTheScene(type)) {
        After(kCutsceneSeconds, [type] { Utils::EventSync(GameEvents::CutsceneEndedEvent(type)); });
    }
}

void MatchStandIns::OnCutsceneDuration(GameEvents::GetCutsceneDurationEvent& e) {
    if (e.callback && !StandIn::PlayedInTheScene(e.cutsceneType)) {
        e.callback(static_cast<float>(kCutsceneSeconds * 1000.0));
    }
}

void MatchStandIns::OnBetweenBallsScreen(IGE::RandomCutsceneUIEvent& e) {
    betweenBallsScreen = StandIn::BetweenBallsScreen(e);
}

void MatchStandIns::OnMatchCompleted(IGE::MatchCompletedEvent&) {
    matchCompleted = true;
}

}  // namespace GameLogic
