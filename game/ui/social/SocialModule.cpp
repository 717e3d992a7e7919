/*
 * Registers the social screens' component classes with the engine's component registry, each under
 * a string name, so that the class can be found by that name; a class renamed in C++ must keep its
 * string here, and the GPGSUI entry carries its namespace as a dotted prefix.
 */
#include "game/ui/social/SocialModule.h"

#include "engine/scene/Registry.h"
#include "game/ui/social/FacebookFriendsListUI.h"
#include "game/ui/social/FriendInvitePopUp.h"
#include "game/ui/social/FriendRequests.h"
#include "game/ui/social/GPGSUI.h"
#include "game/ui/social/LobbyFriends.h"
#include "game/ui/social/Prompts.h"

namespace cricket {

void RegisterSocialUIClasses() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FriendInvitePopUp>("FriendInvitePopUp");
    ComponentRegistry::Register<FriendRequests>("FriendRequests");
    ComponentRegistry::Register<FacebookFriendsListUI>("FacebookFriendsListUI");
    ComponentRegistry::Register<LobbyFriends>("LobbyFriends");
    ComponentRegistry::Register<Pavilo::GPGSUI>("Pavilo.GPGSUI");
    ComponentRegistry::Register<StoringAgeAndGenderInfo>("StoringAgeAndGenderInfo");
    ComponentRegistry::Register<FB_IconChecker>("FB_IconChecker");
}

}  // namespace cricket
