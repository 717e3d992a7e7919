#!/usr/bin/env python3
"""Writes data/scenes/TournamentTest.json, the developer scene that plays a tournament without
matches: the tournaments, the groups of the one started and the fixtures of its current stage,
one panel at a time, with buttons that settle the player's fixture as won or lost (run from the
repository root)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ui_common import *  # noqa: E402,F401,F403

ROW = [52, 66, 60, 255]        # a fixture of other teams still to play
RED = [192, 57, 43, 255]       # warning red


def no_layout():
    return {"childControlWidth": False, "childControlHeight": False,
            "childForceExpandWidth": False, "childForceExpandHeight": False}


def panel(name, title, children, components=None, back=False):
    bar = title_bar(title, back=back, coins=False)
    if back:
        bar["children"][1]["name"] = "BackBtn"
    return {"name": name, "active": False, "components": [stretch()] + (components or []),
            "children": [bar] + children}


def hint(value, y=-112):
    return text("Hint", value, 22, MUTED, "MiddleLeft", rect((0, 1), (1, 1), (32, y), (-64, 40), (0, 1)))


def tournaments_panel():
    series = {"name": "SeriesList", "components": [
        rect((0.5, 1), (0.5, 1), (0, -168), (1216, 520), (0.5, 1)),
        {"type": "GridLayoutGroup", "cellSize": [392, 120], "spacing": [20, 20],
         "constraint": "FixedColumnCount", "constraintCount": 3},
        {"type": "TourneSeriesList", "prefabSeries": "SeriesButtonTemplate"}]}
    return panel("TournamentsPanel", "TOURNAMENTS", [
        hint("Choose a tournament: a stored run continues, otherwise a new one starts with your squad."),
        series])


def groups_panel():
    groups = {"name": "GroupList", "components": [
        rect((0.5, 1), (0.5, 1), (0, -168), (1216, 520), (0.5, 1)),
        dict({"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter"}, **no_layout()),
        {"type": "TourneContriesList", "prefabGroup": "GroupTemplate", "prefabSeries": "TeamButtonTemplate"}]}
    return panel("GroupsPanel", "GROUPS", [hint("Tap a team to see the fixtures."), groups])


def fixtures_panel():
    content = {"name": "FixturesContent", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [1216, 440]},
        {"type": "GridLayoutGroup", "cellSize": [600, 48], "spacing": [16, 8],
         "constraint": "FixedColumnCount", "constraintCount": 2},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}
    view = {"name": "FixturesView", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -160], "sizeDelta": [1216, 440]},
        {"type": "RectMask2D"},
        {"type": "Image", "color": [0, 0, 0, 0]},
        {"type": "ScrollRect", "content": "FixturesContent", "horizontal": False, "vertical": True,
         "movementType": "Clamped"}], "children": [content]}
    legend = [
        {"name": "PlayedKey", "components": [rect((0, 1), (0, 1), (32, -120), (24, 24), (0, 0.5)),
                                             {"type": "Image", "color": PRIMARY, "raycastTarget": False}]},
        text("PlayedText", "played", 16, CREAM, "MiddleLeft", rect((0, 1), (0, 1), (64, -120), (120, 24), (0, 0.5))),
        {"name": "ToPlayKey", "components": [rect((0, 1), (0, 1), (192, -120), (24, 24), (0, 0.5)),
                                             {"type": "Image", "color": RED, "raycastTarget": False}]},
        text("ToPlayText", "your fixtures to play", 16, CREAM, "MiddleLeft",
             rect((0, 1), (0, 1), (224, -120), (320, 24), (0, 0.5)))]
    buttons = [
        button("Lost", "Lost", rect((1, 0), (1, 0), (-304, 32), (240, 64), (1, 0)), False, 24),
        button("Won", "Won", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0)), True, 24),
        text("ResultHint", "Settle your next fixture without playing it:", 16, MUTED, "MiddleRight",
             rect((1, 0), (1, 0), (-576, 32), (480, 64), (1, 0)))]
    return panel("FixturesPanel", "FIXTURES", [view] + legend + buttons,
                 [{"type": "TourneLeaguesList", "prefabLegue": "FixtureRowTemplate",
                   "leaguesContent": "FixturesContent", "completedColor": PRIMARY}], back=True)


def templates():
    series = {"name": "SeriesButtonTemplate", "components": [
        rect((0, 1), (0, 1), (0, 0), (392, 120), (0, 1)), {"type": "Image", "color": CREAM}, {"type": "Button"}],
        "children": [text("Title", "Tournament", 28, DARK, bold=True)]}
    group = {"name": "GroupTemplate", "components": [
        rect((0, 1), (0, 1), (0, 0), (288, 520), (0, 1)), {"type": "Image", "color": PANEL},
        dict({"type": "VerticalLayoutGroup", "spacing": 8,
              "padding": {"left": 16, "right": 16, "top": 16, "bottom": 16}, "childAlignment": "UpperCenter"},
             **no_layout())],
        "children": [{"name": "GroupName", "components": [rect((0, 1), (0, 1), (0, 0), (256, 48), (0, 1))],
                      "children": [text("Label", "GROUP", 28, GOLD, bold=True)]}]}
    team = {"name": "TeamButtonTemplate", "components": [
        rect((0, 1), (0, 1), (0, 0), (256, 56), (0, 1)), {"type": "Image", "color": CREAM}, {"type": "Button"}],
        "children": [text("Name", "", 22, DARK, "MiddleLeft", rect((0, 0), (1, 1), (8, 0), (-32, 0)))]}
    row = {"name": "FixtureRowTemplate", "components": [
        rect((0, 1), (0, 1), (0, 0), (600, 48), (0, 1)), {"type": "Image", "color": ROW}],
        "children": [{"name": "Team1", "components": [rect((0, 0.5), (0, 0.5), (16, 0), (256, 48), (0, 0.5))],
                      "children": [text("Label", "", 22, CREAM, "MiddleLeft")]},
                     text("Vs", "v", 20, CREAM, "MiddleCenter", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (40, 48))),
                     {"name": "Team2", "components": [rect((1, 0.5), (1, 0.5), (-16, 0), (256, 48), (1, 0.5))],
                      "children": [text("Label", "", 22, CREAM, "MiddleRight")]}]}
    return {"name": "Templates", "active": False, "components": [stretch()],
            "children": [series, group, team, row]}


def scene():
    canvas = {"name": "TournamentTestCanvas", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
        {"type": "GraphicRaycaster"}],
        "children": [{"name": "Background", "components": [stretch(), {"type": "Image", "color": BG}]},
                     tournaments_panel(), groups_panel(), fixtures_panel(), templates()]}
    handler = {"name": "SceneHandler", "components": [
        {"type": "TournamentSceneHandler", "gameState": "Menu",
         "panelsList": ["TournamentsPanel", "GroupsPanel", "FixturesPanel"]}]}
    return {"name": "TournamentTest",
            "_about": "Developer scene for tournaments without matches: the handler sets the tournament mode "
                      "and shows one panel at a time (0 the tournaments, 1 the groups, 2 the fixtures); the "
                      "fixtures panel settles the player's next fixture as won or lost.",
            "objects": [handler, event_system(), canvas]}


if __name__ == "__main__":
    with open(os.path.join("data", "scenes", "TournamentTest.json"), "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")
