#pragma once

namespace cricket {

// The contest screens of the menu scene.
void RegisterContestUIClasses();

}  // namespace cricket
