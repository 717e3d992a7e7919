#pragma once
// The friends run of the autoplay ("--autoplay friends"), two players on one game server. Both
// open the lobby through the main menu's multiplayer button and the squad screen and print the
// id they logged in with. The inviter (given the other's id with "--friend ID") searches it,
// presses the found row's "ADD FRIEND", waits on the lobby's friends tab until the friend shows
// online and invites them into the friends' room. The other waits for the friend request,
// accepts it through the search's button (the requests panel lists only players met before)
// and accepts the invitation when it pops up. Both play the match; the invited one then quits,
// and the inviter goes back to the lobby's friends tab until the friend shows offline.
#include <string>

namespace cricket::app::FriendsRun {

bool Wanted(const std::string& mode);
// The other player's user id for the inviter; empty for the invited player.
void SetFriend(const std::string& id);
// One step at the menu before the match; true once the match is on its way. `overs` is the
// run's match length, which both players set while the match-begins panel counts down.
bool AtMenu(double dt, int overs, std::string& failure);
// One step at the menu after the match; true when the run is done.
bool AfterMatch(double dt, std::string& failure);
void Reset();

}  // namespace cricket::app::FriendsRun
