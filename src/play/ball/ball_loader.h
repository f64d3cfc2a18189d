#pragma once

namespace engine::json {
class Value;
}
struct BallTuning;
class Globals;

namespace Ball {

class FlyingBall;

// The match ball's template: bundle "CommonResources", item "CommonResources/pfBall". Its
// "tuning" object is the ball's tuning table.
inline constexpr const char* kBallBundle = "CommonResources";
inline constexpr const char* kBallTemplate = "CommonResources/pfBall";

// Reads a template's tuning into `tuning`: a template that cannot be read leaves the defaults
// (false); refused values are logged and keep their defaults.
bool ReadBallTemplate(const engine::json::Value& document, BallTuning& tuning);

// The match ball's tuning as the game reads it: the template's (the built-in tuning, logged,
// without one) with the globals' ball scale and the players' reach height.
BallTuning MatchBallTuning(const engine::json::Value* ballTemplate, const Globals* globals);

// The match ball as the scene holds it: the object "Ball" with the flying ball, its swept sphere
// collider (the ball's true radius at any scale) and the child "BallMesh" that shows it.
FlyingBall* CreateBall(const BallTuning& tuning);

// Asks the content for the ball's template, builds the match ball and announces it
// (GameBallLoaded). Without a template the ball flies with the built-in tuning (logged).
void LoadMatchBall();

}  // namespace Ball
