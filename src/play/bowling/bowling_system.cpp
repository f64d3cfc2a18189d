/*
 * Chooses or collects a delivery (marker, speed, spin, side and field preset) and raises it as
 * events. A computer bowler draws its parts when asked; the bot fills a packet that comes back as
 * if received from the opponent; a remote opponent's packet is checked and replayed as events.
 * When the user bowls online, settings changes and the placed marker gather in bowlingInfoPacket,
 * which RaiseBowlingPacket sends. The bowler must be set before the computer is asked for a marker
 * or a bowl, and Reset must come between two bot deliveries.
 */
#include "play/bowling/bowling_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ball/records/ball_events.h"
#include "ball/records/mechanics_events.h"
#include "data/records/bowling_style_table.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "online/records/network_events.h"
#include "online/records/social_events.h"
#include "play/bowling/lbw_aim_points.h"

namespace GameLogic {

using GameConsts::BallLengthType;
using GameConsts::BattingStyle;
using GameConsts::BowlingStyle;
using GameConsts::InGameSettingType;
using GameConsts::SwipeDirection;
using Pairs = GameEvents::InGameSettingsEvent::Pairs;

namespace {

// A random integer from a to b, both included.
int RandomInt(int a, int b) {
    // The engine's integer range leaves out its upper bound, so the + 1 makes RandomInt(0, 1) give
    // 0 or 1.
    return engine::Random::Range(a, b + 1);
}

float RandomFloat(float a, float b) {
    return engine::Random::Range(a, b);
}

constexpr int kMaxSetting = 100;
constexpr int kMaxPreset = 9;

PlayerStarRating StarsOf(int stars) {
    switch (stars) {
        case 1:
            return PlayerStarRating::OneStar;
        case 2:
            return PlayerStarRating::TwoStar;
        case 3:
            return PlayerStarRating::ThreeStar;
        // Any other count becomes None, which the tables below treat like one star.
        default:
            return PlayerStarRating::None;
    }
}

}  // namespace

BowlingSystem::BowlingSystem() {
    using C = BowlingSystem;
    subscriptions = EventManager::Instance()
                        .Subscribe<&C::OnSwipeWindow, &C::OnInGameSettings, &C::OnBallCompleted,
                                   &C::OnOverCompleted, &C::OnMarkerPosition, &C::OnPowerPlay>(this);
    // Made at each innings' start, perhaps after its power play was announced.
    if (EventManager& bus = EventManager::Instance();
        bus.HasListeners<GameEvents::InGameEvents::IsPowerPlayEvent>()) {
        // Only the flag is caught up here; no preset is raised, unlike in OnPowerPlay.
        powerPlayEnabled = bus.Ask(GameEvents::InGameEvents::IsPowerPlayEvent()).value_or(false);
    }
}

BowlingSystem::~BowlingSystem() = default;

void BowlingSystem::Reset() {
    isBotBowling = false;
}

void BowlingSystem::Update() {}

void BowlingSystem::SetBowlerData(const Cricket::DataLayer::PlayerData& data) {
    playerData = data;
    hasPlayerData = true;
    difficult = StarsOf(data.GetBowlingStarRatting());
    // Drawn once per bowler, so the balls on which GetAISpeed varies the pace hold until a bowler
    // is set again.
    speedVariant = RandomInt(0, 99);
}

void BowlingSystem::SetGroundData(const GroundData& data) {
    groundData = data;
}

// ---- listeners ----

void BowlingSystem::OnSwipeWindow(GameEvents::SwipeWindowForBowler& e) {
    bowlerSwipeWindow = e.value;
}

void BowlingSystem::OnInGameSettings(GameEvents::InGameSettingsEvent& e) {
    // A get event only asks for values, so copying its pairs could overwrite the packet with
    // unanswered ones.
    if (bowlingInfoPacket && !e.IsGetEvent()) {
        SaveBowlingInfoToPacket(e.KeyPairs);
    }
}

void BowlingSystem::OnBallCompleted(GameEvents::Ball::BallCompleted&) {
    // Every completed ball counts, whatever its type; GetAISpeed finds its varied ball by this
    // count.
    ++ballCount;
}

void BowlingSystem::OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent&) {
    ballCount = 0;
    canBallLbw = true;
}

void BowlingSystem::OnMarkerPosition(GameEvents::InGameEvents::MarkerPositionEvent&) {
    ++markerPlaced;
}

void BowlingSystem::OnPowerPlay(GameEvents::InGameEvents::PowerPlayEvent& e) {
    // Compared with the old flag before it is updated, so preset 2 is raised only when the power
    // play begins; a repeated announcement doesn't undo a field chosen since.
    if (e.PowerPlay && !powerPlayEnabled) {
        RaiseFieldPreset(2);
    }
    powerPlayEnabled = e.PowerPlay;
}

// ---- the computer's delivery ----

BallLengthType BowlingSystem::LengthFor(PlayerStarRating rating, float r) {
    // r is a draw from 0 to 1 cut into bands. For one and three stars 0.75 is a good length, 0.85
    // full and 0.95 a full toss; for two stars the cuts move to 0.85 and 0.92. The full toss is
    // tested first, or 0.95 would come out as full. ShortLength isn't among the results.
    switch (rating) {
        case PlayerStarRating::None:
        case PlayerStarRating::OneStar:
        case PlayerStarRating::ThreeStar: {
            const float odd = rating == PlayerStarRating::ThreeStar ? 0.5f : 0.7f;
            if (r == odd || r >= 0.9f) {
                return BallLengthType::FullToss;
            }
            return r < 0.8f ? BallLengthType::GoodLength : BallLengthType::FullLength;
        }
        case PlayerStarRating::TwoStar:
            if (r == 0.6f || r >= 0.92f) {
                return BallLengthType::FullToss;
            }
            return r < 0.85f ? BallLengthType::GoodLength : BallLengthType::FullLength;
    }
    return BallLengthType::GoodLength;
}

engine::Vector3 BowlingSystem::GetPitchPosition(BallLengthType length, BattingStyle style) {
    float zMin = validAreaMinZ;
    float zMax = validAreaMaxZ;
    switch (length) {
        case BallLengthType::ShortLength:
            zMax = groundData.shortLength;
            break;
        case BallLengthType::GoodLength:
            zMin = groundData.shortLength;
            zMax = groundData.goodLength;
            break;
        case BallLengthType::FullLength:
            zMin = groundData.goodLength;
            zMax = groundData.fullLength;
            break;
        case BallLengthType::FullToss:
            // A thin band from 1 to 1.2 units past the full-length mark, taken from the ground
            // data alone and not from validAreaMaxZ.
            zMin = groundData.fullLength + 1.0f;
            zMax = groundData.fullLength + 1.2f;
            break;
    }
    // Drawn in this order (z, then x) so a seed gives the same marker on every compiler.
    const float z = RandomFloat(zMin, zMax);
    float x = 0;
    if (style == BattingStyle::RightHand) {
        x = RandomFloat(validAreaMinX, validAreaMaxX);
    } else if (style == BattingStyle::LeftHand) {
        // The right-hander's range mirrored about the middle: the bounds swap as well as change
        // sign, so the lower still comes first. An area of -0.2 to 0.6 would become -0.6 to 0.2.
        x = RandomFloat(-validAreaMaxX, -validAreaMinX);
    } else {
        x = RandomFloat(-validAreaMaxX, validAreaMaxX);
    }
    return {x, 0, z};
}

engine::Vector3 BowlingSystem::GetAIMarkerPosition(BattingStyle style) {
    // Ignores the length bands, unlike GetPitchPosition, and draws x before z; changing that order
    // would change the marker a seed gives.
    float x = 0;
    if (style == BattingStyle::RightHand) {
        x = RandomFloat(validAreaMinX, validAreaMaxX);
    } else if (style == BattingStyle::LeftHand) {
        x = RandomFloat(-validAreaMaxX, -validAreaMinX);
    }
    // A batsman of no known hand gets the middle of the pitch, not a marker off its edge.
    const float z = RandomFloat(validAreaMinZ, validAreaMaxZ);
    return {x, 0, z};
}

void BowlingSystem::Ask_AI_To_PlaceMarker(int battingStyle) {
    if (!hasPlayerData) {
        engine::Debug::LogWarning("Bowling_System : no bowler set, no marker placed");
        return;
    }
    const auto style = static_cast<BattingStyle>(battingStyle);
    // Once three markers have been placed, six of the eight draws (2 to 7) make an lbw ball, as
    // long as the over still has its chance.
    if (canBallLbw && markerPlaced >= 3) {
        lbwBall = RandomInt(0, 7) > 1;
    }
    // Drawn even when an lbw ball follows and ignores it; moving it into the other branch would
    // shift the later draws for a seed.
    const BallLengthType length = LengthFor(difficult, engine::Random::value());
    engine::Vector3 position;
    if (lbwBall) {
        const int chance = RandomInt(0, 4);
        const LbwAimPoints& points = LbwAimPoints::Loaded();
        // Draws 2, 3 and 4 pick bowlPoint2, so it comes up three times in five.
        position = chance >= 2 ? points.bowlPoint2 : points.bowlPoint;
        lbwBall = false;
        // Allows no further lbw ball until OnOverCompleted sets it again.
        canBallLbw = false;
        Utils::EventAsync(GameEvents::InGameEvents::LbwChanceEvent(true, chance));
        Utils::EventAsync(GameEvents::IsAnLbwBall(true));
    } else {
        position = GetPitchPosition(length, style);
        // Said for ordinary balls too, so a listener told true earlier doesn't carry it over.
        Utils::EventAsync(GameEvents::IsAnLbwBall(false));
    }
    RaiseMarker(position);
}

bool BowlingSystem::IsSpinner() const {
    const auto* row = Cricket::DataLayer::FindBowlingStyle(static_cast<int>(playerData.GetBowlingStyle()));
    // A style not in the table counts as no spinner, so GetAISpeed goes on to the medium or fast
    // range.
    return row != nullptr && row->kind == Cricket::DataLayer::BowlingKind::Spin;
}

bool BowlingSystem::IsLegSpinner() const {
    const BowlingStyle s = playerData.GetBowlingStyle();
    return s == BowlingStyle::RightArmLegSpin || s == BowlingStyle::LeftArmLegSpin ||
           s == BowlingStyle::RightArmVelmoLegSpin;
}

bool BowlingSystem::IsOffSpinner() const {
    const BowlingStyle s = playerData.GetBowlingStyle();
    return s == BowlingStyle::RightArmOffSpin || s == BowlingStyle::LeftArmOffSpin ||
           s == BowlingStyle::RightArmPellizarOffSpin;
}

bool BowlingSystem::IsMediumPacer() const {
    const BowlingStyle s = playerData.GetBowlingStyle();
    return s == BowlingStyle::RightArmMedium || s == BowlingStyle::LeftArmMedium;
}

int BowlingSystem::GetAISpeed() {
    struct Range {
        int lo, hi;
    };
    // Spinner, medium, fast.
    auto pick = [this](Range spin, Range medium, Range fast) {
        const Range r = IsSpinner() ? spin : IsMediumPacer() ? medium : fast;
        return RandomInt(r.lo, r.hi);
    };
    switch (difficult) {
        case PlayerStarRating::None:
        case PlayerStarRating::OneStar:
            return pick({40, 43}, {66, 69}, {78, 81});
        case PlayerStarRating::TwoStar:
            // The remainder names the varied ball by balls already completed: a variant of 27
            // gives 3, so the fourth ball of the over is the slower one.
            if (ballCount == speedVariant % 6) {
                return pick({10, 19}, {40, 41}, {43, 47});
            }
            return pick({36, 39}, {65, 67}, {78, 79});
        case PlayerStarRating::ThreeStar: {
            // With a variant of 50, m is 2: the third ball is slow and the fifth is quick. When m
            // is 0 both tests match the first ball and the slow one wins, leaving that over
            // without a quick ball.
            const int m = speedVariant % 3;
            if (ballCount == m) {
                return pick({5, 9}, {45, 54}, {35, 44});
            }
            if (ballCount == 2 * m) {
                return pick({45, 49}, {75, 77}, {86, 88});
            }
            return pick({25, 29}, {65, 67}, {75, 77});
        }
    }
    return 40;
}

int BowlingSystem::GetAISpin() {
    struct Range {
        int lo, hi;
    };
    auto pick = [this](Range leg, Range off, Range other) {
        // Leg spin lies below 50 and off spin from 50 up; more stars widen the range, for leg spin
        // from 38-42 through 34-45 to 25-49. Styles in neither group draw from a range around 50.
        const Range r = IsLegSpinner() ? leg : IsOffSpinner() ? off : other;
        return RandomInt(r.lo, r.hi);
    };
    switch (difficult) {
        case PlayerStarRating::None:
        case PlayerStarRating::OneStar:
            return pick({38, 42}, {58, 62}, {45, 54});
        case PlayerStarRating::TwoStar:
            return pick({34, 45}, {54, 65}, {35, 64});
        case PlayerStarRating::ThreeStar:
            return pick({25, 49}, {50, 74}, {25, 74});
    }
    return 50;
}

void BowlingSystem::Ask_AI_To_Bowl(bool) {
    if (!hasPlayerData) {
        engine::Debug::LogWarning("Bowling_System : no bowler set, no speed or spin chosen");
        return;
    }
    // The speed has one fixed range for every bowler, while GetAISpeed serves the bot's packet;
    // the spin does depend on style and stars.
    const int speed = RandomInt(57, 70);
    const int spin = GetAISpin();
    SendSettings({{InGameSettingType::BowlingSpin, spin}, {InGameSettingType::BowlingSpeed, speed}});
}

void BowlingSystem::Ask_AI_To_ChangeFielding() {
    // In a power play only presets 3 and 4 are drawn; otherwise any from 0 to 9.
    const int preset = powerPlayEnabled ? (RandomInt(0, 1) == 0 ? 3 : 4) : RandomInt(0, kMaxPreset);
    RaiseFieldPreset(preset, true);
}

void BowlingSystem::Ask_AI_To_ChangeBowlingSide() {
    const int side = RandomInt(0, 99) % 2;
    Utils::EventSync(GameEvents::InGameSettingsEvent(Pairs{{InGameSettingType::BowlerSide, side}}));
}

// ---- the bot ----

void BowlingSystem::EnableBot() {
    // The packet also marks the bot as enabled: AskBotToBowling does nothing until it exists.
    bowlingPacket = std::make_shared<Network::BowlingInfoPacket>();
    // The bot's packet comes back through the receive path, under the opponent's (the bot's) id.
    Utils::EventAsync(GameEvents::MySocialDetailsEvent([this](SocialUserDetails* details) {
        if (details != nullptr) {
            botSender = details->opponentID;
        }
    }));
}

void BowlingSystem::AskBotToBowling(int opponent_BattingStyle) {
    if (!bowlingPacket || isBotBowling) {
        return;
    }
    const engine::Vector3 marker = GetAIMarkerPosition(static_cast<BattingStyle>(opponent_BattingStyle));
    bowlingPacket->marker_x = marker.x;
    bowlingPacket->marker_z = marker.z;
    bowlingPacket->speed = static_cast<std::uint8_t>(std::clamp(GetAISpeed(), 0, kMaxSetting));
    bowlingPacket->spin = static_cast<std::uint8_t>(std::clamp(GetAISpin(), 0, kMaxSetting));
    bowlingPacket->preset = static_cast<std::uint8_t>(RandomInt(0, kMaxPreset));
    bowlingPacket->side = static_cast<std::uint8_t>(RandomInt(0, 99) % 2);
    // Set before the wait, so a second request during the delay can't overwrite the packet or
    // schedule another ball.
    isBotBowling = true;
    const float delay = RandomFloat(kBotDelayMin, kBotDelayMax);
    GameManager* shell = GameManager::Instance();
    if (shell == nullptr) {
        StartBotBowling();
        return;
    }
    shell->InvokeCallback(callbacks.Bind([this] { StartBotBowling(); }), delay);
}

void BowlingSystem::StartBotBowling() {
    if (!bowlingPacket) {
        return;
    }
    // A copy is sent, so filling bowlingPacket for the next ball leaves the one a receiver may
    // hold unchanged.
    Utils::EventSync(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent(
        std::make_shared<Network::BowlingInfoPacket>(*bowlingPacket), botSender));
}

// ---- the remote opponent ----

bool BowlingSystem::IsPlayable(const Network::BowlingInfoPacket& p, std::string& why) const {
    // Markers are measured from the centre of the pitch, so each may lie half the size to either
    // side. The finite test is needed as well, because NaN compares false with any limit and would
    // pass.
    const float halfWidth = groundData.pitchWidth * 0.5f;
    const float halfLength = groundData.pitchLength * 0.5f;
    if (!std::isfinite(p.marker_x) || std::fabs(p.marker_x) > halfWidth) {
        why = "marker_x";
        return false;
    }
    if (!std::isfinite(p.marker_z) || std::fabs(p.marker_z) > halfLength) {
        why = "marker_z";
        return false;
    }
    if (p.side > 1) {
        why = "side";
        return false;
    }
    if (p.speed > kMaxSetting) {
        why = "speed";
        return false;
    }
    if (p.spin > kMaxSetting) {
        why = "spin";
        return false;
    }
    if (p.preset > kMaxPreset) {
        why = "preset";
        return false;
    }
    return true;
}

void BowlingSystem::ProcessRemotePacket(const Network::BowlingInfoPacket& packet) {
    std::string why;
    // The whole packet is checked before the first event goes out; a bad field found later would
    // leave half a delivery applied.
    if (!IsPlayable(packet, why)) {
        engine::Debug::LogWarning("Bowling_System : bowling packet dropped, bad " + why);
        return;
    }
    Utils::EventAsync(GameEvents::InGameSettingsEvent(Pairs{{InGameSettingType::BowlerSide, packet.side}}));
    RaiseMarker({packet.marker_x, 0, packet.marker_z});
    RaiseFieldPreset(packet.preset);
    Utils::EventAsync(GameEvents::InGameSettingsEvent(Pairs{
        {InGameSettingType::BowlingSpin, packet.spin}, {InGameSettingType::BowlingSpeed, packet.speed}}));
}

// ---- the user ----

void BowlingSystem::Process_UserInput_To_Bowl(const GameEvents::SwipeEvent& swipe,
                                              GameConsts::InputControlsType controlsType) {
    if (controlsType != GameConsts::InputControlsType::Swipe || !bowlerSwipeWindow) {
        return;
    }
    int spin = 0;
    switch (swipe.swipeDirection) {
        case SwipeDirection::Right:
            spin = 100;
            break;
        case SwipeDirection::UpRight:
            spin = 75;
            break;
        case SwipeDirection::Upleft:
            spin = 25;
            break;
        default:
            break;
    }
    // Bounded before it is sent: a long swipe is the fastest ball, not a speed modulo 256.
    const float length = swipe.swipeVector.magnitude() * 100.0f;
    // A swipe of 0.42 gives 42 and one of 1.7 gives 100. A non-finite length becomes 0, because
    // clamp lets NaN through and its cast to int is undefined.
    const int speed = std::isfinite(length) ? static_cast<int>(std::clamp(length, 0.0f, 100.0f)) : 0;
    SendSettings({{InGameSettingType::BowlingSpin, spin}, {InGameSettingType::BowlingSpeed, speed}});
}

void BowlingSystem::EnableMultiplayerMode(bool isUserBatting) {
    if (isUserBatting) {
        // Having no packet is what turns off the gathering: the settings, marker and send methods
        // all test for it.
        bowlingInfoPacket.reset();
        return;
    }
    bowlingInfoPacket = std::make_shared<Network::BowlingInfoPacket>();
    // Loads the new packet with the current settings; later ones reach it through OnInGameSettings
    // only when they change.
    GameEvents::InGameSettingsEvent ask(
        [this](Pairs& pairs) { SaveBowlingInfoToPacket(pairs); },
        {InGameSettingType::BowlerSide, InGameSettingType::BowlingSpeed, InGameSettingType::BowlingSpin});
    Utils::EventAsync(ask);
    Utils::EventAsync(GameEvents::GetCurrentPresetIndexEvent([this](int preset) {
        if (bowlingInfoPacket) {
            bowlingInfoPacket->preset = static_cast<std::uint8_t>(std::clamp(preset, 0, kMaxPreset));
        }
    }));
}

void BowlingSystem::SaveBowlingInfoToPacket(const Pairs& pairs) {
    if (!bowlingInfoPacket) {
        return;
    }
    for (const auto& pair : pairs) {
        // Limited before the cast to a byte, where 300 would wrap to 44 and -1 to 255.
        const auto value = static_cast<std::uint8_t>(std::clamp(pair.val, 0, kMaxSetting));
        if (pair.key == InGameSettingType::BowlerSide) {
            bowlingInfoPacket->side = static_cast<std::uint8_t>(std::clamp(pair.val, 0, 1));
        } else if (pair.key == InGameSettingType::BowlingSpin) {
            bowlingInfoPacket->spin = value;
        } else if (pair.key == InGameSettingType::BowlingSpeed) {
            bowlingInfoPacket->speed = value;
        }
    }
}

void BowlingSystem::OnMarkerPlaced(float x, float, float z) {
    if (bowlingInfoPacket) {
        // The height is dropped: the packet takes x and z, and ProcessRemotePacket puts the marker
        // back at height 0.
        bowlingInfoPacket->marker_x = x;
        bowlingInfoPacket->marker_z = z;
    }
}

void BowlingSystem::RaiseBowlingPacket() {
    // Asked again before each send, because SaveBowlingInfoToPacket takes no preset from settings
    // changes and the field may have changed since. The answer must arrive before the copy below
    // is made.
    Utils::EventAsync(GameEvents::GetCurrentPresetIndexEvent([this](int preset) {
        if (bowlingInfoPacket) {
            bowlingInfoPacket->preset = static_cast<std::uint8_t>(std::clamp(preset, 0, kMaxPreset));
        }
    }));
    if (bowlingInfoPacket) {
        Utils::EventAsync(GameEvents::NetworkEvents::SendNetworkPacketEvent(
            std::make_shared<Network::BowlingInfoPacket>(*bowlingInfoPacket)));
    }
}

// ---- raising ----

void BowlingSystem::RaiseMarker(engine::Vector3 position) {
    GameEvents::PitchMarkerPositionEvent e;
    e.position = position;
    Utils::EventAsync(e);
}

void BowlingSystem::RaiseFieldPreset(int preset, bool computerCaptain) {
    Utils::EventAsync(GameEvents::FieldPresetChangeEvent(preset, computerCaptain));
}

void BowlingSystem::SendSettings(Pairs pairs) {
    Utils::EventAsync(GameEvents::InGameSettingsEvent(std::move(pairs)));
}

}  // namespace GameLogic
