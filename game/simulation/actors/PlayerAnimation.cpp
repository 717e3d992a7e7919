/*
 * Passes one player's animation values to an engine::Animator, addressing each parameter by a hash
 * of its name. The constructor computes the hashes, and the setters reuse the stored ids, so no
 * name is hashed per call. A null animator is accepted at construction, which is why each setter
 * tests the pointer again.
 */
#include "game/simulation/actors/PlayerAnimation.h"

#include "engine/log/Debug.h"

namespace cricket {

PlayerAnimation::PlayerAnimation(engine::Animator* animator)
    : animator_(animator),
      playerType_(engine::StringToHash(kPlayerType)),
      playerState_(engine::StringToHash(kPlayerState)),
      playerSide_(engine::StringToHash(kPlayerSide)),
      subState_(engine::StringToHash(kSubState)),
      variation_(engine::StringToHash(kVariation)),
      style_(engine::StringToHash(kStyle)),
      mirror_(engine::StringToHash(kMirror)),
      keeperSidestep_(engine::StringToHash(kKeeperSidestep)),
      batsmanMovement_(engine::StringToHash(kBatsmanMovement)),
      battingAnimation_(engine::StringToHash(kBattingAnimation)),
      anticipationType_(engine::StringToHash(kAniticipationType)) {
    // Only a warning: the object stays usable and its ids are still filled in.
    if (!animator_)
        engine::Debug::LogWarning(
            "PlayerAnimation : player animation system initialised without a state machine");
}

void PlayerAnimation::SetPlayerType(int type) {
    if (animator_) animator_->SetInteger(playerType_, type);
}
void PlayerAnimation::SetPlayerState(int state) {
    if (animator_) animator_->SetInteger(playerState_, state);
}
void PlayerAnimation::SetPlayerSide(int side) {
    if (animator_) animator_->SetInteger(playerSide_, side);
}
// The whole number goes out through the float setter, so 3 arrives as 3.0f. Batsman movement and
// anticipation type are sent the same way, while type, state, side, style and batting animation go
// out as integers.
void PlayerAnimation::SetSubState(int subState) {
    if (animator_) animator_->SetFloat(subState_, static_cast<float>(subState));
}
void PlayerAnimation::SetVariation(float variation) {
    if (animator_) animator_->SetFloat(variation_, variation);
}
void PlayerAnimation::SetStyle(int style) {
    if (animator_) animator_->SetInteger(style_, style);
}
void PlayerAnimation::SetMirrorType(bool mirror) {
    if (animator_) animator_->SetBool(mirror_, mirror);
}
// A trigger is fired without a value, so this setter takes no argument.
void PlayerAnimation::SetKeeperSideStep() {
    if (animator_) animator_->SetTrigger(keeperSidestep_);
}
void PlayerAnimation::SetBatsmanMovement(int movement) {
    if (animator_) animator_->SetFloat(batsmanMovement_, static_cast<float>(movement));
}
void PlayerAnimation::SetBattingAnimation(int animation) {
    if (animator_) animator_->SetInteger(battingAnimation_, animation);
}
void PlayerAnimation::SetAnticipationType(int type) {
    if (animator_) animator_->SetFloat(anticipationType_, static_cast<float>(type));
}

}  // namespace cricket
