/*
 * Events with which a screen asks for a rewarded video and an advertisement controller reports on
 * it. The request carries a RewardedAdtypes value naming the place it came from, and
 * RewardedAdShown carries such a value back, so listeners can tell the offers apart.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/bus/enum_list.h"
#include "foundation/bus/event_manager.h"

// Rewarded advertisements: the screens ask for a video, the advertisement controllers report it.
namespace GameConsts {

// One row per value, handed whole to CRICKET_ENUM below, so a name and its number are written only
// here. The numbers are explicit: inserting a row does not shift the others.
#define GAME_CONSTS_REWARDED_ADTYPES(X)       \
    X(None, 0)                                \
    X(MenuTaunts, 1)                          \
    X(CharacterCustomization, 2)              \
    X(StadiumPurchaseVideoAd, 3)              \
    X(StadiumPurchaseShop, 4)                 \
    X(StadiumPitchVideoAd, 5)                 \
    X(CharacterCustomisationVideoAd, 6)       \
    X(TeamSelectionVidAd, 7)                  \
    X(VideoAdCoins, 8)                        \
    X(TeamCustomizationInsufficianVideoAd, 9) \
    X(AutoPlay, 10)                           \
    X(Insufficient, 11)
CRICKET_ENUM(RewardedAdtypes, std::int32_t, GAME_CONSTS_REWARDED_ADTYPES)
#undef GAME_CONSTS_REWARDED_ADTYPES

}  // namespace GameConsts

namespace GameEvents {

class ShowRewardedVideo : public EventManager::GameEvent {
    GAME_EVENT(ShowRewardedVideo)
public:
    explicit ShowRewardedVideo(GameConsts::RewardedAdtypes type, std::string objectName = "")
        : rewardtype(type), ObjectName(std::move(objectName)) {}
    GameConsts::RewardedAdtypes rewardtype;
    std::string ObjectName;
};

// Carries no type, so a listener that must know which offer was completed has to remember it from
// ShowRewardedVideo or RewardedAdShown.
class RewardedVideoAdComplete : public EventManager::GameEvent {
    GAME_EVENT(RewardedVideoAdComplete)
};

class RewardedAdShown : public EventManager::GameEvent {
    GAME_EVENT(RewardedAdShown)
public:
    RewardedAdShown(bool /*adShown*/, GameConsts::RewardedAdtypes type) : rewardtype(type) {}
    GameConsts::RewardedAdtypes rewardtype;
};

// No listener yet: the advertisement plug-ins will raise it.
class NoAdAvail : public EventManager::GameEvent {
    GAME_EVENT(NoAdAvail)
public:
    explicit NoAdAvail(bool noAd = false) : NoAd(noAd) {}
    bool NoAd;
};

}  // namespace GameEvents
