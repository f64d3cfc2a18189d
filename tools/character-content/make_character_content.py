#!/usr/bin/env python3
"""Writes the character builder's authored content: the three rig templates, the builder data,
the colour palettes, the part data, and the small textures they name (jersey, masks, letters,
digits, nation plates). Run from the repository root; the output is committed."""

import json
import os
import struct
import zlib

ROOT = "content/data/Character"
M = 1.0 / 3.42  # world units per metre

# ---- PNG writing (RGBA8, rows from the top as PNG stores them) ----


def write_png(path, width, height, pixel):
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            # pixel() is addressed from the bottom row up, as the game reads textures.
            row += bytes(pixel(x, height - 1 - y))
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# ---- 5 x 7 glyphs ----
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}


def glyph_png(path, text):
    """White glyphs on transparent, one pixel of margin round each glyph."""
    width = 6 * len(text) + 1
    height = 9

    def pixel(x, y):
        i, gx = divmod(x - 1, 6)
        gy = 7 - y  # row 0 of a glyph is its top
        if 0 <= i < len(text) and 0 <= gx < 5 and 0 <= gy < 7 and GLYPHS[text[i]][gy][gx] == "1":
            return (255, 255, 255, 255)
        return (255, 255, 255, 0)

    write_png(path, width, height, pixel)


def tex(name):
    return "Character/Textures/" + name


# ---- textures ----
J = 32  # jersey and mask size


def jersey_base(x, y):
    # White with a soft fold shading towards the sides.
    d = abs(x - (J - 1) / 2) / (J / 2)
    v = int(255 - 40 * d * d)
    return (v, v, v, 255)


BLUE = (0, 0, 255, 255)
RED = (255, 0, 0, 255)
NONE = (0, 0, 0, 255)

# Each pattern: primary mask (blue: pattern colour 1 flat), secondary mask (red: tinted by colour 2).
PATTERNS = {
    "Stripes": (lambda x, y: (x // 4) % 2 == 1 and x % 4 < 2, lambda x, y: False),
    "Hoops": (lambda x, y: (y // 5) % 3 == 0, lambda x, y: y < 3),
    "Sash": (lambda x, y: abs((x - y)) < 4, lambda x, y: abs(x - y) in (4, 5)),
    "Chevron": (lambda x, y: abs(abs(x - 15.5) - (31 - y) * 0.8) < 2.5 and y > 14, lambda x, y: y < 3),
    "Panel": (lambda x, y: x < 8 or x > 23, lambda x, y: 14 <= x <= 17),
    "Plain": (lambda x, y: False, lambda x, y: y < 2),
}


def write_textures():
    write_png(f"{ROOT}/Textures/Jersey.png", J, J, jersey_base)
    for name, (primary, secondary) in PATTERNS.items():
        write_png(f"{ROOT}/Textures/Patterns/{name}_Primary.png", J, J, lambda x, y, p=primary: BLUE if p(x, y) else NONE)
        write_png(f"{ROOT}/Textures/Patterns/{name}_Secondary.png", J, J,
                  lambda x, y, s=secondary: RED if s(x, y) else NONE)
    # Accessories: pads and gloves. The base is red (takes the primary colour) with white straps;
    # the secondary mask marks the straps and the edge blue, the primary mask the face red.
    A = 16

    def acc_base(x, y):
        if y % 5 == 2:
            return (235, 235, 235, 255)
        return (255, 0, 0, 255)

    write_png(f"{ROOT}/Textures/Accessory.png", A, A, acc_base)
    write_png(f"{ROOT}/Textures/Accessory_Primary.png", A, A, lambda x, y: RED if y % 5 != 2 else NONE)
    write_png(f"{ROOT}/Textures/Accessory_Secondary.png", A, A, lambda x, y: BLUE if y % 5 == 2 or x < 2 else NONE)
    for letter in "ABCDEFGHIJKLMNOPQRSTUVWXYZ":
        glyph_png(f"{ROOT}/Textures/Letters/{letter}.png", letter)
    for digit in "0123456789":
        glyph_png(f"{ROOT}/Textures/Digits/{digit}.png", digit)


# ---- teams ----
def teams():
    with open("content/data/GameData/GameContent.json") as f:
        info = json.load(f)["TeamInfo"]
    return [(t["TeamIndex"], t["TeamName"], t["TeamNameShort"], t["JerseyMat"], t["PadsColor"]) for t in info]


def luminance(hex6):
    r, g, b = (int(hex6[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return 0.299 * r + 0.587 * g + 0.114 * b


def write_nations():
    for _, name, short, _, _ in teams():
        glyph_png(f"{ROOT}/Textures/Nations/{short}.png", short)


# ---- rig templates ----
def node(name, shape="", pos=(0, 0, 0), scale=(1, 1, 1), rot=(0, 0, 0), color=None, children=None,
         active=True, queue=None, material=None):
    n = {"name": name}
    if shape:
        n["shape"] = shape
    if pos != (0, 0, 0):
        n["position"] = list(pos)
    if scale != (1, 1, 1):
        n["scale"] = list(scale)
    if rot != (0, 0, 0):
        n["rotation"] = list(rot)
    if color:
        n["color"] = color
    if material:
        n["material"] = material
    if queue:
        n["queue"] = queue
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


SKIN = "D9A07A"
HIP_Y = 0.95
SHOULDER_Y = 1.45


def faces():
    def face(name, shape, scale):
        return node(name, children=[
            node("Eye", "Cube", (0, 0.02, -0.105), (0.13, 0.025, 0.01), color="1A1A1A"),
            node("FaceSkin", shape, (0, 0, 0), scale, color=SKIN, material="face"),
            node("Nose", "Cube", (0, -0.03, -0.105), (0.03, 0.05, 0.03), color=SKIN),
        ])
    return [
        face("FS_Square", "Cube", (0.19, 0.23, 0.21)),
        face("FS_Round", "Sphere", (0.22, 0.24, 0.22)),
        face("FS_Oval", "Sphere", (0.19, 0.26, 0.21)),
        face("FS_Angular", "Cube", (0.17, 0.25, 0.2)),
        face("FS_Long", "Capsule", (0.18, 0.14, 0.2)),
    ]


def hair_styles():
    hair = "3A2A1A"
    return [
        node("HS_Side Part", "Cube", (0.01, 0.1, 0.01), (0.2, 0.07, 0.22), color=hair),
        node("HS_Slick Back", "Cube", (0, 0.1, 0.02), (0.2, 0.06, 0.22), color=hair),
        node("HS_Wavy", "Sphere", (0, 0.1, 0.01), (0.22, 0.1, 0.23), color=hair),
        node("HS_Short Crop", "Cube", (0, 0.11, 0), (0.19, 0.04, 0.21), color=hair),
        node("HS_Buzz", "Cube", (0, 0.115, 0), (0.19, 0.02, 0.2), color=hair),
        node("HS_Curly Top", "Sphere", (0, 0.13, 0), (0.22, 0.12, 0.22), color=hair),
        node("HS_Spiky", "Cube", (0, 0.13, 0), (0.17, 0.1, 0.19), rot=(0, 45, 0), color=hair),
        node("HS_Long Tied", "Sphere", (0, 0.09, 0.03), (0.22, 0.12, 0.24), color=hair, children=[
            node("Tail", "Capsule", (0, -0.6, 0.6), (0.4, 1.2, 0.4))]),
    ]


def beards():
    b = "3A2A1A"
    return [
        node("BS_None"),
        node("BS_Moustache", "Cube", (0, -0.055, -0.108), (0.08, 0.015, 0.01), color=b),
        node("BS_Full Beard", "Cube", (0, -0.09, -0.09), (0.19, 0.08, 0.05), color=b),
        node("BS_Stubble", "Cube", (0, -0.09, -0.1), (0.17, 0.05, 0.02), color=b),
        node("BS_Goatee", "Cube", (0, -0.11, -0.1), (0.05, 0.05, 0.02), color=b),
        node("BS_Chin Strap", "Cube", (0, -0.11, -0.08), (0.2, 0.03, 0.08), color=b),
    ]


def helmets():
    def helmet(name, grille):
        kids = [node("Shell", "Sphere", (0, 0.05, 0.01), (0.26, 0.24, 0.27), material="accent")]
        kids.append(node("Peak", "Cube", (0, 0.02, -0.13), (0.24, 0.02, 0.06), material="accent"))
        if grille:
            kids += [node(f"Bar{i}", "Cube", (0, -0.03 - 0.035 * i, -0.14), (0.2, 0.012, 0.012), color="B0B0B0")
                     for i in range(grille)]
            kids.append(node("Stem", "Cube", (0, -0.06, -0.145), (0.012, 0.09, 0.012), color="B0B0B0"))
        return node(name, children=kids)
    return [helmet("HL_Classic Grille", 3), helmet("HL_Open Face", 1), helmet("HL_Pro Guard", 4)]


def caps(umpire=False):
    team = node("CA_Team Cap", children=[
        node("Crown", "Sphere", (0, 0.08, 0.01), (0.22, 0.12, 0.23), material="accent"),
        node("Brim", "Cube", (0, 0.06, -0.14), (0.2, 0.015, 0.1), material="accent")])
    hat = node("CA_Umpire Hat", children=[
        node("Crown", "Cylinder", (0, 0.13, 0), (0.2, 0.05, 0.2), material="accent"),
        node("Brim", "Cylinder", (0, 0.09, 0), (0.34, 0.006, 0.34), material="accent")])
    return [team, hat]


def sunglasses():
    return [node("SU_None"),
            node("SU_Wrap", "Cube", (0, 0.02, -0.112), (0.18, 0.035, 0.01), color="101010"),
            node("SU_Aviator", "Cube", (0, 0.02, -0.112), (0.15, 0.045, 0.01), color="6B5B2B")]


def shoes():
    def pair(name, color):
        return node(name, children=[node("L", "Cube", (-0.1, 0.04, -0.04), (0.11, 0.08, 0.27), color=color),
                                    node("R", "Cube", (0.1, 0.04, -0.04), (0.11, 0.08, 0.27), color=color)])
    return [pair("SE_Spikes", "FFFFFF"), pair("SE_Trainers", "F0F0F0"), pair("SE_Formal Shoes", "1A1A1A")]


def socks():
    def pair(name):
        return node(name, children=[node("L", "Cylinder", (-0.1, 0.14, 0), (0.1, 0.06, 0.1), material="accent"),
                                    node("R", "Cylinder", (0.1, 0.14, 0), (0.1, 0.06, 0.1), material="accent")])
    return [pair("SS_Team Socks"), pair("SS_Plain Socks"), pair("SS_Ankle Socks")]


def shirts():
    def shirt(name, sleeve, body_len=0.55, coat=False):
        kids = [node("Torso", "Cube", (0, 0, 0), (0.44, body_len, 0.24))]
        for side, x in (("L", -0.27), ("R", 0.27)):
            kids.append(node("Sleeve" + side, "Cube", (x, 0.2 - sleeve / 2 + 0.05, 0), (0.13, sleeve, 0.14)))
        if coat:
            kids.append(node("Collar", "Cube", (0, 0.25, -0.1), (0.2, 0.06, 0.06), color="FFFFFF"))
        return node(name, pos=(0, 1.2, 0), children=kids)
    return [shirt("SH_Half Sleeve", 0.22), shirt("SH_Umpire Coat", 0.5, 0.62, coat=True),
            shirt("SH_Cheer Top", 0.1, 0.4)]


def bats():
    def bat(name, blade_color, width):
        return node(name, children=[
            node("Handle", "Cylinder", (0, 0.0, 0), (0.035, 0.1, 0.035), color="202020"),
            node("Blade", "Cube", (0, -0.35, 0), (width, 0.52, 0.04), color=blade_color),
            node("Sticker", "Cube", (0, -0.2, -0.021), (width * 0.8, 0.12, 0.002), material="accent")])
    return [bat("BA_Classic Willow", "E8D7A8", 0.1), bat("BA_Light Edge", "F0E2B6", 0.095),
            bat("BA_Heavy Duty", "D9C38A", 0.11), bat("BA_Power Blade", "E2CC92", 0.105)]


def player_like(kind):
    """The shared body: kind is 'player', 'umpire' or 'cheerleader'."""
    # The trousers: the waist and the two legs side by side, so that a leg turns at the hip
    # without the waist's stretch shearing it.
    legs = node("Pants", pos=(0, HIP_Y - 0.05, 0), children=[
        node("Waist", "Cube", (0, 0, 0), (0.42, 0.2, 0.24)),
        node("LegL", "Cube", (-0.1, -0.44, 0), (0.19, 0.8, 0.17)),
        node("LegR", "Cube", (0.1, -0.44, 0), (0.19, 0.8, 0.17))])
    arms = node("Hand", children=[
        node("ArmL", "Cube", (-0.29, SHOULDER_Y - 0.33, 0), (0.1, 0.55, 0.1), color=SKIN),
        node("ArmR", "Cube", (0.29, SHOULDER_Y - 0.33, 0), (0.1, 0.55, 0.1), color=SKIN)])
    palms = node("Palms", children=[
        node("PalmL", "Sphere", (-0.29, 0.84, 0), (0.1, 0.11, 0.1), color=SKIN),
        node("PalmR", "Sphere", (0.29, 0.84, 0), (0.1, 0.11, 0.1), color=SKIN)])
    head = node("Head", pos=(0, 1.66, 0), children=[
        node("Faces", children=faces()),
        node("Hair", children=hair_styles()),
        node("Beards", children=beards()),
        node("Helmets", children=helmets()),
        node("Caps", children=caps()),
        node("Sunglasses", children=sunglasses()),
    ])
    neck = node("Neck", "Cylinder", (0, 1.5, 0), (0.1, 0.05, 0.1), color=SKIN, material="skin")
    body = [legs, node("Shirts", children=shirts()), arms, palms, neck, head,
            node("Shoes", children=shoes()), node("Socks", children=socks()),
            node("Tattoos", children=[
                node("TattooL", "Cube", (-0.29, 1.2, 0), (0.105, 0.04, 0.105), color="223355"),
                node("TattooR", "Cube", (0.29, 1.2, 0), (0.105, 0.04, 0.105), color="223355")])]
    refs = {"faceMesh": "Faces", "shirtMesh": "Shirts", "handMesh": "Hand", "pantsMesh": "Pants",
            "palmMesh": "Palms", "LtattooMesh": "TattooL", "RtattooMesh": "TattooR", "Leg": "Pants",
            "Socks": "Socks", "Stomach": "Shirts"}
    parents = [("FaceShape", "Faces"), ("HairStyle", "Hair"), ("BeardStyle", "Beards"), ("Shirt", "Shirts"),
               ("Shoe", "Shoes"), ("Helmet", "Helmets"), ("Socks", "Socks"), ("Cap", "Caps"),
               ("Sunglasses", "Sunglasses")]
    if kind == "player":
        wrists = [node("R_Wrist", pos=(0.29, 0.84, 0), children=[
                      node("RightBat", rot=(20, 0, 0), children=[node("Bats", children=bats())])]),
                  node("L_Wrist", pos=(-0.29, 0.84, 0), children=[node("LeftBat")])]
        pads = node("PadHolder", children=[node("Pad", children=[
            node("PadL", "Cube", (-0.1, 0.42, -0.06), (0.16, 0.62, 0.08), material="accessory"),
            node("PadR", "Cube", (0.1, 0.42, -0.06), (0.16, 0.62, 0.08), material="accessory")])])
        gloves = node("GloveHolder", children=[node("Gloves", children=[
            node("GloveL", "Cube", (-0.29, 0.84, 0), (0.13, 0.14, 0.13), material="accessory"),
            node("GloveR", "Cube", (0.29, 0.84, 0), (0.13, 0.14, 0.13), material="accessory")])])
        keeper = node("WicketKeeperGloves", active=False, children=[
            node("KGloveL", "Cube", (-0.29, 0.84, -0.03), (0.19, 0.2, 0.17), material="accessory"),
            node("KGloveR", "Cube", (0.29, 0.84, -0.03), (0.19, 0.2, 0.17), material="accessory")])
        guards = node("HandGuards", children=[
            node("LeftHandGuard", "Cube", (-0.29, 1.0, -0.01), (0.12, 0.16, 0.12), material="accessory"),
            node("RightHandGuard", "Cube", (0.29, 1.0, -0.01), (0.12, 0.16, 0.12), material="accessory")])
        bands = node("HandBands", children=[
            node("HB_None"),
            node("HB_Sweat Band", children=[
                node("L", "Cube", (-0.29, 0.92, 0), (0.115, 0.04, 0.115), material="accent"),
                node("R", "Cube", (0.29, 0.92, 0), (0.115, 0.04, 0.115), material="accent")])])
        # Lettering: ten name slots across the back, two number plates below, the nation plate
        # on the chest. The back faces +z, so read from behind the first slot is at +x.
        letters = node("NameSlots", pos=(0, 1.38, 0.125), children=[
            node(f"Letter{i}", "Quad", (0.18 - 0.04 * i, 0, 0), (0.038, 0.055, 1), rot=(0, 180, 0), queue=3000)
            for i in range(10)])
        numbers = node("NumberPlates", pos=(0, 1.2, 0.125), children=[
            node("Number_01", "Quad", (0.055, 0, 0), (0.1, 0.15, 1), rot=(0, 180, 0), queue=3000),
            node("Number_02", "Quad", (-0.055, 0, 0), (0.1, 0.15, 1), rot=(0, 180, 0), queue=3000)])
        nation = node("NationName", "", (0, 1.33, -0.122), (0.2, 0.07, 0.005), children=[
            node("NationText", "Quad", (0, 0, -1.2), (0.9, 0.8, 1), queue=3000)])
        body += [*wrists, pads, gloves, keeper, guards, bands, letters, numbers, nation]
        refs.update({"rightBat": "RightBat", "leftBat": "LeftBat", "Rwrist": "R_Wrist", "Lwrist": "L_Wrist",
                     "pad": "Pad", "glove": "Gloves", "WicketKeeperGloves": "WicketKeeperGloves",
                     "leftHandGuard": "LeftHandGuard", "rightHandGuard": "RightHandGuard",
                     "leftJerseyNumber": "Number_01", "rightJerseyNumber": "Number_02",
                     "jerseyName": "NationText", "NationName": "NationName", "beardPrefab": "Beards"})
        parents += [("BatPattern", "Bats"), ("HandGuard", "HandGuards"), ("HandBand", "HandBands")]
        slots = [f"Letter{i}" for i in range(10)]
        ctype = 1
    elif kind == "umpire":
        body.append(node("CheerleaderAccessories"))
        refs.update({"beardPrefab": "Beards"})
        slots = []
        ctype = 2
    else:
        body.append(node("CheerleaderAccessories", children=[
            node("CL_Pom Poms", children=[
                node("L", "Sphere", (-0.32, 0.8, 0), (0.2, 0.2, 0.2), material="accent"),
                node("R", "Sphere", (0.32, 0.8, 0), (0.2, 0.2, 0.2), material="accent")])]))
        refs.update({"CheerleaderAccessories": "CheerleaderAccessories"})
        parents.append(("CheerleaderAccessories", "CheerleaderAccessories"))
        slots = []
        ctype = 3
    own_sides(body)
    bones = limb_bones(body)
    root_name = {"player": "PlayerBaseRig", "umpire": "UmpireBaseRig", "cheerleader": "CheerleaderBaseRig"}[kind]
    return {
        "characterType": ctype,
        "root": node(root_name, scale=(M, M, M), children=body),
        "partParents": [{"partType": p, "node": n} for p, n in parents],
        "references": refs,
        "letterSlots": slots,
        "bones": bones,
    }


# The joints the animation clips turn: the whole figure about the feet, the upper body about the
# hips, and each limb's parts, wherever the rig groups them (the arm, its sleeve in each shirt, its
# glove, the bat in its hand), about the shoulder or the hip.
LIMBS = [
    ("ArmL", "Body", (0.29, SHOULDER_Y - 0.06, 0), "L"),
    ("ArmR", "Body", (-0.29, SHOULDER_Y - 0.06, 0), "R"),
    ("LegL", "Root", (0.1, HIP_Y - 0.09, 0), "L"),
    ("LegR", "Root", (-0.1, HIP_Y - 0.09, 0), "R"),
]
ARM_GROUPS = {"Hand", "Palms", "Shirts", "Tattoos", "GloveHolder", "WicketKeeperGloves", "HandGuards", "HandBands",
              "CheerleaderAccessories"}
LEG_GROUPS = {"Pants", "Shoes", "Socks", "PadHolder"}
SIDE_NAMES = {"L": {"ArmL", "PalmL", "SleeveL", "TattooL", "GloveL", "KGloveL", "LeftHandGuard", "L", "LegL", "PadL"},
              "R": {"ArmR", "PalmR", "SleeveR", "TattooR", "GloveR", "KGloveR", "RightHandGuard", "R", "LegR", "PadR"}}
# The upper body's own parts: the torso of each shirt, and what sits on the chest and above.
BODY_PARTS = {"Torso", "Collar", "Neck", "Head", "NameSlots", "NumberPlates", "NationName"}


def own_sides(nodes):
    """The parts above are laid out as seen from the front; the figure faces -z, so its own left
    is +x. Each left part changes place with its right one."""
    sided = SIDE_NAMES["L"] | SIDE_NAMES["R"] | {"L_Wrist", "R_Wrist"}
    for n in nodes:
        if n["name"] in sided and "position" in n:
            n["position"][0] = -n["position"][0]
        own_sides(n.get("children", []))


def limb_bones(body):
    def parts(group, names, path):
        found = []
        for child in group.get("children", []):
            at = path + "/" + child["name"] if path else child["name"]
            if child["name"] in names:
                found.append(at)
            else:
                found += parts(child, names, at)
        return found

    everything = {"name": "", "children": body}
    upper = parts(everything, BODY_PARTS, "")
    bones = [{"name": "Root", "pivot": [0, 0, 0], "parts": ["Pants/Waist"]},
             {"name": "Body", "parent": "Root", "pivot": [0, round(HIP_Y - 0.05, 3), 0], "parts": upper}]
    for name, parent, pivot, side in LIMBS:
        groups = ARM_GROUPS if name.startswith("Arm") else LEG_GROUPS
        found = []
        for group in body:
            if group["name"] in groups:
                found += parts(group, SIDE_NAMES[side], group["name"])
        if name.startswith("Arm"):
            wrist = {"L": "L_Wrist", "R": "R_Wrist"}[side]
            found += [g["name"] for g in body if g["name"] == wrist]
        bones.append({"name": name, "parent": parent, "pivot": [round(v, 3) for v in pivot], "parts": found})
    return bones


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def builder_data():
    def mat(name, texture=None, color="FFFFFF", queue=None):
        m = {"name": name, "color": color}
        if texture:
            m["texture"] = texture
        if queue:
            m["queue"] = queue
        return m
    patterns = [{"patternName": n, "primaryPattern": tex(f"Patterns/{n}_Primary"),
                 "secondaryPattern": tex(f"Patterns/{n}_Secondary")} for n in PATTERNS]
    return {
        "numberMaterials": [mat(d, tex(f"Digits/{d}"), queue=3000) for d in "0123456789"],
        "eyeMaterials": [mat("Black", color="1A1A1A"), mat("Round", color="3A2A1A")],
        "jerseyNameMaterials": [mat(name, tex(f"Nations/{short}"), queue=3000) for _, name, short, _, _ in teams()],
        "tattooMaterials": [mat("Arm Band", color="1F2F4F"), mat("Sleeve", color="2F3F2F")],
        "patternTextures": patterns,
        "jerseyTexture": tex("Jersey"),
        "accessoryTexture": tex("Accessory"),
        "accessoryPatternTexPair": {"patternName": "Accessory", "primaryPattern": tex("Accessory_Primary"),
                                    "secondaryPattern": tex("Accessory_Secondary")},
        "playerNameLetterTexs": [tex(f"Letters/{c}") for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"],
        "jerseyMaterial": mat("MenuJersey", tex("Jersey")),
        "primaryPatternMaterial": mat("MenuPatternPrimary", queue=3000),
        "secondaryPatternMaterial": mat("MenuPatternSecondary", queue=3000),
        "accessoryMaterial": mat("MenuAccessory", tex("Accessory")),
        "primaryAccessoryMaterial": mat("MenuAccessoryPrimary", tex("Accessory_Primary"), queue=3000),
        "secondaryAccessoryMaterial": mat("MenuAccessorySecondary", tex("Accessory_Secondary"), queue=3000),
        "patternTexturesMenu": patterns,
    }


def palettes():
    def items(colors):
        return [{"sprite": "", "color": c} for c in colors]
    return {"colorPalettes": [
        {"partType": "HairStyle", "supportsMoreColors": True, "paletteTags": "hair",
         "items": items(["1A1A1A", "3A2A1A", "6B4A2B", "A0522D", "D8B36A", "555555"]), "secondaryItems": []},
        {"partType": "BeardStyle", "supportsMoreColors": True, "paletteTags": "hair",
         "items": items(["1A1A1A", "3A2A1A", "A0522D", "555555"]), "secondaryItems": []},
        {"partType": "SkinColor", "supportsMoreColors": False, "paletteTags": "skin",
         "items": items(["F5DCC8", "F2D2B6", "E0AC8A", "D9A07A", "C68E6A", "8D5A3B", "6B4226"]),
         "secondaryItems": []},
        {"partType": "JerseyColor", "supportsMoreColors": True, "paletteTags": "kit",
         "items": items(["FFFFFF", "1C1C3A", "3F23BC", "F26DA7", "906149", "0EC4B8"]),
         "secondaryItems": items(["FFFFFF", "1A1A1A", "3D728F", "4B4690"])},
        {"partType": "AccessoryColor", "supportsMoreColors": True, "paletteTags": "kit",
         "items": items(["FFFFFF", "D28030", "461DDD", "F4F4F4"]),
         "secondaryItems": items(["1A1A1A", "FFFFFF", "D4AF37"])},
    ]}


def part_data():
    """Maps preset ids to recipes for the customisation screens."""
    containers = []
    groups = {
        "FaceShape": ["FS_Square", "FS_Round", "FS_Oval", "FS_Angular", "FS_Long", "FS_DEFAULT"],
        "HairStyle": ["HS_Side Part", "HS_Slick Back", "HS_Wavy", "HS_Short Crop", "HS_Buzz", "HS_DEFAULT"],
        "Helmet": ["HL_Classic Grille", "HL_Open Face", "HL_Pro Guard", "HL_DEFAULT"],
        "BatPattern": ["BA_Classic Willow", "BA_Light Edge", "BA_Heavy Duty", "BA_Power Blade", "BA_DEFAULT"],
    }
    for part_type, ids in groups.items():
        parts = []
        for pid in ids:
            parts.append({"presetID": pid, "recipe": {"kind": "MeshMaterialColorRecipe", "name": pid,
                                                      "mesh": "Cube", "material": "Standard", "color": "FFFFFF"}})
        containers.append({"partType": part_type, "partsData": parts})
    containers.append({"partType": "SkinColor", "partsData": [
        {"presetID": "SK_DEFAULT", "recipe": {"kind": "ColorRecipe", "name": "SkinDefault", "color": SKIN}}]})
    return {"partsDataContainer": containers}


def update_team_presets():
    """Every kit names its nation (entry 2, "JE_" and the team), its accessory colours, and its cap,
    helmet and hand bands in the shirt's and the pattern's colours."""
    path = f"{ROOT}/CharacterData/TeamVisualData.json"
    with open(path) as f:
        data = json.load(f)
    by_index = {t[0]: t for t in teams()}
    for entry in data["visualDataSet"]:
        _, name, _, shirt, pads = by_index[entry["teamID"]]
        ids = [p for p in entry["visualPreset"]["partIDs"]
               if not p.startswith(("JE_", "AC_", "JN_", "CA_", "HL_", "HB_"))]
        jr = next(p for p in ids if p.startswith("JR_"))
        second = jr.split("!")[1].split("^")[0]
        jc = next(p for p in ids if p.startswith("JC_"))
        first = jc.split("!")[1].split("^")[0]
        ids.insert(2, "JE_" + name)
        ids.append(f"AC_Kit!{pads.upper()}^{second.upper()}")
        ids += [f"CA_Kit!{first}", f"HL_Kit!{first}^{second}", f"HB_Kit!{second}"]
        entry["visualPreset"]["partIDs"] = ids
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def text_colour_table():
    rows = []
    for _, name, _, shirt, _ in teams():
        light = luminance(shirt) < 0.55
        rows.append({"CountryId": "JE_" + name, "JerseyTColor": [255, 255, 255, 255] if light else [20, 20, 20, 255]})
    return {"jtcs": rows}


if __name__ == "__main__":
    write_textures()
    write_nations()
    write_json(f"{ROOT}/Prefabs/PlayerBaseRig.json", player_like("player"))
    write_json(f"{ROOT}/Prefabs/UmpireBaseRig.json", player_like("umpire"))
    write_json(f"{ROOT}/Prefabs/CheerleaderBaseRig.json", player_like("cheerleader"))
    write_json(f"{ROOT}/CharacterData/CharacterBuilderData.json", builder_data())
    write_json(f"{ROOT}/CharacterData/CharacterColorPaletteData.json", palettes())
    write_json(f"{ROOT}/CharacterData/CharacterData.json", part_data())
    write_json(f"{ROOT}/CharacterData/JerseyTextColors.json", text_colour_table())
    update_team_presets()
