#include "ball/records/ball_data.h"

namespace {

const char* Name(GameConsts::ByesType type) {
    switch (type) {
        case GameConsts::ByesType::None:
            return "None";
        case GameConsts::ByesType::LegBye:
            return "LegBye";
        case GameConsts::ByesType::Bye:
            return "Bye";
    }
    return "";
}

const char* Name(GameConsts::WicketType type) {
    static constexpr const char* kNames[] = {"None",        "Bowled",       "LBW",    "Caught",
                                             "Runout",      "Stumped",      "NotOut", "RetiredOut",
                                             "RetiredHurt", "RetiredNotOut"};
    const int v = static_cast<int>(type);
    return v >= 0 && v < 10 ? kNames[v] : "";
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string BallData::ScoringData::ToString() const {
    return "playerScored: " + std::to_string(playerScored) +
           ", extrasScored: " + std::to_string(extrasScored) + ", byesType: " + Name(byesType);
}

std::string BallData::WicketData::ToString() const {
    return "batsmanID: " + std::to_string(batsmanID) + ", caughtByID: " + std::to_string(caughtByID) +
           ", wicketType: " + Name(wicketType) + ", isEdgeCatchScenario: " + Flag(isEdgeCatchScenario) +
           ", shouldTheDecisionBeRelayedToThirdUmpire: " + Flag(shouldTheDecisionBeRelayedToThirdUmpire) +
           ", isUnderReview: " + Flag(isUnderReview);
}

std::string BallData::BowlingData::ToString() const {
    return "bowlerId: " + std::to_string(bowlerId);
}

std::string BallData::BattingData::ToString() const {
    return "batsmanID: " + std::to_string(batsmanID);
}

std::string BallData::ReleaseBallInfo::ToString() const {
    return "initialPosition:" + initialPosition.ToString() + ",velocity:" + velocity.ToString() +
           ",swing:" + swing.ToString();
}

std::string BallData::ToString() const {
    return "battingInfo: " + battingInfo->ToString() + " | bowlingInfo: " + bowlingInfo->ToString() +
           " | scoreInfo: " + scoreInfo.ToString() + " | wicketInfo: " + wicketInfo->ToString();
}
