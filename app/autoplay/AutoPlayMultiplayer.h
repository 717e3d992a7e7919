#pragma once
// The multiplayer run of the autoplay ("--autoplay multiplayer"): at the menu it opens the
// squad screen (which logs in to the game server's websocket), goes on to the lobby, plays in
// the first room that fits the run's overs (the first room otherwise) and waits for whoever the
// server pairs it with, or for the bot after the lobby's bot timer. The match itself is played
// as any other; the closing lines name the opponent and the coins before and after.
#include <string>

namespace cricket::app::MultiplayerRun {

bool Wanted(const std::string& mode);
// One step at the menu; true once the match is on its way. A lobby that cannot be reached or
// a room that cannot be played sets `failure`.
bool AtMenu(double dt, int overs, std::string& failure);
// The way to the lobby the online runs share, one step of it a call, `inStep` seconds after the
// step began: the main menu's multiplayer button, then the squad screen's way on (once its
// login has had time to come up). True once the button is pressed; a screen that does not
// come sets `failure`.
bool PressMenuMultiplayer(double inStep, std::string& failure);
bool PressSquadToLobby(double inStep, std::string& failure);
// Whether the opponent of the match is the bot this device plays itself.
bool OpponentIsBot();
// The closing lines, once the match is over.
void Report();
void Reset();

}  // namespace cricket::app::MultiplayerRun
