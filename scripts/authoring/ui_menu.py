"""The menu canvas and the loading screen."""
from ui_common import *  # noqa: F401,F403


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
        "children": [text("On", "ON", 20, [116, 116, 116, 116], "MiddleCenter",
                          rect((0, 0.5), (0, 0.5), (8, 0), (56, 44), (0, 0.5)), bold=True),
                     text("Off", "OFF", 20, CREAM, "MiddleCenter",
                          rect((1, 0.5), (1, 0.5), (-8, 0), (56, 44), (1, 0.5)), bold=True),
                     {"name": "ToggleHandle", "components": [rect((0.5, 0.5), (0.5, 0.5), (32, 0), (56, 44)),
                                                            {"type": "Image", "color": PRIMARY, "raycastTarget": False}]},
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
    t["children"].append(button("BuyButton", "Buy", rect((0, 0), (1, 0), (0, -36), (0, 32), (0.5, 1)), True, 16))
    return t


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
                                                                   {"type": "Image", "color": PRIMARY, "raycastTarget": False}]})
    return screen("Pavilo.StadiumSelectionUI", "StadiumSelection", "StadiumSelection", [
        title_bar("STADIUM"),
        entry_list("StadiumContent", -130, 128), entry,
        chip_row("GroundRow", "PITCH", -300, [("Green", "Green"), ("Dusty", "Dusty"), ("Dead", "Dead")], "Green"),
        chip_row("ClimateRow", "WEATHER", -380, [("Day", "Day"), ("Cloudy", "Cloudy"), ("Night", "Night")], "Day"),
        button("Next", "Next", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0)))])


def menu_ui():
    # Main menu: a column of mode buttons on the left, the main action bottom-right.
    modes = [("Exhibition", "Exhibition"), ("TestMatch", "Test Match"), ("Tournament", "Tournament"),
             ("Career", "Career"), ("Multiplayer", "Multiplayer")]
    mode_buttons = [button(n, l, rect((0, 1), (0, 1), (32, -128 - i * 80), (320, 64), (0, 1)), primary=False)
                    for i, (n, l) in enumerate(modes)]
    # Highlights sit behind their buttons: a gold edge on the left.
    highlights = [{"name": bg, "active": False, "components": [
        rect((0, 1), (0, 1), (20, -128 - i * 80), (8, 64), (0, 1)), {"type": "Image", "color": GOLD}]}
        for i, bg in [(0, "ExhibitionBG"), (2, "TournamentBG"), (3, "CareerBG"), (4, "MultiplayerBG")]]
    highlights = [h for h in highlights if h["name"] != "ExhibitionBG"]
    side = [button("Store", "Store", rect((1, 1), (1, 1), (-32, -128), (240, 64), (1, 1)), primary=False),
            button("Settings", "Settings", rect((1, 1), (1, 1), (-32, -208), (240, 64), (1, 1)), primary=False),
            button("VideoRewards", "Free Coins", rect((1, 1), (1, 1), (-32, -288), (240, 64), (1, 1)), primary=False),
            button("Feedback", "Feedback", rect((1, 1), (1, 1), (-32, -368), (240, 64), (1, 1)), primary=False)]
    quick = button("QuickPlayWithEnergy", "Quick Match",
                   rect((1, 0), (1, 0), (-32, 32), (320, 88), (1, 0)), size=36)
    quick_hint = text("QuickPlayCost", "1 ENERGY", 16, MUTED, "MiddleRight",
                      rect((1, 0), (1, 0), (-32, 124), (320, 24), (1, 0)))
    quick_bg = {"name": "QuickPlayBG", "active": False, "components": [
        rect((1, 0), (1, 0), (-24, 24), (336, 104), (1, 0)), {"type": "Image", "color": GOLD, "raycastTarget": False}]}
    # The theme tints this button through its colour block, so its image stays white.
    quick["components"][1]["color"] = [255, 255, 255, 255]
    bar = title_bar("CRICKET", back=False)
    bar["children"].append(level_bar())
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
                       [bar] + highlights + [quick_bg] + mode_buttons + side + [quick, quick_hint,
                        {"name": "ThemeManager", "components": [
                            {"type": "RectTransform"},
                            {"type": "GameLogic.ThemeManager",
                             "imageThemeGroupList": [{"imagesToColor": ["TitleBar"]}],
                             "textThemeGroupList": [{"textsToColor": ["TitleBar/Title"]}],
                             "buttonThemeGroupList": [{"buttonsToColor": ["QuickPlayWithEnergy"]}]}]},
                        level_popup, login],
                       feedbackURL="https://feedback.pavilo.example/cricket", requiredEnergy=1)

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
               simple("Store", "Store", "STORE", "Bats, balls, themes and energy"),
               simple("TeamSelection", "TeamSelection", "SELECT TEAMS", "Choose your team and the opponent", True),
               overs_screen(), stadium_screen(),
               simple("Career", "Career", "CAREER", "Career challenges"),
               simple("TournamentSelection", "TournamentSelection", "TOURNAMENTS", "Choose a tournament"),
               simple("PlayerProfile", "PlayerProfile", "PROFILE", "Your statistics")]
    return canvas_root("MenuUI", "Menu UI root: the menu's controllers and screens (ids by MenuScreenID name). "
                       "The menu screens issue fills the screens in; these carry the title bar, Back and the "
                       "main-menu buttons the controller routes.",
                       ["Pavilo.MenuUIController", "Pavilo.MenuAudioController"],
                       [event_system()] + screens)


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
