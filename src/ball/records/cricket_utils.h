#pragma once

#include "ball/records/ball_types.h"
#include "data/records/player_enums.h"
#include "engine/math/vector3.h"

// Cricket questions shared across the match: bowling styles, overs and balls, experience
// levels, and the height band and cell of the ball as it reaches the batsman.
namespace CricketUtils {

// Every spin style, the named off- and leg-spinners included: the ball, the stumps, the keeper,
// the bowler and the camera all ask this one question.
bool IsSpinner(GameConsts::BowlingStyle style);
bool IsOffSpinner(GameConsts::BowlingStyle style);
bool IsLegSpinner(GameConsts::BowlingStyle style);
bool IsLeftArmBowler(GameConsts::BowlingStyle style);

// 14 balls are 2.2 overs.
float BallToOver(int balls);
// 2.2 overs are 14 balls. Both parts come from one rounding to one decimal, so 2.96 is 3.0
// overs (18 balls). An over figure whose ball part is 6 or more is not an over figure: the ball
// part is refused (logged) and only the whole overs count.
int OverToBall(float overs);

// Level 1 below 100, level 2 from 100, then each level starts 50 later than the step before
// (100, 200, 350, 550, 800, ...).
int GetCurrentLevelFromTotalXP(int totalExperience);
// The experience the current level spans.
int GetRequiredXPFromTotalXP(int totalExperience);
// The experience earned inside the current level.
int GetCurrentXPFromTotalXp(int totalExperience);

// Bands of height: Low from 0, MidLow from 0.146, MidHigh from 0.293, High from 0.438; None below 0.
GameConsts::BallHeightType GetBallHeightForWorldHeight(float yPos);
// 1 to 16: four rows by height (the highest 1 to 4, the lowest 13 to 16) and four columns by
// side position; a side position outside the columns counts as the first column.
int GetBallCellLocation(const engine::Vector3& position);

// The delivery speed shown for a ball speed: 75 km/h at rest up to 155 at `maxMagnitude` and above.
float SpeedInKmph(float speed, float maxMagnitude);

}  // namespace CricketUtils
