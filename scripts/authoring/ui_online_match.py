#!/usr/bin/env python3
"""The online match's own parts of the match canvas: the players' cards with the quit button and
the quick chat on the HUD, the connection watchdog's overlay over every screen, and the result
panel of a real-time match inside the result screen."""
from ui_common import *  # noqa: F401,F403

RED = [192, 57, 43, 255]
BAR = [14, 42, 28, 230]
ROW = [20, 58, 38, 255]


def _node(name, r, comps=None, children=None, active=True):
    n = {"name": name, "components": [r] + (comps or []), "children": children or []}
    if not active:
        n["active"] = False
    return n


def _img(color, raycast=False):
    return {"type": "Image", "color": color, "raycastTarget": raycast}


def _top_left(x, y, w, h):
    return rect((0, 1), (0, 1), (x, y), (w, h), (0, 1))


# ---- HUD -------------------------------------------------------------------------------------

def _picture(name, x, level_at_right):
    # The player's picture (the image on the object itself) with the level in a badge on it.
    badge_x = 44 if level_at_right else -4
    badge = _node("LevelBadge", rect((0, 0), (0, 0), (badge_x, -4), (28, 28), (0, 0)), [_img(GOLD)], [
        text("levelTxt", "1", 16, DARK, bold=True)])
    return _node(name, _top_left(x, -8, 60, 60), [_img(MUTED)], [badge])


def _top_centre(x, y, w, h):
    # Under the score bar, clear of the field view at the top left and the field panel at the right.
    return rect((0.5, 1), (0.5, 1), (x, y), (w, h), (0, 1))


def _players_panel():
    kids = [
        _picture("PlayerProfilePic", 8, True),
        text("nameTxt", "", 16, CREAM, "MiddleLeft", _top_left(92, -8, 158, 30), True),
        text("UserCaption", "YOU", 14, MUTED, "MiddleLeft", _top_left(92, -38, 158, 24)),
        text("Versus", "VS", 20, GOLD, "MiddleCenter", _top_left(250, -20, 40, 36), True),
        text("opponent_nameTxt", "OPPONENT", 16, CREAM, "MiddleRight", _top_left(290, -8, 166, 30), True),
        text("OpponentCaption", "OPPONENT", 14, MUTED, "MiddleRight", _top_left(290, -38, 152, 24)),
        _picture("OpponentProfilePic", 472, False),
    ]
    return _node("PlayerProfileImagesPanel", _top_centre(-270, -84, 540, 76), [_img(BAR)], kids)


def _quit_confirmation():
    return modal("MultiPlayerQuitConfirmation", "QUIT",
                 text("Message", "Leave the match?", 24, DARK, "MiddleCenter",
                      rect((0, 0), (1, 1), (0, 16), (-64, -160))),
                 [("MultiPlayerQuitYes", "Yes"), ("MultiPlayerQuitNo", "No")])


def _chat():
    item = _node("ChatItem", rect((0, 1), (0, 1), (0, 0), (320, 36), (0, 1)),
                 [_img(CREAM, True), {"type": "Button"},
                  {"type": "LayoutElement", "preferredWidth": 320, "preferredHeight": 36}],
                 [text("Text", "", 18, DARK, "MiddleLeft", rect((0, 0), (1, 1), (12, 0), (-24, 0)))], active=False)
    content = _node("ChatListHolderContent", rect((0, 0), (1, 1), (0, -20), (-24, -64)),
                    [{"type": "VerticalLayoutGroup", "spacing": 4, "childControlWidth": False,
                      "childControlHeight": False, "childForceExpandWidth": False,
                      "childForceExpandHeight": False}], [item])
    holder = _node("ChatListHolder", rect((0, 0), (0, 0), (168, 300), (344, 264), (0, 0)), [_img(BAR, True)], [
        text("Caption", "QUICK CHAT", 16, MUTED, "MiddleLeft", _top_left(12, -6, 200, 28), True),
        button("ChatClose", "X", rect((1, 1), (1, 1), (-6, -6), (36, 28), (1, 1)), False, 16),
        content], active=False)
    chat_button = button("ChatButton", "CHAT", rect((0, 0), (0, 0), (32, 300), (124, 48), (0, 0)), True, 22)

    def bubble(name, x, color):
        return _node(name, _top_centre(x, -168, 200, 44), [_img(color)], [
            text("Text", "", 18, DARK, "MiddleCenter", rect((0, 0), (1, 1), (0, 0), (-16, 0)), True)], active=False)
    return _node("MultiPlayerChat", stretch(), [{"type": "Presentation.MultiPlayerChatUI"}],
                 [chat_button, holder, bubble("PlayerMsgHolder", -270, CREAM), bubble("OpponentMsgHolder", 70, GOLD)])


def multiplayer_hud():
    """The HUD's multiplayer part: the players' cards, the quit button and the quick chat."""
    quit_button = button("MultiPlayerQuit", "QUIT", _top_centre(282, -84, 120, 44), False, 20)
    quit_button["children"][1]["components"][1]["color"] = RED
    players = _node("MultiPlayerChildHUD", stretch(), [{"type": "Pavilo.MultiPlayerChildHUD"}],
                    [_players_panel(), quit_button, _quit_confirmation()])
    return [players, _chat()]


# ---- Connection watchdog ---------------------------------------------------------------------

def reconnection_overlay():
    """Over every screen of the match: the dark layer and the one-line message of the watchdog,
    with the small waiting indicator under the message."""
    message = _node("MessageInfo", rect((0.5, 0.5), (0.5, 0.5), (0, 150), (760, 60)), [_img([0, 0, 0, 190])], [
        text("Text", "", 26, CREAM, "MiddleCenter", bold=True)], active=False)
    dots = [_node("Dot%d" % i, rect((0.5, 0.5), (0.5, 0.5), ((i - 1) * 28, 0), (16, 16)), [_img(GOLD)])
            for i in range(3)]
    loading = _node("loadingPanel", rect((0.5, 0.5), (0.5, 0.5), (0, 96), (120, 24)), [], dots, active=False)
    return _node("ReConnectionUI", stretch(), [{"type": "ReConnectionUI"}, {"type": "MultiplayerWaitingUI"}], [
        _node("Bg", stretch(), [_img([0, 0, 0, 140], True)], active=False), message, loading])


# ---- Result ----------------------------------------------------------------------------------

CARD_W, CARD_H = 200, 130


def _player_card(side, x):
    user = side == "user"
    ribbon = _node(side + "Ribbon", rect((0, 1), (1, 1), (0, 0), (0, 26), (0.5, 1)), [_img(GOLD)], [
        text("Text", "WINNER", 16, DARK, bold=True)], active=False)
    coins = _node(side + "CoinPanel", rect((0.5, 0), (0.5, 0), (0, 4), (140, 26), (0.5, 0)), [_img(GOLD)], [
        text("Caption", "+", 18, DARK, "MiddleLeft", rect((0, 0), (0, 1), (8, 0), (20, 0), (0, 0.5)), True)] +
        ([] if user else [text("opponentReward", "", 18, DARK, "MiddleCenter", bold=True)]), active=False)
    kids = [ribbon,
            _node(side + "Image", rect((0.5, 1), (0.5, 1), (0, -30), (44, 44), (0.5, 1)), [_img(MUTED)]),
            text(side + "Name", "", 18, CREAM, "MiddleCenter", rect((0, 1), (1, 1), (0, -76), (-16, 24), (0.5, 1)), True),
            coins]
    if user:
        kids.append(text("userReward", "", 20, GOLD, "MiddleCenter",
                         rect((0.5, 0), (0.5, 0), (0, 4), (140, 26), (0.5, 0)), True))
    return _node(side + "Panel", rect((0.5, 0.5), (0.5, 0.5), (x, -10), (CARD_W, CARD_H)), [_img(ROW)], kids)


def multiplayer_result():
    """The children of the result screen's "Multiplayer" card."""
    claim = button("claimBtn", "", rect((0.5, 1), (0.5, 1), (0, -58), (200, 48), (0.5, 1)), True, 20)
    claim["children"] = [text("Caption", "CLAIM", 18, CREAM, "MiddleLeft",
                              rect((0, 0), (0, 1), (14, 0), (80, 0), (0, 0.5)), True),
                         text("claimAmountText", "0", 22, GOLD, "MiddleRight",
                              rect((1, 0), (1, 1), (-14, 0), (90, 0), (1, 0.5)), True)]
    rematch = button("Rematch", "REMATCH", rect((0.5, 1), (0.5, 1), (0, -114), (200, 48), (0.5, 1)), True, 20)
    rematch["components"].append({"type": "SizeAnim1", "size": 1.08, "speed": 4})
    add_friend = button("addFriendButton", "ADD FRIEND", rect((0.5, 1), (0.5, 1), (0, -170), (200, 44), (0.5, 1)),
                        False, 18)
    add_friend["active"] = False
    draw = _node("drawPanel", rect((0.5, 1), (0.5, 1), (0, 14), (120, 28), (0.5, 1)), [_img(GOLD)], [
        text("Text", "DRAW", 18, DARK, bold=True)], active=False)
    request = _node("friendRequestReceivedPanel", rect((0, 0), (1, 0), (0, 0), (0, 52), (0.5, 0)), [_img(CREAM, True)], [
        text("Text", "FRIEND REQUEST FROM YOUR OPPONENT", 18, DARK, "MiddleLeft",
             rect((0, 0), (1, 1), (16, 0), (-280, 0), (0, 0.5)), True),
        button("friendRequestAccept", "Accept", rect((1, 0.5), (1, 0.5), (-136, 0), (120, 40), (1, 0.5)), True, 18),
        button("friendRequestReject", "Reject", rect((1, 0.5), (1, 0.5), (-8, 0), (120, 40), (1, 0.5)), False, 18)],
        active=False)
    return [_player_card("user", -330), _player_card("opponent", 330),
            text("resultText", "", 28, GOLD, "UpperCenter", rect((0.5, 1), (0.5, 1), (0, -12), (360, 40), (0.5, 1)), True),
            draw, claim, rematch, add_friend, request]
