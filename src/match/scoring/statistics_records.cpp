#include "match/scoring/statistics_records.h"

#include <cmath>
#include <string>

#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"

namespace GameLogic {

namespace {

std::string VecText(const engine::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

std::string SlotText(const PartnershipGraphData::Partnership_PlayerScore& s) {
    return "{playerID: " + std::to_string(s.playerID) + ", runsScored: " + std::to_string(s.runsScored) +
           ", ballsFaced: " + std::to_string(s.ballsFaced) + ", foursCount: " + std::to_string(s.foursCount) +
           ", sixCount: " + std::to_string(s.sixCount) + "}";
}

std::shared_ptr<StatStatesGlobals>& Loaded() {
    static std::shared_ptr<StatStatesGlobals> states;
    return states;
}

bool ReadSwitches(const engine::json::Value& json, StatStatesGlobals& out) {
    if (!json.IsObject()) {
        return false;
    }
    const auto flag = [&](std::string_view key, bool& field) {
        if (const engine::json::Value* v = json.Find(key); v != nullptr && v->IsBool()) {
            field = v->AsBool();
        }
    };
    flag("manhattanState", out.manhattanState);
    flag("partnershipState", out.partnershipState);
    flag("wagonWheelState", out.wagonWheelState);
    flag("hawkeyeState", out.hawkeyeState);
    flag("overEconomyState", out.overEconomyState);
    return true;
}

}  // namespace

int OversToBalls(float overs) {
    if (!std::isfinite(overs) || overs <= 0) {
        return 0;
    }
    const long tenths = std::lround(static_cast<double>(overs) * 10.0);
    return static_cast<int>((tenths / 10) * 6 + tenths % 10);
}

MiniBallData MiniBallData::FromBall(const BallData& ball) {
    MiniBallData m;
    m.scoreInfo = ball.scoreInfo;
    *m.wicketInfo = *ball.wicketInfo;
    m.releaseBallInfo = ball.releaseBallInfo;
    m.bowlerId = ball.bowlingInfo->bowlerId;
    return m;
}

std::string MiniBallData::ToString() const {
    const BallData::WicketData& w = *wicketInfo;
    return "scoreInfo:playerScored: " + std::to_string(scoreInfo.playerScored) +
           ", extrasScored: " + std::to_string(scoreInfo.extrasScored) +
           ", byesType: " + std::to_string(static_cast<int>(scoreInfo.byesType)) +
           ",wicketInfo:batsmanID: " + std::to_string(w.batsmanID) +
           ", caughtByID: " + std::to_string(w.caughtByID) +
           ", wicketType: " + std::to_string(static_cast<int>(w.wicketType)) +
           ",releaseBallInfo:initialPosition: " + VecText(releaseBallInfo.initialPosition) +
           ", velocity: " + VecText(releaseBallInfo.velocity) + ", swing: " + VecText(releaseBallInfo.swing) +
           ", currentSwingAngle: " + std::to_string(releaseBallInfo.currentSwingAngle);
}

PartnershipGraphData::PartnershipGraphData(const PartnershipGraphData* oldRecord, int outBatsmanID) {
    if (oldRecord == nullptr) {
        engine::Debug::LogDebug(ToString() + " - Got empty old record");
        return;
    }
    if (oldRecord->batsman1_ScoreInfo.playerID == outBatsmanID) {
        batsman2_ScoreInfo.playerID = oldRecord->batsman2_ScoreInfo.playerID;
    } else if (oldRecord->batsman2_ScoreInfo.playerID == outBatsmanID) {
        batsman1_ScoreInfo.playerID = oldRecord->batsman1_ScoreInfo.playerID;
    }
}

void PartnershipGraphData::UpdateScore(int playerID, int runnerID, int playerScored, bool isValidBall) {
    if (!isValidBall) {
        ++extrasScore;
    }
    Partnership_PlayerScore* striker = nullptr;
    Partnership_PlayerScore* partner = nullptr;
    if (batsman1_ScoreInfo.playerID == playerID) {
        striker = &batsman1_ScoreInfo;
        partner = &batsman2_ScoreInfo;
    } else if (batsman2_ScoreInfo.playerID == playerID) {
        striker = &batsman2_ScoreInfo;
        partner = &batsman1_ScoreInfo;
    } else {
        engine::Debug::LogDebug(
            ToString() +
            " - Given playerID not mathces with any of the existing batsmans !! So creating new one");
        if (batsman1_ScoreInfo.playerID == -1) {
            striker = &batsman1_ScoreInfo;
            partner = &batsman2_ScoreInfo;
        } else if (batsman2_ScoreInfo.playerID == -1) {
            striker = &batsman2_ScoreInfo;
            partner = &batsman1_ScoreInfo;
        } else {
            return;
        }
        striker->playerID = static_cast<std::int16_t>(playerID);
    }
    if (partner->playerID == -1) {
        partner->playerID = static_cast<std::int16_t>(runnerID);
    } else if (partner->playerID != runnerID) {
        engine::Debug::LogError(
            ToString() +
            " - Other(runner) player ID is not matching with current data. Current data runner_ID: " +
            std::to_string(partner->playerID) + ", given runner_ID: " + std::to_string(runnerID));
    }
    striker->runsScored += playerScored;
    if (playerScored == 6) {
        ++striker->sixCount;
    } else if (playerScored == 4) {
        ++striker->foursCount;
    }
    if (isValidBall) {
        ++striker->ballsFaced;
    }
}

std::string PartnershipGraphData::ToString() const {
    return "PartnershipGraphData{batsman1: " + SlotText(batsman1_ScoreInfo) +
           ", batsman2: " + SlotText(batsman2_ScoreInfo) + ", extrasScore: " + std::to_string(extrasScore) +
           "}";
}

const StatStatesGlobals& StatStatesGlobals::Instance() {
    std::shared_ptr<StatStatesGlobals>& states = Loaded();
    if (!states) {
        using GameEvents::AssetEvents::LoadScriptableObjectEvent;
        Utils::EventAsync(
            LoadScriptableObjectEvent("CommonResources", "CommonResources/GlobalConfigStatStates",
                                      [&states](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
                                          auto read = std::make_shared<StatStatesGlobals>();
                                          if (asset && ReadSwitches(asset->Json(), *read)) {
                                              states = read;
                                          }
                                      }));
    }
    if (!states) {
        static const StatStatesGlobals defaults;
        return defaults;
    }
    return *states;
}

void StatStatesGlobals::SetInstance(std::shared_ptr<StatStatesGlobals> states) {
    Loaded() = std::move(states);
}

}  // namespace GameLogic
