"""The match canvas: the HUD and the in-match screens."""
from ui_career import reward_tally_panel  # noqa: E402
from ui_common import *  # noqa: F401,F403
from ui_localbot import local_bot_panel  # noqa: E402
from ui_hud import hud_screen
from ui_online_match import multiplayer_result, reconnection_overlay

RED = [192, 57, 43, 255]       # out, warnings
ROW = [20, 58, 38, 255]        # a card row on the panel


def label(name, value, size, color, r, align="MiddleLeft", bold=False):
    return text(name, value, size, color, align, r, bold)


def card(name, r, children, color=PANEL, active=True):
    c = {"name": name, "components": [r, {"type": "Image", "color": color, "raycastTarget": False}],
         "children": children}
    if not active:
        c["active"] = False
    return c


def hidden(node):
    node["active"] = False
    return node


def top_left(x, y, w, h):
    return rect((0, 1), (0, 1), (x, y), (w, h), (0, 1))


def figure(name, caption, value, x, y, w=120):
    # A caption over a bold number.
    return [label(name + "Caption", caption, 16, MUTED, top_left(x, y, w, 24)),
            label(name, value, 28, CREAM, top_left(x, y - 22, w, 36), bold=True)]


# ---- Toss -------------------------------------------------------------------------------------

def toss_screen():
    def choice(name, caption, x):
        b = button(name, caption, rect((0.5, 0.5), (0.5, 0.5), (x, 0), (220, 72)), True, 28)
        b["children"].insert(0, {"name": "bg_" + name.lower(), "components": [
            rect((0, 0), (1, 0), (0, -6), (0, 6), (0.5, 1)), {"type": "Image", "color": GOLD, "enabled": False,
                                                              "raycastTarget": False}]})
        return b
    coin = hidden(card("ChooseCoinSide", stretch(), [
        button("Heads", "Heads", rect((0.5, 0.5), (0.5, 0.5), (-130, 0), (220, 72)), True, 28),
        button("Tails", "Tails", rect((0.5, 0.5), (0.5, 0.5), (130, 0), (220, 72)), True, 28)], [0, 0, 0, 0]))
    mode = hidden(card("SelectMode", stretch(), [
        choice("Batting", "Batting", -130), choice("Bowling", "Bowling", 130),
        label("Timer", "", 22, GOLD, rect((0.5, 0), (0.5, 0), (0, 8), (400, 32), (0.5, 0)), "MiddleCenter", True)],
        [0, 0, 0, 0]))
    lost = hidden(card("UserLost", stretch(), [
        # Wide enough for the online match's "Match Will Begin in 5" on one line.
        button("Continue", "Continue", rect((0.5, 0.5), (0.5, 0.5), (-150, 0), (280, 72)), True, 22),
        button("ChangeDecision", "Change (Video)", rect((0.5, 0.5), (0.5, 0.5), (150, 0), (240, 72)), False, 22)],
        [0, 0, 0, 0]))
    # Hidden until the call is offered: while the umpire walks out the field stays in view
    # instead of an empty panel.
    content = hidden(card("ContentPanel", rect((0.5, 0.5), (0.5, 0.5), (0, 20), (720, 360)), [
        label("Title", "TOSS", 36, CREAM, rect((0, 1), (1, 1), (0, -24), (0, 48), (0.5, 1)), "UpperCenter", True),
        {"name": "Description", "components": [rect((0, 1), (1, 1), (0, -80), (-64, 80), (0.5, 1))],
         "children": [text("Text", "", 24, CREAM, "MiddleCenter")]},
        {"name": "Choices", "components": [rect((0, 0), (1, 0), (0, 32), (0, 140), (0.5, 0))],
         "children": [coin, mode, lost]}]))
    # On its own dark plate: over the field a caption alone cannot be read.
    control = {"name": "ControlPick", "components": [rect((0.5, 0), (0.5, 0), (0, 40), (600, 80), (0.5, 0)),
                                                     {"type": "Image", "color": PANEL, "raycastTarget": False}],
               "children": [label("Caption", "BATTING CONTROL", 16, CREAM, rect((0, 0.5), (0, 0.5), (20, 0), (200, 56), (0, 0.5))),
                            button("Swipe", "Swipe", rect((0, 0.5), (0, 0.5), (232, 0), (160, 56), (0, 0.5)), False, 22),
                            button("Tap", "Tap", rect((0, 0.5), (0, 0.5), (412, 0), (160, 56), (0, 0.5)), False, 22)]}
    # What the player is waiting for while the umpire walks out; hidden when the call is offered.
    coming = card("TossComingUp", rect((0.5, 0.5), (0.5, 0.5), (0, 20), (560, 96)), [
        label("Text", "The captains walk out for the toss", 24, CREAM, stretch(), "MiddleCenter")])
    # Starts hidden: its first showing starts the toss, which must wait for the toss state.
    return hidden(screen("Pavilo.TossUI", "Toss", "Toss", [content, coming, control], countDown=5))


# ---- Batting and bowling cards ---------------------------------------------------------------

BAT_COLS = [("BatsmenName", 64, 300, "MiddleLeft"), ("Skill", 372, 80, "MiddleCenter"),
            ("WicketInfoORstatus", 460, 320, "MiddleLeft"), ("BowlerName", 788, 220, "MiddleLeft"),
            ("ScoreAndBalls", 1016, 140, "MiddleRight")]
BOWL_COLS = [("BowlerName", 16, 300, "MiddleLeft"), ("Type", 324, 180, "MiddleLeft"), ("Overs", 512, 90, "MiddleCenter"),
             ("Maidens", 610, 90, "MiddleCenter"), ("Runs", 708, 90, "MiddleCenter"), ("Wickets", 806, 90, "MiddleCenter"),
             ("Economy", 904, 120, "MiddleCenter"), ("Extras", 1032, 110, "MiddleCenter")]


def header_row(cols, offset=0):
    names = {"BatsmenName": "BATSMAN", "Skill": "SKILL", "WicketInfoORstatus": "HOW OUT", "BowlerName": "BOWLER",
             "ScoreAndBalls": "R (B)", "Type": "TYPE", "Overs": "O", "Maidens": "M", "Runs": "R", "Wickets": "W",
             "Economy": "ECON", "Extras": "EXTRAS"}
    kids = [label("H" + n, names[n], 16, MUTED, rect((0, 0.5), (0, 0.5), (x + offset, 0), (w, 28), (0, 0.5)), a, True)
            for n, x, w, a in cols]
    if cols is BOWL_COLS and offset == 0:
        kids[0]["components"][1]["text"] = "BOWLER"
    return {"name": "Header", "components": [{"type": "RectTransform", "sizeDelta": [1160, 28]},
                                             {"type": "LayoutElement", "preferredHeight": 28}],
            "children": kids}


def batsman_row():
    texts = [label(n, "", 20, CREAM, rect((0, 0.5), (0, 0.5), (x, 0), (w, 32), (0, 0.5)), a) for n, x, w, a in BAT_COLS]
    return hidden({"name": "BatsmanPrefab", "components": [
        {"type": "RectTransform", "sizeDelta": [1160, 34]}, {"type": "LayoutElement", "preferredHeight": 34},
        {"type": "Image", "color": ROW}, {"type": "Toggle", "isOn": False, "graphic": "Checkmark"}],
        "children": [
            {"name": "Checkmark", "components": [stretch(), {"type": "Image", "color": GOLD, "raycastTarget": False}]},
            {"name": "TypeOfPlayer", "components": [rect((0, 0.5), (0, 0.5), (20, 0), (24, 24), (0, 0.5)),
                                                     {"type": "Image", "color": MUTED, "raycastTarget": False}]},
            {"name": "BatsMenEndScreen2", "components": [stretch()], "children": texts}]})


def records(name, rows_y, height):
    return {"name": name, "components": [
        rect((0.5, 1), (0.5, 1), (0, rows_y), (1160, height), (0.5, 1)),
        {"type": "ToggleGroup", "allowSwitchOff": True},
        {"type": "VerticalLayoutGroup", "spacing": 2, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}]}


def innings_summary(y):
    kids = figure("TotalRuns", "SCORE", "0/0", 0, 0, 160) + figure("TotalOvers", "OVERS", "0", 176, 0, 190)
    for i, (n, c) in enumerate([("Wides", "WD"), ("NoBalls", "NB"), ("Byes", "B"), ("LegByes", "LB"),
                                ("TotalExtras", "EXTRAS")]):
        kids += figure(n, c, "0", 380 + i * 88, 0, 80)
    kids += [label("FOWCaption", "FALL OF WICKETS", 16, MUTED, top_left(840, 0, 320, 24)),
             label("FallOfWickets", "", 16, CREAM, top_left(840, -22, 320, 36))]
    return {"name": "Summary", "components": [rect((0.5, 1), (0.5, 1), (0, y), (1160, 64), (0.5, 1))],
            "children": kids}


def role_icons():
    colours = {"BatsmanSprite": CREAM, "BowlerSprite": [70, 140, 220, 255], "AllrounderSprite": GOLD,
               "KeeperSprite": [200, 120, 60, 255]}
    return hidden({"name": "RoleIcons", "components": [stretch()], "children": [
        {"name": n, "components": [{"type": "RectTransform", "sizeDelta": [24, 24]}, {"type": "Image", "color": c}]}
        for n, c in colours.items()]})


def scorecard_screen():
    bar = {"name": "TitleBar", "components": [rect((0, 1), (1, 1), (0, 0), (0, 80), (0.5, 1)),
                                              {"type": "Image", "color": PANEL}],
           "children": [label("TeamName", "Batsmen Selection Screen", 36, CREAM, rect((0, 0.5), (0, 0.5), (32, 0), (900, 56), (0, 0.5)), bold=True)]}
    holder = records("RecordsHolder", -176, 410)
    holder["children"] = [header_row(BAT_COLS)]
    actions = [button("SelectedBatsmen", "Confirm", rect((1, 0), (1, 0), (-32, 24), (220, 60), (1, 0)), True, 26),
               button("SessionEndContinue", "Continue", rect((1, 0), (1, 0), (-32, 24), (320, 60), (1, 0)), True, 24),
               hidden(button("FollowOn", "Follow-On", rect((1, 0), (1, 0), (-368, 24), (380, 60), (1, 0)), False, 22)),
               hidden(button("WatchVideo", "Skip break (Video)", rect((0, 0), (0, 0), (32, 24), (280, 60), (0, 0)), False, 22)),
               hidden(label("Timer", "", 26, GOLD, rect((0.5, 0), (0.5, 0), (0, 36), (400, 40), (0.5, 0)), "MiddleCenter", True))]
    return screen("Pavilo.BatsmanSelectionUI", "ScoreCard", "ScoreCard",
                  [{"name": "Backdrop", "components": [stretch(), {"type": "Image", "color": BG}]}, bar,
                   innings_summary(-96), holder, batsman_row(), role_icons()] + actions)


def bowler_row():
    texts = [label(n, "", 20, CREAM, rect((0, 0.5), (0, 0.5), (x, 0), (w, 32), (0, 0.5)), a) for n, x, w, a in BOWL_COLS]
    return hidden({"name": "BowlerPrefab", "components": [
        {"type": "RectTransform", "sizeDelta": [1160, 40]}, {"type": "LayoutElement", "preferredHeight": 40},
        {"type": "Image", "color": ROW}, {"type": "Toggle", "isOn": False}],
        "children": [{"name": "BowlerEndScreen2", "components": [stretch()], "children": [
            {"name": "Image", "components": [stretch(), {"type": "Image", "color": [255, 255, 255, 0],
                                                         "raycastTarget": False}]}] + texts}]})


def bowler_screen():
    bar = {"name": "TitleBar", "components": [rect((0, 1), (1, 1), (0, 0), (0, 80), (0.5, 1)),
                                              {"type": "Image", "color": PANEL}],
           "children": [label("TeamName", "CHOOSE THE NEXT BOWLER", 36, CREAM,
                              rect((0, 0.5), (0, 0.5), (32, 0), (900, 56), (0, 0.5)), bold=True)]}
    holder = records("RecordsHolder", -176, 420)
    holder["components"][1]["allowSwitchOff"] = False
    holder["children"] = [header_row(BOWL_COLS)]
    return screen("Pavilo.BowlerSelectionUI", "BowlerSelection", "BowlerSelection", [
        {"name": "Backdrop", "components": [stretch(), {"type": "Image", "color": BG}]}, bar,
        innings_summary(-96), holder, bowler_row(),
        button("BowlerSelectionDone", "Done", rect((1, 0), (1, 0), (-32, 24), (220, 60), (1, 0)), True, 26)])


# ---- Result --------------------------------------------------------------------------------------

def stars(names, size, gap, y):
    n = len(names)
    return [{"name": s, "components": [rect((0.5, 1), (0.5, 1), ((i - (n - 1) / 2) * gap, y), (size, size), (0.5, 1)),
                                       {"type": "Image", "sprite": "UI Prefabs/Icons/StarFull", "color": MUTED}] +
             ([{"type": "Button"}] if s.startswith("Str_") else [])} for i, s in enumerate(names)]


def result_screen():
    success = hidden(card("Success", rect((0.5, 1), (0.5, 1), (0, -40), (760, 200), (0.5, 1)), [
        label("CompletedText", "", 36, GOLD, rect((0, 1), (1, 1), (0, -24), (-48, 48), (0.5, 1)), "UpperCenter", True),
        label("ChallengeNumber", "", 16, MUTED, rect((0, 1), (1, 1), (0, -80), (-48, 24), (0.5, 1)), "UpperCenter"),
        hidden({"name": "Ratings", "components": [rect((0, 0), (1, 0), (0, 16), (0, 72), (0.5, 0))],
                "children": stars(["Star1", "Star2", "Star3"], 56, 72, -8)})]))
    offer = {"name": "StoreOffer", "components": [rect((0, 0), (1, 0), (0, 16), (-48, 120), (0.5, 0)),
                                                  {"type": "Image", "color": ROW, "raycastTarget": False}],
             "children": [{"name": "storeImage", "components": [rect((0, 0.5), (0, 0.5), (16, 0), (132, 88), (0, 0.5)),
                                                                {"type": "Image", "color": [255, 255, 255, 255],
                                                                 "preserveAspect": True}]},
                          label("storeDescription", "", 16, CREAM, rect((0, 0.5), (1, 0.5), (-16, 0), (-360, 100))),
                          button("WatchVideoToEquipStoreItem", "Try it (Video)", rect((1, 0.5), (1, 0.5), (-16, 8), (176, 56), (1, 0.5)), False, 18),
                          label("EquippedStatusText", "", 16, GOLD, rect((1, 0), (1, 0), (-16, 4), (176, 24), (1, 0)), "MiddleCenter")]}
    failure = hidden(card("Failure", rect((0.5, 1), (0.5, 1), (0, -40), (760, 280), (0.5, 1)), [
        label("LostText", "", 36, CREAM, rect((0, 1), (1, 1), (0, -24), (-48, 48), (0.5, 1)), "UpperCenter", True),
        offer]))
    reward = {"name": "Reward", "components": [rect((0.5, 1), (0.5, 1), (0, -336), (760, 104), (0.5, 1)),
                                               {"type": "Image", "color": PANEL, "raycastTarget": False}],
              "children": [
                  button("Claim", "", rect((0, 0.5), (0, 0.5), (24, 0), (210, 64), (0, 0.5)), True, 24),
                  button("WatchVideo", "Double (Video)", rect((0, 0.5), (0, 0.5), (250, 0), (200, 64), (0, 0.5)), False, 20),
                  button("FBShare", "Double (Share)", rect((0, 0.5), (0, 0.5), (466, 0), (200, 64), (0, 0.5)), False, 20),
                  button("RewardInfo", "?", rect((1, 0.5), (1, 0.5), (-24, 0), (56, 56), (1, 0.5)), False, 24)]}
    reward["children"][0]["children"] = [text("ClaimText", "Claim 0", 26, CREAM, bold=True)]
    info = reward_tally_panel()
    row_texts = [("Innings", 16, 140, MUTED), ("TeamName", 160, 260, CREAM), ("Runs", 424, 140, GOLD),
                 ("PlayerName", 568, 200, CREAM), ("RunsScored", 772, 60, CREAM), ("BowlerName", 840, 180, CREAM),
                 ("WicketsTaken", 1024, 80, CREAM)]
    summary_row = hidden({"name": "1", "components": [{"type": "RectTransform", "sizeDelta": [1120, 48]},
                                                      {"type": "LayoutElement", "preferredHeight": 48},
                                                      {"type": "Image", "color": ROW, "raycastTarget": False}],
                          "children": [label(n, "", 20, c, rect((0, 0.5), (0, 0.5), (x, 0), (w, 40), (0, 0.5)),
                                             bold=(n == "Runs")) for n, x, w, c in row_texts]})
    summary = hidden({"name": "MatchSummary", "components": [stretch(), {"type": "Image", "color": BG},
                                                             {"type": "MatchSummary"}],
                      "children": [
                          label("Title", "MATCH SUMMARY", 36, CREAM, rect((0, 1), (1, 1), (32, -24), (-64, 48), (0.5, 1)), bold=True),
                          label("MatchResult", "", 28, GOLD, rect((0, 1), (1, 1), (32, -80), (-64, 40), (0.5, 1))),
                          {"name": "Template", "components": [rect((0, 0), (0, 0), (0, 0), (0, 0))], "children": [summary_row]},
                          {"name": "Middle", "components": [rect((0.5, 1), (0.5, 1), (0, -140), (1120, 420), (0.5, 1)),
                                                            {"type": "VerticalLayoutGroup", "spacing": 8,
                                                             "childControlWidth": False, "childControlHeight": False,
                                                             "childForceExpandWidth": False,
                                                             "childForceExpandHeight": False}]},
                          button("MatchSummaryNext", "Next", rect((1, 0), (1, 0), (-32, 24), (220, 60), (1, 0)), True, 26)]})
    rate = hidden({"name": "appRate", "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 153]}],
                   "children": [card("Window", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (600, 360)), [
                       label("Title", "Enjoying the game?", 32, DARK, rect((0, 1), (1, 1), (0, -24), (-48, 48), (0.5, 1)),
                             "UpperCenter", True)] + stars(["Str_%d" % i for i in range(5)], 56, 72, -100) + [
                       hidden(button("Confirm", "Confirm", rect((0.5, 0), (0.5, 0), (0, 104), (200, 56), (0.5, 0)), True, 22)),
                       button("RateNow", "Rate now", rect((0.5, 0), (0.5, 0), (-190, 24), (170, 56), (0.5, 0)), True, 20),
                       button("RateLater", "Later", rect((0.5, 0), (0.5, 0), (0, 24), (170, 56), (0.5, 0)), True, 20),
                       button("Dont_Ask", "Don't ask", rect((0.5, 0), (0.5, 0), (190, 24), (170, 56), (0.5, 0)), True, 20)],
                       CREAM)]})
    multiplayer = hidden(card("Multiplayer", rect((0.5, 1), (0.5, 1), (0, -24), (1000, 236), (0.5, 1)),
                              multiplayer_result()))
    multiplayer["components"].append({"type": "Pavilo.MultiplayerResultScreen"})
    nav = [button("MainMenu", "Main Menu", rect((0, 0), (0, 0), (32, 24), (220, 60), (0, 0)), False, 24),
           button("Store", "Store", rect((0, 0), (0, 0), (268, 24), (180, 60), (0, 0)), False, 24),
           button("Restart", "Play Again", rect((1, 0), (1, 0), (-268, 24), (220, 60), (1, 0)), False, 24),
           button("Next", "Next", rect((1, 0), (1, 0), (-32, 24), (220, 60), (1, 0)), True, 26)]
    return hidden(screen("Pavilo.GameOverUI", "GameOver", "GameOver", [
        {"name": "Backdrop", "components": [stretch(), {"type": "Image", "color": BG}]},
        success, failure,
        # The margin and both innings of a match, under the result line.
        hidden(label("ResultScores", "", 20, CREAM, rect((0.5, 1), (0.5, 1), (0, -120), (712, 56), (0.5, 1)),
                     "UpperCenter")),
        multiplayer, reward] + nav + [info, summary, rate]))


# ---- Pause -----------------------------------------------------------------------------------------

def option(holder, name, caption, x, group, on=False):
    chip = toggle(name, caption, stretch(), on, group)
    chip["components"][1]["color"] = ROW  # a face that stands out from the panel
    return {"name": holder, "components": [rect((0, 1), (0, 1), (x, -72), (200, 64), (0, 1))],
            "children": [chip]}


def slider(name, caption, y):
    bar = {"name": name, "components": [
        rect((0, 0.5), (1, 0.5), (100, 0), (-240, 16)), {"type": "Image", "color": BG},
        {"type": "Slider", "minValue": 0, "maxValue": 100, "value": 100, "wholeNumbers": True,
         "fillRect": "Fill Area/Fill", "handleRect": "Handle Slide Area/Handle"}],
        "children": [{"name": "Fill Area", "components": [stretch()], "children": [
            {"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                                             "sizeDelta": [0, 0]}, {"type": "Image", "color": GOLD}]}]},
            {"name": "Handle Slide Area", "components": [stretch()], "children": [
                {"name": "Handle", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                   "sizeDelta": [28, 28]}, {"type": "Image", "color": CREAM}]}]}]}
    return {"name": name + "Row", "components": [rect((0, 1), (1, 1), (0, y), (0, 56), (0.5, 1))],
            "children": [label("Caption", caption, 22, CREAM, rect((0, 0.5), (0, 0.5), (0, 0), (200, 40), (0, 0.5))), bar]}


def pause_screen():
    tabs = [("Graphics", "Graphics"), ("Camera", "Camera"), ("Controls", "Controls"), ("Sounds", "Sounds"),
            ("ActionReplay", "Replay")]
    left = {"name": "Tabs", "components": [rect((0, 1), (0, 1), (32, -112), (220, 360), (0, 1)), {"type": "ToggleGroup"}],
            "children": [toggle(n, c, rect((0, 1), (0, 1), (0, -i * 72), (220, 60), (0, 1)), i == 0, "Tabs")
                         for i, (n, c) in enumerate(tabs)]}

    def panel(name, kids, active=False):
        # No option is forced on: a stored value outside the options shows none chosen.
        p = {"name": name, "components": [stretch(), {"type": "ToggleGroup", "allowSwitchOff": True}],
             "children": kids}
        if not active:
            p["active"] = False
        return p
    # The preview swatch names the quality it shows: each picture carries its caption, which the
    # pause screen copies with the picture.
    caption = lambda t: [label("Caption", t, 20, CREAM, stretch(), "MiddleCenter", True)]
    quality = [{"name": "QualityImage", "components": [rect((0, 1), (0, 1), (0, -160), (200, 112), (0, 1)),
                                                       {"type": "Image", "color": MUTED}],
                "children": caption("")}]
    for n, c, t in [("LowQualityImage", [90, 110, 95, 255], "Low detail"),
                    ("MediumQualityImage", [60, 140, 90, 255], "Medium detail"),
                    ("HighQualityImage", [46, 125, 50, 255], "High detail")]:
        quality.append(hidden({"name": n, "components": [{"type": "RectTransform", "sizeDelta": [8, 8]},
                                                        {"type": "Image", "color": c}],
                               "children": caption(t)}))
    graphics = panel("GraphicsPanel", [label("Caption", "QUALITY", 16, MUTED, top_left(0, 0, 300, 32)),
                                       option("LowGraphic", "Low", "Low", 0, "GraphicsPanel"),
                                       option("MediumGraphic", "Medium", "Medium", 216, "GraphicsPanel"),
                                       option("HighGraphic", "High", "High", 432, "GraphicsPanel")] + quality, True)
    camera = panel("CameraPanel", [label("Caption", "CAMERA", 16, MUTED, top_left(0, 0, 300, 32)),
                                   option("BroadCastCamera", "BroadCast", "Broadcast", 0, "CameraPanel"),
                                   option("KeeperCamera", "Keeper", "Keeper", 216, "CameraPanel")])
    tutorial = hidden({"name": "ControlsTutorialPanel", "components": [
        rect((0, 1), (1, 1), (0, -160), (0, 200), (0.5, 1)), {"type": "Image", "color": ROW}, {"type": "ToggleGroup"}],
        "children": [hidden(toggle(n, c, rect((0.5, 0.5), (0.5, 0.5), (0, 20), (520, 100)), False, "ControlsTutorialPanel"))
                     for n, c in [("SwipeTutorialImage", "Swipe along the shot's line"),
                                  ("TapTutorialImage", "Tap a direction, then time the tap"),
                                  ("JoystickTutorialImage", "Aim with the stick, tap to play")]] +
        [button("ControlsTutorialClose", "Close", rect((1, 0), (1, 0), (-16, 16), (160, 56), (1, 0)), True, 20)]})
    controls = panel("ControlPanel", [label("Caption", "BATTING CONTROL", 16, MUTED, top_left(0, 0, 300, 32)),
                                      option("SwipeControl", "Swipe", "Swipe", 0, "ControlPanel"),
                                      option("TapControl", "TAP", "Tap", 216, "ControlPanel"),
                                      option("JoystickControl", "Joystick", "Joystick", 432, "ControlPanel"),
                                      button("SwipeTutorialBtn", "?", rect((0, 1), (0, 1), (0, -144), (64, 48), (0, 1)), False, 20),
                                      button("TAPTutorialBtn", "?", rect((0, 1), (0, 1), (216, -144), (64, 48), (0, 1)), False, 20),
                                      button("JoystickTutorialBtn", "?", rect((0, 1), (0, 1), (432, -144), (64, 48), (0, 1)), False, 20),
                                      tutorial])
    sounds = panel("SoundsPanel", [{"name": "SoundRight", "components": [stretch()], "children": [
        slider("MasterSound", "Master", 0), slider("Music", "Music", -64), slider("SFX", "Effects", -128),
        slider("Crowd", "Crowd", -192), slider("Commentary", "Commentary", -256)]}])
    replay = panel("ActionReplayPanel", [label("Caption", "Replays follow every boundary and wicket.", 22, CREAM,
                                               top_left(0, 0, 640, 40))])
    right = card("RightPanel", rect((0, 1), (1, 1), (284, -112), (-316, 440), (0, 1)),
                 [{"name": "Inner", "components": [rect((0, 0), (1, 1), (0, 0), (-48, -48))],
                   "children": [graphics, camera, controls, sounds, replay]}])
    bar = {"name": "TitleBar", "components": [rect((0, 1), (1, 1), (0, 0), (0, 80), (0.5, 1)),
                                              {"type": "Image", "color": PANEL}],
           "children": [label("Title", "PAUSED", 36, CREAM, rect((0, 0.5), (0, 0.5), (32, 0), (400, 56), (0, 0.5)), bold=True)]}
    nav = [button("Quit", "Quit", rect((0, 0), (0, 0), (32, 24), (180, 60), (0, 0)), False, 24),
           button("Restart", "Restart", rect((0, 0), (0, 0), (228, 24), (180, 60), (0, 0)), False, 24),
           hidden(button("Declare", "Declare", rect((1, 0), (1, 0), (-268, 24), (200, 60), (1, 0)), False, 24)),
           button("Resume", "Resume", rect((1, 0), (1, 0), (-32, 24), (220, 60), (1, 0)), True, 26)]
    # Starts hidden: every showing pauses the match.
    return hidden(screen("Pavilo.PauseUI", "PauseMenu", "PauseMenu",
                         [{"name": "Backdrop", "components": [stretch(), {"type": "Image", "color": [6, 23, 15, 235]}]},
                          bar, left, right] + nav, isUnscaleTimeAnimation=True))


# ---- Revive, cards, fielding, default ------------------------------------------------------------

def revive_screen():
    window = card("Window", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (640, 360)), [
        label("Title", "WICKET!", 36, RED, rect((0, 1), (1, 1), (0, -24), (-48, 48), (0.5, 1)), "UpperCenter", True),
        label("Text", "Take the wicket back?", 24, DARK, rect((0, 1), (1, 1), (0, -84), (-48, 40), (0.5, 1)), "UpperCenter"),
        button("reviveByCoin", "USE 0 COINS", rect((0.5, 0.5), (0.5, 0.5), (-150, -20), (260, 64)), True, 22),
        button("reviveByVideo", "Watch a video", rect((0.5, 0.5), (0.5, 0.5), (150, -20), (260, 64)), True, 22),
        button("reviveCancel", "No thanks", rect((0.5, 0), (0.5, 0), (0, 24), (200, 56), (0.5, 0)), False, 22)], CREAM)
    window["children"][-1]["children"][0]["components"][1]["color"] = PANEL
    # Starts hidden: every showing pauses the match.
    return hidden(screen("Pavilo.ReviveUI", "Revive", "Revive",
                         [{"name": "Dim", "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 153]}]}, window],
                         isUnscaleTimeAnimation=True, coinsToRevive=50))


def name_card(name, texts):
    return {"name": name, "components": [rect((0, 0), (0, 0), (0, 0), (260, 72), (0, 1)),
                                         {"type": "Image", "color": CREAM, "raycastTarget": False}],
            "children": [label(n, "", s, c, rect((0, 1), (1, 1), (12, -8 - i * 32), (-24, 30), (0.5, 1)), bold=(i == 0))
                         for i, (n, s, c) in enumerate(texts)]}


def intro_screen():
    texts = [("NameText", 22, DARK), ("InfoText", 16, MUTED)]
    a, b = name_card("BatsmanStats", texts), name_card("RunnerStats", texts)
    a["components"][0] = rect((0, 0), (0, 0), (240, 300), (260, 72), (0, 1))
    b["components"][0] = rect((0, 0), (0, 0), (780, 300), (260, 72), (0, 1))
    return screen("Pavilo.PlayerIntroStats", "BatsmanIntroStats", "BatsmanIntroStats", [a, b], requireAnimations=False)


def exit_screen():
    c = card("Card", rect((0.5, 0), (0.5, 0), (0, 120), (520, 150), (0.5, 0)), [
        label("Caption", "OUT", 16, RED, rect((0, 1), (0, 1), (16, -8), (200, 24), (0, 1)), bold=True),
        label("Name", "", 28, DARK, rect((0, 1), (1, 1), (16, -32), (-32, 40), (0, 1)), bold=True),
        label("Score", "", 28, DARK, rect((1, 1), (1, 1), (-16, -32), (180, 40), (1, 1)), "MiddleRight", True),
        label("FOW", "", 20, MUTED, rect((0, 0), (0, 0), (16, 16), (240, 32), (0, 0))),
        label("Overs", "", 20, MUTED, rect((1, 0), (1, 0), (-16, 16), (240, 32), (1, 0)), "MiddleRight")], CREAM)
    return screen("Pavilo.PlayerOutStats", "BatsmanExitStats", "BatsmanExitStats", [c])


def fielding_screen():
    modes = {"name": "Modes", "components": [rect((0, 1), (0, 1), (32, -32), (360, 64), (0, 1)), {"type": "ToggleGroup"}],
             "children": [toggle("PresetBtn", "Presets", rect((0, 0.5), (0, 0.5), (0, 0), (170, 56), (0, 0.5)), False, "Modes"),
                          toggle("ManualBtn", "Manual", rect((0, 0.5), (0, 0.5), (186, 0), (170, 56), (0, 0.5)), True, "Modes")]}
    selection = hidden({"name": "SelectionPanel", "components": [rect((0, 1), (0, 1), (32, -112), (360, 64), (0, 1))],
                        "children": [button("PrevBtn", "<", rect((0, 0.5), (0, 0.5), (0, 0), (64, 56), (0, 0.5)), False, 24),
                                     label("PresetText", "Preset", 22, CREAM, rect((0, 0.5), (0, 0.5), (72, 0), (216, 56), (0, 0.5)),
                                           "MiddleCenter", True),
                                     button("NextBtn", ">", rect((0, 0.5), (0, 0.5), (296, 0), (64, 56), (0, 0.5)), False, 24)]})
    editor = hidden({"name": "EditorOnlyPanel", "components": [rect((0, 0), (0, 0), (32, 100), (360, 64), (0, 0))],
                     "children": [button("SavePresetBtn", "Save preset", rect((0, 0.5), (0, 0.5), (0, 0), (170, 56), (0, 0.5)), False, 18),
                                  {"name": "PresetType", "components": [
                                      rect((0, 0.5), (0, 0.5), (186, 0), (170, 52), (0, 0.5)), {"type": "Image", "color": CREAM},
                                      {"type": "Dropdown", "captionText": "Label", "template": "Template", "itemHeight": 40,
                                       "options": [str(i) for i in range(10)], "value": 0}],
                                   "children": [text("Label", "0", 22, DARK),
                                                hidden({"name": "Template", "components": [
                                                    rect((0, 0), (1, 0), (0, 0), (0, 160), (0.5, 1)),
                                                    {"type": "Image", "color": CREAM}]})]}]})
    minimap = {"name": "MiniMap", "components": [rect((1, 0.5), (1, 0.5), (-32, 0), (420, 420), (1, 0.5)),
                                                 {"type": "Image", "color": [46, 125, 50, 255]}]}
    return screen("Pavilo.FieldingPresetUI", "ManualFieldingScreen", "ManualFieldingScreen", [
        modes, selection, editor, minimap,
        button("DoneBtn", "Done", rect((1, 0), (1, 0), (-32, 24), (220, 60), (1, 0)), True, 26)])


def default_screen():
    banner = hidden({"name": "TextInfo", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 110), (520, 72)),
                                                         {"type": "Image", "color": [0, 0, 0, 153], "raycastTarget": False}],
                     "children": [text("Text", "", 36, CREAM, bold=True)]})
    celebrate = hidden({"name": "gratification", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 40), (720, 200))],
                        "children": [hidden(text("4", "FOUR", 96, GOLD, bold=True)),
                                     hidden(text("6", "SIX", 96, GOLD, bold=True)),
                                     hidden({"name": "out", "components": [stretch()],
                                             "children": [text("Text", "OUT", 96, RED, bold=True)]})]})
    # No "TapToContinue" here: the HUD carries the match's tap prompt under that name.
    return screen("Pavilo.DefaultInGameUI", "DefaultInGameUI", "None", [banner, celebrate], requireAnimations=False)


def in_game_ui():
    screens = [default_screen(), hud_screen(), pause_screen(), result_screen(), scorecard_screen(),
               bowler_screen(), toss_screen(), revive_screen(), intro_screen(), exit_screen(), fielding_screen(),
               screen("Pavilo.PlayerStatsUI", "CricketerStats", "CricketerStats", [], requireAnimations=False)]
    return canvas_root("InGameUI", "Match UI root: the match's controllers and screens (ids by GameScreenID "
                       "name): default view with banner and celebrations, HUD, pause menu, result, batting and "
                       "bowling cards, toss, revive offer, player cards and the fielding editor.",
                       ["Pavilo.InGameUIController", "Pavilo.InGameAudioController", "Pavilo.AdPlacementsIngame",
                        "Pavilo.AchievementTrackerController"],
                       [event_system()] + screens + [local_bot_panel(), reconnection_overlay()])
