"""Drawing styles of the bosses, set pieces, pick-ups and the user interface."""

import math
import re

from draw import INK, PHASES, SKIN, glyph, number, rotated, seeded, star_points, tint
from styles import explosion, phase_of

STEEL = (150, 156, 172)
BOSS_RED = (200, 60, 70)


def boss(pen, name, w, h):
    cx, cy = w / 2, h / 2
    if name.startswith(("Explosion_", )):
        explosion(pen, name, w, h)
    elif name.startswith("Eye_Bulb"):
        pen.circle(cx, cy, min(w, h) / 2 - 4, (250, 250, 245))
    elif name.startswith("inner eye"):
        pen.circle(cx, cy, min(w, h) / 2 - 3, BOSS_RED)
        pen.circle(cx, cy, min(w, h) / 5, INK[:3])
    elif name.startswith("Eye_Pupil_Glow"):
        pen.circle(cx, cy, min(w, h) / 2 - 2, (255, 120, 90, 120), outline=None)
    elif name.startswith("Eye_Cannon_Shutter"):
        i = number(name)
        r = min(w, h) / 2 - 4
        pen.circle(cx, cy, r, (90, 94, 110))
        hole = r * (1 - (i - 1) / 4) * 0.8
        if hole > 2:
            pen.circle(cx, cy, hole, (20, 16, 26))
        for k in range(6):
            a = math.radians(k * 60 + i * 8)
            pen.line([(cx + math.cos(a) * hole, cy + math.sin(a) * hole),
                      (cx + math.cos(a) * r, cy + math.sin(a) * r)], width=2)
    elif name.startswith("boss_brow"):
        mood = name[len("boss_brow_"):-4]
        tilt = {"angy": 12, "happy": -10, "damaged": 4, "normal": 0}.get(mood, 0)
        for side in (-1, 1):
            x = cx + side * w * 0.26
            bar = rotated([(x - w * 0.2, cy - 14), (x + w * 0.2, cy - 14), (x + w * 0.2, cy + 14),
                           (x - w * 0.2, cy + 14)], x, cy, tilt * side)
            pen.poly(bar, (60, 50, 70) if mood != "damaged" else (110, 90, 90))
        if mood == "damaged":
            pen.line([(cx - 20, cy - 20), (cx, cy + 10), (cx + 15, cy - 15)], (250, 200, 60), width=4)
    elif name.startswith("boss_cheek"):
        pen.circle(cx, cy, min(w, h) / 2 - 6, (250, 140, 160))
    elif name.startswith("clamp_"):
        # The two jaws of a clamp: the bolts sit on the side that faces the other jaw.
        pen.rect((3, 3, w - 3, h - 3), STEEL, radius=6)
        pen.line([(8, h / 2), (w - 8, h / 2)], tint(STEEL, -0.3), width=3)
        y = h * (0.75 if "top" in name else 0.25)
        for x in (w * 0.25, w * 0.75):
            pen.circle(x, y, min(w, h) * 0.08, tint(STEEL, -0.2), width=1)
    elif name.startswith("lightning_floor_zap"):
        i = number(name)
        rng = seeded(name)
        pts = [(8, cy)]
        for k in range(1, 7):
            pts.append((8 + k * (w - 16) / 6, cy + rng.randint(-30, 30)))
        pen.line(pts, (120, 220, 255, 255 - i * 20), width=6)
        pen.line(pts, (250, 250, 255), width=2)
    elif name.startswith("lightning_"):
        i = number(name)
        rng = seeded(name)
        pts = [(cx, 4)]
        for k in range(1, 8):
            pts.append((cx + rng.randint(-int(w * 0.35), int(w * 0.35)), 4 + k * (h - 8) / 7))
        pen.line(pts, (140, 220, 255), width=10 - i)
        pen.line(pts, (250, 250, 255), width=3)
    elif name.startswith("Bomb_Marker"):
        pen.circle(cx, cy, min(w, h) / 2 - 6, (240, 60, 50, 110), width=4)
        pen.line([(cx - 20, cy), (cx + 20, cy)], (240, 60, 50), width=4)
        pen.line([(cx, cy - 20), (cx, cy + 20)], (240, 60, 50), width=4)
    elif name.startswith("Bomb_"):
        i = number(name)
        pen.circle(cx, cy + 8, min(w, h) / 2 - 12, (50, 50, 64))
        pen.line([(cx + 10, cy - 24), (cx + 20, cy - 38)], (160, 120, 70), width=4)
        pen.poly(star_points(cx + 22, cy - 40, 8 + i * 2, 4, count=5, turn=i * 30), (255, 210, 60))
    elif name.startswith("Progress_"):
        color = (80, 210, 100) if "Green" in name else (230, 60, 50)
        pen.rect((1, 1, w - 1, h - 1), color, width=2)
    else:
        pen.rect((4, 4, w - 4, h - 4), STEEL, radius=10)


def arm_pose(name):
    """Height of the arm above its base (0 to 1) and its bend in degrees."""
    i = number(name)
    # The rest pose (lift 1, no bend) is the idle loop's last frame; rising and winding up
    # join it a step away: the rise settles from a small lean, the slam starts a little up.
    if name.startswith("Arm_Spawn"):
        return i / 11, -4 * i / 11
    if name.startswith("Arm_Idle"):
        return 1, 8 * math.sin(i / 23 * 2 * math.pi)
    if name.startswith("Arm_Slam"):
        return ([1.02, 1.05, 1.1, 1.12, 1.14, 0.8, 0.5, 0.4, 0.45][i - 1],
                [-4, -8, -14, -18, -20, 10, 25, 30, 28][i - 1])
    if name.startswith("Arm_Hit"):
        return 0.5, 20
    if "Grab" in name:
        # Lowered, so that the character it holds fits above its fingers.
        return 0.55, 0
    return 1, 0


def bossarm(pen, name, w, h):
    lift, bend = arm_pose(name)
    base_y = h - 10
    pen.rect((w * 0.2, base_y - 40, w * 0.8, base_y), (90, 94, 110), radius=8)
    top = base_y - 40 - (h - 120) * min(lift, 1.15) * 0.85
    elbow = (w / 2, (base_y - 40 + top) / 2)
    tip = rotated([(w / 2, top)], *elbow, bend)[0]
    pen.line([(w / 2, base_y - 40), elbow], STEEL, width=30)
    pen.line([elbow, tip], tint(STEEL, 0.15), width=24)
    pen.circle(*elbow, 18, BOSS_RED)
    grab = "Grab" in name
    # Two fingers from a hub at the tip, opened wide, or closed round what they hold.
    spread = 16 if grab else 30
    for side in (-1, 1):
        shape = [(-10, 0), (10, 0), (13, -68), (3, -84), (-10, -66)]
        finger = [(tip[0] + side * x, tip[1] + y) for x, y in shape]
        pen.poly(rotated(finger, tip[0], tip[1], bend + side * spread), BOSS_RED)
    if grab:
        # The caught character, head down between the fingers, in its shirt's colour.
        shirt = (46, 170, 190) if "Vivav" in name else (240, 120, 180)
        x, head_y = tip[0], tip[1] - 50
        for side in (-1, 1):
            pen.line([(x + side * 12, head_y - 80), (x + side * 18, head_y - 130)],
                     (50, 70, 150), width=12)
        pen.rect((x - 28, head_y - 86, x + 28, head_y - 26), shirt, radius=8)
        pen.circle(x, head_y, 32, SKIN)
        for side in (-1, 1):
            pen.circle(x + side * 11, head_y + 4, 4, INK, outline=None)
        pen.ellipse((x - 8, head_y + 12, x + 8, head_y + 22), (150, 40, 60), width=2)
    pen.circle(tip[0], tip[1], 16, tint(BOSS_RED, -0.2))


def laser(pen, name, w, h):
    core, glow = (255, 120, 200), (255, 200, 240)
    cx = w / 2
    if name.startswith("Laser_Splash"):
        i = number(name)
        back = "_B_" in name
        r = min(w, h) / 2 * (0.3 + 0.12 * ((i - 1) % 3)) * (0.6 if i > 3 else 1)
        pen.poly(star_points(cx, h / 2, r * 1.5, r * 0.8, count=8, turn=i * 20),
                 (glow if back else core) + (220,))
    elif name.startswith("Laser_Middle"):
        if "Shadow" in name:
            pen.rect((cx - 60, 0, cx + 60, h), (255, 160, 220, 90), width=0, outline=None)
        elif "Highlight" in name:
            pen.rect((cx - 10, 0, cx + 10, h), (255, 255, 255, 200), outline=None)
        else:
            i = number(name)
            pen.rect((cx - 44, 0, cx + 44, h), core, width=3)
            for k in range(4):
                y = (k * 40 + i * 10) % h
                pen.line([(cx - 30, y), (cx + 30, y + 16)], glow, width=5)
    elif name.startswith("Laser_Top"):
        pen.ellipse((cx - 70, 10, cx + 70, h - 10), core if "Base" in name else glow + (160,))
    else:
        pen.ellipse((cx - 60, 4, cx + 60, h - 4), core)


def dareva(pen, name, w, h):
    """The dancing microphone; the transformation runs from character to microphone."""
    i = number(name)
    cx = w / 2
    # The change runs on from the character (morph 0) to the microphone (1) and the way back
    # from it; each frame is a step past where the one before it is, so the ends join the
    # idle and the other way's frames a step apart, never on the same picture.
    if "Transformation" in name:
        morph = 1 - (i - 0.5) / 7 if "_B" in name else i / 9
    else:
        morph = 0
    stick_h = h * (0.35 + 0.25 * morph)
    bob = 0
    if "Dance" in name:
        bob = 8 * math.sin(i / 4 * 2 * math.pi)
    elif "Idle" in name:
        bob = 3 * math.sin(i / 5 * 2 * math.pi)
    lean = 12 * math.sin(i) if "Dance" in name else 0
    stick = rotated([(cx - 18, h - 10), (cx + 18, h - 10), (cx + 14, h - 10 - stick_h),
                     (cx - 14, h - 10 - stick_h)], cx, h - 10, lean)
    pen.poly(stick, (60, 60, 72))
    head_r = w * (0.3 - 0.06 * morph)
    head = (cx + lean * 1.5, h - 10 - stick_h - head_r + 10 + bob)
    pen.circle(*head, head_r, (170, 174, 190))
    for k in range(-2, 3):
        pen.line([(head[0] + k * head_r * 0.3, head[1] - head_r * 0.85),
                  (head[0] + k * head_r * 0.3, head[1] + head_r * 0.85)], (120, 124, 140), width=2)
    if morph < 0.7:
        for dx in (-0.35, 0.35):
            pen.circle(head[0] + dx * head_r, head[1] - 4, 6, (250, 250, 250), width=2)
        if "Talking" in name:
            # Half open, nearly shut, wide open.
            open_h = {1: 9, 2: 3, 3: 16}[i]
            pen.ellipse((head[0] - 9 - open_h / 4, head[1] + 14 - open_h / 2,
                         head[0] + 9 + open_h / 4, head[1] + 14 + open_h / 2), (150, 40, 60),
                        width=2)
        else:
            pen.arc((head[0] - 12, head[1] + 2, head[0] + 12, head[1] + 20), 20, 160, width=3)
        if morph < 0.3:
            # The arms leave the stick below the head, so that they never cross the face.
            shoulder = h - 10 - stick_h + 16
            for side in (-1, 1):
                swing = 30 * math.sin(i + side) if "Dance" in name else 10
                hand = rotated([(cx + side * 46, shoulder + 26)], cx + side * 12, shoulder,
                               swing * side)[0]
                pen.line([(cx + side * 12, shoulder), hand], (60, 60, 72), width=6)


# Each phase's window frame (make_art.py sets the sizes frames.txt gives) and its opening,
# from the frame's lower-left corner, y upwards.
WINDOW_SIZES = {1: (1280, 300), 2: (1280, 300), 3: (1212, 300), 4: (1400, 300)}
WINDOW_OPENINGS = {
    1: lambda w, h: [(20, 20), (w - 40, 20), (w - 40, h - 40), (20, h - 40)],
    2: lambda w, h: [(55, 20), (w - 65, 20), (w - 65, h - 40), (55, h - 40)],
    3: lambda w, h: [(26, 263), (26, 114), (153, 18), (1086, 18), (1186, 114), (1186, 263)],
    4: lambda w, h: [(273.608, 19.543), (241.419, 282.805), (1376.084, 281.656),
                     (1353.091, 22.992)],
}


def winbg(pen, name, w, h):
    phase = phase_of(name, 1)
    p = PHASES[phase]
    sky = {1: (150, 210, 250), 2: (170, 200, 240), 3: (250, 190, 150), 4: (30, 24, 70)}[phase]
    rng = seeded(name)
    if "big_window" in name:
        # A frame around a clear opening: the scene is clipped to this opening behind it, and
        # the opening's thick edge covers the clip's border.
        pen.rect((4, 4, w - 4, h - 4), tint(p["wall"], 0.2), radius=12, width=6)
        opening = [(x, h - y) for x, y in WINDOW_OPENINGS[phase](w, h)]
        pen.poly(opening, (0, 0, 0, 0), outline=None)
        pen.line(opening + opening[:1], width=8)
        return
    if "galaxy" in name:
        # A spiral of stars round a bright core, on the clear night of the layer behind.
        for arm in range(2):
            for k in range(70):
                t = k / 70
                a = arm * math.pi + t * 3.2 * math.pi
                rr = t * min(w, h) * 0.46
                x, y = w / 2 + rr * math.cos(a) * w / h, h / 2 + rr * math.sin(a) * 0.6
                pen.circle(x, y, 2 + 5 * (1 - t), (200, 170, 250) if k % 3 else (250, 250, 220),
                           outline=None)
        pen.ellipse((w / 2 - 40, h / 2 - 22, w / 2 + 40, h / 2 + 22), (255, 244, 210), width=3)
        return
    if "layer" in name:
        if "layer_0" in name:
            pen.rect((0, 0, w, h), sky, width=0, outline=None)
            if phase == 4:
                for k in range(60):
                    x, y = rng.randint(0, w), rng.randint(0, h)
                    pen.circle(x, y, rng.randint(1, 3), (250, 250, 220), outline=None)
            else:
                pen.rect((0, h * 0.68, w, h), tint(p["floor"], -0.2), outline=None)
            # The back layer is centred in the window and clipped to its opening: only that
            # part is ever seen, so the rest is left clear (the sheet stores the seen part).
            fw, fh = WINDOW_SIZES[phase]
            xs = [x for x, _ in WINDOW_OPENINGS[phase](fw, fh)]
            ys = [y for _, y in WINDOW_OPENINGS[phase](fw, fh)]
            left, right = (w - fw) / 2 + min(xs) - 12, (w - fw) / 2 + max(xs) + 12
            top, bottom = (h - fh) / 2 + fh - max(ys) - 12, (h - fh) / 2 + fh - min(ys) + 12
            for box in ((0, 0, w, top), (0, bottom, w, h), (0, 0, left, h), (right, 0, w, h)):
                if box[2] > box[0] and box[3] > box[1]:
                    pen.rect(box, (0, 0, 0, 0), width=0, outline=None)
        else:
            for k in range(8):
                x = k * w / 7
                top = h * (0.2 + 0.5 * rng.random())
                pen.rect((x - 60, top, x + 60, h), tint(sky, -0.3), width=2)
        return
    shape = re.sub(r"^p\d_winbg_|_?\d*\.png$", "", name)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    k = number(name, 0) if re.search(r"_\d+\.png$", name) else 0
    white = (250, 250, 252)
    if shape in ("cloud", "cloud_layer", "cloud_cat", "cloud_dog", "cloud_fish"):
        # Each cloud its own heap of puffs; the animals have ears, or a tail.
        puffs = 3 + rng.randint(0, 3)
        for j in range(puffs):
            x = w * (0.2 + 0.6 * j / max(1, puffs - 1))
            pen.circle(x, cy + rng.randint(-8, 10), r * rng.uniform(0.4, 0.62), white, width=2)
        if shape == "cloud_cat":
            for dx in (0.62, 0.86):
                pen.poly([(w * dx - 12, cy - r * 0.3), (w * dx, cy - r * 0.95),
                          (w * dx + 12, cy - r * 0.3)], white, width=2)
        elif shape == "cloud_dog":
            for dx in (0.6, 0.9):
                pen.ellipse((w * dx - 10, cy - r * 0.4, w * dx + 8, cy + r * 0.5), white, width=2)
        elif shape == "cloud_fish":
            pen.poly([(w * 0.12, cy), (4, cy - r * 0.6), (4, cy + r * 0.6)], white, width=2)
    elif shape in ("moon", "earth"):
        if shape == "moon":
            color = (240, 236, 200) if "p3" in name else (200, 200, 210)
            pen.circle(cx, cy, r, color)
            for dx, dy, rr in ((-0.3, -0.2, 0.18), (0.25, 0.1, 0.12), (-0.05, 0.4, 0.1)):
                pen.circle(cx + dx * r, cy + dy * r, rr * r, tint(color, -0.15), width=2)
        else:
            pen.circle(cx, cy, r, (70, 140, 230))
            pen.ellipse((cx - r * 0.6, cy - r * 0.5, cx + r * 0.1, cy + r * 0.2), (80, 180, 90))
    elif shape == "tower":
        # Towers of their own heights, widths and lights.
        top = 6 + k * 22
        left, right = w * (0.12 + 0.03 * k), w * (0.88 - 0.02 * k)
        body = [(120, 124, 150), (100, 110, 140), (140, 120, 150), (110, 130, 130), (130, 130, 110)][k % 5]
        pen.rect((left, top, right, h - 4), body, width=2)
        for j in range(int((h - top) / 34)):
            pen.rect((left + 10, top + 10 + j * 34, right - 10, top + 24 + j * 34),
                     (250, 230, 150) if (j + k) % 3 else (80, 80, 100), width=1)
        if k % 2 == 0:
            pen.line([(cx, top), (cx, max(2, top - 14))], width=3)
    elif shape in ("bill", "logo", "sc", "band"):
        if shape == "sc":
            # A small spacecraft: a capsule with a window and fins.
            pen.poly([(cx - 20, h - 14), (cx, 8), (cx + 20, h - 14)], (230, 232, 240))
            pen.circle(cx, h * 0.45, 9, (110, 200, 230))
            for side in (-1, 1):
                pen.poly([(cx + side * 18, h - 30), (cx + side * 34, h - 8), (cx + side * 16, h - 14)],
                         (220, 80, 80))
        elif shape == "band":
            # A ringed planet's band: its colour and tilt per name.
            color = (220, 160, 90) if k == 0 else (160, 120, 220)
            pen.circle(cx, cy, r * 0.7, color)
            pen.ellipse((8, cy - r * 0.25, w - 8, cy + r * 0.25), None, width=5,
                        outline=tint(color, 0.4))
        else:
            pen.rect((10, 6, w - 10, h * 0.78), (120, 124, 150), width=2)
            pen.line([(cx, h * 0.78), (cx, h - 4)], width=5)
            glyph(pen, "star" if shape == "logo" else ("heart" if k == 0 else "note"), cx, h * 0.42,
                  h * 0.26, (250, 200, 60) if shape == "logo" else (250, 120, 150))
    elif shape == "balloon":
        pen.circle(cx, cy - r * 0.2, r * 0.75, (230, 80, 80))
        pen.rect((cx - 8, h - 18, cx + 8, h - 4), (160, 110, 60))
    elif shape == "ufo":
        dome = [(150, 230, 200), (250, 180, 90), (200, 150, 250), (250, 120, 150)][
            k + (2 if "p4" in name else 0)]
        pen.ellipse((4, cy, w - 4, cy + r * 0.6), (200, 204, 214))
        pen.circle(cx, cy, r * 0.45, dome)
    elif shape in ("car", "_car"):
        color = (230, 80, 80) if shape == "car" else (70, 120, 230)
        pen.rect((20, cy - 8, w - 20, cy + 22), color, radius=10)
        pen.rect((w * 0.32, cy - 30, w * 0.68, cy - 4), tint(color, 0.4), radius=8)
        for x in (w * 0.3, w * 0.7):
            pen.circle(x, cy + 24, 12, (40, 40, 50))
        if shape == "_car":
            pen.poly([(20, cy), (4, cy - 6), (4, cy + 14), (20, cy + 10)], (250, 180, 60))
    elif shape == "horse":
        # A rocking horse on its rocker.
        brown = (170, 110, 60)
        pen.arc((20, h * 0.45, w - 20, h * 1.4), 200, 340, (120, 80, 40), width=7)
        for x in (w * 0.35, w * 0.62):
            pen.line([(x, h * 0.5), (x - 8, h * 0.78)], brown, width=7)
        pen.ellipse((w * 0.28, h * 0.3, w * 0.7, h * 0.56), brown)
        pen.poly([(w * 0.64, h * 0.4), (w * 0.7, h * 0.08), (w * 0.84, h * 0.14), (w * 0.74, h * 0.42)],
                 brown)
        pen.line([(w * 0.3, h * 0.38), (w * 0.18, h * 0.55)], (90, 60, 30), width=5)
    elif shape == "eagle":
        wing = (120, 80, 50)
        pen.poly([(cx, cy), (8, cy - r * 0.9), (cx - 20, cy + 6)], wing)
        pen.poly([(cx, cy), (w - 8, cy - r * 0.9), (cx + 20, cy + 6)], wing)
        pen.ellipse((cx - 16, cy - 10, cx + 16, cy + 24), wing)
        pen.circle(cx, cy - 16, 11, (250, 250, 245))
        pen.poly([(cx + 6, cy - 18), (cx + 18, cy - 12), (cx + 6, cy - 10)], (250, 200, 60), width=1)
    elif shape == "heli":
        body = (80, 150, 90)
        pen.line([(cx - 60, 12), (cx + 60, 12)], width=5)
        pen.line([(cx, 12), (cx, cy - 14)], width=4)
        pen.line([(cx - 20, cy + 4), (18, cy - 4)], body, width=8)
        pen.circle(18, cy - 4, 8, None, width=3)
        pen.ellipse((cx - 26, cy - 16, cx + 40, cy + 22), body)
        pen.ellipse((cx + 8, cy - 10, cx + 34, cy + 8), (150, 210, 240))
        pen.line([(cx - 14, cy + 32), (cx + 34, cy + 32)], width=4)
    elif shape == "plane":
        body = (230, 232, 240)
        pen.ellipse((12, cy - 10, w - 12, cy + 10), body)
        pen.poly([(cx - 6, cy), (cx - 24, cy + r * 0.9), (cx + 10, cy)], tint(body, -0.15))
        pen.poly([(cx - 6, cy), (cx - 24, cy - r * 0.9), (cx + 10, cy)], tint(body, -0.1))
        pen.poly([(22, cy), (12, cy - r * 0.6), (34, cy - 4)], (220, 80, 80))
        for j in range(4):
            pen.circle(cx + 16 + j * 10, cy - 2, 3, (110, 200, 230), width=1)
    elif shape == "sat":
        # Satellites: a body with solar wings, each of its own build.
        panels = [(70, 110, 200), (60, 160, 140), (200, 150, 60)][k % 3]
        pen.rect((cx - 14, cy - 14, cx + 14, cy + 14), (210, 210, 220))
        spans = [(1, 0.9), (2, 0.6), (1, 0.5)][k % 3]
        for side in (-1, 1):
            for j in range(spans[0]):
                x0 = cx + side * (18 + j * 34)
                pen.rect((x0, cy - r * spans[1] * 0.5, x0 + side * 30, cy + r * spans[1] * 0.5),
                         panels, width=2)
        if k == 1:
            pen.arc((cx - 16, cy - 40, cx + 16, cy - 12), 180, 360, width=3)
        if k == 2:
            pen.line([(cx, cy - 14), (cx, cy - 40)], width=3)
            pen.circle(cx, cy - 42, 4, (240, 60, 60))
    elif shape in ("grass", "hump_left", "hump_right"):
        green = (100, 180, 90) if shape != "hump_right" else (90, 168, 96)
        pen.ellipse((0, h * 0.2, w, h * 1.8), green)
        if shape.startswith("hump"):
            x = w * (0.3 if shape == "hump_left" else 0.7)
            for j in range(3):
                pen.circle(x + (j - 1) * 40, h * 0.55 + (j % 2) * 12, 14, (70, 140, 70), width=2)
    else:
        pen.circle(cx, cy, r, tint(sky, -0.2))


PART_BODY = (240, 200, 70)
# PART's arm poses: elbow and hand, as fractions of the frame (x from the body side).
ARM_POSES = {
    "long": ((0.5, 0.45), (0.5, 0.86)),
    "belly": ((0.78, 0.42), (0.22, 0.7)),
    "micky": ((0.82, 0.5), (0.8, 0.12)),
    "raise": ((0.5, 0.3), (0.6, 0.1)),
    "think": ((0.8, 0.55), (0.25, 0.3)),
    "thumbup": ((0.75, 0.55), (0.6, 0.55)),
    "waist": ((0.85, 0.4), (0.35, 0.62)),
}


def part(pen, name, w, h):
    """PART, the helper robot: a boxy yellow body on treads."""
    cx, cy = w / 2, h / 2
    piece = name[len("part_"):-4] if name.startswith("part_") else name[:-4]
    if name.startswith("medal_screen_part_face"):
        # Only a strip along the top shows above the result panel's monitor: the visor and
        # the eyes sit there.
        # A dome-topped head: its top peeks over the monitor and may reach the screen's edge,
        # so the brows, the visor and the eyes sit a little below it. The panel draws the head
        # behind the monitor and only ever moves it down, so below its upper part (the part
        # that can show) the picture is left clear.
        shown = min(h, 170)
        pen.rect((4, 4, w - 4, shown + min(w, h) * 0.45), PART_BODY, radius=min(w, h) * 0.45)
        pen.rect((0, shown, w, h), (0, 0, 0, 0), width=0, outline=None)
        pen.rect((w * 0.16, 26, w * 0.84, 88), (60, 70, 90), radius=26)
        for dx in (-0.19, 0.19):
            pen.circle(cx + dx * w, 57, 20, (120, 230, 250))
            pen.circle(cx + dx * w + 6, 51, 6, (250, 255, 255), outline=None)
            pen.line([(cx + dx * w - 34, 16), (cx + dx * w + 34, 14)], (60, 50, 40), width=7)
        pen.arc((cx - 120, 60, cx + 120, 160), 20, 160, (60, 70, 90), width=6)
    elif piece == "body":
        pen.rect((2, 2, w - 2, h - 2), PART_BODY, radius=min(w, h) * 0.15)
        pen.rect((w * 0.12, h * 0.03, w * 0.88, h * 0.42), (60, 70, 90), radius=min(w, h) * 0.1)
    elif name.startswith("avatar_part"):
        pen.circle(cx, cy, min(w, h) / 2 - 4, (120, 200, 230))
        pen.rect((w * 0.22, h * 0.25, w * 0.78, h * 0.75), PART_BODY, radius=12)
        for dx in (-0.12, 0.12):
            pen.circle(cx + dx * w, cy - 4, 7, (60, 70, 90))
    elif piece.startswith("door"):
        pen.rect((1, 1, w - 1, h - 1), tint(PART_BODY, -0.15 if "bg" in piece else 0.05), radius=min(w, h) * 0.15)
        if "left" in piece or "right" in piece:
            # The hinge on the outer side, the seam where the two doors meet.
            seam = w - 3 if "left" in piece else 3
            pen.line([(seam, 4), (seam, h - 4)], tint(PART_BODY, -0.35), width=2)
            hinge = 4 if "left" in piece else w - 4
            for y in (h * 0.25, h * 0.75):
                pen.circle(hinge, y, 2, (90, 90, 100), width=1)
    elif piece.startswith("tread"):
        i = number(piece, 0)
        hover = i >= 4
        # The back tread is the far one: a shade darker than the front.
        far = -0.25 if "back" in piece else 0.0
        if hover:
            glow = 120 + (i - 4) * 50
            pen.ellipse((2, h * 0.2, w - 2, h - 2), tint((120, 200, 240), far)[:3] + (glow,))
        else:
            pen.rect((1, 1, w - 1, h - 1), tint((60, 60, 70), far), radius=h / 2 - 1)
            for k in range(4):
                x = h / 2 + ((k * (w - h) / 3) + i * 3) % (w - h)
                pen.circle(x, h / 2, h * 0.22, tint((120, 120, 130), far), width=1)
    elif piece.startswith("arm"):
        # Each pose bends the arm its own way: the elbow and the hand as fractions of the frame
        # from the shoulder at the top middle; "_l" is the mirror of "_r".
        pose = re.sub(r"^arm_|_[lr]$", "", piece)
        elbow, hand = ARM_POSES.get(pose, ((0.5, 0.5), (0.5, 0.85)))
        mirror = piece.endswith("_l")
        def at(point):
            x, y = point
            return ((1 - x) if mirror else x) * w, y * h
        thick = max(3, int(w * 0.22))
        pen.line([at((0.5, 0.06)), at(elbow)], PART_BODY, width=thick)
        pen.line([at(elbow), at(hand)], PART_BODY, width=thick)
        hx, hy = at(hand)
        pen.circle(hx, hy, w * 0.17, tint(PART_BODY, -0.2), width=1)
        if pose == "thumbup":
            pen.line([(hx, hy), (hx, hy - h * 0.16)], tint(PART_BODY, -0.2), width=3)
    elif piece.startswith("brow"):
        kind = piece[5:]
        if "wavy" in kind:
            waves = 2 if "double" in kind else 1
            pts = [(2 + x, cy + math.sin(x / (w - 4) * waves * 2 * math.pi) * h * 0.3)
                   for x in range(0, int(w - 3), 2)]
            pen.line(pts, (60, 50, 40), width=max(2, h * 0.35))
        else:
            tilt = {"angry": 12, "happy": -10, "flat": 0, "normal": -4}.get(kind, 0)
            thin = 0.3 if kind == "flat" else 0
            pen.poly(rotated([(1, 1 + h * thin), (w - 1, 1 + h * thin), (w - 1, h - 1 - h * thin),
                              (1, h - 1 - h * thin)], cx, cy, tilt), (60, 50, 40))
    elif piece.startswith("mouth"):
        kind = piece[6:]
        if kind in ("o",):
            pen.ellipse((w * 0.3, 1, w * 0.7, h - 1), (150, 40, 60))
        elif kind == "v":
            pen.line([(w * 0.2, h * 0.25), (cx, h - 2), (w * 0.8, h * 0.25)], width=2)
        elif kind == "smile_teeth":
            pen.poly([(2, 2), (w - 2, 2), (cx, h - 1)], (250, 250, 250), width=2)
            pen.line([(4, h * 0.3), (w - 4, h * 0.3)], width=1)
        elif kind.startswith("small_smile"):
            inset = w * (0.25 if kind.endswith("0") else 0.15)
            pen.arc((inset, -h * 0.4, w - inset, h * 0.8), 30, 150, width=2)
        elif "smile" in kind:
            pen.arc((2, -h * 0.6, w - 2, h - 1), 20, 160, width=2)
        elif kind == "sad":
            pen.arc((2, 2, w - 2, h * 1.8), 200, 340, width=2)
        else:
            # Neutral: frame 1 is the mouth a little open (speaking).
            if kind.endswith("1"):
                pen.ellipse((w * 0.25, h * 0.3, w * 0.75, h * 0.7), (150, 40, 60), width=1)
            else:
                pen.line([(2, h / 2), (w - 2, h / 2)], width=2)
    elif piece.startswith("eye"):
        kind = piece[4:]
        if kind == "pupil":
            pen.circle(cx, cy, min(w, h) / 2 - 2, (30, 30, 40))
        elif kind == "bulb":
            pen.circle(cx, cy, min(w, h) / 2 - 3, (120, 230, 250))
        else:
            pen.circle(cx, cy, min(w, h) / 2 - 3, (120, 230, 250))
            lid = h * (0.55 if "semi" in kind else 0.95)
            pen.rect((3, 3, w - 3, lid), PART_BODY, width=2)
    elif piece.startswith("cheek"):
        pen.ellipse((3, 3, w - 3, h - 3), (250, 150, 160) if "glow" not in piece else (255, 180, 190, 140))
        if piece.endswith(("_l", "_r")):
            # The shine faces the middle of the face.
            x = w * (0.65 if piece.endswith("_l") else 0.35)
            pen.circle(x, h * 0.38, min(w, h) * 0.14, (255, 230, 235), outline=None)
    elif piece == "hat":
        pen.rect((w * 0.2, 1, w * 0.8, h * 0.75), (60, 60, 72), radius=2)
        pen.rect((1, h * 0.65, w - 1, h - 1), (60, 60, 72), radius=2)
    elif piece == "hover_line":
        pen.rect((1, 0, w - 1, h), (120, 200, 240, 180), radius=h / 2)
    elif name.startswith("medal_screen_part_hand"):
        # A robot mitt gripping the monitor's edge: a palm, three curled fingers and a thumb,
        # the fingers towards the monitor (right for the left hand).
        towards = 1 if "left" in name else -1
        mirror = (lambda x: x) if towards > 0 else (lambda x: w - x)
        shade = tint(PART_BODY, -0.25)
        pen.rect((mirror(14), 40, mirror(w * 0.62), h - 40), PART_BODY, radius=30)
        for k in range(3):
            top = 48 + k * (h - 96) / 3
            pen.rect((mirror(w * 0.5), top + 4, mirror(w - 12), top + (h - 96) / 3 - 4), PART_BODY,
                     radius=16)
            pen.line([(mirror(w * 0.72), top + 10), (mirror(w * 0.72), top + (h - 96) / 3 - 10)],
                     shade, width=4)
        pen.ellipse((mirror(w * 0.22), 8, mirror(w * 0.55), 66), PART_BODY)
        pen.rect((mirror(26), h * 0.62, mirror(w * 0.4), h - 52), (60, 70, 90), radius=8)
    else:
        pen.rect((4, 4, w - 4, h - 4), PART_BODY, radius=10)


PEOPLE = {"Baby": (250, 200, 220), "Girl": (240, 120, 160), "Grandma": (180, 160, 200),
          "Man": (90, 140, 200), "Teen": (120, 200, 120), "Woman": (230, 150, 80)}
ANIMALS = {"Chicken": (250, 250, 240), "Fish": (250, 150, 60), "Hamsters": (220, 170, 110),
           "Monkey": (150, 100, 60), "Rabbit": (240, 240, 245), "Turtle": (100, 170, 90)}


# Hair by person: its colour and its cut.
HAIR = {"Baby": ((200, 150, 90), "tuft"), "Girl": ((120, 70, 40), "pigtails"),
        "Grandma": ((210, 210, 215), "bun"), "Man": ((80, 55, 35), "short"),
        "Teen": ((40, 40, 50), "spiky"), "Woman": ((170, 90, 40), "long")}


def person(pen, kind, w, h, bob):
    """One of the people the transform machine takes in: a body in their colour, a face and
    the hair that tells them apart."""
    cx = w / 2
    hair, cut = HAIR[kind]
    head_y, r = h * 0.3 + bob, w * 0.24
    if cut == "long":
        pen.rect((cx - r - 4, head_y - r, cx + r + 4, head_y + r * 1.6), hair, radius=r)
    pen.ellipse((cx - w * 0.32, h * 0.42 + bob, cx + w * 0.32, h - 4), PEOPLE[kind])
    if cut == "pigtails":
        for side in (-1, 1):
            pen.circle(cx + side * (r + 6), head_y + 4, 8, hair)
    pen.circle(cx, head_y, r, SKIN)
    if cut == "bun":
        pen.circle(cx, head_y - r - 4, 9, hair)
    if cut == "spiky":
        pen.poly([(cx - r, head_y - 4)] + [(cx - r + k * r / 3, head_y - r - (10 if k % 2 else 0))
                                            for k in range(1, 6)] + [(cx + r, head_y - 4)], hair)
    elif cut == "tuft":
        pen.line([(cx, head_y - r), (cx + 4, head_y - r - 8)], hair, width=3)
    elif cut == "bun":
        pen.ellipse((cx - r, head_y - r - 2, cx + r, head_y - r * 0.2), hair)
    else:
        pen.ellipse((cx - r, head_y - r - 2, cx + r, head_y - r * 0.1), hair)
    for side in (-1, 1):
        pen.circle(cx + side * r * 0.38, head_y + r * 0.15, 2.5, INK[:3], outline=None)
    pen.arc((cx - r * 0.35, head_y + r * 0.2, cx + r * 0.35, head_y + r * 0.6), 20, 160, width=2)


def animal(pen, kind, w, h, bob):
    """One of the animals the transform machine takes in, facing right."""
    color = ANIMALS[kind]
    eye = INK[:3]
    top = h * 0.35 + bob
    if kind == "Fish":
        pen.poly([(8, top), (w * 0.3, (top + h - 4) / 2), (8, h - 4)], tint(color, -0.15))
        pen.ellipse((w * 0.22, top, w - 6, h - 4), color)
        pen.poly([(w * 0.5, top + 6), (w * 0.6, top - 10), (w * 0.7, top + 6)], tint(color, -0.15))
        pen.circle(w * 0.8, (top + h) / 2 - 6, 4, eye)
        return
    if kind == "Turtle":
        for x in (w * 0.25, w * 0.65):
            pen.ellipse((x - 8, h - 18, x + 8, h - 2), color)
        pen.circle(w * 0.84, top + 18, 13, color)
        pen.circle(w * 0.88, top + 14, 3, eye)
        pen.ellipse((8, top - 4, w * 0.78, h - 10), (150, 110, 60))
        for k in range(3):
            x = w * (0.22 + 0.18 * k)
            pen.poly([(x - 9, top + 14), (x, top + 6), (x + 9, top + 14), (x, top + 22)],
                     (120, 85, 45), width=2)
        return
    if kind == "Hamsters":
        # Two of them, the back one smaller.
        for x, r, shade in ((w * 0.35, h * 0.26, -0.12), (w * 0.64, h * 0.32, 0)):
            y = h - 4 - r + bob * 0.5
            body = tint(color, shade)
            pen.circle(x - r * 0.5, y - r * 0.85, r * 0.28, body)
            pen.circle(x + r * 0.5, y - r * 0.85, r * 0.28, body)
            pen.circle(x, y, r, body)
            pen.ellipse((x - r * 0.5, y, x + r * 0.5, y + r * 0.8), (250, 235, 215), outline=None)
            pen.circle(x - r * 0.35, y - r * 0.25, 3, eye)
            pen.circle(x + r * 0.35, y - r * 0.25, 3, eye)
            pen.circle(x, y + 2, 3, (240, 140, 160), outline=None)
        return
    # A rabbit sits lower, so that its ears fit above its head.
    low = 0.16 if kind == "Rabbit" else 0
    head = (w * 0.7, h * (0.35 + low) + bob)
    r = min(w, h) * 0.22
    pen.ellipse((6, top + h * low * 0.6, w - 6, h - 4), color)
    if kind == "Rabbit":
        for dx in (-8, 6):
            pen.ellipse((head[0] + dx - 6, head[1] - r - 20, head[0] + dx + 6, head[1] - r + 6),
                        color)
            pen.ellipse((head[0] + dx - 3, head[1] - r - 15, head[0] + dx + 3, head[1] - r),
                        (250, 190, 200), outline=None)
        pen.circle(12, top + 12, 9, (255, 255, 255))
    if kind == "Monkey":
        for side in (-1, 1):
            pen.circle(head[0] + side * r, head[1] - 2, r * 0.4, color)
    pen.circle(*head, r, color)
    if kind == "Monkey":
        pen.ellipse((head[0] - r * 0.7, head[1] - r * 0.4, head[0] + r * 0.8, head[1] + r * 0.85),
                    (235, 200, 160))
    if kind == "Chicken":
        pen.poly([(head[0] - 8, head[1] - r + 4), (head[0] - 4, head[1] - r - 10),
                  (head[0] + 2, head[1] - r - 2), (head[0] + 8, head[1] - r - 12),
                  (head[0] + 10, head[1] - r + 4)], (220, 50, 50))
        pen.poly([(head[0] + r - 2, head[1] - 2), (head[0] + r + 14, head[1] + 3),
                  (head[0] + r - 2, head[1] + 8)], (250, 170, 40))
        for x in (w * 0.35, w * 0.55):
            pen.line([(x, h - 10), (x, h - 2)], (250, 170, 40), width=3)
        pen.poly([(10, top + 4), (2, top - 12), (22, top + 2)], color)
    pen.circle(head[0] + r * 0.3, head[1] - r * 0.2, 3.5, eye)
    if kind == "Rabbit":
        pen.circle(head[0] + r * 0.9, head[1] + r * 0.2, 3, (240, 140, 160), outline=None)


def machine(pen, name, w, h):
    cx, cy = w / 2, h / 2
    kind = re.sub(r"_\d+\.png$|\.png$", "", name)
    i = number(name, 0)
    if kind in PEOPLE or kind in ANIMALS:
        bob = [0, -6, -2, -8][i % 4]
        if kind in PEOPLE:
            person(pen, kind, w, h, bob)
        else:
            animal(pen, kind, w, h, bob)
        return
    if kind == "Monkey_Tail":
        pen.arc((6, 6, w - 6, h - 6), 90 + i * 30, 300 + i * 30, (150, 100, 60), width=8)
    elif name.startswith("transform_machine"):
        part = name[len("transform_machine_"):-4]
        if part.startswith("bulb"):
            lit = part.endswith("lit") and not part.endswith("unlit")
            pen.circle(cx, cy, min(w, h) / 2 - 4, (255, 230, 90) if lit else (90, 80, 60))
        elif part == "pole":
            pen.rect((6, 4, w - 6, h - 4), STEEL, radius=6)
        else:
            pen.rect((6, 6, w - 6, h - 6), (120, 90, 170) if part == "front" else (80, 60, 120), radius=30)
            if part == "front":
                pen.rect((w * 0.3, h * 0.45, w * 0.7, h - 6), (30, 24, 40), radius=20)
    elif name.startswith("people_jar"):
        part = name[len("people_jar_"):-4]
        if part == "glass":
            pen.rect((6, 6, w - 6, h - 6), (200, 240, 250, 90), radius=30, width=3)
        elif part == "dude":
            glyph(pen, "person", cx, cy, min(w, h) * 0.4, (250, 200, 150))
        elif part == "shadow":
            pen.ellipse((4, 4, w - 4, h - 4), (0, 0, 0, 80), outline=None)
        else:
            pen.rect((4, 4, w - 4, h - 4), (110, 116, 132), radius=12)
    elif name.startswith("cage_"):
        if "bar" in name:
            pen.rect((1, 1, w - 1, h - 1), STEEL, width=2)
        elif name.endswith("_bottom.png"):
            # The back wall with the floor the animals stand on.
            pen.rect((3, 3, w - 3, h - 3), (70, 60, 56), radius=6)
            pen.rect((3, h * 0.55, w - 3, h - 3), (130, 100, 70), radius=6)
        else:
            pen.rect((3, 3, w - 3, h - 3), (110, 80, 60), radius=6)
    elif name.startswith("arm_"):
        if "tip" in name:
            color = {"claw": STEEL, "torch": (250, 140, 40), "weld": (120, 200, 250)}[name[len("arm_tip_"):-4]]
            pen.poly([(cx - w * 0.4, 6), (cx + w * 0.4, 6), (cx, h - 6)], color)
        elif "base" in name:
            pen.rect((6, h * 0.3, w - 6, h - 6), (90, 94, 110), radius=12)
        elif w > h:
            # The arm segments reach to the left from a pivot near their right end.
            pen.rect((4, h * 0.15, w - 4, h * 0.85), (240, 170, 40), radius=h * 0.3)
            pen.circle(w * 0.93, cy, h * 0.3, (90, 94, 110))
        else:
            pen.rect((w * 0.2, 4, w * 0.8, h - 4), (240, 170, 40), radius=w * 0.3)
    elif name.startswith("conveyor_flap"):
        angle = (i - 1) * 18
        pen.poly(rotated([(10, cy - 10), (w - 10, cy - 10), (w - 10, cy + 10), (10, cy + 10)],
                         cx, cy, 0), (60, 60, 72))
        pen.line(rotated([(cx, cy - 24), (cx, cy + 24)], cx, cy, angle), (250, 200, 50), width=6)
    elif name.startswith("conveyor_wheels") or name.startswith("delivery_drone_wheels"):
        for k in range(4):
            x = w * (0.15 + 0.23 * k)
            pen.circle(x, cy, h / 2 - 3, (60, 60, 70))
            a = math.radians(i * 40 + k * 20)
            pen.line([(x, cy), (x + math.cos(a) * (h / 2 - 5), cy + math.sin(a) * (h / 2 - 5))],
                     (200, 200, 210), width=3)
    elif name == "p3_conveyor_lines.png":
        # Slanted stripes every 40 pixels, so the texture repeats every 160 as it scrolls.
        for x in range(-40, w + 40, 40):
            pen.line([(x, h - 4), (x + 24, 4)], (250, 200, 50), width=6)
    elif name.startswith("conveyor_") and name.endswith("end.png") or name == "conveyor_middle.png":
        # A frame with an open belt window: the clipped belt shows through it.
        pen.rect((2, 2, w - 2, h * 0.22), (70, 74, 86), radius=6)
        pen.rect((2, h * 0.78, w - 2, h - 2), (70, 74, 86), radius=6)
        if name.endswith("end.png"):
            pen.rect((w - 14, 2, w - 2, h - 2), (70, 74, 86), radius=6)
    elif name.startswith("conveyor_item_dispenser"):
        # The dispenser: its back half darker, its front with the chute the items drop from.
        back = name.endswith("_back.png")
        body = (56, 60, 70) if back else (70, 74, 86)
        pen.rect((4, 4, w - 4, h - 4), body, radius=10)
        if back:
            pen.rect((20, 16, w - 20, h * 0.45), (30, 30, 38), radius=6)
        else:
            pen.rect((w * 0.3, h * 0.55, w * 0.7, h - 8), (30, 30, 38), radius=6)
            pen.line([(12, cy), (w - 12, cy)], (250, 200, 50), width=4)
    elif name.startswith(("conveyor_", "p3_conveyor")):
        pen.rect((4, 4, w - 4, h - 4), (70, 74, 86), radius=10)
        pen.line([(12, cy), (w - 12, cy)], (250, 200, 50), width=4)
    elif name.startswith("Machine_Zap"):
        rng = seeded(name)
        pts = [(6, cy)] + [(6 + k * (w - 12) / 6, cy + rng.randint(-40, 40)) for k in range(1, 7)]
        pen.line(pts, (140, 220, 255), width=8)
        pen.line(pts, (255, 255, 255), width=3)
    elif name.startswith("steam"):
        for k in range(3):
            pen.circle(cx + (k - 1) * 14, h - 20 - k * 30, 18 + k * 6, (240, 240, 245, 180), width=2)
    elif name.startswith("delivery_drone"):
        color = (240, 240, 245)
        if "body" in name:
            pen.rect((10, 20, w - 10, h - 20), color, radius=20)
            pen.rect((30, 40, w - 30, 80), (120, 200, 240), radius=8)
        elif "head" in name:
            pen.ellipse((4, 4, w - 4, h - 4), color)
        else:
            # The arm's pieces: two shoulder joints (the inner one smaller), the upper arm and
            # the forearm with its claw.
            if "shoulder" in name:
                rr = min(w, h) / 2 - (4 if "outer" in name else min(w, h) * 0.18)
                pen.circle(w / 2, h / 2, rr, STEEL)
                pen.circle(w / 2, h / 2, rr * 0.35, tint(STEEL, -0.3))
            else:
                pen.rect((w * 0.25, 4, w * 0.75, h - 4), STEEL, radius=8)
                if "forearm" in name:
                    for side in (-1, 1):
                        pen.line([(w / 2, h - 8), (w / 2 + side * w * 0.3, h - 2)], width=4)
                else:
                    pen.circle(w / 2, 10, w * 0.15, tint(STEEL, -0.3), width=2)
    elif name.startswith("p4_door"):
        pen.rect((4, 4, w - 4, h - 4), (120, 90, 170) if "outer" in name else (80, 60, 120), radius=10)
    elif name.startswith("p4_sign"):
        pen.rect((6, 6, w - 6, h - 6), (250, 250, 250), radius=10)
        if "shock" in name:
            glyph(pen, "bolt", cx, cy, min(w, h) * 0.3, (250, 200, 40))
        else:
            glyph(pen, "person", cx, cy, min(w, h) * 0.3,
                  (60, 120, 220) if "pee" in name else (150, 100, 60))
    else:
        pen.rect((6, 6, w - 6, h - 6), (120, 90, 170), radius=12)


ACH_GLYPHS = [("beat_all", "star"), ("beat_level", "stairs"), ("boss", "gear"),
              ("death_count", "skull"), ("died", "heart"), ("cake", "cake"), ("limited", "heart"),
              ("time_attack", "bolt"), ("timer", "clock"), ("unknown", "lock")]


def ach(pen, name, w, h):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    kind = next((g for key, g in ACH_GLYPHS if key in name), "star")
    metal = next((c for key, c in MEDAL_METALS.items() if key in name and key != "empty"), None)
    blank = name.endswith("_blank.png") or "unknown" in name
    color = (120, 120, 130) if blank else (80, 120, 210)
    hexagon = [(cx + r * math.cos(math.radians(60 * k + 30)), cy + r * math.sin(math.radians(60 * k + 30)))
               for k in range(6)]
    pen.poly(hexagon, metal or color)
    glyph(pen, kind, cx, cy - 6, r * 0.45)
    level = number(name, 0)
    # The boss badges count the fights won (one to four pips), the others their level.
    pips = level if "boss" in name else {1: 1, 10: 2, 50: 3, 100: 4, 1337: 5}.get(level, 0)
    for k in range(pips):
        x = cx + (k - (pips - 1) / 2) * 14
        pen.circle(x, cy + r * 0.62, 5, (250, 230, 120), width=1)


def pickup(pen, name, w, h):
    cx, cy = w / 2, h / 2
    if name.startswith("coin_"):
        squeeze = 1.0
        if name[5:9].isdigit():
            squeeze = [1.0, 0.7, 0.25, 0.7, 1.0][number(name) - 1]
        r = min(w, h) / 2 - 4
        pen.ellipse((cx - r * squeeze, cy - r, cx + r * squeeze, cy + r), (250, 200, 50))
        if name[5:9].isdigit() and squeeze < 1.0 or number(name) == 5:
            # The shine moves across the face as the coin turns, so the way back differs.
            i = number(name)
            x = cx + r * squeeze * (0.5 - 0.25 * i)
            pen.ellipse((x - r * 0.1 * squeeze, cy - r * 0.7, x + r * 0.1 * squeeze, cy - r * 0.2),
                        (255, 250, 210), outline=None)
        if squeeze > 0.5:
            pen.ellipse((cx - r * 0.6 * squeeze, cy - r * 0.6, cx + r * 0.6 * squeeze, cy + r * 0.6),
                        None, width=3, outline=(200, 140, 30, 255))
    elif name.startswith("cake"):
        glyph(pen, "cake", cx, cy, min(w, h) * 0.45)
    elif name.startswith("bag_of_money"):
        pen.ellipse((10, h * 0.3, w - 10, h - 6), (120, 170, 90))
        pen.rect((cx - 16, h * 0.12, cx + 16, h * 0.34), (120, 170, 90))
        glyph(pen, "star", cx, h * 0.62, 16, (250, 220, 90))
    else:
        pen.circle(cx, cy, min(w, h) / 2 - 6, (240, 120, 180))
        glyph(pen, "heart", cx, cy, min(w, h) * 0.25)


MEDAL_METALS = {"gold": (240, 190, 60), "silver": (200, 204, 214), "bronze": (200, 130, 80),
                "empty": (90, 90, 100)}
ICONS = {"back": "arrow_left", "credits": "star", "exit": "door", "home": "house", "levels": "grid",
         "next": "arrow_right", "retry": "retry", "settings": "gear"}
MODE_GLYPHS = [("death_count", "skull"), ("limited_lives_angel", "heart"), ("limited_lives", "heart"),
               ("time_attack", "bolt"), ("timer", "clock"), ("star", "star")]
SOCIAL = {"website": "globe", "android": "person", "apple": "heart", "discord": "bubble",
          "facebook": "bubble", "tumblr": "note", "twitter": "bubble"}
# Each network's own colour, so the three speech-bubble badges tell apart.
SOCIAL_COLORS = {"discord": (110, 120, 230), "facebook": (60, 100, 190), "twitter": (80, 170, 240)}
UI_BLUE, UI_PINK = (70, 130, 220), (230, 90, 150)
CHARACTER_COLORS = {"vivav": (46, 170, 190), "viz": (240, 120, 180), "part": (240, 200, 70),
                    "cat": (240, 160, 70)}


def button_face(pen, w, h, color, pressed=False, radius=None):
    r = min(w, h) * 0.2 if radius is None else radius
    pen.rect((3, 6 if pressed else 3, w - 3, h - 3), tint(color, -0.35), radius=r)
    pen.rect((3, 6 if pressed else 3, w - 3, h - 10 + (4 if pressed else 0)), color, radius=r)


# Key caps: the letters drawn as strokes (the pictures carry no font), 14 pixels high.
KEY_STROKES = {
    "e": [[(1, 0), (0, 0), (0, 2), (1, 2)], [(0, 1), (0.8, 1)]],
    "s": [[(1, 0), (0, 0), (0, 1), (1, 1), (1, 2), (0, 2)]],
    "c": [[(1, 0), (0, 0), (0, 2), (1, 2)]],
    "q": [[(0, 0), (1, 0), (1, 2), (0, 2), (0, 0)], [(0.55, 1.45), (1.15, 2.3)]],
    "r": [[(0, 2), (0, 0), (1, 0), (1, 1), (0, 1), (1, 2)]],
}


def key_letters(pen, word, cx, cy):
    size = 7
    letters = word.lower()
    left = cx - (len(letters) * 1.6 - 0.6) * size / 2
    for j, letter in enumerate(letters):
        for stroke in KEY_STROKES[letter]:
            pen.line([(left + (j * 1.6 + x) * size, cy - size + y * size) for x, y in stroke],
                     (250, 250, 250), width=3)


def ui(pen, name, w, h):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    base = name[:-4]
    if base.startswith("icon_"):
        pen.circle(cx, cy, r, UI_BLUE)
        glyph(pen, ICONS.get(base[5:], "star"), cx, cy, r * 0.55)
    elif base.startswith("medal_screen"):
        if "monitor" in base:
            # A bezel around a transparent window: the menu draws its screen behind the
            # picture, from (103.656, 82.833) for 1494.4 x 825.543 of the frame's lower-left.
            pen.rect((4, 4, w - 4, h - 4), (60, 64, 80), radius=40)
            pen.rect((125, 72, w - 123, h - 103), (0, 0, 0, 0), radius=24, width=6)
            pen.circle(w / 2, h - 44, 14, (120, 230, 140))
        elif "ribbon" in base:
            # The screen writes its heading above the middle (a quarter of the height up), so
            # the band lies high with its notched tails hanging behind it.
            dark = tint(UI_PINK, -0.3)
            for side in (0, 1):
                x0, x1 = (4, 64) if side == 0 else (w - 64, w - 4)
                notch = x0 + 22 if side == 0 else x1 - 22
                outer = x0 if side == 0 else x1
                inner = x1 if side == 0 else x0
                pen.poly([(outer, 36), (inner, 36), (inner, h - 6), (outer, h - 6),
                          (notch, (36 + h - 6) / 2)], dark)
            pen.rect((34, 4, w - 34, 84), UI_PINK, radius=6)
        else:
            pen.rect((4, 4, w - 4, h - 4), (250, 246, 236), radius=20)
    elif base.startswith("medal_") or base.startswith("LimitedLives_") and "Symbol" not in base:
        metal = next((c for key, c in MEDAL_METALS.items() if key in base.lower()), (240, 190, 60))
        kind = "heart" if "limited" in base.lower() else (
            "clock" if "timer" in base else ("bolt" if "time_attack" in base else "skull"))
        if "empty" not in base:
            # Two straps from the top edge down behind the medal.
            pen.poly([(cx - 44, 4), (cx - 14, 4), (cx + 6, h * 0.4), (cx - 24, h * 0.4)], UI_PINK)
            pen.poly([(cx + 44, 4), (cx + 14, 4), (cx - 6, h * 0.4), (cx + 24, h * 0.4)], UI_BLUE)
        pen.circle(cx, h * 0.6, min(w, h) * 0.36, metal)
        glyph(pen, kind, cx, h * 0.6, min(w, h) * 0.18, tint(metal, -0.35)[:3])
    elif base.startswith("mode_") or base.startswith("LimitedLives_Symbol"):
        kind = next((g for key, g in MODE_GLYPHS if key in base), "heart")
        toggled = base.endswith("toggled")
        pen.circle(cx, cy, r, UI_PINK if toggled else (250, 250, 250))
        glyph(pen, kind, cx, cy, r * 0.6, (250, 250, 250) if toggled else UI_PINK)
        if "angel" in base:
            # The heart with its halo and wings.
            pen.ellipse((cx - r * 0.4, cy - r * 0.9, cx + r * 0.4, cy - r * 0.65), None, width=3,
                        outline=(230, 180, 40, 255))
            for side in (-1, 1):
                pen.poly([(cx + side * r * 0.45, cy - r * 0.1), (cx + side * r * 0.95, cy - r * 0.45),
                          (cx + side * r * 0.8, cy + r * 0.2)], (250, 250, 250), width=2)
    elif base.startswith("control_"):
        pen.rect((4, 4, w - 4, h - 4), (240, 240, 245), radius=16)
        thing = base[8:]
        if thing.endswith("_key") or thing == "arrow_keys":
            keys = 4 if thing == "arrow_keys" else 1
            for k in range(keys):
                x = cx + (k - (keys - 1) / 2) * 44
                half = 20 if keys > 1 else 34
                pen.rect((x - half, cy - 20, x + half, cy + 20), (90, 96, 110), radius=6)
                if thing == "arrow_keys":
                    glyph(pen, ["arrow_left", "arrow_up", "arrow_down", "arrow_right"][k], x, cy, 12)
                else:
                    key_letters(pen, thing[:-4], x, cy)
        elif thing == "mouse":
            pen.ellipse((cx - 26, cy - 40, cx + 26, cy + 40), (90, 96, 110))
            pen.line([(cx, cy - 40), (cx, cy - 6)], (240, 240, 245), width=3)
        elif thing == "joystick":
            pen.circle(cx, cy, 40, (90, 96, 110))
            pen.circle(cx, cy, 18, (240, 240, 245))
        else:
            glyph(pen, "person", cx, cy, 36, (90, 96, 110))
    elif base.startswith("ele_"):
        part = base[4:]
        if part == "lock":
            glyph(pen, "lock", cx, cy, r, (250, 200, 60))
        elif part.startswith("medal_box"):
            # Drawn light: the medal bar tints the box and its rim.
            if "outline" in part:
                pen.rect((4, 4, w - 4, h - 4), None, radius=14, width=6, outline=(255, 255, 255))
            else:
                pen.rect((4, 4, w - 4, h - 4), (250, 250, 250), radius=14, width=4)
        elif part.startswith("number_background"):
            pen.rect((4, 4, w - 4, h - 4), (30, 34, 44), radius=10)
        elif "shine" in part:
            pen.arc((8, 8, w - 8, h - 8), 200 if "left" in part else 290, 250 if "left" in part else 340,
                    (255, 255, 255), width=8)
        elif "center" in part:
            pen.circle(cx, cy, r * 0.7, (250, 220, 120))
        elif "outline" in part:
            pen.circle(cx, cy, r, None, width=6)
        else:
            pen.circle(cx, cy, r, (250, 240, 200))
    elif base.startswith("CheckBox"):
        pen.rect((4, 4, w - 4, h - 4), (200, 200, 206) if "Disable" in base else (250, 250, 250), radius=10)
        if "Node" in base:
            glyph(pen, "check", cx, cy, r * 0.8, (60, 180, 90) if "Normal" in base else (140, 140, 140))
        elif "Press" in base:
            pen.rect((10, 10, w - 10, h - 10), None, width=3, radius=8, outline=(70, 130, 220, 255))
    elif base.startswith("Slider"):
        if "Node" in base:
            color = {"Normal": UI_BLUE, "Press": tint(UI_BLUE, -0.3), "Disable": (150, 150, 150)}
            pen.circle(cx, cy, r, next(c for k, c in color.items() if k in base))
        else:
            pen.rect((3, 3, w - 3, h - 3), UI_BLUE if "Press" in base else (210, 210, 220), radius=h / 2 - 3)
    elif base.startswith("Toggle_"):
        on = base.endswith("On")
        pen.rect((3, 3, w - 3, h - 3), (90, 200, 110) if on else (170, 170, 180), radius=h / 2 - 3)
        pen.circle(w - h / 2 if on else h / 2, cy, h / 2 - 8, (250, 250, 250))
    elif base.startswith("Panel_"):
        pen.rect((0, 0, w, h), (250, 246, 236), width=0, outline=None)
        if base.endswith(("Corner", "Side", "Top")):
            pen.line([(0, 4), (w, 4)] if base.endswith("Top") else [(4, 0), (4, h)], width=6)
            if base.endswith("Corner"):
                pen.line([(0, 4), (w, 4)], width=6)
    elif base.startswith("splash_"):
        splash(pen, base[7:], w, h)
    elif base.startswith("arcade_") or base.endswith(("_large", "_small")) or base == "Limited_Lives_Thumb":
        thumb(pen, base, w, h)
    elif base.startswith("hud_multi_death"):
        if "back" in base:
            pen.circle(cx, cy, r, (236, 236, 240))
        else:
            glyph(pen, "skull", cx, cy, r * 0.6)
    elif base.startswith("joystick_"):
        if "perimeter" in base:
            pen.circle(cx, cy, r, (250, 250, 250, 70), width=6, outline=(250, 250, 250, 200))
        else:
            pen.circle(cx, cy, r, (250, 250, 250, 200))
    elif base.startswith("Triangle_Button"):
        color = UI_BLUE if "Normal" in base else tint(UI_BLUE, -0.3)
        # Points left: the right-hand arrows are the same picture mirrored.
        pen.poly([(w - 6, 6), (6, cy), (w - 6, h - 6)], color)
    elif base.startswith("core_button"):
        if "outline" in base:
            pen.circle(cx, cy, r, None, width=8)
        else:
            pen.circle(cx, cy, r, (250, 250, 250))
    elif base.startswith("cursor_"):
        if "ring" in base:
            pen.circle(cx, cy, r, None, width=5, outline=(250, 250, 250, 255))
        else:
            pen.poly([(8, 6), (w - 10, h * 0.55), (w * 0.45, h * 0.6), (w * 0.3, h - 6)], (250, 250, 250))
    elif base.startswith("player_"):
        part = base[7:]
        if part == "pointer":
            pen.poly([(6, 6), (w - 6, 6), (cx, h - 6)], (250, 220, 60))
        elif part.startswith("ready"):
            pen.circle(cx, cy, r, (80, 200, 100))
            glyph(pen, "check", cx, cy, r * 0.6)
        else:
            pen.rect((4, 4, w - 4, h - 4), (60, 64, 80), radius=20)
    elif base.startswith("Tap_Click"):
        # The finger goes down and comes back up; the ring under it spreads the whole time, so
        # each frame of the tap is its own picture.
        i = number(base)
        press = abs(i - 5) / 4
        ring = 8 + i * 5
        pen.ellipse((cx - ring, h - 26 - ring * 0.3, cx + ring, h - 26 + ring * 0.3), None, width=3,
                    outline=(250, 250, 250, max(40, 255 - i * 24)))
        pen.ellipse((cx - 20, 20 + (1 - press) * 10, cx + 20, h - 30), SKIN)
        pen.rect((cx - 8, 6 + (1 - press) * 10, cx + 8, h * 0.6), SKIN, radius=8)
    elif base.startswith("silhouette_"):
        # Each character's outline: Vivav round-headed, Viz with her ponytail, PART boxy on
        # treads.
        shade = (30, 24, 40, 200)
        who = base[len("silhouette_"):]
        if who == "part":
            pen.rect((cx - w * 0.36, h * 0.12, cx + w * 0.36, h * 0.78), shade, radius=24, outline=None)
            pen.rect((cx - w * 0.42, h * 0.8, cx + w * 0.42, h - 4), shade, radius=20, outline=None)
        else:
            pen.circle(cx, h * 0.3, w * 0.22, shade, outline=None)
            pen.ellipse((cx - w * 0.35, h * 0.45, cx + w * 0.35, h - 4), shade, outline=None)
            if who == "viz":
                pen.ellipse((cx + w * 0.12, h * 0.08, cx + w * 0.46, h * 0.3), shade, outline=None)
    elif base == "cutscene_icon":
        pen.rect((6, 16, w - 6, h - 16), (60, 64, 80), radius=10)
        pen.poly([(cx - 14, cy - 18), (cx + 20, cy), (cx - 14, cy + 18)], (250, 250, 250))
    elif base == "android":
        # The store's robot: a domed head with feelers and two eyes.
        pen.circle(cx, cy, r, (120, 130, 150))
        green, k = (150, 210, 80), r * 0.5
        for side in (-1, 1):
            pen.line([(cx + side * k * 0.5, cy - k * 0.3), (cx + side * k * 0.8, cy - k * 1.1)],
                     green, width=4)
        dome = [(cx + k * math.cos(math.radians(a)), cy - k * 0.05 - k * 0.9 * math.sin(math.radians(a)))
                for a in range(0, 181, 10)]
        pen.poly(dome, green)
        pen.rect((cx - k, cy + k * 0.1, cx + k, cy + k * 1.0), green, radius=5)
        for side in (-1, 1):
            pen.circle(cx + side * k * 0.4, cy - k * 0.4, k * 0.12, (255, 255, 255), width=1)
    elif base == "apple":
        # The other store's fruit, a bite out of its side and a leaf on top.
        pen.circle(cx, cy, r, (120, 130, 150))
        k = r * 0.5
        pen.ellipse((cx - k, cy - k * 0.8, cx + k, cy + k * 1.1), (250, 250, 250))
        pen.circle(cx + k * 1.0, cy - k * 0.1, k * 0.32, (120, 130, 150), outline=None)
        pen.ellipse((cx - k * 0.05, cy - k * 1.5, cx + k * 0.45, cy - k * 0.85), (250, 250, 250))
    elif base in SOCIAL:
        pen.circle(cx, cy, r, SOCIAL_COLORS.get(base, (120, 130, 150)))
        glyph(pen, SOCIAL[base], cx, cy, r * 0.55)
        if base == "discord":
            for dx in (-0.2, 0.2):
                pen.circle(cx + dx * r, cy - r * 0.1, r * 0.08, INK[:3])
        elif base == "twitter":
            pen.poly([(cx + r * 0.3, cy - r * 0.45), (cx + r * 0.7, cy - r * 0.6),
                      (cx + r * 0.5, cy - r * 0.25)], (250, 200, 60), width=1)
    else:
        button_face(pen, w, h, UI_BLUE)


def splash(pen, part, w, h):
    cx, cy = w / 2, h / 2
    if part.startswith("screen"):
        # A screen on the wall: a dark bezel, a lit picture with scan lines and a sign.
        pen.rect((4, 4, w - 4, h - 4), (56, 58, 72), radius=18, width=5)
        pen.rect((26, 26, w - 26, h - 26), (250, 200, 90), radius=8, width=4)
        for y in range(40, int(h) - 30, 18):
            pen.line([(30, y), (w - 30, y)], (250, 220, 120), width=4)
        if part == "screen_small":
            pen.poly([(cx - h * 0.16, cy - h * 0.2), (cx + h * 0.2, cy), (cx - h * 0.16, cy + h * 0.2)],
                     UI_PINK)
        else:
            glyph(pen, "star", cx, cy, h * 0.28, UI_PINK)
    elif part == "ground":
        pen.rect((0, 20, w, h), (110, 180, 90), radius=20)
    elif part == "logo":
        pen.rect((6, 6, w - 6, h - 6), UI_PINK, radius=60)
        pen.rect((40, 40, w - 40, h - 40), (250, 240, 200), radius=40)
        glyph(pen, "star", cx, cy, h * 0.3, UI_PINK)
    elif part.startswith("camera"):
        # A camera on its wall arm, its lens turned towards the middle of the splash.
        inward = 1 if part.endswith("left") else -1
        pen.rect((20, h * 0.3, w - 20, h - 20), (60, 60, 72), radius=20)
        pen.circle(cx + inward * w * 0.18, h * 0.62, h * 0.2, (120, 200, 240))
        pen.line([(cx - inward * w * 0.3, h * 0.3), (cx - inward * w * 0.3, 6)], (90, 90, 100),
                 width=8)
    else:
        splash_character(pen, part, w, h)


def splash_character(pen, part, w, h):
    """The title splash's cast, large: each with what tells them apart in play (Vivav's hair
    and dark glasses, Viz's purple hair, PART's screen face, the cat's ears)."""
    cx = w / 2
    color = CHARACTER_COLORS.get(part, UI_BLUE)
    head_y, r = h * 0.3, w * 0.26
    body = (cx - w * 0.36, h * 0.52, cx + w * 0.36, h - 6)
    if part == "part":
        pen.rect((cx - w * 0.34, h * 0.06, cx + w * 0.34, h - 6), color, radius=40)
        pen.rect((cx - w * 0.26, h * 0.12, cx + w * 0.26, h * 0.46), (56, 62, 80), radius=24)
        for side in (-1, 1):
            pen.circle(cx + side * w * 0.1, h * 0.26, 14, (120, 220, 250), outline=None)
        pen.arc((cx - w * 0.1, h * 0.28, cx + w * 0.1, h * 0.4), 20, 160, (120, 220, 250),
                width=6)
        return
    if part == "cat":
        pen.ellipse(body, color)
        for side in (-1, 1):
            pen.poly([(cx + side * r * 0.95, head_y - r * 0.1), (cx + side * r * 0.85, head_y - r * 1.22),
                      (cx + side * r * 0.2, head_y - r * 0.8)], color)
        pen.circle(cx, head_y, r, color)
        for side in (-1, 1):
            pen.ellipse((cx + side * r * 0.4 - 10, head_y - 18, cx + side * r * 0.4 + 10, head_y + 14),
                        (250, 250, 250))
            pen.ellipse((cx + side * r * 0.4 - 4, head_y - 10, cx + side * r * 0.4 + 4, head_y + 8),
                        INK[:3], outline=None)
            for k in (-1, 1):
                pen.line([(cx + side * r * 0.3, head_y + r * 0.4),
                          (cx + side * r * 1.1, head_y + r * 0.4 + k * 12)], width=3)
        pen.poly([(cx - 9, head_y + r * 0.25), (cx + 9, head_y + r * 0.25), (cx, head_y + r * 0.4)],
                 (240, 130, 150), width=2)
        return
    pen.ellipse(body, color)
    hair = (110, 70, 40) if part == "vivav" else (140, 60, 150)
    pen.circle(cx, head_y, r, SKIN)
    pen.ellipse((cx - r, head_y - r - 4, cx + r, head_y - r * 0.25), hair)
    if part == "viz":
        for side in (-1, 1):
            pen.ellipse((cx + side * r * 0.75 - 18, head_y - r * 0.6, cx + side * r * 0.75 + 18,
                         head_y + r * 0.5), hair)
        for side in (-1, 1):
            pen.circle(cx + side * r * 0.38, head_y + 4, 8, INK[:3], outline=None)
    else:
        # Dark glasses across the eyes.
        for side in (-1, 1):
            pen.rect((cx + side * r * 0.08, head_y - 8, cx + side * r * 0.72, head_y + 18),
                     (30, 30, 40), radius=6)
        pen.line([(cx - r * 0.1, head_y), (cx + r * 0.1, head_y)], (30, 30, 40), width=5)
    pen.arc((cx - r * 0.35, head_y + r * 0.3, cx + r * 0.35, head_y + r * 0.7), 20, 160, width=5)


def thumb(pen, base, w, h):
    """A map's or a mode's thumbnail: a little floor plan."""
    rng = seeded(base)
    pen.rect((3, 3, w - 3, h - 3), (60, 64, 80), radius=min(w, h) * 0.08)
    cols, rows = 12, 7
    cw, ch = (w - 30) / cols, (h - 30) / rows
    for c in range(cols):
        for r in range(rows):
            x, y = 15 + c * cw, 15 + r * ch
            roll = rng.random()
            color = (222, 196, 150) if roll > 0.25 else ((150, 120, 90) if roll > 0.1 else (220, 80, 80))
            if base.startswith("vintage"):
                grey = sum(color) // 3
                color = (grey + 30, grey + 10, max(0, grey - 30))
            pen.rect((x + 1, y + 1, x + cw - 1, y + ch - 1), color, width=1, outline=None)
    # A map's own mark over its plan: the old map in sepia, the long race's winding track to
    # its flag, the red-green race's two lights, the climb's stairs.
    plan = re.sub(r"_(large|small)$", "", base)
    if plan == "vintage_0":
        pen.rect((9, 9, w - 9, h - 9), None, width=max(2, w // 80), outline=(230, 210, 170, 255))
    elif plan == "seven_long_race":
        track = [(15 + cw * (c + 0.5), 15 + ch * (1.5 if c % 4 < 2 else 5.5)) for c in range(cols)]
        pen.line(track, (250, 246, 236), width=max(3, ch * 0.6))
        fx, fy = track[-1]
        pen.line([(fx, fy), (fx, fy - ch * 2)], width=3)
        pen.rect((fx - cw * 0.8, fy - ch * 2, fx, fy - ch * 1.2), (250, 250, 250), width=2)
    elif plan == "simple_rg_race":
        for k, color in enumerate(((220, 60, 60), (70, 200, 90))):
            pen.circle(w * (0.4 + 0.2 * k), h * 0.3, min(w, h) * 0.1, color)
    elif plan == "ascendozaro":
        steps = [(15 + cw * 2 * k, h - 15 - ch * (k + 1)) for k in range(6)]
        for x, y in steps:
            pen.rect((x, y, x + cw * 2, h - 15), (250, 246, 236), width=1)
    kind = {"arcade_ascendo": "stairs", "arcade_endless": "infinity", "arcade_music": "note",
            "arcade_speedrun": "clock", "Limited_Lives_Thumb": "heart"}.get(base)
    if kind:
        pen.circle(w / 2, h / 2, min(w, h) * 0.3, UI_PINK)
        glyph(pen, kind, w / 2, h / 2, min(w, h) * 0.18)


def picture(pen, name, w, h):
    """A cutscene or splash picture: a scene backdrop or a large figure."""
    rng = seeded(name)
    base = name[:-4]
    if base.endswith(("_bg", "_bl", "_br", "_tl", "_tr")) or "phase" in base or "_bg_" in base:
        top = (rng.randint(120, 200), rng.randint(150, 220), rng.randint(200, 250))
        pen.rect((0, 0, w, h), top, width=0, outline=None)
        pen.rect((0, h * 0.7, w, h), (rng.randint(150, 220), rng.randint(120, 180), 110),
                 width=0, outline=None)
        for k in range(6):
            x = rng.randint(0, w)
            pen.rect((x, h * 0.3, x + w * 0.08, h * 0.7), tint(top, -0.3), width=4)
        if "phase" in base:
            phase = number(base)
            for k in range(phase):
                glyph(pen, "star", w / 2 + (k - (phase - 1) / 2) * 160, h / 2, 60, (250, 220, 90))
        return
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 6
    color = next((c for key, c in CHARACTER_COLORS.items() if key in base),
                 (rng.randint(90, 230), rng.randint(90, 230), rng.randint(90, 230)))
    if "bubble" in base:
        pen.ellipse((6, 6, w - 6, h - 6), (250, 250, 250))
        if "cross" in base:
            pen.line([(w * 0.25, h * 0.25), (w * 0.75, h * 0.75)], (220, 50, 50), width=14)
            pen.line([(w * 0.75, h * 0.25), (w * 0.25, h * 0.75)], (220, 50, 50), width=14)
    elif "face" in base or "label" in base or "sparkle" in base or "star" in base or "exclamation" in base:
        if "star" in base or "sparkle" in base:
            pen.poly(star_points(cx, cy, r, r * 0.45), (250, 230, 90))
        elif "exclamation" in base:
            pen.rect((cx - r * 0.15, 10, cx + r * 0.15, h * 0.7), (230, 60, 50))
            pen.circle(cx, h * 0.85, r * 0.15, (230, 60, 50))
        else:
            pen.ellipse((6, 6, w - 6, h - 6), SKIN if "face" in base else color)
    else:
        pen.circle(cx, h * 0.3, min(w, h) * 0.22, SKIN)
        pen.ellipse((cx - w * 0.34, h * 0.48, cx + w * 0.34, h - 6), color)
