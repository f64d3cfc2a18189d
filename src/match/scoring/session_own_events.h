/*
 * Plain event payloads for the bus: the raiser fills them in the constructor and listeners read
 * them back from public fields, while HattrickEvent carries nothing and says all by its type.
 */
#pragma once

#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"

// The match events only this library names.

namespace GameEvents::RecordEvents {

class RecordPlayerIdsEvent : public EventManager::GameEvent {
    GAME_EVENT(RecordPlayerIdsEvent)
public:
    // The list arrives by value and is moved into the field, so a temporary is not copied.
    RecordPlayerIdsEvent(std::int16_t team, std::vector<int> ids) : teamId(team), playerIds(std::move(ids)) {}
    std::int16_t teamId;
    std::vector<int> playerIds;
};

}  // namespace GameEvents::RecordEvents

namespace GameEvents::InGameEvents {

class HattrickEvent : public EventManager::GameEvent {
    GAME_EVENT(HattrickEvent)
};

class CanShowFollowOnEvent : public EventManager::GameEvent {
    GAME_EVENT(CanShowFollowOnEvent)
public:
    CanShowFollowOnEvent(bool canDecisionMadeByUser, bool aiDecision)
        : canShowFollowOnOptions(canDecisionMadeByUser), decisionChoosenByAI(aiDecision) {}
    bool canShowFollowOnOptions;
    bool decisionChoosenByAI;
};

}  // namespace GameEvents::InGameEvents
