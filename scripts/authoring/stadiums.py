#!/usr/bin/env python3
"""Writes the seven grounds of the stadium selection screen: the stadium presets
(StadiumData/StadiumPresets/AllStadiumPresets.json, one per ground in list order, every slot and
all six stands filled), the stands of the new grounds (the geometry of the Torvale stands in each
ground's colours) and the printed faces of the boundary boards on the fence. The tile pictures of
the screen are drawn from GROUNDS by item_pictures.py. Run from the repository root."""
import copy
import json
import os

PREFABS = os.path.join("data", "resources", "StadiumData", "StadiumPrefabs")
PRESETS = os.path.join("data", "resources", "StadiumData", "StadiumPresets", "AllStadiumPresets.json")

DAY = ((70, 130, 200), (150, 195, 230))
DUSK = ((40, 40, 90), (230, 140, 70))

# name, stand colour (0-255), roof colour or None for the ground's own stands, sky, light, pitch,
# the six stands (H high, L low). The first three are the grounds that shipped first.
GROUNDS = [
    ("DEFAULT", (14, 42, 28), None, "SKY_Day", "LIG_DEFAULT", "PIT_DEFAULT", "LLLLLL"),
    ("Torvale", (14, 42, 28), (244, 243, 230), "SKY_Day", "LIG_Torvale", "PIT_Green", "HLHHLH"),
    ("Marrow", (192, 57, 43), None, "SKY_Dusk", "LIG_Floodlit", "PIT_Dry", "LLLLLL"),
    ("Saltmere", (230, 110, 20), (244, 243, 230), "SKY_Day", "LIG_Torvale", "PIT_Green", "HHLHHL"),
    ("Greyhaven", (110, 40, 140), (60, 60, 60), "SKY_Day", "LIG_Torvale", "PIT_Dry", "HHHHHH"),
    ("Nightfall", (20, 60, 140), (200, 200, 190), "SKY_Dusk", "LIG_Floodlit", "PIT_Green", "HLHLHL"),
    ("Tealbay", (0, 120, 110), (232, 185, 35), "SKY_Day", "LIG_Torvale", "PIT_Dry", "LHLLHL"),
]
# Stands the first grounds already had, by ground and height.
SHIPPED = {("DEFAULT", "L"): "RST_DEFAULT", ("Torvale", "H"): "RST_Torvale_High",
           ("Torvale", "L"): "RST_Torvale_Low", ("Marrow", "L"): "RST_Marrow_Low"}
BOARDS = 6


def picture_colours(ground):
    # What the screen's tile shows of a ground: sky, stands, roof, floodlights on, evening.
    name, stand, roof, sky, light, _, _ = ground
    top, low = DUSK if sky == "SKY_Dusk" else DAY
    return top, low, stand, roof or tuple(int(c * 0.75) for c in stand), light == "LIG_Floodlit", False


def recolour_stand(source, name, stand, roof):
    doc = copy.deepcopy(source)
    doc["name"] = name
    doc["_about"] = "A stand of the %s ground, in its colours." % name.split("_")[1]
    for n, child in enumerate(doc["children"]):
        for comp in child.get("components", []):
            mat = comp.get("material")
            if not mat:
                continue
            if child["name"].startswith("Roof"):
                base = roof
            else:
                # Alternate blocks a shade darker, as the shipped stands do.
                row, col = (int(x) for x in child["name"][4:].split("_"))
                base = stand if (row + col) % 2 == 0 else tuple(int(c * 0.85) for c in stand)
            mat["color"] = [round(c / 255, 4) for c in base] + [1]
    return doc


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    stands_dir = os.path.join(PREFABS, "Stands_1_RST")
    geometry = {h: json.load(open(os.path.join(stands_dir, "RST_Torvale_%s.json" % n)))
                for h, n in (("H", "High"), ("L", "Low"))}
    presets = []
    for ground in GROUNDS:
        name, stand, roof, sky, light, pitch, ring = ground
        codes = []
        for h in ring:
            code = SHIPPED.get((name, h))
            if not code:
                code = "RST_%s_%s" % (name, "High" if h == "H" else "Low")
                write(os.path.join(stands_dir, code + ".json"),
                      recolour_stand(geometry[h], code, stand, roof or stand))
            codes.append(code)
        default = name == "DEFAULT"
        presets.append({"Stands": codes, "Ground": "GRO_DEFAULT" if default else "GRO_Torvale", "Light": light,
                        "Sky": "SKY_DEFAULT" if default else sky, "Fence": "FEN_DEFAULT" if default else "FEN_Torvale",
                        "CameraManSet": "CMS_DEFAULT" if default else "CMS_Torvale",
                        "Environment": "ENV_DEFAULT" if default else "ENV_Torvale", "Pitch": pitch})
    write(PRESETS, {"Presets": presets})

    # The fence: each board carries a printed face, in turn round the ground.
    fence_path = os.path.join(PREFABS, "Fences_1_FEN", "FEN_Torvale.json")
    fence = json.load(open(fence_path))
    fence["_about"] = "A ring of low boards three metres beyond the rope, each with a printed face."
    k = 0
    for child in fence["children"]:
        if not child["name"].startswith("Board"):
            continue
        for comp in child.get("components", []):
            if comp.get("material"):
                comp["material"] = {"color": [1, 1, 1, 1], "texture": "StadiumData/Textures/Board_%d" % (k % BOARDS)}
        k += 1
    write(fence_path, fence)


if __name__ == "__main__":
    main()
