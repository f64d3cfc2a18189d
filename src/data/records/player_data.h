#pragma once

#include <string>

#include "data/records/player_enums.h"
#include "engine/math/color.h"

namespace Cricket::DataLayer {

// One cricketer of the roster. Fields are in the order of the record's JSON members; enumerations
// are stored as integers. The career figures are content values the game shows and never changes.
struct PlayerData {
    int ID = 0;
    std::string PlayerName;
    GameConsts::PlayerType Type = GameConsts::PlayerType::None;
    int Country = 0;
    GameConsts::BattingStyle Batting = GameConsts::BattingStyle::None;
    GameConsts::BowlingStyle Bowling = GameConsts::BowlingStyle::RightArmMedium;
    float BattingRating = 0;
    float BowlingRating = 0;
    float FieldingRating = 0;
    int JersyNo = 0;
    std::string SkinColor;
    GameConsts::PlayerHeight Height = GameConsts::PlayerHeight::Short;
    std::string BeardType;
    std::string HairStyle;
    int TotalMatches = 0;
    int TotalCareerRuns = 0;
    float StrikeRate = 0;
    int BestScore = 0;
    int TotalThirties = 0;
    int PlayerRatings = 0;
    int Balls = 0;
    int Wickets = 0;
    // Look descriptors of the content; looks are built from presets, not from these.
    std::string FaceShape;
    std::string PlayerHeight;
    std::string PlayerPhysique;
    std::string ShirtType;
    std::string HelmetType;
    std::string ShoeType;
    std::string CapType;
    std::string BatType;
    std::string SunglassesType;
    std::string HandguardType;
    std::string HandBandType;
    std::string EyeColor;
    std::string TattooType;
    std::string JerseyNumber;
    std::string JerseyType;

    int GetID() const { return ID; }
    const std::string& GetPlayerName() const { return PlayerName; }
    int GetCountry() const { return Country; }
    int GetJersyNo() const { return JersyNo; }
    GameConsts::PlayerHeight GetPlayerHeight() const { return Height; }
    const std::string& GetBeardType() const { return BeardType; }
    const std::string& GetHairStyleType() const { return HairStyle; }
    GameConsts::BattingStyle GetBattingStyle() const { return Batting; }
    GameConsts::BowlingStyle GetBowlingStyle() const { return Bowling; }
    float GetBattingRating() const { return BattingRating; }
    float GetBowlingRating() const { return BowlingRating; }
    float GetFieldingRating() const { return FieldingRating; }
    GameConsts::PlayerType GetPlayerType() const { return Type; }

    // Arm and kind come from the bowling-style table; a player without a style bowls right-arm
    // and is neither spinner nor pacer.
    bool IsRightHandedBowler() const;
    bool isSpinner() const;
    bool isPaceBowler() const;
    bool IsBowler() const;
    bool IsWicketKeeper() const;
    bool IsAllRounder() const;

    // 3 from a rating of 75, 2 from 65, else 1.
    int GetBattingStarRatting() const;
    int GetBowlingStarRatting() const;
    // Of the truncated mean of batting and bowling: 3 above 74, 1 at 64 or less, else 2.
    int GetAverageStarRatting() const;

    // "#" + SkinColor as a colour; (1, 0.85, 0.6, 1) when it does not parse.
    engine::Color Skin() const;

    // Checks enumerations and ratings of a record read from outside.
    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("PlayerName", PlayerName);
        v("Type", Type);
        v("Country", Country);
        v("Batting", Batting);
        v("Bowling", Bowling);
        v("BattingRating", BattingRating);
        v("BowlingRating", BowlingRating);
        v("FieldingRating", FieldingRating);
        v("JersyNo", JersyNo);
        v("SkinColor", SkinColor);
        v("Height", Height);
        v("BeardType", BeardType);
        v("HairStyle", HairStyle);
        v("TotalMatches", TotalMatches);
        v("TotalCareerRuns", TotalCareerRuns);
        v("StrikeRate", StrikeRate);
        v("BestScore", BestScore);
        v("TotalThirties", TotalThirties);
        v("PlayerRatings", PlayerRatings);
        v("Balls", Balls);
        v("Wickets", Wickets);
        v("FaceShape", FaceShape);
        v("PlayerHeight", PlayerHeight);
        v("PlayerPhysique", PlayerPhysique);
        v("ShirtType", ShirtType);
        v("HelmetType", HelmetType);
        v("ShoeType", ShoeType);
        v("CapType", CapType);
        v("BatType", BatType);
        v("SunglassesType", SunglassesType);
        v("HandguardType", HandguardType);
        v("HandBandType", HandBandType);
        v("EyeColor", EyeColor);
        v("TattooType", TattooType);
        v("JerseyNumber", JerseyNumber);
        v("JerseyType", JerseyType);
    }
};

// The kinds of character the builders assemble.
enum class CharacterType : int { None = 0, Player = 1, Umpire = 2, CheerLeader = 3 };

struct Character {
    CharacterType characterType = CharacterType::None;
};
struct PlayerCharacter : Character {
    PlayerCharacter() { characterType = CharacterType::Player; }
};
struct UmpireCharacter : Character {
    UmpireCharacter() { characterType = CharacterType::Umpire; }
};
struct CheerLeaderCharacter : Character {
    CheerLeaderCharacter() { characterType = CharacterType::CheerLeader; }
};

}  // namespace Cricket::DataLayer
