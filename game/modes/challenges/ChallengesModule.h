#pragma once

namespace cricket {

// The challenge series files' data classes.
void RegisterChallengeClasses();

}  // namespace cricket
