#!/usr/bin/env python3
"""Layouts of the custom team: the editor screen (squad on the left, the store's players on the
right, the team name and the owner's details on top) and the read-only squad panel."""
from ui_common import *  # noqa: F401,F403

ICONS = "UI Prefabs/Icons/"
ROLE_SPRITES = {"bastmenSprite": ICONS + "RoleBat", "bowlerSprite": ICONS + "RoleBall",
                "allRounderSprite": ICONS + "RoleAllRounder"}
LOCK = [192, 57, 43, 255]


def img(name, r, color, raycast=False, active=True, sprite=None):
    image = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        image["sprite"] = sprite
    node = {"name": name, "components": [r, image]}
    if not active:
        node["active"] = False
    return node


def card_body(width, reserved=0):
    # Number, role picture, name and rating along one row; the gold edge shows the selection.
    return [img("FillImage", {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                              "sizeDelta": [6, 0], "anchoredPosition": [3, 0]}, GOLD, active=False),
            text("Number", "1", 18, MUTED, "MiddleCenter", rect((0, 0.5), (0, 0.5), (10, 0), (32, 40), (0, 0.5))),
            img("RoleImage", rect((0, 0.5), (0, 0.5), (46, 0), (26, 26), (0, 0.5)), CREAM, sprite=ICONS + "RoleBat"),
            text("Name", "Player", 18, CREAM, "MiddleLeft",
                 rect((0, 0.5), (0, 0.5), (82, 0), (width - reserved - 150, 40), (0, 0.5))),
            text("SkillPercentage", "0", 20, GOLD, "MiddleRight",
                 rect((0, 0.5), (0, 0.5), (width - reserved - 60, 0), (48, 40), (0, 0.5)), bold=True)]


def squad_card(name="TeamPlayerTemplate", width=560, draggable=True):
    comps = [rect((0, 1), (0, 1), (0, 0), (width, 40), (0, 1)), {"type": "Image", "color": PANEL}]
    if draggable:
        comps += [{"type": "Toggle", "isOn": False}, {"type": "LongClickButton"}]
    node = {"name": name, "active": False, "tag": "UITeamDraggable", "components": comps,
            "children": card_body(width)}
    return node


def store_card():
    small = lambda n, label, x, w, color: {"name": n, "components": [
        rect((1, 0.5), (1, 0.5), (x, 0), (w, 32), (1, 0.5)), {"type": "Image", "color": color}, {"type": "Button"}],
        "children": [text("Text", label, 15, CREAM, bold=True)]}
    kids = card_body(600, 180) + [
        small("BuyCoins", "0", -8, 80, PRIMARY),
        small("WatchVideo", "VIDEO", -96, 80, [70, 90, 160, 255]),
        {"name": "Status", "active": False, "components": [rect((1, 0.5), (1, 0.5), (-8, 0), (168, 32), (1, 0.5))],
         "children": [text("Text", "OWNED", 15, PRIMARY, "MiddleRight", bold=True)]},
        {"name": "LevelRequired", "active": False, "components": [
            rect((1, 0.5), (1, 0.5), (-8, 0), (80, 32), (1, 0.5)), {"type": "Image", "color": LOCK}],
         "children": [text("Caption", "LEVEL", 11, CREAM, "UpperCenter", rect((0, 1), (1, 1), (0, -1), (0, 14), (0.5, 1))),
                      text("Lvl", "1", 16, CREAM, "LowerCenter", rect((0, 0), (1, 0), (0, 1), (0, 18), (0.5, 0)),
                           bold=True)]}]
    return {"name": "AvailablePlayerTemplate", "active": False, "tag": "UIDraggable", "components": [
        rect((0, 1), (0, 1), (0, 0), (600, 40), (0, 1)), {"type": "Image", "color": PANEL},
        {"type": "Toggle", "isOn": False}, {"type": "LongClickButton"}], "children": kids}


def scroll_list(name, content, x, y, w, h):
    return {"name": name, "components": [
        rect((0, 1), (0, 1), (x, y), (w, h), (0, 1)), {"type": "Image", "color": [10, 32, 21, 255]},
        {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": content, "horizontal": False, "vertical": True,
         "movementType": "Clamped", "inertia": True}],
        "children": [{"name": content, "active": False, "components": [
            # Grows downwards from the top as cards are added.
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
             "anchoredPosition": [0, 0], "sizeDelta": [0, h]},
            {"type": "VerticalLayoutGroup", "spacing": 4, "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0},
             "childControlWidth": False, "childControlHeight": False,
             "childForceExpandWidth": False, "childForceExpandHeight": False},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}


def invisible_button(name):
    return {"name": name, "components": [rect((0, 0), (0, 0), (0, 0), (0, 0), (0, 0)),
                                         {"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False},
                                         {"type": "Button"}]}


def myteam_screen():
    bar = title_bar("MY TEAM", coins=False)
    for c in bar["children"]:
        if c["name"] == "Back":
            c["name"] = "BackButton"
    name_field = {"name": "InputField", "components": [
        rect((0, 1), (0, 1), (32, -108), (320, 48), (0, 1)), {"type": "Image", "color": CREAM},
        {"type": "InputField", "textComponent": "Text", "placeholder": "Placeholder", "characterLimit": 16}],
        "children": [text("Placeholder", "TEAM NAME", 22, MUTED, "MiddleLeft", rect((0, 0), (1, 1), (12, 0), (-24, 0))),
                     text("Text", "", 22, DARK, "MiddleLeft", rect((0, 0), (1, 1), (12, 0), (-24, 0)), bold=True)]}
    user = {"name": "UserNameBG", "components": [rect((0, 1), (0, 1), (372, -108), (260, 48), (0, 1))],
            "children": [text("Text", "GUEST", 20, CREAM, "MiddleLeft")]}
    level = {"name": "LevelTextBg", "components": [rect((0, 1), (0, 1), (640, -108), (110, 48), (0, 1)),
                                                    {"type": "Image", "color": PANEL}],
             "children": [text("Text", "Level\n1", 16, GOLD, bold=True)]}
    picture = img("UserImage", rect((0, 1), (0, 1), (1200, -108), (48, 48), (0, 1)), CREAM, active=False)
    stats = [text("totalMatches", "Total Matches Played : 0", 16, MUTED, "MiddleLeft",
                  rect((0, 1), (0, 1), (770, -108), (420, 24), (0, 1))),
             text("totalmatchesRuns", "Total Runs Scored : 0", 16, MUTED, "MiddleLeft",
                  rect((0, 1), (0, 1), (770, -132), (420, 24), (0, 1)))]
    counters = [{"name": n, "components": [rect((0, 1), (0, 1), (32 + i * 190, -168), (180, 28), (0, 1))],
                 "children": [text("Text", label, 16, CREAM, "MiddleLeft", bold=True)]}
                for i, (n, label) in enumerate([("Batsmen", "BATSMEN (0/4)"), ("Bowler", "BOWLER (0/4)"),
                                                ("AllRounder", "ALLROUNDER (0/3)")])]
    squad = scroll_list("TeamPlayersScroll", "TeamPlayers", 32, -204, 560, 404)
    # The squad's scrollbar, and a hot strip above and below the list that scrolls it while a
    # card is dragged over the strip.
    squad["components"][-1]["verticalScrollbar"] = "Scrollbar"
    squad["children"].append({"name": "Scrollbar", "components": [
        rect((1, 0), (1, 1), (-2, 0), (8, -8), (1, 0.5)), {"type": "Image", "color": PANEL},
        {"type": "Scrollbar", "direction": "BottomToTop", "handleRect": "Handle", "value": 1}],
        "children": [{"name": "Handle", "components": [stretch(), {"type": "Image", "color": GOLD}]}]})

    def hot_strip(name, y, top):
        return {"name": name, "components": [
            rect((0, 1), (0, 1), (32, y), (560, 28), (0, 1)), {"type": "Image", "color": [0, 0, 0, 0]},
            {"type": "AutoSmoothScroll", "topSide": top, "bottomSide": not top, "scrollSpeed": 1.5,
             "currentScrollBar": "TeamPlayersScroll/Scrollbar", "movablePrefab": "MovablePlayer"}]}
    strips = [hot_strip("ScrollUpZone", -176, True), hot_strip("ScrollDownZone", -608, False)]
    dropdown = {"name": "TeamDropdown", "components": [
        rect((0, 1), (0, 1), (624, -160), (300, 40), (0, 1)), {"type": "Image", "color": CREAM},
        {"type": "Dropdown", "captionText": "Label", "template": "Template", "itemHeight": 36, "options": ["ALL"],
         "value": 0}],
        "children": [text("Label", "ALL", 20, DARK, "MiddleLeft", rect((0, 0), (1, 1), (10, 0), (-24, 0))),
                     {"name": "Template", "active": False, "components": [
                         rect((0, 0), (1, 0), (0, 0), (0, 320), (0.5, 1)), {"type": "Image", "color": CREAM}]}]}
    combos = button("SubscriptionBtn", "PACKS", rect((0, 1), (0, 1), (936, -160), (160, 40), (0, 1)), False, 18)
    listing = {"name": "ListHolder", "components": [rect((0, 1), (0, 1), (624, -204), (624, 404), (0, 1))],
               "children": [scroll_list("AllPlayersScroll", "AvailablePlayers", 0, 0, 624, 404)]}
    pack = lambda n, title, x: {"name": n + "Panel", "components": [
        rect((0, 1), (0, 1), (x, 0), (300, 404), (0, 1)), {"type": "Image", "color": PANEL}],
        "children": [text("Title", title, 18, GOLD, "UpperCenter", rect((0, 1), (1, 1), (0, -8), (0, 24), (0.5, 1)), bold=True),
                     {"name": n + "Content", "components": [
                         rect((0, 1), (1, 1), (0, -40), (-16, 360), (0.5, 1)),
                         {"type": "VerticalLayoutGroup", "spacing": 2, "childControlWidth": True, "childControlHeight": False,
                          "childForceExpandWidth": True, "childForceExpandHeight": False}],
                      "children": [text("NoPlayers", "No players in this pack yet.", 16, MUTED, "MiddleLeft",
                                        rect((0, 1), (1, 1), (0, 0), (0, 24), (0.5, 1)))]}]}
    subs = {"name": "SubscriptionPanel", "active": False, "components": [
        rect((0, 1), (0, 1), (624, -204), (624, 404), (0, 1))],
        "children": [pack("MegaPack", "MEGA PACK", 0), pack("LegendaryPack", "LEGENDARY PACK", 324)]}
    # Back from the packs to the list (the editor's pointer-click operation).
    combos_back = button("ShowPlayerList", "PLAYERS", rect((0, 1), (0, 1), (1108, -160), (140, 40), (0, 1)), False, 18)
    combo_entry = text("ComboPlayerTemplate", "Player", 16, CREAM, "MiddleLeft",
                       rect((0, 1), (1, 1), (0, 0), (0, 24), (0.5, 1)))
    combo_entry["active"] = False
    movable = {"name": "MovablePlayer", "active": False, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, 0), (260, 40)), {"type": "Image", "color": GOLD, "raycastTarget": False}],
        "children": [text("Name", "Player", 18, DARK, bold=True)]}
    note = text("OnlineNote", "Online play needs the game server: your squad is saved for when it is reachable.",
                16, MUTED, "MiddleLeft", rect((0, 0), (0, 0), (32, 40), (860, 48), (0, 0)))
    nxt = button("NextScreen", "Play online", rect((1, 0), (1, 0), (-32, 32), (300, 64), (1, 0)), size=26)
    loading = {"name": "LoadingPanel", "active": False, "components": [
        rect((0, 0), (1, 1), (0, -48), (0, -96)), {"type": "Image", "color": [6, 23, 15, 230]}],
        "children": [text("Text", "CONNECTING...", 28, CREAM, bold=True)]}
    templates = {"name": "Templates", "components": [rect((0, 1), (0, 1), (0, 0), (0, 0), (0, 1))],
                 "children": [squad_card(), store_card(), combo_entry]}
    invite = {"name": "FriendInvitePopUp", "active": False, "components": [rect((0, 0), (0, 0), (0, 0), (0, 0))]}
    begins = {"name": "MatchBeginsInPanel", "active": False, "components": [
        stretch(), {"type": "Image", "color": [0, 0, 0, 200]}, {"type": "Presentation.MatchSearchUI"}],
        "children": [text("Text", "MATCH BEGINS", 40, CREAM, bold=True,
                          r=rect((0, 0.5), (1, 0.5), (0, 40), (0, 64))),
                     dict(text("MatchBeginCountDown", "", 28, GOLD, r=rect((0, 0.5), (1, 0.5), (0, -32), (0, 48))), active=False)]}
    fields = dict(ROLE_SPRITES)
    return screen("MyTeamUI", "MyTeam", "MyTeam",
                  [bar, name_field, user, level, picture] + stats + counters +
                  [squad, dropdown, combos, combos_back, listing, subs, note, nxt, templates,
                   invisible_button("Yes"), invisible_button("No"), invisible_button("close"),
                   invite, begins, movable] + strips + [loading], **fields)


def team_players_panel(team_id=12, x=0, y=0, size=(460, 500), anchor=(1, 1)):
    # The read-only squad with its owner; placed by the screens that show one.
    header = {"name": "Header", "components": [rect((0, 1), (1, 1), (0, -8), (-16, 32), (0.5, 1))],
              "children": [text("Text", "MY TEAM", 22, GOLD, "MiddleLeft", bold=True)]}
    owner = {"name": "UserNameBG", "components": [rect((0, 1), (1, 1), (0, -42), (-16, 24), (0.5, 1))],
             "children": [text("Text", "GUEST", 16, CREAM, "MiddleLeft")]}
    level = {"name": "LevelTextBg", "components": [rect((1, 1), (1, 1), (-8, -8), (90, 44), (1, 1))],
             "children": [text("Text", "Level\n1", 14, GOLD, "MiddleRight", bold=True)]}
    picture = img("UserImage", rect((1, 1), (1, 1), (-104, -8), (44, 44), (1, 1)), CREAM, active=False)
    stats = [text("totalMatches", "Total Matches Played : 0", 14, MUTED, "MiddleLeft",
                  rect((0, 1), (1, 1), (0, -68), (-16, 20), (0.5, 1))),
             text("totalMatchesRuns", "Total Runs Scored : 0", 14, MUTED, "MiddleLeft",
                  rect((0, 1), (1, 1), (0, -88), (-16, 20), (0.5, 1)))]
    rows = {"name": "TeamPlayerContent", "components": [
        rect((0, 1), (1, 1), (0, -116), (-16, size[1] - 124), (0.5, 1)),
        {"type": "VerticalLayoutGroup", "spacing": 2, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    card = squad_card("TeamPrefab", size[0] - 16, draggable=False)
    card["components"][0] = rect((0, 1), (0, 1), (0, 0), (size[0] - 16, 22), (0, 1))
    for c in card["children"]:
        for comp in c["components"]:
            if comp.get("type") == "Text":
                comp["fontSize"] = 14
    card["components"].append({"type": "LongClickButton"})
    comp = {"type": "TeamPlayersUI", "teamID": team_id}
    comp.update(ROLE_SPRITES)
    return {"name": "TeamPlayersPanel", "components": [rect(anchor, anchor, (x, y), size, anchor),
                                                      {"type": "Image", "color": PANEL}, comp],
            "children": [header, owner, level, picture] + stats + [rows, card]}
