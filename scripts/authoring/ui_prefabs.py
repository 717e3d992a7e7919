#!/usr/bin/env python3
"""Writes the menu and match UI roots, the pop-up and player-marker templates and the screen animator under
data/resources (run from the repository root after changing the layouts here). The layouts live
by area: ui_menu.py (menu and loading), ui_hud.py (the match HUD), ui_ingame.py (the match
canvas and its screens); ui_common.py holds the shared builders."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ui_common import *  # noqa: E402,F401,F403
from ui_ingame import in_game_ui  # noqa: E402
from ui_menu import loading_ui, menu_ui, tutorial_templates  # noqa: E402
from ui_career import story_map  # noqa: E402
from ui_testing import challenge_test_ui  # noqa: E402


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


def player_marker():
    # A round-cornered dot; its owner colours it by the player's role.
    return {"_about": "One player's dot on a mini ground: placed by its owner from the player's ground "
                      "position, coloured by role (bowler red, batsmen green, keeper blue, others white).",
            "name": "PlayerMarker", "components": [
                rect((0.5, 0.5), (0.5, 0.5), (0, 0), (10, 10)),
                {"type": "Image", "color": [255, 255, 255, 204], "raycastTarget": False}]}


write("UI Prefabs/MenuUI", menu_ui())
write("UI Prefabs/StoryMap", story_map())
for path, doc in tutorial_templates().items():
    write(path, doc)
write("UI Prefabs/InGameUI", in_game_ui())
write("UI Prefabs/LoadingScene/DefaultLoadingUI", loading_ui())
write("UI Prefabs/Popups/POP_UP", pop_up())
write("UI Prefabs/PlayerMarker", player_marker())
write("UI Prefabs/ChallengeTestUI", challenge_test_ui())
write("UIScreen Animations/DefaultUIScreenAnimator", animator())
