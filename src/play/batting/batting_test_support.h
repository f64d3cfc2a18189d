/*
 * Plays the match's part for batting tests. Match answers asset, settings, who-bats and ball-state
 * events on the shared EventManager from its public fields, so a test sets a field before the code
 * it exercises asks. Asset requests end in ReadContent, which takes the JSON from disk. PlayState
 * holds the batting sub-state, and Delivery returns a predicted path as an event without sending
 * it.
 */
#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/play_control_types.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/content/content_assets.h"
#include "match/core/in_game_events.h"

namespace batting_test {

// With CRICKET_SOURCE_DIR unset the path starts at the working directory. A file that cannot be
// opened gives an empty string, which OnAsset turns into a null asset.
inline std::string ReadContent(const std::string& relative) {
    const char* dir = std::getenv("CRICKET_SOURCE_DIR");
    std::ifstream in(std::string(dir != nullptr ? dir : ".") + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The match around the batting system: its content (read from content/bundles as a loaded
// bundle would give it), the settings, who bats, and the ball's answer to "where is the ball".
class Match {
public:
    Match()
        : subscriptions(
              EventManager::Instance()
                  .Subscribe<&Match::OnAsset, &Match::OnSettings, &Match::OnUserBatting, &Match::OnBallState>(
                      this)) {}
    bool userBatting = true;
    int overs = 5;
    GameConsts::GameMode mode = GameConsts::GameMode::Exibition;
    // The ball's state and time since release as the ball controller would answer.
    GameConsts::BallState ballState = GameConsts::BallState::Bowling;
    float timeSinceRelease = 0.3f;

private:
    void OnAsset(GameEvents::AssetEvents::LoadScriptableObjectEvent& e) {
        auto asset = std::make_shared<Content::ScriptableObjectAsset>();
        // Only the part after the last slash names the file: CommonResources/ComputerBatting in
        // bundle CommonResources becomes content/bundles/CommonResources/ComputerBatting.json.
        // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
        const std::string name = e.assetRelativePath.substr(e.assetRelativePath.rfind('/') + 1);
        asset->text = ReadContent("content/bundles/" + e.assetBundleKey + "/" + name + ".json");
        e.callback(asset->text.empty() ? nullptr : asset);
    }
    void OnSettings(GameEvents::GameSettingsEvent& e) {
        if (!e.Callback) {
            return;
        }
        for (auto& p : e.KeyPairs) {
            if (p.key == GameConsts::GameSettingType::GameMode) {
                p.val = static_cast<int>(mode);
            } else if (p.key == GameConsts::GameSettingType::Overs) {
                p.val = overs;
            } else {
                // Every other key reads 0, so a test that depends on another setting needs its own
                // branch here.
                p.val = 0;
            }
        }
        e.Callback(e.KeyPairs);
    }
    void OnUserBatting(GameEvents::InGameEvents::IsUserTeamBattingEvent& e) { e.Answer(userBatting); }
    void OnBallState(GameEvents::BallStateEvent& e) {
        if (!e.callback) {
            return;
        }
        e.ballState = ballState;
        e.timeElapsed = timeSinceRelease;
        e.callback(e);
    }

    // Declared last, so the fields the handlers read are set before it subscribes and are
    // destroyed after it.
    EventManager::Subscriptions subscriptions;
};

class PlayState : public GameLogic::IGamePlayState {
public:
    GameConsts::GamePlayStateType CurrentSubState() const override { return subState; }
    void ChangeSubStateToBatting() override {
        // Counts every request, even when already Batting, so a test can tell one switch from
        // several.
        ++toBatting;
        subState = GameConsts::GamePlayStateType::Batting;
    }
    GameConsts::GamePlayStateType subState = GameConsts::GamePlayStateType::BattingReady;
    int toBatting = 0;
};

// A delivery's predicted path: released at the bowler's end, pitching at `pitchZ` on the line
// `x`, and reaching `heightAtStriker` at the striker's crease; one point a fixed step of 0.02 s.
inline GameEvents::BallPredictionDoneEvent Delivery(float x, float heightAtStriker, float speed = 7.5f,
                                                    float pitchZ = 1.3f) {
    constexpr float kStep = 0.02f;
    constexpr float kReleaseZ = -2.4f;
    constexpr float kReleaseY = 0.62f;
    constexpr float kCreaseZ = 2.51f;
    std::vector<CricketBall::PredictionPoint> path;
    // Needs a positive speed, since the loop ends only once z passes 3.4. At the default 7.5 each
    // step moves the ball 0.15, so the path has 38 points, from z -2.25 to 3.3.
    for (int i = 1;; ++i) {
        const float t = kStep * static_cast<float>(i);
        const float z = kReleaseZ + speed * t;
        if (z > 3.4f) {
            break;
        }
        float y = 0;
        // Height falls in a straight line to 0 at pitchZ, then climbs in another through
        // heightAtStriker at the crease and on beyond it. pitchZ therefore has to lie between
        // kReleaseZ and kCreaseZ, or a division goes to zero or changes sign.
        if (z < pitchZ) {
            y = kReleaseY * (pitchZ - z) / (pitchZ - kReleaseZ);
        } else {
            y = heightAtStriker * (z - pitchZ) / (kCreaseZ - pitchZ);
        }
        CricketBall::PredictionPoint p;
        p.position = engine::Vector3(x, y, z);
        p.time = t;
        p.isFlight = z < pitchZ;
        path.push_back(p);
    }
    GameEvents::BallPredictionDoneEvent e(GameConsts::BallState::Bowling,
                                          GameConsts::BallLengthType::GoodLength, path,
                                          static_cast<int>(path.size()), 0);
    // The height band where the ball reaches the batsman.
    const float y = heightAtStriker;
    // Each bound belongs to the band above it: 0.146 is already MidLow, and 0.3 is MidHigh.
    e.ballHeight = y < 0.146f   ? GameConsts::BallHeightType::Low
                   : y < 0.293f ? GameConsts::BallHeightType::MidLow
                   : y < 0.438f ? GameConsts::BallHeightType::MidHigh
                                : GameConsts::BallHeightType::High;
    return e;
}

}  // namespace batting_test
