#!/usr/bin/env python3
"""Layouts of real-time multiplayer in the menu: the lobby (tabs, players online and the friends
area on the left; the room cards and the team chooser on the right) and the match-search panel
over it (the two players' cards, the bet, the reward and the countdown). The friends features
fill the placeholders named in FRIENDS_PARTS (lobby_screen takes replacements for them)."""
from ui_common import *  # noqa: F401,F403

LOCK = [192, 57, 43, 255]
DIM = [0, 0, 0, 200]
NO_PICTURE = [255, 255, 255, 0]     # an image drawn only once the code gives it a sprite
AVATAR = [40, 66, 52, 255]          # a player without a picture
CARD_W, CARD_H = 210, 292

# Names that sound like players, for the searching reel; fictional.
REEL = ["R. Dunmore", "K. Asheby", "T. Marlow", "S. Venkat", "J. Carrow", "M. Oduya", "P. Lindqvist",
        "A. Fenwick", "D. Rahane", "L. Okafor", "B. Haskett", "N. Irwin"]


def _img(name, r, color, raycast=False, active=True, sprite=None):
    node = {"name": name, "components": [r, {"type": "Image", "color": color, "raycastTarget": raycast}]}
    if sprite:
        node["components"][1]["sprite"] = sprite
    if not active:
        node["active"] = False
    return node


def _hidden(node):
    node["active"] = False
    return node


def room_card():
    # One room: overs on top, the prize, the entry fee, players online, the level lock and Play.
    kids = [
        text("Overs", "1 OVERS MATCH", 20, CREAM, "UpperCenter", rect((0, 1), (1, 1), (0, -14), (-16, 28), (0.5, 1)),
             bold=True),
        text("PrizeCaption", "WIN", 16, MUTED, "UpperCenter", rect((0, 1), (1, 1), (0, -58), (-16, 22), (0.5, 1))),
        text("CoinsValue", "100 COINS", 30, GOLD, "UpperCenter", rect((0, 1), (1, 1), (0, -82), (-16, 40), (0.5, 1)),
             bold=True),
        text("EntryFee", "ENTRY FEE : 50 COINS", 15, CREAM, "UpperCenter",
             rect((0, 1), (1, 1), (0, -134), (-16, 24), (0.5, 1))),
        text("OnlinePlayers", "PLAYERS ONLINE : 0", 14, MUTED, "UpperCenter",
             rect((0, 1), (1, 1), (0, -162), (-16, 22), (0.5, 1))),
        {"name": "MinimumLevel", "active": False, "components": [
            rect((0, 0), (1, 0), (0, 84), (-32, 28), (0.5, 0)), {"type": "Image", "color": LOCK, "raycastTarget": False}],
         "children": [text("Text", "UNLOCKS AT ", 15, CREAM, bold=True)]},
        button("Play", "Play", rect((0, 0), (1, 0), (0, 16), (-32, 56), (0.5, 0)), True, 26)]
    return {"name": "Rooms", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (CARD_W, CARD_H), (0, 1)), {"type": "Image", "color": PANEL},
        {"type": "Presentation.RoomInfo"}], "children": kids}


def team_chip(name, label, on=False, active=True, flag=True):
    # A small team toggle: the flag above the team's name, gold underneath when chosen.
    kids = [{"name": "Checkmark", "components": [stretch(), {"type": "Image", "color": GOLD, "raycastTarget": False}]},
            {"name": "Face", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                             "sizeDelta": [-6, -6]},
                                            {"type": "Image", "color": PANEL, "raycastTarget": False}]}]
    if flag:
        kids.append(_img("FlagImage", rect((0.5, 1), (0.5, 1), (0, -6), (40, 26), (0.5, 1)), NO_PICTURE))
    kids.append(text("Label", label, 11, CREAM, "MiddleCenter", rect((0, 0), (1, 0), (0, 4), (-6, 30), (0.5, 0)),
                     bold=True))
    node = {"name": name, "components": [
        rect((0, 1), (0, 1), (0, 0), (69, 70), (0, 1)), {"type": "Image", "color": PANEL},
        {"type": "Toggle", "isOn": on, "graphic": "Checkmark", "group": "TeamContent"}], "children": kids}
    if not active:
        node["active"] = False
    return node


def row(name, x, y, w, h, spacing, children, extra=None):
    comps = [rect((0, 1), (0, 1), (x, y), (w, h), (0, 1)),
             {"type": "HorizontalLayoutGroup", "spacing": spacing, "childControlWidth": False,
              "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}]
    return {"name": name, "components": comps + (extra or []), "children": children}


def tab(name, label, y, on=False):
    t = toggle(name, label, rect((0, 1), (1, 1), (0, y), (-32, 52), (0.5, 1)), on, "LeftPanel")
    t["components"][1]["color"] = BG
    t["children"][1]["components"][1]["fontSize"] = 20
    return t


def left_panel():
    loading = {"name": "LoadingPanelFriends", "components": [
        rect((0, 0), (1, 0), (0, 0), (0, 232), (0.5, 0)), {"type": "Image", "color": [14, 42, 28, 245]}],
        "children": [text("Text", "CONNECTING...", 22, CREAM, bold=True)]}
    search = {"name": "SearchBar", "components": [
        rect((0, 0), (1, 0), (-36, 152), (-104, 44), (0.5, 0)), {"type": "Image", "color": CREAM},
        {"type": "InputField", "textComponent": "Text", "placeholder": "Placeholder", "characterLimit": 32}],
        "children": [text("Placeholder", "PLAYER ID", 18, MUTED, "MiddleLeft", rect((0, 0), (1, 1), (10, 0), (-20, 0))),
                     text("Text", "", 18, DARK, "MiddleLeft", rect((0, 0), (1, 1), (10, 0), (-20, 0)))]}
    kids = [tab("RoomsButton", "ROOMS", -16, True), tab("GlobalPlayersButton", "ONLINE PLAYERS", -76),
            tab("GameFriendsButton", "FRIENDS", -136),
            text("OnlineCaption", "PLAYERS ONLINE", 16, MUTED, "MiddleLeft", rect((0, 1), (1, 1), (0, -208), (-32, 24), (0.5, 1))),
            text("TotalGP", "20", 40, GOLD, "MiddleLeft", rect((0, 1), (1, 1), (0, -236), (-32, 48), (0.5, 1)), bold=True),
            search,
            button("SearchButton", "GO", rect((1, 0), (1, 0), (-16, 152), (64, 44), (1, 0)), True, 18),
            button("FriendRequestsButton", "FRIEND REQUESTS", rect((0, 0), (1, 0), (0, 84), (-32, 52), (0.5, 0)), False, 18),
            button("ChallengeFriends", "FACEBOOK FRIENDS", rect((0, 0), (1, 0), (0, 16), (-32, 52), (0.5, 0)), False, 18),
            loading]
    return {"name": "LeftPanel", "components": [rect((0, 1), (0, 1), (32, -120), (300, 568), (0, 1)),
                                                {"type": "Image", "color": PANEL}, {"type": "ToggleGroup"}],
            "children": kids}


def right_panel():
    rooms = {"name": "RoomsHolder", "components": [
        rect((0, 1), (0, 1), (0, -40), (892, CARD_H), (0, 1)),
        {"type": "HorizontalLayoutGroup", "spacing": 14, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}],
        # The card template is the holder's first child: the lobby counts it when it checks
        # whether the cards exist.
        "children": [room_card()]}
    teams = row("TeamContent", 0, -418, 892, 70, 4,
                [team_chip("12", "MY TEAM", on=True, flag=False), team_chip("Team", "TEAM", active=False)],
                [{"type": "ToggleGroup"}])
    holder = {"name": "RoomsPanelHolder", "components": [stretch()], "children": [
        text("RoomsCaption", "CHOOSE A ROOM", 20, MUTED, "MiddleLeft", rect((0, 1), (1, 1), (0, 0), (0, 32), (0.5, 1))),
        rooms,
        # In place of the rooms while the game server cannot be reached.
        _hidden({"name": "NoServer", "components": [rect((0, 1), (0, 1), (0, -40), (892, CARD_H), (0, 1)),
                                                     {"type": "Image", "color": PANEL, "raycastTarget": False}],
                 "children": [text("NoServerTitle", "OFFLINE", 28, GOLD, "MiddleCenter",
                                   rect((0, 1), (1, 1), (0, -48), (-64, 40), (0.5, 1)), bold=True),
                              text("NoServerText", "The game server cannot be reached. The rooms open "
                                   "when it can.", 22, CREAM, "MiddleCenter",
                                   rect((0, 0.5), (1, 0.5), (0, -16), (-96, 96)))]}),
        text("TeamCaption", "PLAY AS", 20, MUTED, "MiddleLeft", rect((0, 1), (1, 1), (0, -378), (0, 32), (0.5, 1))),
        teams,
        text("Hint", "The winner takes the reward; the entry fee is taken when the match begins.", 16, MUTED,
             "MiddleLeft", rect((0, 0), (1, 0), (0, 0), (0, 32), (0.5, 0)))]}
    listing = {"name": "ListHolder", "active": False, "components": [stretch(), {"type": "Image", "color": PANEL}],
               "children": [{"name": "UserDetailsContent", "components": [
                   rect((0, 1), (1, 1), (0, -16), (-32, 520), (0.5, 1)),
                   {"type": "VerticalLayoutGroup", "spacing": 4, "childControlWidth": True, "childControlHeight": False,
                    "childForceExpandWidth": True, "childForceExpandHeight": False}]},
                   _hidden(text("NoFriendsPanel", "Nobody here yet.", 20, MUTED))]}
    return {"name": "RightCategoriesPanel", "components": [rect((0, 1), (1, 1), ((356 - 32) / 2, -120), (-356 - 32, 568), (0.5, 1))],
            "children": [holder, listing]}


def player_card(side, x):
    n = str(side)
    kids = [_img("DP" + n, rect((0.5, 1), (0.5, 1), (0, -24), (128, 128), (0.5, 1)), AVATAR),
            text("Name" + n, "PLAYER" if side == 1 else "SEARCHING...", 28, CREAM, "UpperCenter",
                 rect((0, 1), (1, 1), (0, -168), (-16, 36), (0.5, 1)), bold=True),
            text("Level" + n, "LEVEL 1", 18, GOLD, "UpperCenter", rect((0, 1), (1, 1), (0, -206), (-16, 26), (0.5, 1))),
            _img("TeamChoosenImg" + n, rect((0.5, 1), (0.5, 1), (-70, -246), (44, 30), (0.5, 1)), NO_PICTURE),
            {"name": "TeamChoosenTxt" + n, "components": [rect((0.5, 1), (0.5, 1), (40, -246), (170, 30), (0.5, 1))],
             "children": [text("Text", "", 18, CREAM, "MiddleLeft")]},
            {"name": "BetHolder" + n, "components": [rect((0.5, 0), (0.5, 0), (0, 20), (180, 40), (0.5, 0)),
                                                     {"type": "Image", "color": GOLD, "raycastTarget": False}],
             "children": [text("Bet" + n, "BET 0", 20, DARK, bold=True)]}]
    if side == 2:
        reel = [text("Name%d" % i, REEL[i % len(REEL)], 20, CREAM, "MiddleCenter",
                     rect((0, 1), (1, 1), (0, 0), (0, 36), (0.5, 1))) for i in range(48)]
        kids.append({"name": "SearchingReel", "components": [
            rect((0.5, 1), (0.5, 1), (0, -24), (220, 128), (0.5, 1)), {"type": "Image", "color": PANEL},
            {"type": "RectMask2D"},
            {"type": "ScrollRect", "content": "Content", "horizontal": False, "vertical": True,
             "movementType": "Unrestricted", "inertia": False},
            {"type": "InfinitScroll", "scrollSpeed": 90, "startScrolling": True}],
            "children": [{"name": "Content", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                 "anchoredPosition": [0, 0], "sizeDelta": [0, 36 * len(reel)]},
                {"type": "VerticalLayoutGroup", "spacing": 0, "childControlWidth": True, "childControlHeight": False,
                 "childForceExpandWidth": True, "childForceExpandHeight": False}], "children": reel}]})
    return {"name": "PlayerCard" + n, "components": [rect((0.5, 0.5), (0.5, 0.5), (x, 30), (340, 360)),
                                                     {"type": "Image", "color": PANEL}], "children": kids}


def coin_animator():
    def scale(a, b, c, t):
        return {"property": "localScale", "interpolation": "Cubic",
                "keys": [{"t": 0, "v": [a, a, 1]}, {"t": t / 2, "v": [b, b, 1]}, {"t": t, "v": [c, c, 1]}]}
    return {"type": "AnimatorController", "name": "CoinClubAnimator",
            "_about": "The bet of a matched multiplayer match: the trigger bet swells both stakes once, then rest.",
            "parameters": [{"name": "bet", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Idle", "states": [
                {"name": "Idle", "clip": {"length": 0.1, "curves": [scale(1, 1, 1, 0.1)]}, "loop": True,
                 "transitions": [{"to": "Bet", "conditions": [{"parameter": "bet", "mode": "If"}], "duration": 0}]},
                {"name": "Bet", "clip": {"length": 0.8, "curves": [scale(1, 1.25, 1, 0.8)]},
                 "transitions": [{"to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0}]}]}}]}


def match_search_panel():
    stakes = {"name": "coinClubAnimPanel", "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, -190), (420, 44)),
        {"type": "Animator", "controller": "UIScreen Animations/CoinClubAnimator"}],
        "children": [text("Caption", "STAKES", 16, MUTED, "MiddleCenter", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (100, 44))),
                     {"name": "p1Coins", "components": [rect((0, 0.5), (0, 0.5), (0, 0), (150, 44), (0, 0.5))],
                      "children": [text("Text", "0", 28, GOLD, "MiddleRight", bold=True)]},
                     {"name": "p2Coins", "components": [rect((1, 0.5), (1, 0.5), (0, 0), (150, 44), (1, 0.5))],
                      "children": [text("Text", "0", 28, GOLD, "MiddleLeft", bold=True)]}]}
    kids = [text("OversCount", "1 OVERS MATCH", 30, CREAM, "MiddleCenter", rect((0.5, 1), (0.5, 1), (0, -40), (800, 48), (0.5, 1)),
                 bold=True),
            player_card(1, -300), player_card(2, 300),
            text("VS", "VS", 56, GOLD, "MiddleCenter", rect((0.5, 0.5), (0.5, 0.5), (0, 60), (160, 80)), bold=True),
            {"name": "RewardAmount", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, -20), (220, 44)),
                                                    {"type": "Image", "color": PRIMARY, "raycastTarget": False}],
             "children": [text("Text", "REWARD 0", 22, CREAM, bold=True)]},
            stakes,
            _hidden(text("MatchBeginCountDown", "", 34, CREAM, "MiddleCenter",
                         rect((0.5, 0), (0.5, 0), (0, 40), (800, 56), (0.5, 0)), bold=True))]
    return {"name": "MatchSearchPanel", "active": False, "components": [
        stretch(), {"type": "Image", "color": BG}, {"type": "Presentation.MatchSearchUI"}],
        "children": kids}


def placeholder(name, r=None):
    return {"name": name, "active": False, "components": [r or stretch()]}


# Parts of the lobby that its friends features own; lobby_screen puts these placeholders where
# no replacement is given.
FRIENDS_PARTS = ("AllFriendRequests", "SearchResults", "FriendsBG", "FBFriendsList")


def lobby_screen(friends_parts=None):
    write("UIScreen Animations/CoinClubAnimator", coin_animator())
    parts = dict(friends_parts or {})
    bar = title_bar("MULTIPLAYER")
    balance = next(c for c in bar["children"] if c["name"] == "Balance")
    balance["children"] = [c for c in balance["children"] if c["name"] not in ("EnergyCaption", "Energy")]
    for c in balance["children"]:
        if c["name"] in ("CoinsCaption", "Coins"):
            c["components"][0]["anchoredPosition"][0] += 88
    results = parts.get("SearchResults") or {
        "name": "SearchResults", "active": False,
        "components": [rect((0, 1), (1, 1), (0, -120), (-64, 568), (0.5, 1)), {"type": "Image", "color": PANEL}],
        "children": [button("BackScreen", "Back", rect((0, 1), (0, 1), (16, -16), (160, 48), (0, 1)), False, 20)]}
    opponent = {"name": "OpponentSelectionScreen", "components": [stretch()],
                "children": [left_panel(), right_panel(), results]}
    fb = parts.get("FBFriendsList") or {"name": "FBFriendsList", "active": False, "components": [
        rect((1, 0.5), (1, 0.5), (0, 0), (420, 720), (1, 0.5)),
        {"type": "Animator", "controller": "UIScreen Animations/DefaultUIScreenAnimator"}]}
    kids = [bar, opponent, placeholder("RoomSelections"),
            parts.get("AllFriendRequests") or placeholder("AllFriendRequests"),
            parts.get("FriendsBG") or {"name": "FriendsBG", "active": False,
                                       "components": [stretch(), {"type": "Image", "color": DIM}]},
            fb, match_search_panel()]
    return screen("Pavilo.MultiPlayerUI", "Multiplayer", "Multiplayer", kids,
                  teamIndex=12, countDownTimer=3, botTimer=10, friendsPingTime=5, loadingScreenDisplayTime=2)
