"""The menu canvas and the loading screen."""
from ui_tournament import fixtures_screen, group_stage_screen, points_table_screen, tournament_selection_screen  # noqa: E402,E501
from ui_common import *  # noqa: F401,F403
from ui_career import career_screen, live_screen
from ui_store import store_screen  # noqa: E402
from ui_myteam import myteam_screen, team_players_panel  # noqa: E402
from ui_online import lobby_screen  # noqa: E402
from ui_contest import contest_screens  # noqa: E402
from ui_social import age_prompt, gpgs_screen, invite_popup, lobby_friends_parts, with_lobby_friends  # noqa: E402,E501


def level_bar():
    # Level badge and experience bar in the title bar's middle.
    return {"name": "Level", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (360, 56))], "children": [
        text("LevelCaption", "LEVEL", 16, MUTED, "MiddleLeft", rect((0, 0.5), (0, 0.5), (0, 0), (60, 56), (0, 0.5))),
        text("LVL_Txt", "1", 28, GOLD, "MiddleLeft", rect((0, 0.5), (0, 0.5), (64, 0), (48, 56), (0, 0.5)), bold=True),
        {"name": "LVL_Frame", "components": [rect((0, 0.5), (0, 0.5), (116, 8), (240, 16), (0, 0.5)),
                                             {"type": "Image", "color": BG, "raycastTarget": False}],
         "children": [{"name": "LVL_BG", "components": [stretch(), {
             "type": "Image", "color": GOLD, "imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0,
             "fillAmount": 0, "raycastTarget": False}]}]},
        text("XP_txt", "0/100", 16, CREAM, "MiddleLeft", rect((0, 0.5), (0, 0.5), (116, -14), (240, 24), (0, 0.5)))]}


def profile_badge():
    # Bottom-left: the signed-in player's picture and name, else these defaults.
    return {"name": "PlayerBadge", "components": [
        rect((0, 0), (0, 0), (32, 32), (320, 88), (0, 0)), {"type": "Image", "color": PANEL, "raycastTarget": False},
        {"type": "Presentation.PlayerProfileMiniUI", "selectNetworksToBeConsidered": ["Facebook", "GPGS"]}],
        "children": [
            {"name": "UserImage", "components": [rect((0, 0.5), (0, 0.5), (12, 0), (64, 64), (0, 0.5)),
                                                 {"type": "Image", "sprite": "UI Prefabs/Icons/Avatar", "color": [255, 255, 255, 255],
                                                  "raycastTarget": False}]},
            text("PlayerCaption", "PLAYER", 14, MUTED, "MiddleLeft",
                 rect((0, 0.5), (1, 0.5), (88, 16), (-100, 20), (0, 0.5))),
            {"name": "UserName", "components": [rect((0, 0.5), (1, 0.5), (88, -10), (-100, 36), (0, 0.5))],
             "children": [text("Label", "Guest", 24, CREAM, "MiddleLeft", bold=True)]}]}


TUTORIAL_HOOK = "Pavilo.MenuSceneUITutorialHelper."


def menu_tutorial():
    # First-launch steps over the menu canvas: quick play on the first visit; exhibition and
    # its energy-spending start on the next visit to the menu.
    def step(control, side, message, click, ready=None, show="InCurrentFlow"):
        s = {"tutorialButton": control, "showType": show, "arrowPointingSide": side,
             "highlightMessage": message, "tapType": "OnObject", "m_OnClick": [TUTORIAL_HOOK + click]}
        if ready:
            s["m_NotifyOnTutorialReady"] = [TUTORIAL_HOOK + ready]
        return s
    return {"type": "UIScreenTutorial", "canvasHolder": ".",
            "pointingArrowPrefab": "UI Prefabs/Tutorial/PointingArrow",
            "messageBoxPrefab": "UI Prefabs/Tutorial/MessageBox",
            "tutorialGameObjects": [
                step("MainMenu/QuickPlayWithEnergy", "Top", "Tap Quick Match to play",
                     "onQuickPlayEnergyClick", "onQuickPlayTutorialReady"),
                step("MainMenu/Exhibition", "Right", "Pick your own teams",
                     "onExhibitionClick", show="OnNextSceneLaunch"),
                step("TeamSelection/PlayWithEnergy", "Top", "Play: 1 energy a match",
                     "onExhibitionEnergyClick", "onExhibitionTutorialReady")]}


def tutorial_templates():
    # The arrow hangs from its top centre (the point on the control); the box fits its text.
    arrow = {"_about": "Menu tutorial arrow: a gold shaft with its head at the top, where it meets the control.",
             "name": "PointingArrow", "components": [
                 {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [36, 72]}],
             "children": [
                 {"name": "Shaft", "components": [rect((0.5, 0), (0.5, 1), (0, -12), (12, -24), (0.5, 0.5)),
                                                  {"type": "Image", "color": GOLD, "raycastTarget": False}]},
                 {"name": "Head", "components": [rect((0.5, 1), (0.5, 1), (0, -14), (26, 26), (0.5, 0.5)),
                                                 {"type": "Image", "color": GOLD, "raycastTarget": False}]}]}
    arrow["children"][1]["components"][0]["rotation"] = [0, 0, 45]
    box = {"_about": "Menu tutorial message: cream card sized to its text.",
           "name": "MessageBox", "components": [
               {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [100, 100]},
               {"type": "Image", "color": CREAM, "raycastTarget": False},
               {"type": "VerticalLayoutGroup", "padding": {"left": 24, "right": 24, "top": 16, "bottom": 16},
                "childControlWidth": True, "childControlHeight": True,
                "childForceExpandWidth": False, "childForceExpandHeight": False},
               {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}],
           "children": [text("Text", "", 24, DARK)]}
    return {"UI Prefabs/Tutorial/PointingArrow": arrow, "UI Prefabs/Tutorial/MessageBox": box}


def settings_screen():
    def row(label, y, control):
        return {"name": label.replace(" ", "") + "Row", "components": [
            rect((0.5, 1), (0.5, 1), (0, y), (720, 72), (0.5, 1)), {"type": "Image", "color": PANEL}],
            "children": [text("Caption", label, 26, CREAM, "MiddleLeft",
                              rect((0, 0.5), (0, 0.5), (24, 0), (260, 56), (0, 0.5))), control]}
    slider = {"name": "MasterVolume", "components": [
        rect((1, 0.5), (1, 0.5), (-24, 0), (360, 16), (1, 0.5)), {"type": "Image", "color": BG},
        {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "fillRect": "Fill Area/Fill",
         "handleRect": "Handle Slide Area/Handle"}],
        "children": [{"name": "Fill Area", "components": [stretch()], "children": [
            {"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                                             "sizeDelta": [0, 0]}, {"type": "Image", "color": GOLD}]}]},
            {"name": "Handle Slide Area", "components": [stretch()], "children": [
                {"name": "Handle", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5],
                                                   "anchorMax": [0, 0.5], "sizeDelta": [32, 32]},
                                                  {"type": "Image", "color": CREAM}]}]}]}
    language = {"name": "Language", "components": [
        rect((1, 0.5), (1, 0.5), (-24, 0), (360, 52), (1, 0.5)), {"type": "Image", "color": CREAM},
        {"type": "Dropdown", "captionText": "Label", "template": "Template", "itemHeight": 44,
         "options": ["English", "Hindi", "Tamil", "Bengali"], "value": 0}],
        "children": [text("Label", "English", 24, DARK, "MiddleLeft", rect((0, 0), (1, 1), (8, 0), (-32, 0))),
                     {"name": "Template", "active": False, "components": [
                         rect((0, 0), (1, 0), (0, 0), (0, 180), (0.5, 1)), {"type": "Image", "color": CREAM}]}]}
    switch = {"name": "VibrationToggle", "components": [
        rect((1, 0.5), (1, 0.5), (-24, 0), (140, 52), (1, 0.5)), {"type": "Image", "color": BG}],
        # The knob slides under the word of the current state, which is drawn over it.
        "children": [{"name": "ToggleHandle", "components": [rect((0.5, 0.5), (0.5, 0.5), (32, 0), (56, 44)),
                                                            {"type": "Image", "color": PRIMARY, "raycastTarget": False}]},
                     text("On", "ON", 20, [116, 116, 116, 116], "MiddleCenter",
                          rect((0, 0.5), (0, 0.5), (8, 0), (56, 44), (0, 0.5)), bold=True),
                     text("Off", "OFF", 20, CREAM, "MiddleCenter",
                          rect((1, 0.5), (1, 0.5), (-8, 0), (56, 44), (1, 0.5)), bold=True),
                     {"name": "TurnOn", "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 0]},
                                                       {"type": "Button"}]}]}
    return screen("Pavilo.SettingsUI", "Settings", "Settings", [
        title_bar("SETTINGS"), row("Master volume", -140, slider), row("Text language", -232, language),
        row("Vibration", -324, switch)], handleOffset=4, speed=4)


def overs_entry(name="OversTemplate"):
    t = toggle(name, "", rect((0, 1), (0, 1), (0, 0), (140, 88), (0, 1)), extra=[{"type": "UIOversSelectionButton"}])
    t["active"] = False
    t["children"][1] = text("Count", "5", 36, CREAM, "MiddleCenter", rect((0, 0), (1, 1), (0, 10), (0, -20)), bold=True)
    t["children"].append(text("Caption", "OVERS", 14, CREAM, "LowerCenter", rect((0, 0), (1, 0), (0, 6), (0, 20), (0.5, 0))))
    lock = {"name": "LockImage", "active": False, "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 150],
                                                                     "raycastTarget": False}],
            "children": [text("LockLabel", "LOCKED", 14, GOLD, "UpperCenter",
                              rect((0, 1), (1, 1), (0, -4), (0, 18), (0.5, 1)), bold=True)]}
    t["children"].append(lock)
    # The offers share the bottom edge so the locked count stays readable.
    t["children"].append(button("BuyButton", "Buy", rect((1, 0), (1, 0), (-4, 4), (42, 24), (1, 0)), True, 13))
    video = button("WatchVideo", "WATCH VIDEO", rect((0, 0), (0, 0), (4, 4), (88, 24), (0, 0)), False, 10)
    video["active"] = False
    t["children"].append(video)
    return t


def team_side(side, caption_name, caption, x):
    # One side of the match: caption, a clipped carousel of team cards and its two arrows.
    carousel = {"name": "Team" + side + "Carousel", "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, -14), (400, 146)), {"type": "Image", "color": PANEL},
        {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": "Content", "horizontal": True, "vertical": False,
         "movementType": "Unrestricted", "inertia": True},
        {"type": "Presentation.CircularScroll", "leftArrow": "LeftArrow", "rightArrow": "RightArrow",
         "offset": 12, "scaleFactor": 0.5}],
        "children": [{"name": "Content", "components": [stretch(), {"type": "ToggleGroup", "allowSwitchOff": True}]}]}
    arrow = lambda n, label, ax: button(n, label, rect((ax, 0.5), (ax, 0.5), (0, -14), (48, 96), (ax, 0.5)), False, 30)
    return {"name": "Team" + side, "components": [rect((0.5, 1), (0.5, 1), (x, -104), (520, 180), (0.5, 1))],
            "children": [text(caption_name, caption, 20, MUTED, "UpperCenter",
                              rect((0, 1), (1, 1), (0, 0), (0, 28), (0.5, 1)), bold=True),
                         carousel, arrow("LeftArrow", "<", 0), arrow("RightArrow", ">", 1)]}


def country_entry():
    # A team card of the carousels; "HighLight" lights up on the card in the centre.
    return {"name": "CountryTemplate", "active": False, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, 0), (150, 130)), {"type": "Image", "color": BG},
        {"type": "Toggle", "isOn": False}, {"type": "UICountryButton"}, {"type": "Presentation.CircularItem"}],
        "children": [{"name": "HighLight", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "color": [232, 185, 35, 0], "raycastTarget": False}]},
            {"name": "Face", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, -8]},
                {"type": "Image", "color": PANEL, "raycastTarget": False}]},
            {"name": "Flag", "components": [rect((0.5, 1), (0.5, 1), (0, -14), (96, 60), (0.5, 1)),
                                            {"type": "Image", "color": PRIMARY, "raycastTarget": False}]},
            text("Name", "TEAM", 18, CREAM, "MiddleCenter", rect((0, 0), (1, 0), (0, 10), (-12, 40), (0.5, 0)),
                 bold=True)]}


def column(name, x, y, height, group=False):
    # A vertical list of rows, laid out from the top.
    comps = [rect((0.5, 1), (0.5, 1), (x, y), (520, height), (0.5, 1)),
             {"type": "VerticalLayoutGroup", "spacing": 4, "childControlWidth": True, "childControlHeight": False,
              "childForceExpandWidth": True, "childForceExpandHeight": False}]
    if group:
        comps.append({"type": "ToggleGroup", "allowSwitchOff": True})
    return {"name": name, "components": comps}


def player_row(name, selectable=False):
    # One player: name on the left, batting rating on the right, a role mark before them.
    comps = [rect((0, 1), (0, 1), (0, 0), (520, 32), (0, 1)), {"type": "Image", "color": PANEL},
             {"type": "SquadInfoPlayer"}]
    kids = []
    if selectable:
        comps.insert(2, {"type": "Toggle", "isOn": False, "graphic": "Checkmark"})
        kids.append({"name": "Checkmark", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [6, 0],
             "anchoredPosition": [3, 0]}, {"type": "Image", "color": GOLD, "raycastTarget": False}]})
    kids += [{"name": "pImage", "components": [rect((0, 0.5), (0, 0.5), (14, 0), (10, 10), (0, 0.5)),
                                              {"type": "Image", "color": PRIMARY, "raycastTarget": False}]},
             {"name": "pName", "components": [rect((0, 0), (1, 1), (40, 0), (-120, 0), (0, 0.5))],
              "children": [text("Text", "Player", 18, CREAM, "MiddleLeft")]},
             {"name": "pRating", "components": [rect((1, 0.5), (1, 0.5), (-12, 0), (80, 32), (1, 0.5))],
              "children": [text("Text", "0", 18, GOLD, "MiddleRight", bold=True)]}]
    return {"name": name, "active": False, "components": comps, "children": kids}


def squad_info_screen():
    return screen("SquadInfoUI", "SquadInfo", "SquadInfo", [
        title_bar("SQUADS", coins=False),
        text("TeamAName", "TEAM A", 24, GOLD, "MiddleLeft", rect((0.5, 1), (0.5, 1), (-290, -112), (520, 32), (0.5, 1)),
             bold=True),
        text("TeamBName", "TEAM B", 24, GOLD, "MiddleLeft", rect((0.5, 1), (0.5, 1), (290, -112), (520, 32), (0.5, 1)),
             bold=True),
        column("TeamAPlayers", -290, -150, 396), column("TeamBPlayers", 290, -150, 396),
        player_row("PlayerRowTemplate"),
        button("CustomizeTeamA", "Change order", rect((0.5, 0), (0.5, 0), (-290, 32), (260, 60), (0.5, 0)), False, 24),
        button("CustomizeTeamB", "Change order", rect((0.5, 0), (0.5, 0), (290, 32), (260, 60), (0.5, 0)), False, 24)])


def squad_selection_screen():
    error = lambda n, msg, x: {"name": n, "active": False, "components": [
        rect((0.5, 1), (0.5, 1), (x, -190), (520, 40), (0.5, 1))], "children": [text("Text", msg, 20, MUTED)]}
    return screen("TeamCustomizationUI", "SquadSelection", "SquadSelection", [
        title_bar("CHANGE ORDER", coins=False),
        text("TeamName", "TEAM", 24, GOLD, "MiddleCenter", rect((0.5, 1), (0.5, 1), (0, -104), (600, 32), (0.5, 1)),
             bold=True),
        text("SelectedCaption", "PLAYING ELEVEN", 18, MUTED, "MiddleLeft",
             rect((0.5, 1), (0.5, 1), (-290, -136), (520, 24), (0.5, 1))),
        text("ReserveCaption", "RESERVES", 18, MUTED, "MiddleLeft",
             rect((0.5, 1), (0.5, 1), (290, -136), (520, 24), (0.5, 1))),
        column("SelectedPlayers", -290, -164, 396, True), column("ReservePlayers", 290, -164, 396, True),
        error("SelectedPlayersError", "Not enough players for an eleven", -290),
        error("ReservePlayersError", "No reserves in this squad", 290),
        player_row("SquadRowTemplate", True),
        button("Replace", "Swap", rect((0.5, 0), (0.5, 0), (0, 32), (240, 64), (0.5, 0)), False),
        button("Next", "Save", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0)))])


def profile_screen():
    # Six career totals in two rows of cards.
    stats = [("TotalMatches", "MATCHES"), ("TotalWins", "WINS"), ("TotalRuns", "RUNS"),
             ("TotalWickets", "WICKETS"), ("TotalFours", "FOURS"), ("TotalSixes", "SIXES")]
    cards = []
    for i, (n, caption) in enumerate(stats):
        x, y = -488 + (i % 3) * 264, -150 - (i // 3) * 190
        cards.append({"name": n + "Card", "components": [rect((0.5, 1), (0.5, 1), (x, y), (240, 160), (0.5, 1)),
                                                         {"type": "Image", "color": PANEL}],
                      "children": [text("Caption", caption, 20, MUTED, "UpperCenter",
                                        rect((0, 1), (1, 1), (0, -16), (0, 28), (0.5, 1)), bold=True),
                                   text(n, "0", 56, GOLD, "MiddleCenter", rect((0, 0), (1, 1), (0, -14), (0, -40)),
                                        bold=True)]})
    squad = team_players_panel(12, -32, -112, (416, 500))
    return screen("Pavilo.PlayerProfileUI", "PlayerProfile", "PlayerProfile", [title_bar("PROFILE", coins=False)] + cards + [squad,
        button("FBLogOut", "Sign out", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0)), False)])


def team_selection_screen():
    # Overs counts and the store items that unlock them (-1: free).
    overs_info = [{"overs": o, "productId": p} for o, p in
                  [(5, -1), (10, -1), (2, 700), (3, 700), (20, 701), (50, 701), (15, -1), (30, 701), (60, 701),
                   (90, 701)]]
    overs_row = entry_list("OversContent", -330, 88)
    options = {"name": "MatchOptions", "components": [rect((0, 0), (0, 0), (32, 32), (520, 64), (0, 0))],
               "children": [button("MatchSettings", "Match settings", rect((0, 0.5), (0, 0.5), (0, 0), (250, 64), (0, 0.5)),
                                   False, 24),
                            button("Stadium", "Stadium", rect((0, 0.5), (0, 0.5), (270, 0), (250, 64), (0, 0.5)),
                                   False, 24),
                            button("Customize", "Customise", rect((0, 0.5), (0, 0.5), (540, 0), (250, 64), (0, 0.5)),
                                   False, 24)]}
    play = button("PlayWithEnergy", "Play", rect((1, 0), (1, 0), (-32, 32), (280, 72), (1, 0)), size=32)
    cost = text("PlayCost", "1 ENERGY", 16, MUTED, "MiddleRight", rect((1, 0), (1, 0), (-32, 108), (280, 24), (1, 0)))
    # Shown while both carousels hold the same team (the Play button is dimmed then).
    same_team = dict(text("SameTeamNote", "Pick an opponent other than your team", 16, GOLD, "MiddleRight",
                          rect((1, 0), (1, 0), (-32, 136), (360, 24), (1, 0))), active=False)
    saved = modal("TestMatchPopUP", "SAVED MATCH",
                  text("Body", "A test match is waiting where you left it. Continue it or start a new one?", 22,
                       DARK, r=rect((0, 0), (1, 1), (0, 8), (-64, -180))),
                  [("Continue", "Continue"), ("Newgame", "New match")])
    return screen("Pavilo.TeamSelectionUI", "TeamSelection", "TeamSelection", [
        title_bar("SELECT TEAMS"),
        team_side("A", "YouText", "YOUR TEAM", -320), team_side("B", "OpponentText", "OPPONENT", 320),
        text("VsText", "VS", 44, GOLD, "MiddleCenter", rect((0.5, 1), (0.5, 1), (0, -208), (100, 60), (0.5, 0.5)),
             bold=True),
        text("OversCaption", "OVERS", 22, MUTED, "MiddleLeft", rect((0.5, 1), (0.5, 1), (0, -296), (1160, 32), (0.5, 1))),
        overs_row, overs_entry(),
        chip_row("DifficultyRow", "DIFFICULTY", -436, [("Easy", "Easy"), ("Medium", "Medium"), ("Hard", "Hard")],
                 "Easy"),
        chip_row("BatRow", "BAT", -512, [("DefaultBat", "Classic"), ("Bat1", "Power"), ("Bat2", "Control")],
                 "DefaultBat"),
        country_entry(), options, cost, same_team, play, saved], oversInfo=overs_info)


def overs_screen():
    return screen("Pavilo.OverSelectionUI", "OverSelection", "OverSelection", [
        title_bar("MATCH SETTINGS"),
        text("OversCaption", "OVERS", 22, MUTED, "MiddleLeft", rect((0.5, 1), (0.5, 1), (0, -120), (1160, 32), (0.5, 1))),
        entry_list("OversContent", -160), overs_entry(),
        chip_row("DifficultyRow", "DIFFICULTY", -300, [("Easy", "Easy"), ("Medium", "Medium"), ("Hard", "Hard")], "Easy"),
        chip_row("BatRow", "BAT", -380, [("DefaultBat", "Classic"), ("Bat1", "Power"), ("Bat2", "Control")],
                 "DefaultBat"),
        button("Next", "Next", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0)))])


def stadium_screen():
    entry = toggle("StadiumTemplate", "", rect((0, 1), (0, 1), (0, 0), (156, 120), (0, 1)),
                   extra=[{"type": "UiStadiumButton"}])
    entry["active"] = False
    entry["children"][1] = text("Name", "STADIUM", 18, CREAM, "LowerCenter", rect((0, 0), (1, 0), (0, 8), (0, 28), (0.5, 0)),
                                bold=True)
    entry["children"].insert(1, {"name": "Picture", "components": [rect((0, 1), (1, 1), (0, -8), (-16, 72), (0.5, 1)),
                                                                   {"type": "Image", "color": [255, 255, 255, 255], "raycastTarget": False,
                                                                    "preserveAspect": True}]})
    return screen("Pavilo.StadiumSelectionUI", "StadiumSelection", "StadiumSelection", [
        title_bar("STADIUM"),
        entry_list("StadiumContent", -130, 128), entry,
        chip_row("GroundRow", "PITCH", -300, [("Green", "Green"), ("Dusty", "Dusty"), ("Dead", "Dead")], "Green"),
        chip_row("ClimateRow", "WEATHER", -380, [("Day", "Day"), ("Cloudy", "Cloudy"), ("Night", "Night")], "Day"),
        button("Next", "Next", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0)))])


def customization_screen():
    # What can be dressed for a match; each kind opens in a later season.
    kinds = [("Players", "PLAYERS", "Kits and bats of your eleven"),
             ("CheerLeaders", "CHEERLEADERS", "The dancers by the boundary"),
             ("Umpires", "UMPIRES", "The officials' coats and hats")]
    cards = []
    for i, (n, caption, line) in enumerate(kinds):
        cards.append({"name": n + "Card", "components": [
            rect((0.5, 0.5), (0.5, 0.5), ((i - 1) * 392, -8), (360, 300)), {"type": "Image", "color": PANEL}],
            "children": [text("Caption", caption, 28, CREAM, "UpperCenter",
                              rect((0, 1), (1, 1), (0, -28), (-32, 40), (0.5, 1)), bold=True),
                         text("Line", line, 20, MUTED, "MiddleCenter", rect((0, 0.5), (1, 0.5), (0, 8), (-48, 80))),
                         {"name": "Soon", "components": [rect((0.5, 0), (0.5, 0), (0, 32), (220, 44), (0.5, 0)),
                                                         {"type": "Image", "color": BG, "raycastTarget": False}],
                          "children": [text("Label", "COMING SOON", 20, GOLD, bold=True)]}]})
    return screen("SquadSelectionUI", "TeamCustomization", "TeamCustomization",
                  [title_bar("CUSTOMISE", coins=False)] + cards)


def menu_ui():
    # Main menu: a column of mode buttons on the left, the main action bottom-right.
    modes = [("Exhibition", "Exhibition"), ("TestMatch", "Test Match"), ("Tournament", "Tournament"),
             ("Career", "Career"), ("Multiplayer", "Multiplayer"), ("LiveMatchMaking", "Live Challenges")]
    mode_buttons = [button(n, l, rect((0, 1), (0, 1), (32, -128 - i * 80), (320, 64), (0, 1)), primary=False)
                    for i, (n, l) in enumerate(modes)]
    # Highlights sit behind their buttons: a gold edge on the left.
    highlights = [{"name": bg, "active": False, "components": [
        rect((0, 1), (0, 1), (20, -128 - i * 80), (8, 64), (0, 1)), {"type": "Image", "color": GOLD}]}
        for i, bg in [(0, "ExhibitionBG"), (2, "TournamentBG"), (3, "CareerBG"), (4, "MultiplayerBG"), (5, "LiveBG")]]
    highlights = [h for h in highlights if h["name"] != "ExhibitionBG"]
    side = [button("Store", "Store", rect((1, 1), (1, 1), (-32, -128), (240, 64), (1, 1)), primary=False),
            button("Settings", "Settings", rect((1, 1), (1, 1), (-32, -208), (240, 64), (1, 1)), primary=False),
            button("VideoRewards", "Free Coins", rect((1, 1), (1, 1), (-32, -288), (240, 64), (1, 1)), primary=False),
            button("Feedback", "Feedback", rect((1, 1), (1, 1), (-32, -368), (240, 64), (1, 1)), primary=False),
            button("ContestRealTime", "Contest", rect((1, 1), (1, 1), (-32, -448), (240, 64), (1, 1)), primary=False)]
    # The main action holds the middle, between the two columns, with its cost under it.
    quick = button("QuickPlayWithEnergy", "Quick Match",
                   rect((0.5, 0.5), (0.5, 0.5), (0, -24), (520, 200)), size=48)
    quick_hint = text("QuickPlayCost", "1 ENERGY", 18, MUTED, "MiddleCenter",
                      rect((0.5, 0.5), (0.5, 0.5), (0, -144), (520, 28)))
    quick_bg = {"name": "QuickPlayBG", "active": False, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, -24), (536, 216)), {"type": "Image", "color": GOLD, "raycastTarget": False}]}
    # The theme tints this button through its colour block, so its image stays white.
    quick["components"][1]["color"] = [255, 255, 255, 255]
    bar = title_bar("CRICKET", back=False)
    bar["children"].append(level_bar())
    bar["children"].append(button("GPGS", "Play Games", rect((0, 0.5), (0, 0.5), (232, 0), (180, 48), (0, 0.5)),
                                  primary=False, size=20))
    # The games-service icon beside its button, tinted by the sign-in state.
    bar["children"].append({"name": "GPGSIconHolder", "components": [
        rect((0, 0.5), (0, 0.5), (184, 0), (40, 40), (0, 0.5)), {"type": "Presentation.GPGSIconChecker"}],
        "children": [{"name": "GPGSIcon", "components": [
            stretch(), {"type": "Image", "sprite": "UI Prefabs/Icons/GamesService", "color": [109, 109, 109, 255],
                        "raycastTarget": False}]}]})
    login = modal("FirstLoginWindow", "WELCOME",
                  text("Body", "Sign in to keep your progress on every device, or play as a guest.", 22, DARK,
                       r=rect((0, 0), (1, 1), (0, 8), (-64, -180))),
                  [("FacebookLogin", "Sign in"), ("GuestUser", "Play as guest")])
    level_popup = modal("LevelPopUp", "LEVEL UP!",
                        {"name": "Body", "components": [rect((0, 0), (1, 1), (0, 8), (-64, -180))], "children": [
                            text("LevelText", "2", 64, PRIMARY, "MiddleCenter",
                                 rect((0, 1), (1, 1), (0, 0), (0, 72), (0.5, 1)), bold=True),
                            {"name": "UnlockedItemsText", "active": False, "components": [
                                rect((0, 0), (1, 0), (0, 0), (0, 40), (0.5, 0))],
                             "children": [text("Label", "", 20, DARK)]}]},
                        [("OkBtn", "OK")])
    main_menu = screen("Pavilo.MainMenuUI", "MainMenu", "MainMenu",
                       [bar] + highlights + [quick_bg] + mode_buttons + side + [quick, quick_hint, profile_badge(),
                        {"name": "ThemeManager", "components": [
                            {"type": "RectTransform"},
                            {"type": "GameLogic.ThemeManager",
                             "imageThemeGroupList": [{"imagesToColor": ["TitleBar"]}],
                             "textThemeGroupList": [{"textsToColor": ["TitleBar/Title"]}],
                             "buttonThemeGroupList": [{"buttonsToColor": ["QuickPlayWithEnergy"]}]}]},
                        level_popup, login],
                       feedbackURL="https://feedback.pavilo.example/cricket", requiredEnergy=1,
                       canGoBack=False)

    def simple(name, sid, title, body, next_button=False):
        kids = [title_bar(title),
                {"name": "Content", "components": [
                    rect((0, 0), (1, 1), (0, -48), (-64, -160)), {"type": "Image", "color": PANEL}],
                 "children": [text("Body", body, 22, MUTED)]}]
        if next_button:
            kids.append(button("Next", "Next", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0))))
        return screen("MenuUIScreen", name, sid, kids)

    default = screen("DefaultMenuUI", "DefaultScreen", "None",
                     [{"name": "Background", "components": [stretch(), {"type": "Image", "color": BG}]}],
                     requireAnimations=False, addToPrevStack=True)
    screens = [default, main_menu,
               settings_screen(),
               store_screen(), myteam_screen(), with_lobby_friends(lobby_screen(lobby_friends_parts())),
               team_selection_screen(), customization_screen(),
               overs_screen(), stadium_screen(), squad_info_screen(), squad_selection_screen(),
               career_screen(), live_screen(),
               tournament_selection_screen(),
               group_stage_screen(), points_table_screen(), fixtures_screen(),
               profile_screen(), gpgs_screen()] + contest_screens()
    root = canvas_root("MenuUI", "Menu UI root: the menu's controllers and screens (ids by MenuScreenID name), "
                       "and the first-launch tutorial over them with its hooks.",
                       ["Pavilo.MenuUIController", "Pavilo.MenuAudioController",
                        "Pavilo.AdPlacementsMenu", "WebsocketController", "Pavilo.AchievementTrackerController"],
                       [event_system()] + screens + [invite_popup(), age_prompt()])
    root["components"] += [{"type": "Pavilo.MenuSceneUITutorialHelper"}, menu_tutorial()]
    return root


def loading_ui():
    # Instantiated under the loading scene's progress holder; stretches over its own canvas.
    bar = {"name": "LoadingBarSlider", "components": [
        rect((0.5, 0), (0.5, 0), (0, 120), (800, 20), (0.5, 0)), {"type": "Image", "color": PANEL},
        {"type": "Slider", "minValue": 0, "maxValue": 100, "value": 0, "interactable": False, "fillRect": "Fill"}],
        "children": [{"name": "Fill", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "color": GOLD, "raycastTarget": False}]}]}
    tip_box = {"name": "Tips", "components": [rect((0.5, 0), (0.5, 0), (0, 180), (900, 120), (0.5, 0)),
                                              {"type": "Image", "color": PANEL, "raycastTarget": False}],
               "children": [text("TipsCaption", "TIP", 18, GOLD, "UpperCenter",
                                 rect((0, 1), (1, 1), (0, -12), (0, 28), (0.5, 1)), bold=True),
                            text("TipsText", "Get ready: the players are walking out.", 24, CREAM, "MiddleCenter",
                                 rect((0, 0), (1, 1), (0, -12), (-48, -48)))]}
    return {"_about": "Loading screen: progress bar with its percentage and a tip of the current game mode, "
                      "changed every second.",
            "name": "DefaultLoadingUI", "components": [
                {"type": "RectTransform"},
                {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 50},
                {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                {"type": "Presentation.DefaultLoadingSceneUI"}],
            "children": [{"name": "Background", "components": [stretch(), {"type": "Image", "color": BG}]},
                         text("Title", "LOADING", 56, CREAM, "MiddleCenter",
                              rect((0.5, 1), (0.5, 1), (0, -200), (800, 80), (0.5, 1)), bold=True),
                         tip_box, bar,
                         text("LoadingBarText", "0 %", 28, CREAM, "MiddleCenter",
                              rect((0.5, 0), (0.5, 0), (0, 60), (200, 48), (0.5, 0)), bold=True)]}
