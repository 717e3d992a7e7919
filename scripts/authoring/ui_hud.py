"""The match HUD screen."""
from ui_common import *  # noqa: F401,F403


def hud_screen():
    return screen("GameUIScreen", "HUD", "HUD", [
        button("Pause", "II", rect((0, 1), (0, 1), (32, -32), (64, 56), (0, 1)), primary=False, size=24)],
        requireAnimations=True)
