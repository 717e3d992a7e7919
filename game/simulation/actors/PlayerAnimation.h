/*
 * Gives code that drives a player typed setters in place of parameter names, with the names, their
 * hashed ids and the animator pointer kept together in one object.
 */
#pragma once
// The animation parameters of one player actor: ids computed once from the names, one setter
// per parameter. Without a state machine every setter does nothing.
#include "engine/anim/Animator.h"

namespace cricket {

class PlayerAnimation {
public:
    // These strings are what gets hashed, so each must match the parameter name in the state
    // machine letter for letter.
    static constexpr const char* kPlayerType = "PlayerType";
    static constexpr const char* kPlayerState = "PlayerState";
    static constexpr const char* kPlayerSide = "PlayerSide";
    static constexpr const char* kSubState = "SubState";
    static constexpr const char* kVariation = "Variation";
    static constexpr const char* kStyle = "Style";
    static constexpr const char* kMirror = "Mirror";
    static constexpr const char* kKeeperSidestep = "KeeperSidestep";
    static constexpr const char* kBatsmanMovement = "BatsmanMovement";
    static constexpr const char* kBattingAnimation = "BattingAnimation";
    // The spelling is part of the hashed name; altering the string here alone would yield a
    // different id.
    static constexpr const char* kAniticipationType = "AniticipationType";

    explicit PlayerAnimation(engine::Animator* animator);

    engine::Animator* animator() const { return animator_; }

    void SetPlayerType(int type);
    void SetPlayerState(int state);
    void SetPlayerSide(int side);
    void SetSubState(int subState);
    void SetVariation(float variation);
    void SetStyle(int style);
    void SetMirrorType(bool mirror);
    void SetKeeperSideStep();
    void SetBatsmanMovement(int movement);
    void SetBattingAnimation(int animation);
    void SetAnticipationType(int type);

private:
    // Not owned: nothing here deletes it, so the animator has to outlive this object.
    engine::Animator* animator_ = nullptr;
    int playerType_, playerState_, playerSide_, subState_, variation_, style_, mirror_,
        keeperSidestep_, batsmanMovement_, battingAnimation_, anticipationType_;
};

}  // namespace cricket
