#!/usr/bin/env python3
"""Writes the menu and match UI roots, the pop-up template and the screen animator under
data/resources (run from the repository root after changing the layouts here)."""
import json
import os

RES = os.path.join("data", "resources")

BG = [6, 23, 15, 255]          # background dark green
PANEL = [14, 42, 28, 255]      # panels
CREAM = [244, 243, 230, 255]   # cards, pop-ups, light text
DARK = [30, 30, 30, 255]       # text on cream
PRIMARY = [32, 112, 60, 255]   # primary buttons
GOLD = [232, 185, 35, 255]     # coins, highlights
MUTED = [138, 143, 140, 255]   # secondary text


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    # Placed by a corner or edge (pivot), stored centred: the same rectangle with pivot 0.5, so
    # children laid out against the parent's centre stay put.
    centre = [pos[i] + size[i] * (0.5 - pivot[i]) for i in range(2)]
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "anchoredPosition": centre, "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "stretch": True}


def text(name, value, size, color, align="MiddleCenter", r=None, bold=False):
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if bold:
        t["fontStyle"] = "Bold"
    return {"name": name, "components": [r or stretch(), t]}


def button(name, label, r, primary=True, size=28):
    if primary:
        return {"name": name, "components": [r, {"type": "Image", "color": PRIMARY}, {"type": "Button"}],
                "children": [text("Label", label, size, CREAM)]}
    # Secondary: a cream outline around a panel-coloured face.
    face = {"name": "Face", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-6, -6]},
        {"type": "Image", "color": PANEL, "raycastTarget": False}]}
    return {"name": name, "components": [r, {"type": "Image", "color": CREAM}, {"type": "Button"}],
            "children": [face, text("Label", label, size, CREAM)]}


def title_bar(title, back=True, coins=True):
    children = [text("Title", title, 36, CREAM, "MiddleLeft",
                     rect((0, 0), (0, 1), (224 if back else 32, 0), (600, 0), (0, 0.5)))]
    if back:
        children.append(button("Back", "Back", rect((0, 0.5), (0, 0.5), (32, 0), (160, 56), (0, 0.5)),
                               primary=False, size=22))
    if coins:
        children.append(text("CoinsCaption", "COINS", 16, MUTED, "MiddleRight",
                             rect((1, 0.5), (1, 0.5), (-296, 0), (80, 56), (1, 0.5))))
        children.append(text("Coins", "0", 28, GOLD, "MiddleLeft",
                             rect((1, 0.5), (1, 0.5), (-208, 0), (80, 56), (1, 0.5)), bold=True))
        children.append(text("EnergyCaption", "ENERGY", 16, MUTED, "MiddleRight",
                             rect((1, 0.5), (1, 0.5), (-120, 0), (80, 56), (1, 0.5))))
        children.append(text("Energy", "0", 28, CREAM, "MiddleLeft",
                             rect((1, 0.5), (1, 0.5), (-32, 0), (80, 56), (1, 0.5)), bold=True))
    return {"name": "TitleBar", "components": [
        rect((0, 1), (1, 1), (0, 0), (0, 96), (0.5, 1)), {"type": "Image", "color": PANEL}],
        "children": children}


def screen(kind, name, sid, children, **fields):
    comp = {"type": kind, "screenID": sid}
    comp.update(fields)
    return {"name": name, "components": [stretch(), comp], "children": children}


def event_system():
    return {"name": "EventSystem", "components": [{"type": "EventSystem"},
                                                  {"type": "StandaloneInputModule"}]}


def canvas_root(name, about, controllers, children, order=0):
    return {"_about": about, "name": name, "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": order},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "GraphicRaycaster"},
        {"type": "UIParent", "controllerClass": controllers}], "children": children}


def menu_ui():
    # Main menu: a column of mode buttons on the left, the main action bottom-right.
    modes = [("Exhibition", "Exhibition"), ("TestMatch", "Test Match"), ("Tournament", "Tournament"),
             ("Career", "Career"), ("Multiplayer", "Multiplayer")]
    mode_buttons = [button(n, l, rect((0, 1), (0, 1), (32, -128 - i * 80), (320, 64), (0, 1)), primary=False)
                    for i, (n, l) in enumerate(modes)]
    side = [button("Store", "Store", rect((1, 1), (1, 1), (-32, -128), (240, 64), (1, 1)), primary=False),
            button("Settings", "Settings", rect((1, 1), (1, 1), (-32, -208), (240, 64), (1, 1)), primary=False)]
    quick = button("QuickPlay", "Quick Match", rect((1, 0), (1, 0), (-32, 32), (320, 88), (1, 0)), size=36)
    # The theme tints this button through its colour block, so its image stays white.
    quick["components"][1]["color"] = [255, 255, 255, 255]
    main_menu = screen("MenuUIScreen", "MainMenu", "MainMenu",
                       [title_bar("CRICKET", back=False)] + mode_buttons + side + [quick,
                        {"name": "ThemeManager", "components": [
                            {"type": "RectTransform"},
                            {"type": "GameLogic.ThemeManager",
                             "imageThemeGroupList": [{"imagesToColor": ["TitleBar"]}],
                             "textThemeGroupList": [{"textsToColor": ["TitleBar/Title"]}],
                             "buttonThemeGroupList": [{"buttonsToColor": ["QuickPlay"]}]}]}])

    def simple(name, sid, title, body, next_button=False):
        kids = [title_bar(title),
                {"name": "Content", "components": [
                    rect((0, 0), (1, 1), (0, -48), (-64, -160)), {"type": "Image", "color": PANEL}],
                 "children": [text("Body", body, 22, MUTED)]}]
        if next_button:
            kids.append(button("Next", "Next", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0))))
        return screen("MenuUIScreen", name, sid, kids)

    default = screen("MenuUIScreen", "DefaultScreen", "None",
                     [{"name": "Background", "components": [stretch(), {"type": "Image", "color": BG}]}],
                     requireAnimations=False, addToPrevStack=True)
    screens = [default, main_menu,
               simple("Settings", "Settings", "SETTINGS", "Sound, controls and graphics"),
               simple("Store", "Store", "STORE", "Bats, balls, themes and energy"),
               simple("TeamSelection", "TeamSelection", "SELECT TEAMS", "Choose your team and the opponent", True),
               simple("Career", "Career", "CAREER", "Career challenges"),
               simple("TournamentSelection", "TournamentSelection", "TOURNAMENTS", "Choose a tournament"),
               simple("PlayerProfile", "PlayerProfile", "PROFILE", "Your statistics")]
    return canvas_root("MenuUI", "Menu UI root: the menu's controllers and screens (ids by MenuScreenID name). "
                       "The menu screens issue fills the screens in; these carry the title bar, Back and the "
                       "main-menu buttons the controller routes.",
                       ["Pavilo.MenuUIController", "Pavilo.MenuAudioController"],
                       [event_system()] + screens)


def in_game_ui():
    def simple(name, sid, title, buttons):
        kids = [{"name": "Panel", "components": [
            rect((0.5, 0.5), (0.5, 0.5), (0, 0), (640, 400)), {"type": "Image", "color": PANEL}],
            "children": [text("Title", title, 36, CREAM, "UpperCenter",
                              rect((0, 1), (1, 1), (0, -24), (0, 56), (0.5, 1)))] +
            [button(n, l, rect((0.5, 1), (0.5, 1), (0, -112 - i * 72), (320, 56), (0.5, 1)), i == 0, 24)
             for i, (n, l) in enumerate(buttons)]}]
        return screen("GameUIScreen", name, sid, kids, isUnscaleTimeAnimation=True)

    default = screen("GameUIScreen", "DefaultInGameUI", "None", [], requireAnimations=False)
    hud = screen("GameUIScreen", "HUD", "HUD", [
        button("Pause", "II", rect((0, 1), (0, 1), (32, -32), (64, 56), (0, 1)), primary=False, size=24)],
        requireAnimations=True)
    screens = [default, hud,
               simple("PauseMenu", "PauseMenu", "PAUSED",
                      [("Resume", "Resume"), ("Restart", "Restart"), ("Quit", "Quit")]),
               simple("GameOver", "GameOver", "MATCH OVER", [("MainMenu", "Main Menu"), ("Restart", "Play Again")]),
               simple("ScoreCard", "ScoreCard", "SCORECARD", [("Resume", "Continue")]),
               simple("Toss", "Toss", "TOSS", [("Heads", "Heads"), ("Tails", "Tails")]),
               simple("Revive", "Revive", "REVIVE", [("Resume", "No thanks")])]
    return canvas_root("InGameUI", "Match UI root: the match's controllers and screens (ids by GameScreenID "
                       "name). The in-match screens issue fills the HUD and the views in.",
                       ["Pavilo.InGameUIController", "Pavilo.InGameAudioController"],
                       [event_system()] + screens)


def pop_up():
    panel = {"name": "Panel", "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, 0), (640, 400)), {"type": "Image", "color": CREAM},
        {"type": "CanvasGroup"},
        {"type": "Animator", "controller": "UIScreen Animations/DefaultUIScreenAnimator", "updateMode": "UnscaledTime"},
        {"type": "UIPopupPanel", "title": "Title", "message": "Message", "icon": "imageContainer/Icon",
         "timeLeft": "TimeLeft", "yesButton": "Yes", "noButton": "No", "closeButton": "Close"}],
        "children": [
            text("Title", "", 28, DARK, "UpperCenter", rect((0, 1), (1, 1), (0, -24), (-48, 48), (0.5, 1))),
            {"name": "imageContainer", "components": [rect((0.5, 1), (0.5, 1), (0, -80), (72, 72), (0.5, 1))],
             "children": [{"name": "Icon", "components": [stretch(), {"type": "Image", "raycastTarget": False}]}]},
            text("Message", "", 22, DARK, "MiddleCenter", rect((0, 0), (1, 1), (0, 16), (-64, -200))),
            text("TimeLeft", "", 16, MUTED, "MiddleCenter", rect((0, 0), (1, 0), (0, 104), (-48, 32), (0.5, 0))),
            button("Yes", "Yes", rect((0.5, 0), (0.5, 0), (-96, 32), (160, 56), (0.5, 0)), True, 24),
            button("No", "No", rect((0.5, 0), (0.5, 0), (96, 32), (160, 56), (0.5, 0)), True, 24),
            button("Close", "OK", rect((0.5, 0), (0.5, 0), (0, 32), (160, 56), (0.5, 0)), True, 24)]}
    for b in panel["children"][-3:-1]:
        pass
    # "No" reads as a secondary action: dark text on cream would vanish, so it keeps the muted grey face.
    panel["children"][-2]["components"][1]["color"] = MUTED
    return {"_about": "The shared pop-up: a dimmed full-screen canvas with the dialog panel; one copy per "
                      "request. Yes/No for prompts, OK (Close) for information, the countdown line for timed ones.",
            "name": "POP_UP", "components": [
                {"type": "RectTransform"},
                {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 100},
                {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                {"type": "GraphicRaycaster"}],
            "children": [{"name": "Dim", "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 153]}]},
                         panel]}


def animator():
    cond = lambda mode: [{"parameter": "IsOpen", "mode": mode}]

    def ease_out(a, b, length=0.2):
        # Hermite ease-out: leaves at twice the mean slope, arrives flat.
        slope = lambda x, y: [2 * (y[i] - x[i]) / length for i in range(len(x))] if isinstance(x, list) \
            else 2 * (y - x) / length
        flat = [0] * len(a) if isinstance(a, list) else 0
        return [{"t": 0, "v": a, "out": slope(a, b)}, {"t": length, "v": b, "in": flat}]

    def clip(alpha, scale):
        return {"length": 0.2, "curves": [
            {"property": "CanvasGroup.alpha", "interpolation": "Cubic", "keys": ease_out(*alpha)},
            {"property": "localScale", "interpolation": "Cubic", "keys": ease_out(*scale)}]}

    return {"type": "AnimatorController", "name": "DefaultUIScreenAnimator",
            "_about": "Screen and pop-up open and close: 0.2 s ease-out fades with a slight grow (open) or "
                      "shrink (close). IsOpen true leads into Open, false into Close; a screen starts closed.",
            "parameters": [{"name": "IsOpen", "type": "Bool", "default": False}],
            "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Close", "states": [
                {"name": "Close", "clip": clip((1, 0), ([1, 1, 1], [0.95, 0.95, 1])), "transitions": [
                    {"to": "Open", "conditions": cond("If"), "duration": 0}]},
                {"name": "Open", "clip": clip((0, 1), ([0.95, 0.95, 1], [1, 1, 1])), "transitions": [
                    {"to": "Close", "conditions": cond("IfNot"), "duration": 0}]}]}}]}


def write(path, doc):
    full = os.path.join(RES, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


write("UI Prefabs/MenuUI", menu_ui())
write("UI Prefabs/InGameUI", in_game_ui())
write("UI Prefabs/Popups/POP_UP", pop_up())
write("UIScreen Animations/DefaultUIScreenAnimator", animator())
