/*
 * Answers social prompts by pressing the same buttons a player would, one small step a call. A
 * visible invitation is timed across calls and accepted after a short delay; independently of
 * that, at most one friend request is accepted in the same call. The only state kept between calls
 * is the time the invitation panel has been showing.
 */
#include "app/autoplay/AutoPlaySocial.h"

#include <string>

#include "engine/log/Console.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/Utils.h"
#include "game/ui/social/FriendInvitePopUp.h"
#include "game/ui/social/FriendRequests.h"

namespace cricket::app::SocialRun {

namespace {
// A person reads the invitation before answering it.
constexpr double kReadSeconds = 0.5;
// Grows only while the invitation panel is visible; hiding the panel or accepting an invitation
// sets it back to zero.
double shownFor = 0.0;

engine::Button* ActiveButton(engine::GameObject* root, const char* name) {
    auto* go = root ? Utils::FindChildGameObject(root->transform(), name, false) : nullptr;
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    // A button that is hidden or disabled counts as absent, so callers can press whatever they
    // get.
    return b && b->IsActive() && b->IsInteractable() ? b : nullptr;
}
}  // namespace

void AnswerPrompts(double dt) {
    auto* popup = engine::FindObjectOfType<FriendInvitePopUp>(false);
    auto* panel =
        popup ? Utils::FindChildGameObject(popup->transform(), "FriendPopUpInvite", true) : nullptr;
    if (panel && panel->activeInHierarchy()) {
        shownFor += dt;
        auto* accept = ActiveButton(panel, "Accept");
        // With dt at 0.2 the press comes on the third call, at 0.6 s. The list is checked too,
        // because front() on an empty one is undefined.
        if (shownFor >= kReadSeconds && accept && !popup->friendInvites.empty()) {
            const auto& head = popup->friendInvites.front();
            // head refers into the popup's own list, so the name is used before Press, which may
            // change that list.
            engine::Console::Note("Autoplay: accepting the invitation of " + head.friendName);
            accept->Press();
            // An invitation that follows in the same open panel gets its own reading time.
            shownFor = 0.0;
        }
    } else {
        shownFor = 0.0;
    }
    // Friend requests: every row that offers Accept beside Decline is a received request.
    auto* requests = engine::FindObjectOfType<FriendRequests>(false);
    if (!requests || !requests->friendRequestContent ||
        !requests->friendRequestContent->activeInHierarchy())
        return;
    auto* list = requests->friendRequestContent->transform();
    for (int i = 0; i < list->childCount(); ++i) {
        auto* row = list->GetChild(i)->gameObject();
        if (!row->activeSelf()) continue;
        auto* decline = ActiveButton(row, "Decline");
        auto* accept = ActiveButton(row, "Accept");
        // A row with only one of the two buttons usable is passed over, and the search goes on to
        // the next row.
        if (!accept || !decline) continue;
        engine::Console::Note("Autoplay: accepting the friend request of " + row->name);
        accept->Press();
        return;  // the row goes; one a frame
    }
}

}  // namespace cricket::app::SocialRun
