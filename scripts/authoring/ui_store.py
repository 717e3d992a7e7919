#!/usr/bin/env python3
"""Layouts of the store screen: tabs along the top, one scrolling row of cards per tab, the
coins in the title bar; the card templates per item kind (positions follow StoreCategoryType
minus 1)."""
from ui_common import *  # noqa: F401,F403

RED = [192, 57, 43, 255]

# Card template names by StoreCategoryType - 1.
CARD_KINDS = ["Bat", "Theme", "Energy", "Coin", "Chat", "Over", "League", "Player", "Ball"]


def invisible_button(name):
    # Pressed by the pop-up's answers through the screen's own click handling; never seen.
    return {"name": name, "components": [rect((0, 0), (0, 0), (0, 0), (0, 0), (0, 0)),
                                         {"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False},
                                         {"type": "Button"}]}


def store_tab():
    t = toggle("TabTemplate", "TAB", rect((0, 0.5), (0, 0.5), (0, 0), (112, 56), (0, 0.5)))
    t["active"] = False
    t["children"][1] = text("categoryName", "TAB", 16, CREAM, bold=True)
    return t


def store_container():
    return {"name": "ContainerTemplate", "active": False, "components": [
        stretch(), {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": "Content", "horizontal": True, "vertical": False,
         "movementType": "Clamped", "inertia": True}],
        "children": [{"name": "Content", "components": [
            # Grows to the right from the top-left corner as cards are added.
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
             "anchoredPosition": [0, 0], "sizeDelta": [1600, 380]},
            {"type": "HorizontalLayoutGroup", "spacing": 16, "padding": {"left": 8, "right": 8, "top": 8, "bottom": 8},
             "childControlWidth": False, "childControlHeight": False,
             "childForceExpandWidth": False, "childForceExpandHeight": False},
            {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]}]}


def store_card(kind):
    small = lambda n, label, y, color: button(n, label, rect((0.5, 0), (0.5, 0), (0, y), (212, 48), (0.5, 0)),
                                                 True, 18)
    buy = small("BuyCoinsBtn", "", 16, PRIMARY)
    buy["children"] = [text("buyCoin", "0", 20, CREAM, bold=True),
                       {"name": "buttonImage", "components": [rect((0, 0.5), (0, 0.5), (12, 0), (20, 20), (0, 0.5)),
                                                              {"type": "Image", "sprite": "UI Prefabs/Icons/Coin", "color": [255, 255, 255, 255],
                                                               "raycastTarget": False}]}]
    video = button("WatchVideoBtn", "", rect((0.5, 0), (0.5, 0), (0, 72), (212, 40), (0.5, 0)), False, 16)
    video["children"][1] = text("watchVideo", "WATCH VIDEO", 14, CREAM, bold=True)
    kids = [text("itemName", "ITEM", 20, DARK, "UpperCenter", rect((0, 1), (1, 1), (0, -12), (-16, 28), (0.5, 1)), bold=True),
            text("categoryName", kind.upper(), 14, MUTED, "UpperCenter", rect((0, 1), (1, 1), (0, -42), (-16, 20), (0.5, 1)))]
    if kind == "Chat":
        kids.append({"name": "content", "components": [
            rect((0.5, 1), (0.5, 1), (0, -68), (212, 150), (0.5, 1)), {"type": "Image", "color": PANEL, "raycastTarget": False},
            {"type": "VerticalLayoutGroup", "spacing": 2, "padding": {"left": 6, "right": 6, "top": 6, "bottom": 6}, "childControlWidth": True,
             "childControlHeight": False, "childForceExpandWidth": True, "childForceExpandHeight": False}],
            "children": [text("chatMsg", "Line", 15, CREAM, "MiddleLeft", rect((0, 1), (1, 1), (0, 0), (0, 22), (0.5, 1)))]})
    else:
        kids.append({"name": "image", "components": [rect((0.5, 1), (0.5, 1), (0, -68), (180, 120), (0.5, 1)),
                                                     {"type": "Image", "color": [255, 255, 255, 255], "raycastTarget": False,
                                                      "preserveAspect": True}]})
    if kind == "Bat":
        kids.append({"name": "itemAttribute", "active": False, "components": [
            rect((0.5, 1), (0.5, 1), (0, -194), (212, 24), (0.5, 1))],
            "children": [text("Text", "POWER +0", 16, PRIMARY, bold=True)]})
    if kind == "League":
        kids.append({"name": "ComingSoonTag", "active": False, "components": [
            rect((0.5, 1), (0.5, 1), (0, -194), (212, 24), (0.5, 1)), {"type": "Image", "color": RED, "raycastTarget": False}],
            "children": [text("Text", "ComingSoon...", 14, CREAM, bold=True)]})
    kids += [video, buy]
    return {"name": "Card" + kind, "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (232, 340), (0, 1)), {"type": "Image", "color": CREAM}], "children": kids}


def store_screen():
    bar = title_bar("STORE", coins=False)
    bar["children"].append(text("CoinsCaption", "COINS", 16, MUTED, "MiddleRight",
                                rect((1, 0.5), (1, 0.5), (-136, 0), (80, 56), (1, 0.5))))
    bar["children"].append(text("CoinsValue", "0", 28, GOLD, "MiddleLeft",
                                rect((1, 0.5), (1, 0.5), (-32, 0), (100, 56), (1, 0.5)), bold=True))
    tabs = {"name": "Tabs", "components": [
        rect((0, 1), (1, 1), (0, -112), (-64, 56), (0.5, 1)), {"type": "ToggleGroup"},
        {"type": "HorizontalLayoutGroup", "spacing": 8, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}],
        "children": [store_tab()]}
    containers = {"name": "Containers", "components": [
        rect((0, 0), (1, 1), (0, -40), (-64, -272)), {"type": "Image", "color": PANEL}]}
    empty = dict(text("EmptyTabText", "Nothing to buy here yet. Players are signed in My Team.", 24, MUTED,
                      r=rect((0, 0), (1, 1), (0, -40), (-64, -272))), active=False)
    templates = {"name": "Templates", "components": [stretch()],
                 "children": [store_container()] + [store_card(k) for k in CARD_KINDS]}
    loading = {"name": "LoadingPanel", "active": False, "components": [
        rect((0, 0), (1, 1), (0, -48), (0, -96)), {"type": "Image", "color": [6, 23, 15, 230]}],
        "children": [text("Text", "LOADING STORE...", 28, CREAM, bold=True)]}
    video = button("WatchVideo", "", rect((0, 0), (0, 0), (32, 24), (280, 56), (0, 0)), False, 20)
    video["active"] = False
    subscribe = button("Subscribe", "Subscribe", rect((0, 0), (0, 0), (330, 24), (200, 56), (0, 0)), False, 20)
    subscribe["active"] = False
    return screen("Pavilo.StoreUI", "Store", "Store",
                  [bar, tabs, containers, empty, templates, video, subscribe,
                   invisible_button("yes"), invisible_button("no"), invisible_button("close"), loading],
                  simpleStoreItemPrefab=["Card" + k for k in CARD_KINDS])
