#pragma once

namespace cricket {

// The social screens: invitations, friend requests, social friends, the Play Games screen and
// the small prompts.
void RegisterSocialUIClasses();

}  // namespace cricket
