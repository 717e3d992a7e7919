#pragma once
// The store run of the autoplay ("--autoplay store"): at the menu it opens the store, unlocks
// the cheapest locked bat for coins, equips it and goes back; the quick match follows; the
// final lines give the coins before and after and the bat the match was played with.
#include <string>

namespace cricket::app::StoreRun {

bool Wanted(const std::string& mode);
// One step at the menu; true once the store part is done and the match may start. A store
// part that cannot be done sets `failure`.
bool AtMenu(double sceneTime, std::string& failure);
// At the match's start: notes the bat in use.
void AtMatchStart();
// The closing lines, once the match is over.
void Report();
void Reset();

}  // namespace cricket::app::StoreRun
