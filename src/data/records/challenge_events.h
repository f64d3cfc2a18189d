/*
 * Defines the bus messages that load, select, query and report challenges. Queries carry a
 * std::function through which the listener hands back its answer, while notifications carry their
 * result as data. The challenge types are only forward declared, so events refer to them by
 * pointer or through callback parameters and own none of the objects. Code that looks inside a
 * challenge needs the full definitions as well.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/bus/enum_list.h"
#include "foundation/bus/event_manager.h"

// The challenge system's records and the star tasks they name; the challenge types are the
// challenge subsystem's own.
// Most have no listener yet: the challenges and progression the game modes will carry raise and
// answer them, and the screens, the scoring's trackers and the store listen.
class IChallenge;
class ChallengeBase;
class ChallengeTask;
class ChallengeTracker;
// An incomplete type is enough here because vectors of it appear only as reference parameters of
// callbacks. Creating or reading such a vector needs the full definition.
struct SeriesData;
struct ChallengeData;
struct SavedChallengeData;

namespace GameConsts {

// One list supplies both names and numbers to the enum macro. The number is one less than the
// count in the name: TwoStar is 1 and ThreeStar is 2.
#define GAME_CONSTS_CHALLENGE_STAR(X) \
    X(None, -1)                       \
    X(Primary, 0)                     \
    X(TwoStar, 1)                     \
    X(ThreeStar, 2)
// The underlying type must be signed to hold the -1 of None.
CRICKET_ENUM(ChallengeStar, std::int8_t, GAME_CONSTS_CHALLENGE_STAR)
#undef GAME_CONSTS_CHALLENGE_STAR

}  // namespace GameConsts

namespace GameEvents::ChallengeEvents {

// Incomplete is 0, so a zero-initialised status reads as not finished.
enum class ChallengeTaskStatus : std::int32_t { Incomplete = 0, Success = 1, Failed = 2 };

class LoadChallengesEvent : public EventManager::GameEvent {
    GAME_EVENT(LoadChallengesEvent)
public:
    // The strings are taken by value and moved, so a caller passing temporaries causes no extra
    // copy.
    LoadChallengesEvent(bool daily, std::string file, std::string key)
        : isDailyChallengesType(daily), fileName(std::move(file)), saveKey(std::move(key)) {}
    bool isDailyChallengesType = false;
    std::string fileName;
    std::string saveKey;
};

// Carries no data: its type is the whole message.
class UnloadChallengesEvent : public EventManager::GameEvent {
    GAME_EVENT(UnloadChallengesEvent)
};

class GetChallengeSeriesEvent : public EventManager::GameEvent {
    GAME_EVENT(GetChallengeSeriesEvent)
public:
    using CallbackFn = std::function<void(const std::vector<SeriesData>&)>;
    // An empty function is stored unchanged, and calling one throws std::bad_function_call, so the
    // sender should pass a real callback. The list arrives by const reference; a receiver that
    // wants to keep it must copy it.
    explicit GetChallengeSeriesEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class GetChallengesEvent : public EventManager::GameEvent {
    GAME_EVENT(GetChallengesEvent)
public:
    using CallbackFn = std::function<void(const std::vector<ChallengeData>&)>;
    // The same question-and-answer form as GetChallengeSeriesEvent, narrowed to one series by its
    // id.
    GetChallengesEvent(int seriesId, CallbackFn cb) : SeriesId(seriesId), challengeCallback(std::move(cb)) {}
    int SeriesId = 0;
    CallbackFn challengeCallback;
};

class SetChallengeEvent : public EventManager::GameEvent {
    GAME_EVENT(SetChallengeEvent)
public:
    using CallbackFn = std::function<void(IChallenge*)>;
    // Unlike a plain notification this one also answers: the callback takes an IChallenge pointer,
    // which the event itself does not store.
    SetChallengeEvent(int id, CallbackFn cb) : challengeId(id), callback(std::move(cb)) {}
    int challengeId = 0;
    CallbackFn callback;
};

class GetCurrentChallengeEvent : public EventManager::GameEvent {
    GAME_EVENT(GetCurrentChallengeEvent)
public:
    using CallbackFn = std::function<void(IChallenge*)>;
    explicit GetCurrentChallengeEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class ChallengeCompletedEvent : public EventManager::GameEvent {
    GAME_EVENT(ChallengeCompletedEvent)
public:
    // The event stores the pointer without ever freeing it, so the challenge must stay alive for
    // as long as a listener uses it.
    ChallengeCompletedEvent(ChallengeBase* data, bool success, int stars)
        : challengeData(data), Success(success), Stars(stars) {}
    ChallengeBase* challengeData = nullptr;
    bool Success = false;
    int Stars = 0;
};

class StarChallengeCompletedEvent : public EventManager::GameEvent {
    GAME_EVENT(StarChallengeCompletedEvent)
public:
    // Names a single star by its enum value, whereas ChallengeCompletedEvent carries a plain int.
    // The two should not be compared directly, since the enum starts its real stars at 0.
    StarChallengeCompletedEvent(bool success, GameConsts::ChallengeStar star)
        : Success(success), Star(star) {}
    bool Success = false;
    GameConsts::ChallengeStar Star = GameConsts::ChallengeStar::None;
};

class ChallengeTaskCompletedEvent : public EventManager::GameEvent {
    GAME_EVENT(ChallengeTaskCompletedEvent)
public:
    // Refers to one task within a challenge. The task pointer is borrowed in the same way as the
    // challenge in ChallengeCompletedEvent.
    ChallengeTaskCompletedEvent(ChallengeTask* task, ChallengeTaskStatus status)
        : Task(task), Status(status) {}
    ChallengeTask* Task = nullptr;
    ChallengeTaskStatus Status = ChallengeTaskStatus::Incomplete;
};

class GetCurrentChallegeResult : public EventManager::GameEvent {
    GAME_EVENT(GetCurrentChallegeResult)
public:
    using CallbackFn = std::function<void(int)>;
    // The answer comes back as a bare int, so the receiver needs no challenge type to read it.
    GetCurrentChallegeResult(int id, CallbackFn cb) : challengeID(id), callback(std::move(cb)) {}
    int challengeID = 0;
    CallbackFn callback;
};

class GetCompletedChallengesEvent : public EventManager::GameEvent {
    GAME_EVENT(GetCompletedChallengesEvent)
public:
    using CallbackFn = std::function<void(const SavedChallengeData&)>;
    GetCompletedChallengesEvent(int seriesId, CallbackFn cb) : SeriesId(seriesId), callback(std::move(cb)) {}
    int SeriesId = 0;
    CallbackFn callback;
};

using TrackerLists = std::vector<std::vector<ChallengeTracker*>>;

class GetChallengeTrackersEvent : public EventManager::GameEvent {
    GAME_EVENT(GetChallengeTrackersEvent)
public:
    using CallbackFn = std::function<void(const TrackerLists&)>;
    // The lists hold raw pointers: copying them copies the pointers, and the trackers themselves
    // stay shared with their owner.
    explicit GetChallengeTrackersEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class ChallengeTrackerUpdated : public EventManager::GameEvent {
    GAME_EVENT(ChallengeTrackerUpdated)
public:
    // The event takes its own lists, so later changes to the sender's vectors do not reach it.
    // Changes to the trackers they point at do.
    explicit ChallengeTrackerUpdated(TrackerLists t) : trackers(std::move(t)) {}
    TrackerLists trackers;
};

class GameChallengeEvent : public EventManager::GameEvent {
    GAME_EVENT(GameChallengeEvent)
public:
    explicit GameChallengeEvent(IChallenge* val) : currentChallenge_(val) {}
    // Listeners can read the pointer but not replace it, because the field is private. The
    // challenge behind it can still be modified.
    IChallenge* currentChallenge() const { return currentChallenge_; }

private:
    IChallenge* currentChallenge_ = nullptr;
};

}  // namespace GameEvents::ChallengeEvents

// The player chose a challenge to play; the challenge mode starts it.
namespace GameEvents::UI {

class UIChallengeEvent : public EventManager::GameEvent {
    GAME_EVENT(UIChallengeEvent)
public:
    // An event made without an argument carries id 0, which a listener cannot tell apart from a
    // deliberate choice of id 0.
    explicit UIChallengeEvent(int id = 0) : challengeId(id) {}
    int challengeId;
};

}  // namespace GameEvents::UI
