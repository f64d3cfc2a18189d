/*
 * Turns calls from the cricketers into parameter writes on an engine animator. The constructor
 * hashes the parameter names once, and the setters pass a hash and a value to one of four Write
 * methods, chosen by the parameter's kind. Each of those writes the animator first and then hands
 * the same change to the recorder, if one is set. The idle jumps go to the animator directly and
 * leave no record here.
 */
#include "cricketers/player_animation.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/log/debug.h"

namespace {
int Hash(std::string_view name) {
    return engine::Animator::StringToHash(name);
}
}  // namespace

// The hashes are filled in even without an animator; `_animator` then keeps its null default,
// which the methods below test for.
PlayerAnimation::PlayerAnimation(engine::Animator* animator)
    : HASH_PlayerType(Hash("PlayerType")),
      HASH_PlayerState(Hash("PlayerState")),
      HASH_PlayerSide(Hash("PlayerSide")),
      HASH_DeliveryType(Hash("DeliveryType")),
      HASH_Height(Hash("Height")),
      HASH_SubState(Hash("SubState")),
      HASH_Variation(Hash("Variation")),
      HASH_SwipeDirection(Hash("SwipeDirection")),
      HASH_Play(Hash(Play_AnimStr)),
      HASH_Mirror(Hash("Mirror")),
      HASH_ModifiedPlayerHand(Hash("ModifiedPlayerHand")),
      HASH_BattingAnimation(Hash("BattingAnimation")),
      HASH_BatActionSpeedMul(Hash("BatActionSpeedMul")),
      HASH_SpeedMultiplier(Hash("SpeedMultiplier")),
      HASH_BatsmanMovement(Hash("BatsmanMovement")),
      HASH_Style(Hash("Style")),
      HASH_KeeperSidestep(Hash(KeeperSidestep_AnimStr)),
      HASH_MissField(Hash(MissField_AnimStr)),
      HASH_ForceStopCatch(Hash(ForceStopCatch_AnimStr)),
      HASH_KeeperStump(Hash(KeeperStump_AnimStr)),
      HASH_StumpingSpeed(Hash("StumpingSpeed")),
      HASH_IsUserBatting(Hash("IsUserBatting")) {
    if (animator == nullptr) {
        engine::Debug::Log("PlayerAnimation : player animation system initialised without a state machine");
        return;
    }
    _animator = animator;
}

// The null test comes before the recorder, so a write that reached no animator is not recorded
// either. The other three Write methods keep the same order.
void PlayerAnimation::WriteFloat(int hash, float value) {
    if (_animator == nullptr) {
        return;
    }
    _animator->SetFloat(hash, value);
    if (replayRecord != nullptr) {
        replayRecord->AnimationRecord(hash, value, engine::ReplayRecord::ParameterKind::Float);
    }
}

void PlayerAnimation::WriteInt(int hash, int value) {
    if (_animator == nullptr) {
        return;
    }
    _animator->SetInteger(hash, value);
    if (replayRecord != nullptr) {
        replayRecord->AnimationRecord(hash, value, engine::ReplayRecord::ParameterKind::Int);
    }
}

void PlayerAnimation::WriteBool(int hash, bool value) {
    if (_animator == nullptr) {
        return;
    }
    _animator->SetBool(hash, value);
    if (replayRecord != nullptr) {
        replayRecord->AnimationRecord(hash, value, engine::ReplayRecord::ParameterKind::Bool);
    }
}

void PlayerAnimation::WriteTrigger(int hash) {
    if (_animator == nullptr) {
        return;
    }
    _animator->SetTrigger(hash);
    if (replayRecord != nullptr) {
        // A trigger has no value of its own, so `true` stands in for it in the record.
        replayRecord->AnimationRecord(hash, true, engine::ReplayRecord::ParameterKind::Trigger);
    }
}

void PlayerAnimation::SetPlayerType(int type) {
    WriteInt(HASH_PlayerType, type);
}
void PlayerAnimation::SetPlayerState(int action) {
    WriteInt(HASH_PlayerState, action);
}
void PlayerAnimation::SetPlayerSide(int side) {
    // An int for the caller but a float parameter in the graph. The cast and WriteFloat belong
    // together: the recorded kind has to match the parameter's type.
    WriteFloat(HASH_PlayerSide, static_cast<float>(side));
}
void PlayerAnimation::SetSubState(int val) {
    WriteFloat(HASH_SubState, static_cast<float>(val));
}
void PlayerAnimation::SetVariation(float variation) {
    WriteFloat(HASH_Variation, variation);
}
void PlayerAnimation::SetDirection(int direction) {
    // Shifts a count from one to a count from zero. The range is not checked here, so 0 would be
    // written as -1.
    WriteFloat(HASH_SwipeDirection, static_cast<float>(direction - 1));
}
void PlayerAnimation::PlayTrigger() {
    WriteTrigger(HASH_Play);
}
void PlayerAnimation::SetMirrorType(bool value) {
    WriteBool(HASH_Mirror, value);
}
void PlayerAnimation::SetModifiedPlayerHandType(int hand) {
    WriteFloat(HASH_ModifiedPlayerHand, static_cast<float>(hand));
}
void PlayerAnimation::SetBattingAnimation(int animType) {
    WriteInt(HASH_BattingAnimation, animType);
}
void PlayerAnimation::SetBatActionSpeed(float speed) {
    WriteFloat(HASH_BatActionSpeedMul, speed);
}
float PlayerAnimation::GetBatActionSpeed() const {
    // Read back from the animator rather than from a stored copy, so it gives the value the graph
    // holds now.
    return _animator != nullptr ? _animator->GetFloat(HASH_BatActionSpeedMul) : 0.0f;
}
void PlayerAnimation::SetBowlerSpeedMultiplier(float speed) {
    WriteFloat(HASH_SpeedMultiplier, speed);
}
void PlayerAnimation::SetBatsmanMovement(int movementType) {
    WriteFloat(HASH_BatsmanMovement, static_cast<float>(movementType));
}
void PlayerAnimation::SetStyle(int style) {
    WriteInt(HASH_Style, style);
}
void PlayerAnimation::SetKeeperSideStep() {
    WriteTrigger(HASH_KeeperSidestep);
}
void PlayerAnimation::SetMissField() {
    WriteTrigger(HASH_MissField);
}
void PlayerAnimation::ForceStopCatch() {
    WriteTrigger(HASH_ForceStopCatch);
}
void PlayerAnimation::SetStumpingSpeed(float speed) {
    WriteFloat(HASH_StumpingSpeed, speed);
}
void PlayerAnimation::IssUserBatting(bool isEnable) {
    WriteBool(HASH_IsUserBatting, isEnable);
}

void PlayerAnimation::SetBatsmanToIdle() {
    if (_animator != nullptr) {
        _animator->Play("Idle");
    }
}
void PlayerAnimation::SetFielderToIdle() {
    // Fielders share the batsmen's "Idle" state, so a change to that jump affects both.
    SetBatsmanToIdle();
}
void PlayerAnimation::SetKeeperToIdle() {
    if (_animator != nullptr) {
        _animator->Play("KeeperIdle");
    }
}
void PlayerAnimation::SetBowlerToIdle() {
    if (_animator != nullptr) {
        _animator->Play("BowlingIdle");
    }
}

float PlayerAnimation::GetCelebrationAnimationDuration() const {
    // A length is available only while layer 0 is in transition. Asked before the transition
    // starts or after it ends, this returns 0, so callers have to ask in between.
    if (_animator == nullptr || !_animator->IsInTransition(0)) {
        return 0.0f;
    }
    const auto clips = _animator->GetNextAnimatorClipInfo(0);
    // The next state may have no clips, or an entry without a clip; both give 0 instead of a null
    // access.
    return clips.empty() || clips.front().clip == nullptr ? 0.0f : clips.front().clip->length;
}
