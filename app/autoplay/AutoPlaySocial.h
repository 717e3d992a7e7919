#pragma once
// The autoplay player's answers to the social prompts of the menu: it accepts every match
// invitation once it has been on screen a moment, and every friend request the friend
// requests panel offers to accept.
namespace cricket::app::SocialRun {

// One step at the menu; dt in unscaled seconds.
void AnswerPrompts(double dt);

}  // namespace cricket::app::SocialRun
