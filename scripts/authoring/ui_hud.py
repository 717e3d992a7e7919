"""The match HUD screen: score bar and over strip on top, mini ground top-right, batting
controls bottom-right, bowling meters bottom-left, the prompts and ribbons around the middle
(which stays clear for the pitch)."""
from ui_common import *  # noqa: F401,F403
from ui_online_match import multiplayer_hud

RED = [192, 57, 43, 255]
BAR = [14, 42, 28, 230]          # the score bar: the panel green, slightly see-through
TRACK = [6, 23, 15, 220]         # empty part of a meter


def _r(amin, amax, pos, size, pivot=(0.5, 0.5)):
    return rect(amin, amax, pos, size, pivot)


def _panel(name, r, color, children=None, active=True, extra=None, sprite=None):
    image = {"type": "Image", "color": color, "raycastTarget": False}
    if sprite:
        image["sprite"] = sprite
    node = {"name": name, "components": [r, image] +
            (extra or []), "children": children or []}
    if not active:
        node["active"] = False
    return node


def _group(name, r, children, active=True, extra=None):
    node = {"name": name, "components": [r] + (extra or []), "children": children}
    if not active:
        node["active"] = False
    return node


def _meter(name, fill_name, caption, y, fill_color, extra_children=None):
    # A captioned horizontal bar whose fill image is the meter.
    track = _panel("Track", _r((0, 0), (0, 0), (0, 0), (320, 28), (0, 0)), TRACK, [
        {"name": fill_name, "components": [stretch(), {"type": "Image", "color": fill_color, "imageType": "Filled",
                                                        "fillMethod": "Horizontal", "fillAmount": 0,
                                                        "raycastTarget": False}]}])
    kids = [text("Caption", caption, 16, CREAM, "MiddleLeft", _r((0, 0), (0, 0), (0, 32), (200, 24), (0, 0)), True),
            track] + (extra_children or [])
    return _group(name, _r((0, 0), (0, 0), (32, y), (320, 60), (0, 0)), kids)


def _light(name, label, x):
    t = toggle(name, label, _r((0, 0), (0, 0), (x, 0), (100, 28), (0, 0)))
    t["children"][1]["components"][1]["fontSize"] = 14
    # A light shows the meter; it takes no presses.
    t["components"][2]["interactable"] = False
    return t


def _score_bar():
    kids = [
        text("TeamName", "", 28, CREAM, "MiddleLeft", _r((0, 0.5), (0, 0.5), (96, 0), (96, 56), (0, 0.5)), True),
        text("TeamScore", "0-0", 36, GOLD, "MiddleLeft", _r((0, 0.5), (0, 0.5), (192, 0), (150, 56), (0, 0.5)), True),
        text("OversBowled", "", 22, CREAM, "MiddleLeft", _r((0, 0.5), (0, 0.5), (344, 0), (330, 56), (0, 0.5))),
        text("BatsmanName", "", 20, CREAM, "MiddleLeft", _r((0, 0.5), (0, 0.5), (664, 14), (240, 28), (0, 0.5))),
        text("RunnerName", "", 20, MUTED, "MiddleLeft", _r((0, 0.5), (0, 0.5), (664, -14), (240, 28), (0, 0.5))),
        text("BowlerCaption", "BOWLER", 16, MUTED, "MiddleLeft", _r((0, 0.5), (0, 0.5), (912, 14), (190, 24), (0, 0.5))),
        text("BowlerName", "", 20, CREAM, "MiddleLeft", _r((0, 0.5), (0, 0.5), (912, -12), (190, 28), (0, 0.5))),
        _group("TargetScorePanel", _r((1, 0.5), (1, 0.5), (-16, 0), (160, 56), (1, 0.5)), [
            text("TargetCaption", "TARGET", 16, MUTED, "MiddleCenter", _r((0, 1), (1, 1), (0, 0), (0, 24), (0.5, 1))),
            text("TargetScore", "", 22, GOLD, "MiddleCenter", _r((0, 0), (1, 0), (0, 0), (0, 32), (0.5, 0)), True)],
            active=False),
        # Test match lines under the bar.
        _panel("TestMatchDayAndInnings", _r((0, 0), (0, 0), (96, -4), (300, 28), (0, 1)), BAR, [
            text("TestMatchDay", "Day1", 16, CREAM, "MiddleLeft", _r((0, 0.5), (0, 0.5), (12, 0), (100, 28), (0, 0.5))),
            text("TestMatchInnings", "Session 1", 16, CREAM, "MiddleLeft",
                 _r((0, 0.5), (0, 0.5), (120, 0), (170, 28), (0, 0.5)))], active=False),
        _panel("PreviousScore", _r((0, 0), (0, 0), (404, -4), (360, 56), (0, 1)), BAR, [
            text("TeamAValues", "", 16, CREAM, "MiddleLeft", _r((0, 1), (1, 1), (12, 0), (-24, 28), (0.5, 1))),
            text("TeamBValues", "", 16, CREAM, "MiddleLeft", _r((0, 0), (1, 0), (12, 0), (-24, 28), (0.5, 0)))],
            active=False),
    ]
    return {"name": "ScoreBar", "components": [
        _r((0, 1), (1, 1), (0, 0), (0, 72), (0.5, 1)), {"type": "Image", "color": BAR, "raycastTarget": False},
        {"type": "Presentation.MatchInfoBarUI"}], "children": kids}


def _over_strip():
    item = {"name": "BallItem", "active": False, "components": [
        _r((0, 0.5), (0, 0.5), (0, 0), (44, 40), (0, 0.5)), {"type": "Image", "color": CREAM, "raycastTarget": False},
        {"type": "LayoutElement", "preferredWidth": 44, "preferredHeight": 40}],
        "children": [text("Mark", "", 16, DARK, bold=True)]}
    balls = {"name": "Balls", "components": [
        stretch(), {"type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": "MiddleRight",
                    "childControlWidth": False, "childControlHeight": False,
                    "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    return {"name": "CurrentOverInfo", "components": [
        _r((1, 1), (1, 1), (-16, -80), (460, 44), (1, 1)), {"type": "CurrentOverInfoUI", "itemPrefab": "BallItem",
                                                             "scrollRect": "Balls"}],
        "children": [item, balls]}


def _mini_ground():
    preset = {"name": "PresetType", "components": [
        _r((0, 0), (1, 0), (0, 0), (0, 40), (0.5, 0)), {"type": "Image", "color": PRIMARY}, {"type": "Button"}],
        "children": [text("Label", "Preset", 16, CREAM, bold=True)]}
    field = {"name": "MiniMap", "components": [
        _r((0.5, 1), (0.5, 1), (0, 0), (144, 144), (0.5, 1)), {"type": "Image", "color": [46, 125, 50, 235]},
        {"type": "Button"}], "children": [
        _panel("Pitch", _r((0.5, 0.5), (0.5, 0.5), (0, 0), (10, 40), (0.5, 0.5)), [200, 176, 122, 255]),
        text("Caption", "FIELD", 14, CREAM, "LowerCenter", _r((0, 0), (1, 0), (0, 4), (0, 20), (0.5, 0)))]}
    return {"name": "MiniGround", "components": [
        _r((1, 1), (1, 1), (-16, -132), (160, 192), (1, 1)), {"type": "Image", "color": BAR, "raycastTarget": False},
        {"type": "Presentation.MiniGroundUI"}], "children": [field, preset]}


def _batting_controls():
    loft = {"name": "LoftGroup", "components": [
        _r((1, 0), (1, 0), (-32, 104), (176, 56), (1, 0)),
        {"type": "Image", "color": GOLD, "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0,
         "raycastTarget": False}], "children": [
        toggle("Loft", "LOFT", _r((0, 0), (1, 1), (0, 0), (-8, -8), (0.5, 0.5)))]}
    kids = [
        button("RUN", "RUN", _r((1, 0), (1, 0), (-32, 32), (176, 64), (1, 0)), True, 28),
        button("CancelBtn", "STOP", _r((1, 0), (1, 0), (-32, 32), (176, 64), (1, 0)), False, 28),
        loft,
        button("FrontFoot", "FRONT FOOT", _r((1, 0), (1, 0), (-32, 176), (176, 56), (1, 0)), False, 20),
    ]
    kids[1]["components"][1]["color"] = RED
    return {"name": "BattingControls", "components": [stretch(), {"type": "Presentation.BattingControlsUI"}],
            "children": kids}


def _bowling_controls():
    lights = _group("Lights", _r((0, 0), (0, 0), (0, 64), (320, 28), (0, 0)), [
        _light("leftDr", "IN", 0), _light("MidDir", "STRAIGHT", 110), _light("rightDr", "OUT", 220)])
    swing = _meter("swingCtrl", "Swinger", "SWING", 120, CREAM, [lights])
    speed = _meter("speedCtrl", "SpeedOverlay", "SPEED", 40, GOLD)
    side = {"name": "SideSelectionToggleGroup", "components": [
        # The chosen side may be let go so that a tap on it is heard; the controls keep it chosen.
        _r((0, 0), (0, 0), (32, 232), (336, 56), (0, 0)), {"type": "ToggleGroup", "allowSwitchOff": True}], "children": [
        toggle("LeftSide", "LEFT", _r((0, 0), (0, 0), (0, 0), (160, 56), (0, 0)), True, "SideSelectionToggleGroup"),
        toggle("RightSide", "RIGHT", _r((0, 0), (0, 0), (176, 0), (160, 56), (0, 0)), False,
               "SideSelectionToggleGroup")]}
    return {"name": "BowlingControls", "components": [stretch(), {"type": "Presentation.BowlingControlsUI"}],
            "children": [speed, swing, side]}


def _bowler_speed_animator():
    # The speed read-out fades in, holds and fades out; idle it is invisible.
    def clip(keys, length):
        return {"length": length, "curves": [{"property": "CanvasGroup.alpha", "interpolation": "Linear",
                                               "keys": [{"t": t, "v": v} for t, v in keys]}]}
    return {"type": "AnimatorController", "name": "BowlerSpeedAnimator",
            "_about": "The bowler's speed on the HUD: BowlerSpeed (played by name, or the Show trigger) shows "
                      "it for 2.5 s, then back to Idle.",
            "parameters": [{"name": "Show", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Idle", "states": [
                {"name": "Idle", "clip": clip([(0, 0), (0.1, 0)], 0.1), "loop": True, "transitions": [
                    {"to": "BowlerSpeed", "conditions": [{"parameter": "Show", "mode": "If"}], "duration": 0}]},
                {"name": "BowlerSpeed", "clip": clip([(0, 0), (0.2, 1), (2.2, 1), (2.5, 0)], 2.5), "transitions": [
                    {"to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0}]}]}}]}


def _lead_trail_animator():
    # The lead/trail holder slides left until only its arrow shows (AnimationExit), and back.
    shown, hidden = [-414, 198, 0], [-786, 198, 0]

    def slide(a, b):
        return {"length": 0.2, "curves": [{"property": "localPosition", "interpolation": "Linear",
                                           "keys": [{"t": 0, "v": a}, {"t": 0.2, "v": b}]}]}
    cond = lambda mode: [{"parameter": "AnimationExit", "mode": mode}]
    return {"type": "AnimatorController", "name": "LeadTrailAnimator",
            "_about": "The test match's lead/trail line: AnimationExit slides it out to its arrow, false back in.",
            "parameters": [{"name": "AnimationExit", "type": "Bool", "default": False}],
            "layers": [{"name": "Base Layer", "stateMachine": {"entry": "In", "states": [
                {"name": "In", "clip": slide(hidden, shown), "transitions": [
                    {"to": "Out", "conditions": cond("If"), "duration": 0}]},
                {"name": "Out", "clip": slide(shown, hidden), "transitions": [
                    {"to": "In", "conditions": cond("IfNot"), "duration": 0}]}]}}]}


def _tutorial_hints():
    def hint(name, message, continue_btn=False):
        # The message sits above the Continue button, or in the middle of a card without one.
        area = _r((0, 0), (1, 1), (0, 24), (-48, -64)) if continue_btn else _r((0, 0), (1, 1), (0, 0), (-48, -32))
        kids = [text("Message", message, 22, DARK, "MiddleCenter", area)]
        if continue_btn:
            kids.append(button("ContinueBtn", "Continue", _r((0.5, 0), (0.5, 0), (0, 16), (180, 56), (0.5, 0)), True, 22))
        # The bowling hints sit left of the pitch, above the bowling controls: the marker they ask
        # for is dragged on the pitch in the middle of the view.
        r = _r((0, 0.5), (0, 0.5), (32, 96), (440, 140), (0, 0.5)) if name.startswith("BOWL_") else \
            _r((0.5, 0.5), (0.5, 0.5), (0, 40), (560, 200))
        return _panel(name, r, CREAM, kids, active=False)
    return {"name": "TutorialHints", "components": [stretch(), {"type": "Presentation.SampleTutorialUI"}], "children": [
        hint("BAT_PositionHint", "Drag to move your batsman across the crease.", True),
        hint("BAT_LoftHint", "Charge the loft meter, then tap LOFT to hit in the air.", True),
        hint("BAT_SwipeHint", "Swipe as the ball reaches the batsman: the direction picks the shot."),
        hint("BAT_DefendHint", "Swipe up to defend."),
        hint("BOWL_OverTheWicketHint", "Choose the side of the wicket your bowler runs in from."),
        hint("BOWL_FieldHint", "Tap Preset to use the field placing, or the map to set your own."),
        hint("BOWL_MarkerHint", "Drag the marker to where the ball should pitch."),
        hint("BOWL_SpeedHint", "Tap to stop the speed meter."),
        hint("BOWL_SpinHint", "Tap to stop the swing meter.")]}


def _timing_meter():
    return {"name": "TimingMeter", "components": [
        _r((1, 0.5), (1, 0.5), (-232, 0), (32, 200), (1, 0.5)), {"type": "Image", "color": TRACK, "raycastTarget": False},
        {"type": "TimingMeter"}], "children": [
        _panel("Perfect_IMG", _r((0.5, 0.5), (0.5, 0.5), (0, 0), (32, 80)), [32, 112, 60, 255]),
        _panel("Marker", _r((0.5, 0.5), (0.5, 0.5), (0, -100), (44, 6)), GOLD),
        text("Early", "EARLY", 14, MUTED, "MiddleCenter", _r((0.5, 1), (0.5, 1), (0, 4), (80, 20), (0.5, 0))),
        text("Late", "LATE", 14, MUTED, "MiddleCenter", _r((0.5, 0), (0.5, 0), (0, -4), (80, 20), (0.5, 1)))]}


OBJ_W = 400       # the objectives panel; its tab "Objective" stays in view when it is closed


def _objectives_animator():
    # The panel slides in from the left edge; closed, only its tab shows.
    shown, hidden = [0, 0, 0], [-(OBJ_W + 16), 0, 0]

    def slide(a, b):
        return {"length": 0.2, "curves": [{"property": "localPosition", "interpolation": "Linear",
                                           "keys": [{"t": 0, "v": a}, {"t": 0.2, "v": b}]}]}
    cond = lambda mode: [{"parameter": "IsOpen", "mode": mode}]
    return {"type": "AnimatorController", "name": "ObjectivesAnimator",
            "_about": "The challenge objectives panel: IsOpen slides it in from the left edge, false out to its tab.",
            "parameters": [{"name": "IsOpen", "type": "Bool", "default": False}],
            "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Closed", "states": [
                {"name": "Closed", "clip": slide(hidden, hidden), "transitions": [
                    {"to": "Open", "conditions": cond("If"), "duration": 0}]},
                {"name": "Open", "clip": slide(hidden, shown), "transitions": [
                    {"to": "Closed", "conditions": cond("IfNot"), "duration": 0}]}]}}]}


def _mark(name, r, on_color, shape_size=20, active=True, sprite=None):
    # A small toggle that only shows a state: grey off, coloured on (a square, or the sprite's shape).
    back = {"type": "Image", "color": [78, 92, 84, 255], "raycastTarget": False}
    face = {"type": "Image", "color": on_color, "raycastTarget": False}
    if sprite:
        back["sprite"] = face["sprite"] = sprite
    node = {"name": name, "components": [r, back,
                                         {"type": "Toggle", "isOn": False, "graphic": "On", "interactable": False}],
            "children": [{"name": "On", "components": [
                _r((0.5, 0.5), (0.5, 0.5), (0, 0), (shape_size, shape_size)), face]}]}
    if not active:
        node["active"] = False
    return node


def _objective_row(i, y):
    lines = [_panel("Line%d" % (j + 1), _r((0, 0.5), (0, 0.5), (j * 116, 0), (108, 26), (0, 0.5)), [6, 23, 15, 255], [
        text("Label", "", 16, GOLD, "MiddleCenter", stretch(), True)], active=False) for j in range(3)]
    # Rows and stars show once the challenge names their objective.
    return _group("Task%dPanel" % i, _r((0, 1), (1, 1), (0, y), (0, 80), (0.5, 1)), active=False, children=[
        _mark("CheckMarkToggle", _r((0, 1), (0, 1), (16, -8), (28, 28), (0, 1)), PRIMARY),
        text("Task", "", 18, CREAM, "MiddleLeft", _r((0, 1), (1, 1), (56, -8), (-72, 28), (0, 1))),
        _group("Lines", _r((0, 1), (1, 1), (56, -44), (-72, 26), (0, 1)), lines)])


def _objectives():
    header = [text("Title", "OBJECTIVES", 16, MUTED, "MiddleLeft", _r((0, 1), (0, 1), (16, -6), (200, 28), (0, 1)), True)]
    header += [_mark("Star%d" % (i + 1), _r((1, 1), (1, 1), (-16 - (2 - i) * 32, -6), (28, 28), (1, 1)), GOLD,
                     28, active=False, sprite="UI Prefabs/Icons/StarFull") for i in range(3)]
    rows = [_objective_row(i + 1, -40 - i * 80) for i in range(3)]
    back = _panel("ObjectivesBack", _r((0, 1), (0, 1), (0, 0), (OBJ_W, 288), (0, 1)), BAR, header + rows)
    tab = button("Objective", ">", _r((0, 1), (0, 1), (OBJ_W, 0), (48, 56), (0, 1)), False, 22)
    slide = {"name": "ObjectivesSlide", "components": [
        _r((0, 1), (0, 1), (0, 0), (OBJ_W, 288), (0, 1)),
        {"type": "Animator", "controller": "UIScreen Animations/ObjectivesAnimator"}], "children": [back, tab]}
    return {"name": "ObjectiveContent", "components": [
        _r((0, 1), (0, 1), (16, -84), (OBJ_W, 288), (0, 1)),
        {"type": "Presentation.ObjectivesUI", "taskPanel": [
            "ObjectivesSlide/ObjectivesBack/Task%dPanel/Lines" % i for i in (1, 2, 3)]}], "children": [slide]}


def hud_screen():
    write("UIScreen Animations/BowlerSpeedAnimator", _bowler_speed_animator())
    write("UIScreen Animations/LeadTrailAnimator", _lead_trail_animator())
    write("UIScreen Animations/ObjectivesAnimator", _objectives_animator())
    hud_templates()
    # The lead/trail line of a test match; its arrow slides the holder in and out.
    lead = {"name": "LandTbyHolder", "components": [
        _r((0, 1), (0, 1), (16, -140), (420, 44), (0, 1)),
        {"type": "Animator", "controller": "UIScreen Animations/LeadTrailAnimator"}], "children": [
        _panel("LeadTrailPanel", stretch(), BAR, [
            text("LeadByTrailBy", "", 20, CREAM, "MiddleLeft", _r((0, 0), (1, 1), (12, 0), (-72, 0), (0, 0.5)), True),
            button("ArrowImage", "<", _r((1, 0.5), (1, 0.5), (0, 0), (48, 44), (1, 0.5)), False, 20)])]}
    skip = {"name": "SkipInning", "active": False, "components": [
        _r((1, 1), (1, 1), (-192, -132), (248, 56), (1, 1)), {"type": "Image", "color": PRIMARY}, {"type": "Button"},
        {"type": "Presentation.SkipInningUI"}], "children": [
        text("Label", "Skip Innings", 20, CREAM, "MiddleCenter", _r((0, 0), (1, 1), (18, 0), (-44, 0)), True),
        _panel("coinImage", _r((0, 0.5), (0, 0.5), (12, 0), (24, 24), (0, 0.5)), [255, 255, 255, 255], active=False,
               sprite="UI Prefabs/Icons/Coin"),
        _panel("videoImage", _r((0, 0.5), (0, 0.5), (12, 0), (24, 24), (0, 0.5)), CREAM, active=False)]}
    ribbon = _panel("FreeHitRibbon", _r((0.5, 1), (0.5, 1), (0, -84), (240, 40), (0.5, 1)), RED, [
        text("Label", "FREE HIT", 22, CREAM, bold=True)], active=False)
    # Below the online match's players' panel (which ends 160 px down).
    speed = {"name": "BowlerSpeed", "components": [
        _r((0.5, 1), (0.5, 1), (0, -168), (260, 38), (0.5, 1)), {"type": "CanvasGroup", "alpha": 0},
        {"type": "Animator", "controller": "UIScreen Animations/BowlerSpeedAnimator"}], "children": [
        _panel("Back", stretch(), BAR),
        text("BowlerSpeedTxt", "", 22, GOLD, "MiddleCenter", bold=True)]}
    tap = _group("TapToContinue", _r((0.5, 0), (0.5, 0), (0, 24), (360, 40), (0.5, 0)), [
        _panel("Back", stretch(), [0, 0, 0, 140]),
        text("Label", "TAP TO CONTINUE", 22, CREAM, bold=True)], active=False)
    # Both kinds of match share the bar and the controls; the single-player part holds what only
    # a match against the computer offers, the multiplayer part the online match's own panels.
    single = _group("SinglePlayerHud", stretch(), [
        lead, _objectives(),
        skip])
    multi = _group("MultiPlayerHud", stretch(), multiplayer_hud(), active=False)
    shared = [_score_bar(), _over_strip(), _mini_ground(), ribbon, speed, tap,
              _group("JoystickControl", _r((0, 0), (0, 0), (32, 300), (160, 56), (0, 0)), [], active=False),
              _batting_controls(), _bowling_controls(), _timing_meter()]
    flash = _panel("ScreenTransition", stretch(), [255, 255, 255, 70], active=False)
    pause = button("Pause", "II", _r((0, 1), (0, 1), (16, -8), (64, 56), (0, 1)), primary=False, size=24)
    # Opens on unscaled time: a tutorial hint that holds play at its first frame must not leave
    # the HUD half open, its controls locked.
    return screen("Pavilo.HUD", "HUD", "HUD", shared + [single, multi, _tutorial_hints(), flash, pause],
                  requireAnimations=True, isUnscaleTimeAnimation=True)


def _letter(letter):
    # One letter tile: the catch game's pattern shows copies, its keypad presses them.
    return {"_about": "A letter of the catch game: a tile named by its letter.", "name": letter, "components": [
        _r((0, 0), (0, 0), (0, 0), (80, 80)), {"type": "Image", "color": CREAM}, {"type": "Button"},
        {"type": "LayoutElement", "preferredWidth": 80, "preferredHeight": 80}],
        "children": [text("Letter", letter, 36, DARK, bold=True)]}


def _row(name, r):
    return {"name": name, "components": [r, {"type": "HorizontalLayoutGroup", "spacing": 16,
                                                "childAlignment": "MiddleCenter", "childControlWidth": False,
                                                "childControlHeight": False, "childForceExpandWidth": False,
                                                "childForceExpandHeight": False}]}


def mini_catch_game():
    keypad = _row("inputPanel", _r((0.5, 0), (0.5, 0), (0, 48), (560, 96), (0.5, 0)))
    keypad["children"] = [_letter(c) for c in "ABCD"]
    keypad["active"] = False
    pattern = _row("patternPanel", _r((0.5, 1), (0.5, 1), (0, -120), (560, 96), (0.5, 1)))
    pattern["active"] = False
    return {"_about": "The catch chance: the pattern to type at the top, the letter keys at the bottom.",
            "name": "pfMiniCatchGame", "components": [
                {"type": "RectTransform"},
                {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 50},
                {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                {"type": "GraphicRaycaster"},
                {"type": "Presentation.MiniCatch"}],
            "children": [pattern, keypad]}


def skill_canvas():
    return {"_about": "The skill label over a player's head (world space; the label scales itself down).",
            "name": "SkillCanvas", "components": [
                {"type": "RectTransform", "sizeDelta": [1400, 320]},
                {"type": "Canvas", "renderMode": "WorldSpace"},
                {"type": "SkillUI"}],
            "children": [_panel("Back", stretch(), BAR, [
                text("Skill_Txt", "Skill : 0%", 160, CREAM, bold=True)])]}


def hud_templates():
    write("MiniGames/pfMiniCatchGame", mini_catch_game())
    for c in "ABCD":
        write("MiniGames/" + c, _letter(c))
    write("CommonResources/SkillCanvas", skill_canvas())
