#!/usr/bin/env python3
"""The online test panel of the match canvas: the other side's delivery (marker, speed, spin,
field preset, side) and shot (direction, timing, batsman movement), sent with "Play". The object
ships inactive; a tester switches it on in a build that wants it."""
from ui_common import *  # noqa: F401,F403

def _slider(name, caption, y):
    bar = {"name": name, "components": [
        rect((0, 0.5), (1, 0.5), (70, 0), (-150, 14)), {"type": "Image", "color": BG},
        {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0,
         "fillRect": "Fill Area/Fill", "handleRect": "Handle Slide Area/Handle"}],
        "children": [{"name": "Fill Area", "components": [stretch()], "children": [
            {"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                                             "sizeDelta": [0, 0]}, {"type": "Image", "color": GOLD}]}]},
            {"name": "Handle Slide Area", "components": [stretch()], "children": [
                {"name": "Handle", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5],
                                                   "anchorMax": [0, 0.5], "sizeDelta": [24, 24]},
                                                  {"type": "Image", "color": CREAM}]}]}]}
    return {"name": name + "Row", "components": [rect((0, 1), (1, 1), (0, y), (0, 40), (0.5, 1))],
            "children": [text("Caption", caption, 18, CREAM, "MiddleLeft",
                              rect((0, 0.5), (0, 0.5), (12, 0), (120, 32), (0, 0.5))), bar]}


def _chip(name, label, r, on, group):
    # A small chip: panel face, gold when chosen.
    return {"name": name, "components": [r, {"type": "Image", "color": BG},
                                         {"type": "Toggle", "isOn": on, "graphic": "Checkmark", "group": group}],
            "children": [{"name": "Checkmark", "components": [stretch(), {"type": "Image", "color": GOLD,
                                                                           "raycastTarget": False}]},
                         text("Label", label, 18, CREAM, bold=True)]}


def _chips(group, caption, y, names, width=44, first_on=True):
    # Without a first choice the group may stand with none on, as the packet starts.
    kids = [text("Caption", caption, 18, MUTED, "MiddleLeft",
                 rect((0, 0.5), (0, 0.5), (12, 0), (80, 36), (0, 0.5)))]
    for i, (n, label) in enumerate(names):
        kids.append(_chip(n, label, rect((0, 0.5), (0, 0.5), (96 + i * (width + 4), 0), (width, 36), (0, 0.5)),
                          first_on and i == 0, group))
    return {"name": group, "components": [rect((0, 1), (1, 1), (0, y), (0, 40), (0.5, 1)),
                                          {"type": "ToggleGroup", "allowSwitchOff": not first_on}],
            "children": kids}


def _panel(name, title, rows, height, width, right):
    kids = [text("Title", title, 20, GOLD, "MiddleLeft", rect((0, 1), (1, 1), (12, -6), (-24, 32), (0.5, 1)), True)]
    kids += rows
    kids.append(button("Play", "Play", rect((0.5, 0), (0.5, 0), (0, 12), (160, 44), (0.5, 0)), True, 22))
    # The delivery controls stand at the right edge, the shot controls at the left, so the two
    # never cover each other when both are up at an innings change.
    side = (1, 0.5) if right else (0, 0.5)
    return {"name": name, "active": False, "components": [
        rect(side, side, (-16 if right else 16, 0), (width, height), side), {"type": "Image", "color": PANEL}],
        "children": kids}


def local_bot_panel():
    bowling = _panel("BowlingPanel", "Opponent delivery", [
        _slider("marker_x", "Line", -44), _slider("marker_z", "Length", -88),
        _slider("speed", "Speed", -132), _slider("spin", "Spin", -176),
        _chips("Preset", "Field", -220, [("P%d" % i, str(i)) for i in range(1, 6)], first_on=False),
        _chips("Side", "Side", -264, [("Left", "L"), ("Right", "R")], 64)], 372, 420, True)
    batting = _panel("BattingPanel", "Opponent shot", [
        _chips("Direction", "Swipe", -44, [(n, n) for n in ("N", "U", "R", "D", "L", "UR", "UL", "DR", "DL")], 44),
        _chips("Timing", "Timing", -88, [("Early", "E"), ("Good", "G"), ("Perfect", "P"), ("Late but good", "LG"),
                                         ("Late", "L")], 56, False),
        _slider("Move", "Move", -132)], 240, 540, False)
    # The pitch-marker area of a remote delivery: x across the pitch, z along it.
    return {"_about": "Online test panel: composes the other side's packets by hand. Inactive in the shipped "
                      "data.", "name": "LocalBot", "active": False, "components": [
        stretch(), {"type": "Network.LocalBot", "min": [-1.2, 0, -2.0], "max": [1.2, 0, 9.0]}],
        "children": [bowling, batting]}
