#pragma once

#include <string_view>

#include "engine/anim/replay_record.h"

namespace engine {
class Animator;
}

// The one way the cricketers set their animation parameters: one setter per parameter of the
// players' graphs, each write mirrored into the actor's frame recorder (when it has one) with
// the parameter's kind, so that a replay can play the same changes back.
class PlayerAnimation {
public:
    static constexpr std::string_view Play_AnimStr = "Play";
    static constexpr std::string_view KeeperSidestep_AnimStr = "KeeperSidestep";
    static constexpr std::string_view MissField_AnimStr = "MissField";
    static constexpr std::string_view ForceStopCatch_AnimStr = "ForceStopCatch";
    static constexpr std::string_view KeeperStump_AnimStr = "KeeperStump";

    // Without a state machine it logs that and every setter does nothing.
    explicit PlayerAnimation(engine::Animator* animator);

    void SetRecorder(engine::ReplayRecord* recorder) { replayRecord = recorder; }
    engine::Animator* Animator() const { return _animator; }

    void SetPlayerType(int type);
    void SetPlayerState(int action);
    void SetPlayerSide(int side);
    void SetSubState(int val);
    void SetVariation(float variation);
    // A swipe direction 1..8 is written as 0..7.
    void SetDirection(int direction);
    void PlayTrigger();
    void SetMirrorType(bool value);
    void SetModifiedPlayerHandType(int hand);
    void SetBattingAnimation(int animType);
    void SetBatActionSpeed(float speed);
    float GetBatActionSpeed() const;
    void SetBowlerSpeedMultiplier(float speed);
    void SetBatsmanMovement(int movementType);
    void SetStyle(int style);
    void SetKeeperSideStep();
    void SetMissField();
    void ForceStopCatch();
    void SetStumpingSpeed(float speed);
    void IssUserBatting(bool isEnable);

    // Idle jumps: the state machine switches at once, without a transition.
    void SetBatsmanToIdle();
    void SetFielderToIdle();
    void SetKeeperToIdle();
    void SetBowlerToIdle();
    // Length of the first clip of the state layer 0 is moving to; 0 when it moves to none.
    float GetCelebrationAnimationDuration() const;

private:
    void WriteFloat(int hash, float value);
    void WriteInt(int hash, int value);
    void WriteBool(int hash, bool value);
    void WriteTrigger(int hash);

    engine::Animator* _animator = nullptr;
    engine::ReplayRecord* replayRecord = nullptr;

    int HASH_PlayerType, HASH_PlayerState, HASH_PlayerSide, HASH_DeliveryType, HASH_Height, HASH_SubState,
        HASH_Variation, HASH_SwipeDirection, HASH_Play, HASH_Mirror, HASH_ModifiedPlayerHand,
        HASH_BattingAnimation, HASH_BatActionSpeedMul, HASH_SpeedMultiplier, HASH_BatsmanMovement, HASH_Style,
        HASH_KeeperSidestep, HASH_MissField, HASH_ForceStopCatch, HASH_KeeperStump, HASH_StumpingSpeed,
        HASH_IsUserBatting;
};
