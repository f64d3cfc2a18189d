#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "foundation/bus/game_consts.h"

namespace engine::json {
class Value;
}

// The game-wide tuning values and the batting timing tables per difficulty, read from the data
// asset "CommonResources/GlobalConfig".
class Globals {
public:
    struct GameDifficultyValues {
        float batHitTiming1 = 0;
        float batHitTiming2 = 0;
        float batHitTiming3 = 0;
        float powerShotTiming = 0;
    };
    // Names of meshes and joints on the character rig and the key colours of the jersey texture.
    struct PlayerConsts {
        std::string hand = "Hand_geo";
        std::string cap = "Cap_geo";
        std::string face = "All_face";
        std::string pad = "Pad_geo";
        std::string body = "polySurface4";
        std::string pant;
        std::string bat = "Bat_geo1";
        std::string gloves = "Gloves_geo";
        std::string helmet = "jarvok_Helmet_geo";
        std::string numPlate1 = "Number_01";
        std::string numPlate2 = "Number_02";
        std::string nationPlate = "polySurface1";
        std::string leftJoint = "L_bat_j";
        std::string rightJoint = "R_bat_j";
        std::string leftKnee = "locator_L_Pad";
        std::string rightKnee = "locator_R_Pad";
        std::string head = "locator_helmet";
        std::string hair = "Hair_01";
        std::string palm = "palm";
        engine::Color jersyIgnoreColor{1, 1, 1, 1};
        engine::Color jersyMainColor{1, 0.92156863f, 0.015686275f, 1};
        engine::Color jersyPatternColor{1, 0, 0, 1};
        engine::Color jersyHatColor{0, 1, 0, 1};
        engine::Color jersyPantColor{0, 0, 1, 1};
        float throwSpeed = 1.8f;
        std::vector<std::string> beards;
        std::vector<std::string> hairStyles;
    };

    float maxOffsetToCatch = 0;
    float lowHeight = 0.3f;
    float mediumHeight = 0.6f;
    float worldScale = 1;
    float stadiumScale = 1;
    float wicketsScale = 1;
    float timeTakenForOneRun = 1.5f;
    float fielderRunSpeed = 2;
    // The computer's batsmen's pace between the wickets, as a share of the built-in 1.5 units a
    // second (a person's batsmen run at 1.5 times it).
    float computerRunPace = 1;
    float batsmanHitFrame = 0.2f;
    int noBallLimit = 88;
    float playerScale = 1;
    float ballScale = 1;
    float stumperOffset = 0.24f;
    // How far a fielder's throw may arrive from where he aims, per unit of its length.
    float throwSpread = 0;
    PlayerConsts playerAccesories;
    float ballMaxSwing = 1;
    float ballMinSpeed = 5;
    float ballMaxSpeed = 13;
    float MiniCatchAboutToCatchTimeGap = 0.2f;
    std::array<GameDifficultyValues, GameConsts::DifficultyCount> defaultDifficultyValues{};
    std::array<GameDifficultyValues, GameConsts::DifficultyCount> testMatchDifficultyValues{};
    int energyLimit = 5;
    float energyRegenTime = 0;
    int energyAddedByVideoAd = 0;
    int defaultCoins = 0;
    int coinAddedByVideoAd = 0;
    int coinToSkipInnings = 0;
    std::string projectFolderName;
    std::string googlePlayUrl;

    // The loaded asset; asks the content for it while none is loaded, and logs "Global Config not
    // loaded .... " (answering null) while it cannot be had.
    static Globals* Instance();
    // Forgets the loaded asset (the next Instance() asks the content again).
    static void Reset();

    // Reads the asset's JSON; a member of the wrong kind fails the whole read.
    bool ReadAsset(const engine::json::Value& asset, std::string& error);

    // The timing windows of the current difficulty: the Test-match table for Test matches,
    // the default table otherwise. The difficulty is read from the settings at each call, so a
    // change made in any scene counts at once.
    GameDifficultyValues GetGameDifficultyValues(GameConsts::GameMode mode) const;

    // The difficulty last answered by the settings (Easy until one answers).
    int gameDifficulty() const { return gameDifficulty_; }

private:
    mutable int gameDifficulty_ = 0;
};
