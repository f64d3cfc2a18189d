/*
 * Picks what is shown between two balls. On entry the first state fetches the latest ball, updates
 * its counters, lets them compete for a cutscene, applies the rain script and hands the winner to
 * the manager before completing itself. Its listeners change counters and flags between entries,
 * so what they record takes effect at a later entry. The second state maps names to values from a
 * configured list and sets the situational value, from its entry or straight from the celebration
 * event.
 */
#include "match/states/ball_interval_states.h"

#include <sstream>
#include <string>

#include "ball/records/ball_events.h"
#include "engine/log/debug.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"

namespace GameLogic {

namespace IGE = GameEvents::InGameEvents;
using GameConsts::GameSettingType;

// ---- BallIntervalCutscenesEmptyState ----

void BallIntervalCutscenesEmptyState::Configure(const engine::AssetFields& fields) {
    GameState::Configure(fields);
    PlayCutscene = fields.GetBool("PlayCutscene", true);
    const int rain = fields.GetInt("rainInterruptionIndex", 20);
    // The value has to fit a byte. One out of range is logged and the earlier setting, 20 by
    // default, stays.
    if (rain < 0 || rain > 255) {
        engine::Debug::LogError("BallIntervalCutscenesEmptyState : rainInterruptionIndex out of range : " +
                                std::to_string(rain));
    } else {
        rainInterruptionIndex = static_cast<std::uint8_t>(rain);
    }
}

// Upper limits are inclusive: 5 overs give 3, 6 give 5, 20 give 10. Up to 3 overs, or more than
// 50, gives 0.
float BallIntervalCutscenesEmptyState::RainOverFor(float overs) {
    if (overs <= 3) {
        return 0;
    }
    if (overs <= 5) {
        return 3;
    }
    if (overs <= 10) {
        return 5;
    }
    if (overs <= 20) {
        return 10;
    }
    if (overs <= 30) {
        return 15;
    }
    if (overs <= 50) {
        return 25;
    }
    return 0;
}

void BallIntervalCutscenesEmptyState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    if (subscriptions.Empty()) {
        using C = BallIntervalCutscenesEmptyState;
        subscriptions = EventManager::Instance()
                            .Subscribe<&C::OnTeamSessionComplete, &C::OnOverCompleted, &C::OnMatchData,
                                       &C::OnWicketFall, &C::OnBatsmanHurt, &C::OnMiniCatchCompleted>(this);
    }
    // Answered at the next drain, which this state may not live to see.
    EventManager::Instance().QueueAsk(
        subscriptions, GameEvents::GameSettingsEvent(
                           [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
                               for (const auto& pair : pairs) {
                                   if (pair.key == GameSettingType::Overs) {
                                       totalOversInMatch = static_cast<float>(pair.val);
                                       startRainOver = RainOverFor(totalOversInMatch);
                                   } else if (pair.key == GameSettingType::Climate) {
                                       // A number outside the enum is ignored and the current
                                       // climate kept; the cast alone would accept it.
                                       if (pair.val >= 0 && pair.val < GameConsts::ClimateTypeCount) {
                                           climate = static_cast<GameConsts::ClimateType>(pair.val);
                                       }
                                   }
                               }
                           },
                           {GameSettingType::BattingControl, GameSettingType::BowlingControl,
                            GameSettingType::Climate, GameSettingType::Overs}));
}

void BallIntervalCutscenesEmptyState::OnStateEnter(engine::Animator& animator,
                                                   const engine::AnimatorStateInfo& stateInfo,
                                                   int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    // If nothing answers, the ball from the previous entry stays and Count reads that one.
    if (std::optional<BallData> latest =
            EventManager::Instance().Ask(GameEvents::Ball::GetLatestBallDataEvent())) {
        ballData = std::move(*latest);
    }
    const int skip = SaveManager::GetInt("SKIPCUTSCENE", 0);
    Count();
    stateIndex = -1;
    cutScenePriority = 0;
    RandomUIScreenID = kNoScreen;
    // Skipping leaves out the choice alone. The counters have already moved on, and rain and
    // publishing still run.
    if (skip == 0) {
        Choose();
    }
    Rain();
    Publish();
}

void BallIntervalCutscenesEmptyState::Count() {
    // Goes up on every entry whatever the ball type, so this is not the number of valid balls.
    ++currentBallInCurrentOver;
    const int runs = ballData.scoreInfo.playerScored;
    if (runs > 3) {
        ++shotsFEC;
        ++shotsCTTB;
        ++fielderSetupShots;
        ++shotsFD;
        ++ShotsBWB;
    }
    // A six passes both tests: it adds 2 to ShotsBWB and 1 to shotsBC, where a four adds 1 to
    // ShotsBWB and leaves shotsBC alone.
    if (runs > 5) {
        ++ShotsBWB;
        ++shotsBC;
    }
    if (runs == 0 && ballData.scoreInfo.extrasScored == 0 &&
        ballData.wicketInfo->wicketType == GameConsts::WicketType::None &&
        ballData.ballType == GameConsts::BallType::Valid) {
        ++ballmissFEC;
        ++DotBalls;
    }
}

// Priority 1 locks the choice for this entry; until then a later offer replaces an earlier one.
// Offers of 1 and then 5, both at priority 2, leave 5, but a 3 at priority 1 between them would
// stand. This makes the order of the checks in Choose part of the rule.
void BallIntervalCutscenesEmptyState::Offer(int value, int priority) {
    if (cutScenePriority != 1) {
        stateIndex = value;
        cutScenePriority = priority;
    }
}

void BallIntervalCutscenesEmptyState::Choose() {
    const float oversBowled = matchData ? matchData->oversBowled : 0.0f;
    const int teamScore = matchData ? matchData->battingTeamScore : 0;

    // A counter is cleared before its offer is made, so an offer that loses is not repeated until
    // the counter refills. If this branch runs, ballmissFEC keeps its count for a later ball.
    if (shotsFEC >= 3) {
        shotsFEC = 0;
        Offer(1, 2);
    } else if (ballmissFEC >= 4) {
        ballmissFEC = 0;
        Offer(1, 2);
    }
    if (shotsCTTB >= 4) {
        shotsCTTB = 0;
        Offer(2, 2);
    }
    if (fielderSetupShots >= 6) {
        fielderSetupShots = 0;
        Offer(3, 1);
    }
    if (dugOutTemp == 0) {
        // 0 means no mark yet. The first mark is the next multiple of 1.4 above the overs bowled:
        // 0 gives 1.4, and 3.0 gives 3.0 + 1.4 - 0.2 = 4.2.
        dugOutTemp = oversBowled + 1.4f - std::fmod(oversBowled, 1.4f);
    }
    if (dugOutTemp <= oversBowled) {
        dugOutTemp += 1.4f;
        Offer(4, 2);
    }
    if (shotsBC >= 3) {
        shotsBC = 0;
        Offer(5, 2);
    } else if (batsmanHurt >= 2) {
        batsmanHurt = 0;
        Offer(5, 2);
    }
    if (DotBalls == 8) {
        DotBalls = 0;
        Offer(7, 2);
    }
    const int overs = static_cast<int>(totalOversInMatch);
    const bool drinksOver = (overs == 10 && currentOverCount == 6) ||
                            (overs == 20 && currentOverCount == 15) ||
                            (overs == 30 && currentOverCount == 20);
    // In a 20-over match this is the fourth entry after 15 completed overs. At priority 1 it beats
    // the choices below, but loses if the fielder setup was offered first.
    if (drinksOver && currentBallInCurrentOver == 4) {
        Offer(12, 1);
    }
    const bool overComplete = inGameManager != nullptr && inGameManager->GetHKOverComplete();
    // The counter starts at 2, so the first four of an innings makes 3 and passes. After the reset
    // it takes, say, a six and a four. At the end of an over the count is kept for the next ball.
    if (!overComplete && ShotsBWB > 2) {
        ShotsBWB = 0;
        Offer(8, 2);
    } else {
        engine::Debug::LogDebug("Shots BWB  " + std::to_string(ShotsBWB));
    }
    if (partnershipTeam == 0) {
        partnershipTeam = oversBowled + 2.0f - std::fmod(oversBowled, 2.0f);
    }
    bool partnership = false;
    // The over mark goes first. When it fires, the score mark is not looked at and waits for a
    // later ball.
    if (partnershipTeam <= oversBowled) {
        partnershipTeam += 2.0f;
        RandomUIScreenID = kPartnershipScreen;
        partnership = true;
    } else {
        if (playerPartnershipStats == 0) {
            // Integer division rounds down to a multiple of 35, then one step is added: 50 gives
            // 35 + 35 = 70, so the mark starts above the score.
            playerPartnershipStats = (teamScore / 35) * 35 + 35;
        }
        if (teamScore >= playerPartnershipStats) {
            playerPartnershipStats += 35;
            RandomUIScreenID = kPartnershipGraphScreen;
            partnership = true;
        }
    }
    if (partnership) {
        Offer(10, 1);
    }
    // Setting the flag back makes a failed catch count once. If this branch runs, shotsFD and
    // NotOut are left as they are for a later ball.
    if (!BowlCatch) {
        BowlCatch = true;
        Offer(11, 1);
    } else if (shotsFD >= 3) {
        shotsFD = 0;
        Offer(11, 1);
    } else if (NotOut) {
        NotOut = false;
        Offer(11, 1);
    }
}

void BallIntervalCutscenesEmptyState::Rain() {
    if (climate != GameConsts::ClimateType::Cloudy) {
        return;
    }
    const float over = static_cast<float>(currentOverCount);
    // Writes stateIndex directly, so rain wins over priority 1 as well. With 20 overs
    // startRainOver is 10: rain comes on balls 3 and 5 after 10 completed overs and on ball 3
    // after 11. The float comparison is exact for such small whole numbers.
    if ((currentBallInCurrentOver == 5 && over == startRainOver) ||
        (currentBallInCurrentOver == 3 && (over == startRainOver || over == startRainOver + 1))) {
        stateIndex = 20;
    }
}

void BallIntervalCutscenesEmptyState::Publish() {
    if (!PlayCutscene) {
        stateIndex = -1;
    }
    const bool rainHeld = inGameManager != nullptr &&
                          inGameManager->GetHKBallIntervalCutScenesState() == rainInterruptionIndex &&
                          inGameManager->situationalCutscenePlayed();
    // While the graph still holds the rain value and the situational cutscene has played, that
    // value is left in place and no screen event goes out.
    if (!rainHeld) {
        Utils::EventAsync(IGE::RandomCutsceneUIEvent(RandomUIScreenID));
        if (inGameManager != nullptr) {
            inGameManager->SetHKBallIntervalCutScenesState(stateIndex);
        }
        engine::Debug::LogDebug("State Index : " + std::to_string(stateIndex));
    }
    if (inGameManager != nullptr && inGameManager->GetHKOverComplete()) {
        // Cleared after Choose and Rain have read it, so the last ball is still judged as part of
        // its own over.
        currentBallInCurrentOver = 0;
        BowlCatch = true;
    }
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
    stateIndex = -1;
    cutScenePriority = 0;
}

void BallIntervalCutscenesEmptyState::OnTeamSessionComplete(IGE::OnTeamSessionComplete&) {
    BowlCatch = true;
    NotOut = false;
    batsmanHurt = 0;
    ballmissFEC = 0;
    shotsFEC = 0;
    shotsCTTB = 0;
    fielderSetupShots = 0;
    shotsBC = 0;
    DotBalls = 0;
    // Zero makes the next Choose work out new marks from the new innings' score and overs.
    playerPartnershipStats = 0;
    partnershipTeam = 0;
    dugOutTemp = 0;
    ShotsBWB = 2;
    currentBallInCurrentOver = 0;
}

void BallIntervalCutscenesEmptyState::OnOverCompleted(IGE::OverCompletedEvent& e) {
    // Clamped before the cast: 300 becomes 255, where the cast alone would wrap to 44.
    currentOverCount =
        static_cast<std::uint8_t>(e.overCount < 0 ? 0 : (e.overCount > 255 ? 255 : e.overCount));
    BowlCatch = true;
}

void BallIntervalCutscenesEmptyState::OnMatchData(IGE::MatchDataAfterBallCompleteEvent& e) {
    matchData = e.matchData;
}

void BallIntervalCutscenesEmptyState::OnWicketFall(IGE::WicketFallEvent& e) {
    if (e.wicketType == GameConsts::WicketType::NotOut) {
        NotOut = true;
    }
}

void BallIntervalCutscenesEmptyState::OnBatsmanHurt(IGE::BatsmanHurtEvent&) {
    ++batsmanHurt;
}

void BallIntervalCutscenesEmptyState::OnMiniCatchCompleted(IGE::MiniCatch::MiniCatchGameCompletedEvent& e) {
    // A failed catch clears the flag, which makes the next Choose offer 11 unless the over or
    // innings ends first.
    BowlCatch = e.isSuccess;
}

// ---- BallDataCutsceneNoneState ----

void BallDataCutsceneNoneState::Configure(const engine::AssetFields& fields) {
    GameState::Configure(fields);
    ballCountForDrinksBreak = fields.GetInt("ballCountForDrinksBreak", 15);
    ballDataCutscenesStateDataList.clear();
    std::stringstream names(fields.GetString("situationNames"));
    const std::vector<double> values = fields.GetNumbers("situationValues");
    std::string name;
    std::size_t i = 0;
    // Names and values pair up by position. Names are not trimmed, so a space after a comma
    // becomes part of the name.
    while (std::getline(names, name, ',')) {
        // Written as a negated range so that NaN fails too. The first bad entry ends the list:
        // three names with two valid values keep the first two.
        if (i >= values.size() || !(values[i] >= 0 && values[i] <= 255)) {
            engine::Debug::LogError("BallDataCutsceneNoneState : no valid value for " + name);
            break;
        }
        ballDataCutscenesStateDataList.push_back({name, static_cast<std::uint8_t>(values[i])});
        ++i;
    }
}

void BallDataCutsceneNoneState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    if (subscriptions.Empty()) {
        subscriptions = EventManager::Instance()
                            .Subscribe<&BallDataCutsceneNoneState::OnMatchData,
                                       &BallDataCutsceneNoneState::OnBatsmanCelebration>(this);
    }
}

// The match is exact and case-sensitive, and with duplicate names the first entry wins.
int BallDataCutsceneNoneState::ValueFor(const std::string& name) const {
    for (const auto& entry : ballDataCutscenesStateDataList) {
        if (entry.cutSceneStateName == name) {
            return entry.conditionVal;
        }
    }
    return -1;
}

void BallDataCutsceneNoneState::OnStateEnter(engine::Animator& animator,
                                             const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    if (inGameManager == nullptr) {
        return;
    }
    if (currentBallCount == ballCountForDrinksBreak) {
        inGameManager->SetHKSituationalCutScenesState(ValueFor("DrinksBreak"));
    }
    inGameManager->CompleteCurrentState();
}

void BallDataCutsceneNoneState::OnMatchData(IGE::MatchDataAfterBallCompleteEvent& e) {
    if (e.matchData) {
        currentBallCount = OversToBalls(e.matchData->oversBowled) % 6;
    }
}

void BallDataCutsceneNoneState::OnBatsmanCelebration(IGE::BatsmanCelebration&) {
    if (inGameManager != nullptr) {
        // Set from the event itself, without waiting for this state to be entered; if the name is
        // not in the list, -1 is set.
        inGameManager->SetHKSituationalCutScenesState(ValueFor("BatsmanCelebration"));
    }
}

}  // namespace GameLogic
