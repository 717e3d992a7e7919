#!/usr/bin/env python3
"""The challenge browsers of the menu: the career ladder with its details dock, and the live
challenges with their series cards and challenge rows."""
from ui_common import *  # noqa: F401,F403

ICONS = "UI Prefabs/Icons/"
LOCKED_TEXT = [112, 118, 114, 255]


def image(name, r, color, sprite=None, active=True):
    img = {"type": "Image", "color": color, "raycastTarget": False}
    if sprite:
        img["sprite"] = ICONS + sprite
    node = {"name": name, "components": [r, img]}
    if not active:
        node["active"] = False
    return node


def ladder_item(name, boss):
    # Child 0 is the toggle object: the stars, the number and the selection line.
    stars = [image("Star", rect((0.5, 0), (0.5, 0), ((i - 1) * 40, 40), (36, 36), (0.5, 0)), GOLD, "StarEmpty")
             for i in range(3)]
    kids = stars + [
        text("ChallID", "1", 56, CREAM, "MiddleCenter", rect((0, 1), (1, 1), (0, -24), (0, 80), (0.5, 1)), bold=True),
        image("WhiteLine", rect((0, 0), (1, 0), (0, 8), (-32, 8), (0.5, 0)), GOLD, active=False)]
    if boss:
        # Top to bottom: crown, number, BOSS, the stars still needed (while locked), the stars.
        kids += [image("_Boss", rect((0.5, 1), (0.5, 1), (0, -6), (40, 40), (0.5, 1)), GOLD, "BossInactive"),
                 {"name": "TextHolder", "components": [rect((0, 1), (1, 1), (0, -86), (0, 24), (0.5, 1))],
                  "children": [text("Label", "BOSS", 18, CREAM, bold=True)]},
                 text("BossStarText", "", 14, GOLD, "MiddleCenter", rect((0, 1), (1, 1), (0, -112), (-12, 40), (0.5, 1)))]
        kids[3]["components"][0] = rect((0, 1), (1, 1), (0, -40), (0, 46), (0.5, 1))
        kids[3]["components"][1]["fontSize"] = 36
        for star in kids[:3]:
            star["components"][0]["anchoredPosition"][1] -= 12
    face = [140, 92, 20, 255] if boss else PANEL
    toggle = {"name": "ItemToggle", "components": [stretch(), {"type": "Image", "color": face},
                                                   {"type": "Toggle", "isOn": False}],
              "children": kids}
    return {"name": name, "active": False, "components": [rect((0, 1), (0, 1), (0, 0), (160, 220), (0, 1))],
            "children": [toggle]}


def career_screen():
    page = {"name": "SeriesTemplate", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (760, 520), (0, 1)),
        {"type": "LayoutElement", "preferredWidth": 760, "preferredHeight": 520},
        {"type": "GridLayoutGroup", "cellSize": [160, 220], "spacing": [24, 24],
         "padding": {"left": 20, "right": 20, "top": 20, "bottom": 20}, "constraint": "FixedColumnCount",
         "constraintCount": 4}],
        "children": [ladder_item("ChallengeItem", False), ladder_item("BossItem", True)]}
    ladder = {"name": "SeriesParent", "components": [
        rect((0, 1), (0, 1), (32, -120), (760, 520), (0, 1)), {"type": "Image", "color": [10, 32, 21, 255]},
        {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": "SeriesContent", "horizontal": False, "vertical": True,
         "movementType": "Clamped", "snapToPages": True}],
        "children": [{"name": "SeriesContent", "components": [
            rect((0, 1), (1, 1), (0, 0), (0, 520), (0.5, 1)),
            {"type": "VerticalLayoutGroup", "childControlWidth": False, "childControlHeight": False,
             "childForceExpandWidth": False, "childForceExpandHeight": False},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}
    play = button("PlayChallengeWithEnergy", "Play 1", rect((0.5, 0), (0.5, 0), (0, 24), (320, 72), (0.5, 0)), size=30)
    play["children"][0]["name"] = "Text"
    play["children"].append({"name": "ChallengeIndex(DonotDelete)", "active": False,
                             "components": [stretch(), {"type": "Text", "text": "", "fontSize": 10,
                                                        "color": [0, 0, 0, 0], "raycastTarget": False}]})
    dock = {"name": "ObjectivesContent", "components": [
        rect((1, 1), (1, 1), (-32, -120), (416, 520), (1, 1)), {"type": "Image", "color": PANEL}],
        "children": [
            text("DockTitle", "OBJECTIVES", 24, GOLD, "UpperLeft", rect((0, 1), (1, 1), (0, -20), (-48, 32), (0.5, 1)),
                 bold=True),
            text("ObjectivesHolder", "", 22, CREAM, "UpperLeft", rect((0, 0), (1, 1), (0, 24), (-48, -200))),
            text("EnergyNote", "ENERGY COST", 16, MUTED, "MiddleCenter",
                 rect((0.5, 0), (0.5, 0), (0, 100), (320, 24), (0.5, 0))),
            play]}
    stars = text("TotalStars", "0 Stars", 26, GOLD, "MiddleCenter",
                 rect((0.5, 1), (0.5, 1), (0, -24), (240, 48), (0.5, 1)), bold=True)
    bar = title_bar("CAREER")
    bar["children"].append(stars)
    # Inactive until first opened: its first show, after the mode is chosen, asks for the ladder.
    career = screen("CareerUI", "Career", "Career",
                    [bar, ladder, dock, {"name": "Templates", "components": [rect((0, 0), (0, 0), (0, 0), (0, 0))],
                                       "children": [page]}],
                    disabledButtonText=LOCKED_TEXT, fullStar=ICONS + "StarFull", emptyStar=ICONS + "StarEmpty",
                    inactiveBoss=ICONS + "BossInactive", activeBoss=ICONS + "BossActive")
    career["active"] = False
    return career


def flag(name, x):
    # A flag, and the team's name on it while the team has no flag picture.
    node = image(name, rect((0, 0.5), (0, 0.5), (x, 0), (128, 56), (0, 0.5)), CREAM)
    node["children"] = [text("TeamName", "", 15, DARK, bold=True)]
    return node


def live_screen():
    card = {"name": "CardTemplate", "components": [
        rect((0, 1), (0, 1), (0, 0), (360, 440), (0, 1)), {"type": "Image", "color": PANEL}, {"type": "Button"}],
        "children": [
            {"name": "SeriesImage", "components": [rect((0, 1), (1, 1), (0, -16), (-32, 200), (0.5, 1)),
                                                   {"type": "Image", "color": PRIMARY, "raycastTarget": False}],
             "children": [text("Badge", "LIVE", 48, CREAM, bold=True)]},
            text("Description", "", 26, CREAM, "UpperCenter", rect((0, 1), (1, 1), (0, -232), (-32, 80), (0.5, 1)),
                 bold=True),
            {"name": "ExpireTimer", "components": [rect((0, 0), (1, 0), (0, 24), (-32, 48), (0.5, 0)),
                                                   {"type": "Image", "color": [10, 32, 21, 255],
                                                    "raycastTarget": False},
                                                   {"type": "DateCountDown"}],
             "children": [text("Text", "", 20, GOLD, bold=True)]}]}
    series_panel = {"name": "SeriesPanel", "components": [rect((0, 0), (1, 1), (0, -48), (-64, -160))],
                    "children": [
                        text("Hint", "Choose a series", 20, MUTED, "UpperLeft",
                             rect((0, 1), (1, 1), (0, 0), (0, 28), (0.5, 1))),
                        {"name": "SeriesContent", "components": [
                            rect((0, 1), (1, 1), (0, -40), (0, 440), (0.5, 1)),
                            {"type": "HorizontalLayoutGroup", "spacing": 24, "childControlWidth": False,
                             "childControlHeight": False, "childForceExpandWidth": False,
                             "childForceExpandHeight": False}],
                         "children": [card]}]}
    play = button("PlayWithEnergy", "", rect((1, 0.5), (1, 0.5), (-16, 0), (190, 72), (1, 0.5)), size=24)
    play["children"] = [
        text("StatusText", "PLAY", 20, CREAM, "MiddleCenter", rect((0, 0), (1, 1), (-14, 0), (-28, 0)), bold=True),
        image("EnergyIcon", rect((1, 0.5), (1, 0.5), (-8, 0), (20, 32), (1, 0.5)), GOLD),
        {"name": "ChallengeIndex(DonotDelete)", "active": False,
         "components": [stretch(), {"type": "Text", "text": "", "fontSize": 10, "color": [0, 0, 0, 0],
                                    "raycastTarget": False}]}]
    row = {"name": "RowTemplate", "components": [
        rect((0, 1), (0, 1), (0, 0), (1152, 112), (0, 1)), {"type": "Image", "color": PANEL},
        {"type": "LayoutElement", "preferredWidth": 1152, "preferredHeight": 112}],
        "children": [
            flag("TeamAImg", 16),
            text("Vs", "v", 20, MUTED, "MiddleCenter", rect((0, 0.5), (0, 0.5), (148, 0), (28, 48), (0, 0.5))),
            flag("TeamBImg", 180),
            text("MatchDetails", "", 22, CREAM, "UpperLeft", rect((0, 1), (1, 1), (100, -14), (-600, 44), (0.5, 1)),
                 bold=True),
            text("Objective", "", 20, GOLD, "LowerLeft", rect((0, 0), (1, 0), (100, 14), (-600, 40), (0.5, 0))),
            image("ActionImage", rect((1, 0.5), (1, 0.5), (-224, 0), (48, 48), (1, 0.5)), CREAM, "Play"),
            play]}
    challenges_panel = {"name": "ChallengesPanel", "active": False,
                        "components": [rect((0, 0), (1, 1), (0, -48), (-64, -160))],
                        "children": [
                            text("SeriesDescription", "", 26, GOLD, "MiddleLeft",
                                 rect((0, 1), (1, 1), (0, 0), (-200, 40), (0.5, 1)), bold=True),
                            button("LocalBack", "Series", rect((1, 1), (1, 1), (0, 0), (180, 44), (1, 1)),
                                   primary=False, size=20),
                            {"name": "MatchesContent", "components": [
                                rect((0, 1), (1, 1), (0, -56), (0, 440), (0.5, 1)),
                                {"type": "VerticalLayoutGroup", "spacing": 12, "childControlWidth": False,
                                 "childControlHeight": False, "childForceExpandWidth": False,
                                 "childForceExpandHeight": False}],
                             "children": [row]}]}
    live = screen("LiveMatchMakingUI", "LiveMatchMaking", "LiveMatchMaking",
                  [title_bar("LIVE CHALLENGES"), series_panel, challenges_panel],
                  lockSprite=ICONS + "Lock", playSprite=ICONS + "Play", replaySprite=ICONS + "Replay")
    live["active"] = False
    return live


def story_map():
    # A level map for a story mode: a column of zig-zag segments of five markers, a batch of two
    # more whenever the scroll bar nears its end. The eleventh marker of each run is a milestone.
    markers = [{"name": "Marker%d" % i, "components": [
        rect((0.5, 0), (0.5, 0), ((i - 2) * 72, 40 + (i % 2) * 40), (64, 64), (0.5, 0)),
        {"type": "Image", "color": PRIMARY, "raycastTarget": False}],
        "children": [text("Level", "" if i else "", 26, CREAM, bold=True)]} for i in range(5)]
    markers[0]["children"][0]["components"][1]["text"] = "*"
    segment = {"name": "LevelsPrefab", "components": [rect((0.5, 1), (0.5, 1), (0, 0), (420, 180), (0.5, 1)),
                                                      {"type": "LayoutElement", "preferredHeight": 180}],
               "children": markers}
    map_ = {"name": "Map", "components": [
        rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
        {"type": "VerticalLayoutGroup", "spacing": 24, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False, "childAlignment": "UpperCenter"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
        {"type": "StoryModePannel", "NoOfLevelsToLoad": 3, "LevelsPrefab": "LevelsPrefab", "Slider": "Slider"}],
        "children": [segment]}
    bar = {"name": "Slider", "components": [
        rect((1, 0), (1, 1), (-8, 0), (16, -16), (1, 0.5)), {"type": "Image", "color": PANEL},
        {"type": "Scrollbar", "direction": "TopToBottom", "handleRect": "Handle"}],
        "children": [{"name": "Handle", "components": [stretch(), {"type": "Image", "color": GOLD}]}]}
    view = {"name": "Viewport", "components": [rect((0, 0), (1, 1), (0, 0), (-32, 0), (0.5, 0.5)),
                                               {"type": "RectMask2D"}], "children": [map_]}
    return {"_about": "Story level map: a scroll view of numbered map segments that grows as it scrolls.",
            "name": "StoryMap", "components": [
                rect((0, 0), (1, 1)), {"type": "Image", "color": BG},
                {"type": "ScrollRect", "content": "Viewport/Map", "viewport": "Viewport", "horizontal": False,
                 "vertical": True, "verticalScrollbar": "Slider", "movementType": "Clamped"}],
            "children": [view, bar]}


def reward_tally_panel():
    # The result screen's coin tally: one row per kind of scoring event of the reward table, the
    # match-winner reward, the doubled reward and the total.
    cols = [("ScoreType", 0, 200, "MiddleLeft"), ("TallyType", 200, 100, "MiddleCenter"),
            ("RewardType", 300, 120, "MiddleCenter"), ("TotalCoins", 420, 140, "MiddleRight")]

    def cells(values, color, bold=False):
        return [text(n, v, 18, color, a, rect((0, 0.5), (0, 0.5), (x, 0), (w, 26), (0, 0.5)), bold=bold)
                for (n, x, w, a), v in zip(cols, values)]
    header = {"name": "Header", "components": [{"type": "RectTransform", "sizeDelta": [560, 26]},
                                               {"type": "LayoutElement", "preferredHeight": 26}],
              "children": cells(["SCORE", "TIMES", "COINS", "TOTAL"], MUTED, True)}
    for c in header["children"]:
        c["name"] = "H" + c["name"]
    row = {"name": "RewardRowTemplate", "active": False,
           "components": [{"type": "RectTransform", "sizeDelta": [560, 26]},
                          {"type": "LayoutElement", "preferredHeight": 26}],
           "children": cells(["1's", "0", "0", "0"], DARK)}
    content = {"name": "Content", "components": [
        rect((0.5, 1), (0.5, 1), (0, -72), (560, 200), (0.5, 1)),
        {"type": "VerticalLayoutGroup", "spacing": 2, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}], "children": [header]}

    def line(name, y, size, color):
        return {"name": name, "components": [rect((0.5, 0), (0.5, 0), (0, y), (560, 30), (0.5, 0))],
                "children": [text("Text", "", size, color, "MiddleRight", bold=True)]}
    # A pop-up: the window centred over the dimmed result screen, whose buttons stay covered.
    window = {"name": "Window", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (640, 520)),
                                               {"type": "Image", "color": CREAM}],
              "children": [text("Title", "MATCH REWARDS", 28, DARK, "UpperCenter",
                                rect((0, 1), (1, 1), (0, -20), (0, 40), (0.5, 1)), bold=True),
                           content, row,
                           line("WinningCoins", 180, 20, DARK), line("DoubleRewardValue", 148, 20, PRIMARY),
                           {"name": "TotalCaption",
                            "components": [rect((0.5, 0), (0.5, 0), (0, 104), (560, 40), (0.5, 0))],
                            "children": [text("Text", "TOTAL COINS", 24, DARK, "MiddleLeft", bold=True)]},
                           line("TotalCoinsValue", 110, 28, [150, 110, 10, 255]),
                           button("CloseRewardPanel", "OK",
                                  rect((0.5, 0), (0.5, 0), (0, 24), (160, 56), (0.5, 0)), True, 24)]}
    return {"name": "RewardInfoPanel", "active": False, "components": [
        stretch(), {"type": "Image", "color": [0, 0, 0, 153]}, {"type": "DisplayRewardInfo"}],
        "children": [window]}
