#!/usr/bin/env python3
"""Colours and builders shared by the layout scripts."""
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


def balance_widgets():
    # The coins and energy of the profile: each widget keeps its figure up to date itself.
    coins = {"name": "Coins", "components": [rect((1, 0.5), (1, 0.5), (-208, 0), (80, 56), (1, 0.5)),
                                             {"type": "CoinsTicker"}],
             "children": [text("CoinsValue", "0", 28, GOLD, "MiddleLeft", bold=True)]}
    countdown = {"name": "CountDown", "active": False, "components": [
        rect((0, 0), (1, 0), (0, -6), (0, 18), (0.5, 0))],
        "children": [text("CountDownTime", "", 14, MUTED, "MiddleLeft")]}
    energy = {"name": "Energy", "components": [rect((1, 0.5), (1, 0.5), (-32, 0), (80, 56), (1, 0.5)),
                                               {"type": "EnergyDisplay"}],
              "children": [text("EnergyValue", "0", 28, CREAM, "MiddleLeft", bold=True), countdown]}
    return {"name": "Balance", "components": [stretch()], "children": [
        text("CoinsCaption", "COINS", 16, MUTED, "MiddleRight",
             rect((1, 0.5), (1, 0.5), (-296, 0), (80, 56), (1, 0.5))),
        coins,
        text("EnergyCaption", "ENERGY", 16, MUTED, "MiddleRight",
             rect((1, 0.5), (1, 0.5), (-120, 0), (80, 56), (1, 0.5))),
        energy]}


def title_bar(title, back=True, coins=True):
    children = [text("Title", title, 36, CREAM, "MiddleLeft",
                     rect((0, 0), (0, 1), (224 if back else 32, 0), (600, 0), (0, 0.5)))]
    if back:
        children.append(button("Back", "Back", rect((0, 0.5), (0, 0.5), (32, 0), (160, 56), (0, 0.5)),
                               primary=False, size=22))
    if coins:
        children.append(balance_widgets())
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


def modal(name, title, body, buttons, size=(560, 320)):
    # A hidden window over a dimmed screen, its buttons along the bottom.
    n = len(buttons)
    row = [button(b, l, rect((0.5, 0), (0.5, 0), ((i - (n - 1) / 2) * 240, 32), (220, 60), (0.5, 0)), i == 0, 24)
           for i, (b, l) in enumerate(buttons)]
    return {"name": name, "active": False, "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 170]}],
            "children": [{"name": "Window", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), size),
                                                           {"type": "Image", "color": CREAM}],
                          "children": [text("Title", title, 32, DARK, "UpperCenter",
                                            rect((0, 1), (1, 1), (0, -24), (-48, 48), (0.5, 1)), bold=True),
                                       body] + row}]}


def toggle(name, label, r, on=False, group=None, extra=None):
    # A chip: panel face, gold when chosen.
    comp = {"type": "Toggle", "isOn": on, "graphic": "Checkmark"}
    if group:
        comp["group"] = group
    comps = [r, {"type": "Image", "color": PANEL}, comp] + (extra or [])
    return {"name": name, "components": comps, "children": [
        {"name": "Checkmark", "components": [stretch(), {"type": "Image", "color": GOLD, "raycastTarget": False}]},
        text("Label", label, 24, CREAM, bold=True)]}


def chip_row(name, caption, y, chips, default):
    # A captioned row of chips in one toggle group.
    kids = [text("Caption", caption, 22, MUTED, "MiddleLeft", rect((0, 0.5), (0, 0.5), (0, 0), (200, 56), (0, 0.5)))]
    for i, (n, l) in enumerate(chips):
        kids.append(toggle(n, l, rect((0, 0.5), (0, 0.5), (220 + i * 170, 0), (160, 56), (0, 0.5)), n == default, name))
    return {"name": name, "components": [rect((0.5, 1), (0.5, 1), (0, y), (960, 64), (0.5, 1)),
                                         {"type": "ToggleGroup"}], "children": kids}


def entry_list(name, y, height=96):
    return {"name": name, "components": [rect((0.5, 1), (0.5, 1), (0, y), (1160, height), (0.5, 1)),
                                         {"type": "ToggleGroup"},
                                         {"type": "HorizontalLayoutGroup", "spacing": 12, "childControlWidth": False,
                                          "childControlHeight": False, "childForceExpandWidth": False,
                                          "childForceExpandHeight": False}]}


def write(path, doc):
    full = os.path.join(RES, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
