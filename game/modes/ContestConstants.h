#pragma once
// The running contest's details as the contest mode keeps them, and today's prediction fixtures.
#include <cstdint>
#include <string>
#include <vector>

#include "game/events/NetworkEvents.h"

namespace cricket {

// The record itself travels with the online events; its day filter is defined here.
using PredictionFixture = GameEvents::NetworkEvents::PredictionFixture;

}  // namespace cricket
