/*
 * Ends a match early in a fixed sequence: log the reason, give the bet back if asked, restore
 * normal time, announce the abandonment and move the state machine on. The refund and the
 * announcement need no host; the jump to the post-match state does.
 */
#include "game/match/states/MatchAbandon.h"

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "game/content/RewardInfo.h"
#include "game/core/EventUtils.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/match/states/InGameManager.h"

namespace cricket {

void AbandonMatch(InGameManager* host, const std::string& reason, bool refundBet) {
    engine::Debug::LogError("Match abandoned: " + reason);
    if (refundBet) {
        int bet = 0;
        EventAsync(GameEvents::NetworkEvents::GetSelectedRoomData(
            [&bet](std::shared_ptr<LobbyRoomData> room) {
                if (room) bet = room->betAmount;
            }));
        if (bet > 0) {
            engine::Debug::Log("Match abandoned before its first ball: the bet of " +
                               std::to_string(bet) + " is given back");
            auto refund = std::make_shared<RewardValData>();
            refund->Add(RewardType::SoftCurrency, bet);
            EventAsync(GameEvents::UserProfileRewardEvent(refund));
        }
    }
    TimeScaleStack::Clear(1.0f);
    EventSync(GameEvents::NetworkEvents::MatchAbandonedEvent(reason));
    if (!host) return;
    host->SetForceMatch(true);
    engine::Animator* machine = host->animator();
    const int postMatch = engine::Animator::StringToHash("PostMatchScene");
    // Checked first, so a machine without this state stays where it is.
    if (machine && machine->HasState(0, postMatch)) machine->Play(postMatch, 0);
}

}  // namespace cricket
