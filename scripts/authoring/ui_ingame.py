"""The match canvas: the HUD and the in-match screens."""
from ui_common import *  # noqa: F401,F403
from ui_hud import hud_screen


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
    hud = hud_screen()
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
