#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/bus/event_manager.h"
#include "match/scoring/session_events.h"

class BallData;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
namespace GameLogic {
class MatchData;
}
namespace GameEvents {
class ShowDistanceMeter;
class InGameStateEvent;
namespace Ball {
class BallCompleted;
}
namespace InGameEvents {
class MatchDataAfterBallCompleteEvent;
class OnTeamSessionStartedEvent;
class ReviewStatusUpdatedEvent;
class OverCompletedEvent;
}  // namespace InGameEvents
class BowlerRunStartedEvent;
}  // namespace GameEvents

namespace Presentation {

// One delivery of the over as the strip labels it: runs, "b"/"lb" off a ball that is not a wide,
// "N"/"Wd", "W" ("1", "4", "1Wd", "3bN", "2lb", "W").
std::string BallInfoLabel(const BallData& ball);
// The score strip's line: "IND 45/2   Over 4.3 of 5   Last ball: FOUR".
std::string ScoreLineText(const GameLogic::MatchData& data, const std::string& lastBall);
// A ball as its review left it, saying so when the review changed the decision on the field
// (`givenOut`): "NOT OUT on review, dot ball", "OUT (lbw), given on review".
std::string ReviewedOutcomeText(bool givenOut, const BallData& reviewed);
// A Test's figures for that line: the innings' overs (its whole overs `inningsOvers` and the balls
// of the over in progress) and no limit. A Test's scoring counts each session's overs afresh
// against the session's share of the day, which a Test innings does not have.
GameLogic::MatchData TestInningsFigures(const GameLogic::MatchData& data, int inningsOvers);
// What a delivery came to, as the score strip says it: "dot ball", "1 run", "FOUR", "SIX",
// "OUT (bowled)", "wide", "no ball, 1 run", "2 leg byes".
std::string BallOutcomeText(const BallData& ball);
// The distance marker's text for a distance in world units: true metres, "61 M" for 17.9.
std::string DistanceText(float units);

// The current over strip: one label a delivery of the over in progress, emptied when the over or
// the innings ends; a review's verdict relabels the ball it was on. Labels are made from the child
// "BallInfo" and kept for the next over.
class CurrentOverInfoUI : public engine::Behaviour {
public:
    void Awake() override;
    std::vector<std::string> Shown() const;

private:
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnReview(GameEvents::InGameEvents::ReviewStatusUpdatedEvent& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void Reset();
    // The strip's plate is drawn only under labels: an empty over shows nothing.
    void ShowPlate();

    engine::GameObject* itemPrefab = nullptr;
    std::vector<engine::GameObject*> ballInfoObjList;
    int currentBallIndex = -1;
    EventManager::Subscriptions subscriptions;
};

// The distance marker: how far a long hit first came down from the bowling point, shown when the
// ball reports it and hidden when the next delivery begins.
class BallFollowScript : public engine::Behaviour {
public:
    void Awake() override;
    void ShowDistmeter(float units);
    float distanceCalc = 0;

private:
    void OnShow(GameEvents::ShowDistanceMeter& e);
    void OnBowlerRun(GameEvents::BowlerRunStartedEvent& e);
    void OnState(GameEvents::InGameStateEvent& e);
    void Hide();

    engine::GameObject* panel = nullptr;
    engine::ui::Text* distance = nullptr;
    EventManager::Subscriptions subscriptions;
};

// The score strip (the least of the match information bar): the batting side's score, the over
// and the last ball after every ball.
class MatchInfoBarUI : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    std::string Line() const;

private:
    engine::ui::Text* Label();
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnReview(GameEvents::InGameEvents::ReviewStatusUpdatedEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);

    engine::ui::Text* line = nullptr;
    std::string lastBall;
    // The last ball was given out, as the line says.
    bool lastBallOut = false;
    // The line to show, kept while the strip is hidden.
    std::string waiting;
    EventManager::Subscriptions subscriptions;
};

}  // namespace Presentation
