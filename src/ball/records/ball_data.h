#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ball/records/ball_types.h"
#include "engine/math/vector3.h"

namespace GameConsts {

enum class BallType : std::int32_t { Valid = 0, Wide = 1, LegNoBall = 2, HighNoBall = 3 };

enum class ByesType : std::int32_t { None = 0, LegBye = 1, Bye = 2 };

enum class WicketType : std::int32_t {
    None = 0,
    Bowled = 1,
    LBW = 2,
    Caught = 3,
    Runout = 4,
    Stumped = 5,
    NotOut = 6,
    // Retirements, which the play never makes but a scorer's record holds (Law 25.4): retired out
    // is a wicket no bowler is credited with; retired hurt or not out is no wicket, and the batter
    // may come back.
    RetiredOut = 7,
    RetiredHurt = 8,
    RetiredNotOut = 9
};

// A batter left the crease without being out and may resume his innings.
inline bool IsRetiredNotOut(WicketType type) {
    return type == WicketType::RetiredHurt || type == WicketType::RetiredNotOut;
}
// A wicket of the side: a dismissal, retired out among them.
inline bool IsWicket(WicketType type) {
    return type != WicketType::None && type != WicketType::NotOut && !IsRetiredNotOut(type);
}
// A dismissal on the ball other than the lbw: a review of the lbw decides the lbw alone, and leaves
// this (a run out after the lbw was turned down) as it stands.
inline bool StandsThroughLbwReview(WicketType type) {
    return IsWicket(type) && type != WicketType::LBW;
}
// A wicket the bowler is credited with.
inline bool IsBowlersWicket(WicketType type) {
    return type == WicketType::Bowled || type == WicketType::LBW || type == WicketType::Caught ||
           type == WicketType::Stumped;
}

inline bool IsNoBall(BallType type) {
    return type == BallType::LegNoBall || type == BallType::HighNoBall;
}
// A wide or a no-ball is not one of the over's six.
inline bool IsLegalDelivery(BallType type) {
    return type == BallType::Valid;
}

}  // namespace GameConsts

// A part of a record, held in place: copying the record copies the part, so no two holders
// ever share one. It is reached with `->` and `*`, the way the game's code reaches the parts.
template <class T>
class RecordPart {
public:
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }

private:
    T value_{};
};

// The record of one delivery: written during a ball by the rules, carried by BallCompleted,
// read (as copies) by scoring, statistics, challenges, the recorder and the screens. A plain
// value: a copy owns all its parts, and what the scoring adds to its copy (the runner, the
// catcher) stays in that copy.
class BallData {
public:
    struct ScoringData {
        std::int16_t playerScored = 0;  // runs off the bat
        std::int16_t extrasScored = 0;
        GameConsts::ByesType byesType = GameConsts::ByesType::None;
        int TotalScore() const { return playerScored + extrasScored; }
        std::string ToString() const;
        // As a saved match writes and reads it (engine/json/record.h).
        template <class V>
        void Fields(V& v) {
            v("playerScored", playerScored);
            v("extrasScored", extrasScored);
            v("byesType", byesType);
        }
    };

    struct WicketData {
        int batsmanID = -1;
        int caughtByID = -1;
        GameConsts::WicketType wicketType = GameConsts::WicketType::None;
        bool isEdgeCatchScenario = false;
        bool shouldTheDecisionBeRelayedToThirdUmpire = false;
        bool isUnderReview = false;
        // A run-out: the end whose wicket was broken (the new batsman goes there) and whether
        // the batsmen had crossed; none when the umpire did not record it.
        std::optional<GameConsts::WicketSide> runOutEnd = std::nullopt;
        bool batsmenCrossed = false;
        std::string ToString() const;
        // What a saved match keeps of it: the run-out's ends matter only while the ball is live.
        template <class V>
        void Fields(V& v) {
            v("batsmanID", batsmanID);
            v("caughtByID", caughtByID);
            v("wicketType", wicketType);
            v("isEdgeCatchScenario", isEdgeCatchScenario);
            v("shouldTheDecisionBeRelayedToThirdUmpire", shouldTheDecisionBeRelayedToThirdUmpire);
            v("isUnderReview", isUnderReview);
        }
    };

    struct BowlingData {
        int bowlerId = -1;
        bool isKeeperCaught = false;
        std::string ToString() const;
    };

    struct BattingData {
        int batsmanID = -1;
        int runnerID = -1;
        std::string ToString() const;
    };

    struct ReleaseBallInfo {
        engine::Vector3 initialPosition;
        engine::Vector3 velocity;
        engine::Vector3 swing;
        float currentSwingAngle = 0.0f;
        std::string ToString() const;
        template <class V>
        void Fields(V& v) {
            v("initialPosition", initialPosition);
            v("velocity", velocity);
            v("swing", swing);
            v("currentSwingAngle", currentSwingAngle);
        }
    };

    struct BatHitBallInfo {
        engine::Vector3 initialPosition;
        engine::Vector3 velocity;
    };

    // The per-ball reset: ids of the batting and bowling parts and the release and bat-hit
    // parts stay as they are.
    void Reset() {
        *wicketInfo = WicketData{};
        bowlingInfo->isKeeperCaught = false;
        scoreInfo = ScoringData{};
        ballType = GameConsts::BallType::Valid;
    }

    void SetBallData(int bowlerID, GameConsts::BallType type, bool isKeeperCaught) {
        bowlingInfo->bowlerId = bowlerID;
        ballType = type;
        bowlingInfo->isKeeperCaught = isKeeperCaught;
    }

    void SetBattingData(int batsmanID, const engine::Vector3& /*startPoint*/,
                        const engine::Vector3& /*forceFromBat*/, float /*shotTime*/) {
        battingInfo->batsmanID = batsmanID;
    }

    void SetScoreInfo(int playerScore, int extraScore, GameConsts::ByesType byesType) {
        scoreInfo.playerScored = static_cast<std::int16_t>(playerScore);
        scoreInfo.extrasScored = static_cast<std::int16_t>(extraScore);
        scoreInfo.byesType = byesType;
    }

    void SetWicketsInfo(GameConsts::WicketType wicketType, int batsmanID, int caughtByID) {
        wicketInfo->wicketType = wicketType;
        wicketInfo->caughtByID = caughtByID;
        if (wicketType != GameConsts::WicketType::None && batsmanID == -1) {
            batsmanID = battingInfo->batsmanID;
        }
        wicketInfo->batsmanID = batsmanID;
    }

    // The log text: the batting, bowling, scoring and wicket parts.
    std::string ToString() const;

    GameConsts::BallType ballType = GameConsts::BallType::Valid;
    ScoringData scoreInfo;
    RecordPart<WicketData> wicketInfo;
    RecordPart<BowlingData> bowlingInfo;
    RecordPart<BattingData> battingInfo;
    ReleaseBallInfo releaseBallInfo;
    BatHitBallInfo batHitBallInfo;
};
