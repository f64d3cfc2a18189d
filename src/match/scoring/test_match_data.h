#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GameLogic {

// The kinds and records of a Test match. Only a scope: nothing is made of it.
class TestMatchData {
public:
    TestMatchData() = delete;

    enum class TestMatchModeType : std::int32_t { None = 0, Classic = 1, Pro = 2 };
    enum class DayType : std::int32_t { Day1 = 0, Day2 = 1, Day3 = 2, Day4 = 3, Day5 = 4 };
    enum class InningsBreakType : std::int32_t { None = 0, LunchBreak = 1, TeaBreak = 2, StumpsCallOff = 3 };
    enum class InningsEndType : std::int32_t { AllOut = 0, Declared = 1, RainStopped = 2 };
    enum class WinningCondition : std::int32_t { NONE = 0, WON = 1, LOST = 2, DRAW = 3 };
    enum class SaveDataType : std::int32_t { TestMatchManager = 0, SessionManager = 1 };

    struct BatsmanInfoStruct {
        int playerID = 0;
        std::int16_t score = 0;
        bool isNotOut = false;
        template <class V>
        void Fields(V& v) {
            v("playerID", playerID);
            v("score", score);
            v("isNotOut", isNotOut);
        }
    };

    struct BowlerInfoStruct {
        int playerID = 0;
        std::int16_t runsGiven = 0;
        std::uint8_t wicketsTaken = 0;
        template <class V>
        void Fields(V& v) {
            v("playerID", playerID);
            v("runsGiven", runsGiven);
            v("wicketsTaken", wicketsTaken);
        }
    };

    // One completed innings.
    struct TestMatchInningsData {
        std::uint8_t inningsCount = 0;
        std::uint8_t battingTeamIndex = 0;
        std::int16_t score = 0;
        std::uint8_t wickets = 0;
        float oversPlayed = 0;
        InningsEndType inningsEndType = InningsEndType::AllOut;
        bool isFollowOn = false;
        std::vector<BatsmanInfoStruct> topBatsmansInfo;
        std::vector<BowlerInfoStruct> topBowlersInfo;
        template <class V>
        void Fields(V& v) {
            v("inningsCount", inningsCount);
            v("battingTeamIndex", battingTeamIndex);
            v("score", score);
            v("wickets", wickets);
            v("oversPlayed", oversPlayed);
            v("inningsEndType", inningsEndType);
            v("isFollowOn", isFollowOn);
            v("topBatsmansInfo", topBatsmansInfo);
            v("topBowlersInfo", topBowlersInfo);
        }
    };

    struct FollowOnRunsDiff {
        std::int8_t oversCount = 0;
        int minDiffInRuns = 0;
    };

    // How far a Test match has gone: the day and its break, the innings and its overs, the
    // follow-on and the sides in play. The manager keeps it and its saved text holds it.
    struct TestMatchProgress {
        TestMatchModeType testMatchModeType = TestMatchModeType::None;
        DayType currentDay = DayType::Day1;
        std::uint8_t currentInningsCount = 0;
        bool isCurrentDayCompleted = false;
        std::int16_t oversBowledInCurrentInnings = 0;
        InningsBreakType inningsBreakType = InningsBreakType::None;
        bool isCurrentInngsCompleted = false;
        bool isFollowOnInnings = false;
        std::uint8_t oversBowledInCurrentDay = 0;
        std::uint8_t battingTeamIndex = 0;
        std::uint8_t bowlingTeamIndex = 0;
    };

    // The manager's part of the saved match. The members after `inningsWiseData` were added so
    // that a match saved between innings resumes with the right side batting; older texts
    // without them read as before. The two team members are written as 0 and never read.
    struct TestMatchManagerJsonClass : TestMatchProgress {
        std::uint8_t teamA = 0;
        std::uint8_t teamB = 0;
        std::vector<std::string> inningsWiseData;
        template <class V>
        void Fields(V& v) {
            v("teamA", teamA);
            v("teamB", teamB);
            v("testMatchModeType", testMatchModeType);
            v("currentDay", currentDay);
            v("currentInningsCount", currentInningsCount);
            v("isCurrentDayCompleted", isCurrentDayCompleted);
            v("oversBolwedInCurrentInnings", oversBowledInCurrentInnings);
            v("inningsBreakType", inningsBreakType);
            v("inningsWiseData", inningsWiseData);
            v("isCurrentInngsCompleted", isCurrentInngsCompleted);
            v("isFollowOnInnings", isFollowOnInnings);
            v("oversBowledInCurrentDay", oversBowledInCurrentDay);
            v("battingTeamIndex", battingTeamIndex);
            v("bowlingTeamIndex", bowlingTeamIndex);
        }
    };

    // The whole saved match: both parts as texts.
    struct TestMatchSaveDataClass {
        std::string TestMacthManagerSerializeData;
        std::string SessionManagerSerializeData;
        template <class V>
        void Fields(V& v) {
            v("TestMacthManagerSerializeData", TestMacthManagerSerializeData);
            v("SessionManagerSerializeData", SessionManagerSerializeData);
        }
    };
};

}  // namespace GameLogic
