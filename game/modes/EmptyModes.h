#pragma once
// Mode values that carry no match: the match scene gets one set-up step that does nothing.
#include "game/modes/BaseGameMode.h"

namespace cricket::GameLogic {

class KeeperMode : public BaseGameMode {};
class TriviaMode : public BaseGameMode {};
class PredictionMode : public BaseGameMode {};

}  // namespace cricket::GameLogic
