"""The drawing style of every family of frames (the last column of frames.txt)."""

import math
import re

from draw import (COSTUMES, INK, PHASES, SKIN, glyph, number, rotated, seeded, star_points,
                  tint)


def phase_of(name, default=1):
    found = re.match(r"p([1-4])_", name)
    if found:
        return int(found.group(1))
    if name.startswith(("floor_new", "wall_new", "lobby_")):
        return 1
    return default


def costume_of(name):
    for prefix in COSTUMES:
        if prefix and name.startswith(prefix):
            return prefix, name[len(prefix):]
    return "", name


# Characters.

def figure(pen, cx, feet, colors, lean=0.0, legs=(0.0, 0.0), arms=(0.0, 0.0), squash=1.0,
           glasses=True, mouth="smile", skin=SKIN):
    """Vivav standing on `feet`: legs and arms are swing angles in degrees."""
    hip = feet - 34 * squash
    shoulder = hip - 30 * squash
    head_y = shoulder - 26 * squash
    # The far limbs (the left ones) are a shade darker, so a stride and its mirror differ.
    for side, angle in ((-1, legs[0]), (1, legs[1])):
        shade = -0.22 if side < 0 else 0.0
        top = (cx + side * 9, hip)
        foot = rotated([(cx + side * 9, feet - 6)], *top, angle)[0]
        pen.line([top, foot], tint(colors["pants"], shade), width=11)
        pen.ellipse((foot[0] - 10, foot[1] - 6, foot[0] + 12, foot[1] + 6),
                    tint(colors["shoe"], shade))
    for side, angle in ((-1, arms[0]), (1, arms[1])):
        shade = -0.22 if side < 0 else 0.0
        top = (cx + side * 19, shoulder + 6)
        hand = rotated([(cx + side * 26, shoulder + 30)], *top, angle * side)[0]
        pen.line([top, hand], tint(colors["shirt"], shade), width=9)
        pen.circle(hand[0], hand[1], 6, tint(skin, shade))
    body = rotated([(cx - 22, shoulder), (cx + 22, shoulder), (cx + 19, hip + 4),
                    (cx - 19, hip + 4)], cx, hip, lean)
    pen.poly(body, colors["shirt"])
    pen.rect((cx - 19, hip - 6, cx + 19, hip + 2), colors["pants"], width=2)
    hx = cx + math.sin(math.radians(lean)) * 20
    pen.circle(hx, head_y, 31, skin)
    pen.arc((hx - 31, head_y - 31, hx + 31, head_y + 31), 200, 340, colors["hair"], width=9)
    if glasses:
        pen.rect((hx - 24, head_y - 8, hx - 3, head_y + 4), (20, 20, 30), width=2, radius=3)
        pen.rect((hx + 3, head_y - 8, hx + 24, head_y + 4), (20, 20, 30), width=2, radius=3)
        pen.line([(hx - 3, head_y - 4), (hx + 3, head_y - 4)], width=2)
    else:
        pen.circle(hx - 11, head_y - 3, 4, INK[:3])
        pen.circle(hx + 11, head_y - 3, 4, INK[:3])
    if mouth == "smile":
        pen.arc((hx - 10, head_y + 2, hx + 10, head_y + 18), 20, 160, width=3)
    elif mouth == "o":
        pen.circle(hx, head_y + 14, 5, (120, 30, 40), width=2)


def vivav(pen, name, w, h):
    prefix, base = costume_of(name)
    colors = COSTUMES[prefix]
    cx, feet = w / 2, h - 8
    i = number(base)
    if base.startswith("vivav_run"):
        t = (i - 1) / 12 * 2 * math.pi
        swing = 32 * math.sin(t)
        bob = abs(math.cos(t)) * 6
        # The lean rocks with the stride, so the two halves of the cycle are not mirror twins.
        figure(pen, cx, feet - bob, colors, lean=8 + 3 * math.cos(t), legs=(swing, -swing),
               arms=(-swing, swing))
    elif base.startswith(("vivav_idle", "Vivav_Idle")):
        amount = {"vivav_idle_": 1.0, "vivav_idle2": 1.6, "vivav_idleb": 0.6}.get(base[:11], 1.0)
        # Frame 1 is already a step away from the standing (cool) pose; the status icon's
        # "Vivav_Idle_0004" is the idle's fourth step seen one beat later.
        t = i / 6 + (0.08 if base.startswith("Vivav_Idle") else 0.0)
        figure(pen, cx - 4 * t * amount, feet, colors, lean=-6 * t * amount, squash=1 - 0.04 * t,
               arms=(20 * t * amount, -10 * t * amount))
    elif base.startswith("vivav_fall"):
        s = 1 - 0.18 * (i - 1)
        figure(pen, cx, feet - 10 * (i - 1), colors, lean=25 * (i - 1), squash=s,
               legs=(-30, 30), arms=(150, 150), mouth="o", glasses=False)
    elif base.startswith("vivav_spike"):
        lift = [0, 8, 13, 16, 12, 16, 12][min(i, 7) - 1]
        kick = 35 if i % 2 else -20
        figure(pen, cx, feet - lift, colors, lean=-12 + 3 * i, legs=(kick, -kick),
               arms=(120, 120), mouth="o", glasses=False)
        for k in range(3):
            pen.poly([(cx - 30 + 30 * k, h), (cx - 22 + 30 * k, h - 22), (cx - 14 + 30 * k, h)],
                     (200, 205, 215))
    elif base.startswith("vivav_zap"):
        figure(pen, cx, feet, colors, arms=(140, 140), legs=(-15, 15), mouth="o", glasses=False)
    elif base.startswith("vivav_float"):
        figure(pen, cx, feet - 20, colors, arms=(90, 90), legs=(-20, 20))
    elif base.startswith("vivav_dropped"):
        figure(pen, cx, feet, colors, lean=70, legs=(60, 80), arms=(40, 100), glasses=False,
               mouth="o")
    else:
        figure(pen, cx, feet, colors)


def zap(pen, name, w, h):
    if name.startswith("vivav_zap_spark"):
        i = number(name)
        rng = seeded(name)
        for k in range(5):
            a = math.radians(k * 72 + i * 25)
            x0, y0 = w / 2 + math.cos(a) * 18, h / 2 + math.sin(a) * 18
            x1, y1 = w / 2 + math.cos(a) * (50 + rng.randint(0, 20)), h / 2 + math.sin(a) * 45
            mid = ((x0 + x1) / 2 + rng.randint(-8, 8), (y0 + y1) / 2 + rng.randint(-8, 8))
            pen.line([(x0, y0), mid, (x1, y1)], (255, 240, 90), width=5)
        return
    # The two flash frames show the skeleton in white on a light body, then the reverse.
    light = number(name) == 1
    body = (255, 250, 170) if light else (60, 60, 80)
    bones = (60, 60, 80) if light else (250, 250, 250)
    colors = dict(shirt=body, pants=body, shoe=body, hair=body)
    figure(pen, w / 2, h - 8, colors, arms=(140, 140), legs=(-15, 15), glasses=False, mouth="o",
           skin=body)
    cx = w / 2
    pen.line([(cx, h - 80), (cx, h - 40)], bones, width=4)
    for k in range(3):
        pen.line([(cx - 14, h - 74 + 10 * k), (cx + 14, h - 74 + 10 * k)], bones, width=3)
    pen.circle(cx - 11, h - 120, 6, bones, width=1)
    pen.circle(cx + 11, h - 120, 6, bones, width=1)


def giblet(pen, name, w, h):
    prefix, base = costume_of(name)
    c = COSTUMES[prefix]
    part = base[len("vivav_giblet_"):-4]
    if part == "head":
        pen.circle(w / 2, h / 2, min(w, h) / 2 - 3, SKIN)
        pen.arc((4, 4, w - 4, h - 4), 200, 340, c["hair"], width=7)
    elif part == "sunglasses":
        # The lenses' shine takes the costume's shirt colour.
        pen.rect((3, 6, w / 2 - 3, h - 6), (20, 20, 30), radius=4)
        pen.rect((w / 2 + 3, 6, w - 3, h - 6), (20, 20, 30), radius=4)
        for x in (8, w / 2 + 8):
            pen.line([(x, h - 10), (x + 8, 10)], tint(c["shirt"], 0.3), width=2)
        pen.line([(w / 2 - 3, h / 2), (w / 2 + 3, h / 2)], width=3)
    elif part in ("body", "belt", "butt"):
        color = c["shirt"] if part == "body" else c["pants"]
        pen.rect((4, 4, w - 4, h - 4), color, radius=10)
        if part == "belt":
            pen.rect((w / 2 - 6, 8, w / 2 + 6, h - 8), (230, 200, 60), width=2)
    elif part in ("arm", "leg"):
        color = c["shirt"] if part == "arm" else c["pants"]
        pen.line([(8, h - 10), (w - 14, 10)], color, width=12)
        pen.circle(w - 12, 12, 7, SKIN if part == "arm" else color)
    elif part == "foot":
        # A bare foot with its sock: the shoe flew off separately.
        pen.rect((6, 4, 22, h / 2 + 4), c["pants"], radius=4)
        pen.ellipse((4, h / 3, w - 8, h - 4), SKIN)
        for k in range(4):
            pen.circle(w - 16 - k * 7, h / 3 + 8, 4, SKIN, width=1)
    else:
        pen.ellipse((4, h / 3, w - 4, h - 4), c["shoe"])
        pen.rect((10, h / 3 + 4, w / 2, h / 3 + 10), (250, 250, 250), width=1)


def viz(pen, name, w, h):
    cx = w / 2
    tilt = {"viz_hurt": 20, "viz_unconscious": 80, "viz_fly": -15}.get(name[:-4], 0)
    body = rotated([(cx - 32, h - 70), (cx + 32, h - 70), (cx + 26, h - 18), (cx - 26, h - 18)],
                   cx, h - 40, tilt)
    if name.startswith("viz_hoverboard") or name.startswith("viz_fly"):
        pen.rect((cx - 60, h - 20, cx + 60, h - 6), (90, 220, 240), radius=6)
    pen.poly(body, (240, 120, 180))
    hx, hy = cx + tilt * 0.4, h - 110
    pen.circle(hx, hy, 36, (255, 226, 200))
    pen.arc((hx - 40, hy - 40, hx + 40, hy + 40), 170, 370, (150, 60, 140), width=14)
    closed = name.startswith(("viz_hurt", "viz_unconscious"))
    for dx in (-13, 13):
        if closed:
            pen.line([(hx + dx - 6, hy), (hx + dx + 6, hy)], width=3)
        else:
            pen.circle(hx + dx, hy, 5, INK[:3])


HAT_LOOKS = {
    # name: (shape, main colour, second colour)
    "cap": ("cap", (220, 60, 60), (250, 250, 250)),
    "halo": ("halo", (255, 220, 80), (255, 250, 200)),
    "beanie": ("beanie", (70, 120, 200), (240, 240, 240)),
    "horns": ("horns", (200, 40, 40), (120, 20, 20)),
    "propeller_hat": ("propeller", (250, 200, 40), (60, 140, 230)),
    "crown": ("crown", (250, 200, 40), (220, 40, 80)),
    "bunny_ears": ("ears_tall", (250, 250, 250), (255, 180, 200)),
    "bow": ("bow", (240, 80, 150), (255, 180, 210)),
    "ninja_star": ("star4", (150, 160, 170), (60, 60, 70)),
    "santa": ("cone_bend", (220, 40, 40), (250, 250, 250)),
    "knight_helmet": ("helmet", (170, 175, 185), (90, 95, 110)),
    "tam": ("tam", (60, 150, 90), (220, 60, 60)),
    "tophat": ("tophat", (40, 40, 50), (200, 40, 40)),
    "beanie_ear": ("beanie_ears", (240, 170, 60), (120, 70, 30)),
    "cat_ears_black": ("ears", (40, 40, 50), (240, 150, 170)),
    "cat_ears_white": ("ears", (245, 245, 245), (240, 150, 170)),
    "cowboy": ("cowboy", (160, 100, 50), (100, 60, 30)),
    "wizard": ("cone", (70, 60, 170), (250, 220, 80)),
    "headset": ("headset", (60, 60, 70), (80, 200, 240)),
    "sombrero": ("sombrero", (230, 190, 90), (200, 60, 60)),
    "football_helmet": ("helmet", (200, 60, 40), (250, 250, 250)),
    "drooping_cat": ("animal", (240, 160, 70), (250, 250, 250)),
    "dolphin": ("animal", (110, 160, 220), (230, 240, 250)),
    "dead_cat": ("animal", (150, 150, 150), (90, 90, 90)),
    "duck_blindfold": ("animal", (250, 220, 60), (230, 60, 60)),
    "scouter": ("scouter", (80, 220, 120), (60, 60, 70)),
    "fruit": ("fruit", (250, 150, 40), (90, 180, 60)),
    "crazy": ("crazy", (250, 80, 200), (80, 240, 240)),
    "gator": ("animal", (80, 160, 70), (250, 250, 250)),
    "watchdog": ("animal", (150, 100, 60), (60, 40, 30)),
    "space_helmet": ("bubble", (200, 230, 250), (250, 250, 250)),
}


# Where the character's head lies in the frames of the hats that sit round it rather than on
# it (their attach points put the frame over the head): the head's centre and radius, and the
# face's box that must stay clear (eyes to chin), in frame pixels from the top left.
HEAD_IN_HAT = {
    "knight_helmet": ((80, 60), 31, (54, 44, 106, 84)),
    "football_helmet": ((53, 70), 31, (27, 54, 79, 94)),
    "sombrero": ((97, 88), 31, None),
    "gator": ((63, 41), 31, (34, 24, 96, 74)),
}


def hat_round_head(pen, base, back, w, h, main, second):
    (hx, hy), r, face = HEAD_IN_HAT[base]
    if base in ("knight_helmet", "football_helmet"):
        # A shell round the head, open over the face: the knight's with a plume and a nose
        # guard, the football player's with a stripe over the crown and a face guard under
        # the chin.
        if back:
            pen.circle(hx, hy, r + 9, main)
            return
        knight = base == "knight_helmet"
        if knight:
            pen.poly([(hx - 8, hy - r - 6), (hx + 4, 2), (hx + 30, 8), (hx + 8, hy - r - 4)],
                     second)
        pen.rect((hx - r - 9, hy - r - 9, hx + r + 9, hy + r + 4), main, radius=r)
        x0, y0, x1, y1 = face
        if not knight:
            pen.rect((hx - 7, hy - r - 8, hx + 7, y0 - 4), second, outline=None)
        pen.rect((x0, y0, x1, y1), (0, 0, 0, 0), radius=10, outline=None)
        pen.rect((x0, y0, x1, y1), None, radius=10, width=3)
        if knight:
            pen.line([(hx, y0 - 14), (hx, y0 - 2)], tint(main, -0.3), width=3)
        else:
            guard = (160, 165, 175)
            pen.line([(x0 - 2, y1 - 10), (x0 + 8, y1 + 8), (x1 - 8, y1 + 8), (x1 + 2, y1 - 10)],
                     guard, width=5)
            pen.line([(hx, y1 + 2), (hx, y1 + 10)], guard, width=4)
    elif base == "sombrero":
        # The crown on the head and the brim above the brows.
        brim_y = hy - r * 0.75
        if back:
            pen.ellipse((2, brim_y - 16, w - 2, brim_y + 14), tint(main, -0.1))
            return
        pen.ellipse((hx - 30, 4, hx + 30, brim_y + 8), main)
        pen.line([(hx - 28, brim_y - 12), (hx + 28, brim_y - 12)], second, width=5)
        pen.ellipse((2, brim_y - 8, w - 2, brim_y + 10), tint(main, 0.15))
    else:
        # An alligator's head with its jaws open round the face: the upper jaw over the hair,
        # the lower jaw under the chin, the mouth's inside behind.
        x0, y0, x1, y1 = face
        if back:
            pen.rect((x0 - 10, y0 - 4, w - 6, y1 + 6), (200, 90, 100), radius=16)
            return
        pen.poly([(x0 - 14, y0), (x0 - 8, 8), (hx + 10, 2), (w - 4, 12), (w - 4, y0)], main)
        for k in range(6):
            x = x0 - 6 + k * (w - 10 - x0) / 6
            pen.poly([(x, y0), (x + 6, y0 + 8), (x + 12, y0)], (250, 250, 250), width=1)
        for dx in (-14, 16):
            pen.circle(hx + dx, 10, 8, (250, 250, 240))
            pen.circle(hx + dx + 2, 10, 3, INK[:3])
        pen.poly([(x0 - 6, y1 + 2), (w - 4, y1 + 2), (w - 10, h - 4), (x0, h - 4)], main)
        for k in range(5):
            x = x0 + k * (w - 14 - x0) / 5
            pen.poly([(x, y1 + 2), (x + 6, y1 - 6), (x + 12, y1 + 2)], (250, 250, 250), width=1)


def hat(pen, name, w, h):
    base = re.sub(r"^hat_|(_front|_back)?\.png$", "", name)
    shape, main, second = HAT_LOOKS.get(base, ("cap", (120, 120, 120), (200, 200, 200)))
    back = name.endswith("_back.png")
    if back:
        main, second = tint(main, -0.25), tint(second, -0.25)
    if base in HEAD_IN_HAT:
        hat_round_head(pen, base, back, w, h, main, second)
        return
    cx, bottom = w / 2, h - 4
    if shape == "halo":
        pen.ellipse((6, 6, w - 6, h - 6), None, width=9, outline=(200, 160, 40, 255))
        pen.ellipse((8, 8, w - 8, h - 8), None, width=5, outline=main)
    elif shape == "crown":
        pts = [(6, bottom), (6, h * 0.3), (w * 0.27, h * 0.6), (cx, 6), (w * 0.73, h * 0.6),
               (w - 6, h * 0.3), (w - 6, bottom)]
        pen.poly(pts, main)
        pen.circle(cx, h * 0.7, 7, second)
    elif shape in ("ears", "ears_tall", "beanie_ears"):
        tall = shape == "ears_tall"
        for side in (-1, 1):
            x = cx + side * w * 0.25
            if tall:
                pen.ellipse((x - w * 0.14, 4, x + w * 0.14, bottom), main)
                pen.ellipse((x - w * 0.07, 16, x + w * 0.07, bottom - 12), second)
            else:
                pen.poly([(x - w * 0.2, bottom), (x + side * w * 0.05, 6), (x + w * 0.2, bottom)], main)
                if not back:
                    pen.poly([(x - w * 0.1, bottom - 4), (x + side * w * 0.04, 22),
                              (x + w * 0.1, bottom - 4)], second)
        if shape == "beanie_ears":
            pen.ellipse((w * 0.12, h * 0.35, w * 0.88, bottom + 20), main)
    elif shape in ("cone", "cone_bend"):
        tip = (w * 0.8, h * 0.2) if shape == "cone_bend" else (cx, 4)
        pen.poly([(w * 0.18, bottom - 10), tip, (w * 0.82, bottom - 10)], main)
        pen.rect((w * 0.1, bottom - 22, w * 0.9, bottom), second, radius=8)
        if shape == "cone_bend":
            pen.circle(tip[0], tip[1], 9, second)
        else:
            pen.poly(star_points(cx, h * 0.5, 11, 5), second)
    elif shape in ("tophat", "cowboy", "sombrero", "tam", "cap"):
        brim = {"tophat": 0.95, "cowboy": 1.0, "sombrero": 1.0, "tam": 0.8, "cap": 0.9}[shape]
        if shape == "tophat":
            pen.rect((w * 0.25, 6, w * 0.75, bottom - 10), main)
            pen.rect((w * 0.25, bottom - 34, w * 0.75, bottom - 22), second, width=2)
        elif shape == "tam":
            pen.ellipse((w * 0.1, h * 0.25, w * 0.9, bottom - 6), main)
            pen.circle(cx, h * 0.22, 9, second)
        else:
            top = 6 if shape != "sombrero" else 4
            pen.ellipse((w * 0.25, top, w * 0.75, bottom + h * 0.3), main)
        if not back or shape != "cap":
            left = w * (1 - brim) / 2
            pen.ellipse((left, bottom - 20, w - left, bottom), tint(main, 0.15))
        if shape == "sombrero":
            pen.line([(w * 0.3, bottom - 30), (w * 0.7, bottom - 30)], second, width=5)
        if shape == "cap" and not back:
            pen.rect((cx, bottom - 16, w - 2, bottom - 4), second, radius=6)
    elif shape == "helmet":
        pen.ellipse((6, 6, w - 6, bottom + h * 0.6), main)
        if not back:
            pen.rect((w * 0.2, h * 0.55, w * 0.8, h * 0.75), second, radius=4)
    elif shape == "bubble":
        pen.circle(cx, h / 2 + 8, min(w, h) / 2 - 2, main + (120,) if back else None,
                   outline=(230, 240, 255, 255), width=6)
        if not back:
            pen.arc((w * 0.22, h * 0.2, w * 0.62, h * 0.6), 200, 260, (255, 255, 255), width=6)
    elif shape == "propeller":
        pen.ellipse((w * 0.2, h * 0.4, w * 0.8, bottom + h * 0.3), main)
        pen.line([(cx, h * 0.42), (cx, h * 0.2)], width=4)
        pen.ellipse((cx - w * 0.35, h * 0.12, cx + w * 0.35, h * 0.28), second)
    elif shape == "bow":
        pen.poly([(cx, h * 0.55), (w * 0.1, h * 0.2), (w * 0.1, bottom)], main)
        pen.poly([(cx, h * 0.55), (w * 0.9, h * 0.2), (w * 0.9, bottom)], main)
        pen.circle(cx, h * 0.58, 10, second)
    elif shape == "star4":
        pen.poly(star_points(cx, h / 2, min(w, h) / 2 - 4, min(w, h) / 6, count=4), main)
        pen.circle(cx, h / 2, 6, second)
    elif shape == "horns":
        for side in (-1, 1):
            x = cx + side * w * 0.3
            pen.poly([(x - side * 14, bottom), (x + side * 16, 6), (x + side * 10, bottom)], main)
    elif shape == "headset":
        pen.arc((w * 0.12, 8, w * 0.88, bottom + h * 0.8), 180, 360, main, width=9)
        for x in (w * 0.12, w * 0.88):
            pen.rect((x - 10, bottom - 30, x + 10, bottom), second, radius=5)
    elif shape == "scouter":
        pen.rect((w * 0.55, h * 0.3, w * 0.95, h * 0.65), main + (200,), radius=6)
        pen.line([(w * 0.05, h * 0.8), (w * 0.55, h * 0.5)], second, width=6)
    elif shape == "fruit":
        pen.circle(cx, h * 0.6, min(w, h) * 0.36, main)
        pen.ellipse((cx, 4, cx + w * 0.3, h * 0.3), second)
    elif shape == "crazy":
        for k in range(5):
            x = w * 0.15 + k * w * 0.175
            pen.line([(x, bottom), (x + (k - 2) * 6, 8 + (k % 2) * 12)], main if k % 2 else second,
                     width=8)
    elif shape == "animal":
        animal_hat(pen, base, back, w, h, main, second)
    else:
        pen.ellipse((6, 6, w - 6, bottom), main)


def animal_hat(pen, base, back, w, h, main, second):
    """An animal lying on the head, its head to the right: each with what tells it apart."""
    bottom = h - 4
    hx, hy, r = w * 0.72, h * 0.35, min(w, h) * 0.22
    if base == "dolphin":
        pen.poly([(w * 0.08, h * 0.5), (w * 0.02, h * 0.3), (w * 0.2, h * 0.45)], main)
        pen.poly([(w * 0.4, h * 0.34), (w * 0.5, h * 0.08), (w * 0.6, h * 0.34)], main)
    if base == "watchdog" or base == "drooping_cat":
        # Ears behind the head: a dog's hang, a drooping cat's fold down.
        for dx in (-1.0, 0.95):
            pen.ellipse((hx + dx * r - 8, hy - r * 0.5, hx + dx * r + 8, hy + r * 0.9),
                        tint(main, -0.2))
    if base == "dead_cat":
        for dx in (-0.6, 0.5):
            pen.poly([(hx + dx * r - 8, hy - r * 0.6), (hx + dx * r, hy - r * 1.5),
                      (hx + dx * r + 8, hy - r * 0.6)], main)
    pen.ellipse((w * 0.1, h * 0.3, w * 0.9, bottom + 10), main)
    pen.circle(hx, hy, r, main)
    if back:
        return
    if base == "dolphin":
        pen.ellipse((hx + r * 0.5, hy, hx + r * 1.5, hy + r * 0.6), main)
    if base == "duck_blindfold":
        pen.poly([(hx + r * 0.8, hy - 2), (hx + r * 1.7, hy + 6), (hx + r * 0.8, hy + 12)],
                 (250, 160, 40))
        pen.rect((hx - r * 0.9, hy - r * 0.5, hx + r * 0.95, hy - r * 0.05), second, radius=3)
    elif base == "dead_cat":
        x, y = hx + r * 0.3, hy - r * 0.2
        pen.line([(x - 5, y - 5), (x + 5, y + 5)], width=3)
        pen.line([(x - 5, y + 5), (x + 5, y - 5)], width=3)
    else:
        pen.circle(hx + r * 0.3, hy - r * 0.2, 5, INK[:3])
    if base == "watchdog":
        pen.circle(hx + r * 0.95, hy + r * 0.2, 5, INK[:3])
    pen.ellipse((w * 0.3, h * 0.6, w * 0.6, bottom), second)


# Floors, walls and the tiles of traps.

def tile(pen, name, w, h):
    p = PHASES[phase_of(name)]
    if name.startswith("general_white_tile"):
        pen.rect((2, 2, w - 2, h - 2), (250, 250, 250), radius=10)
        return
    if name.startswith("hole"):
        pen.rect((2, 2, w - 2, h - 2), (30, 24, 40), radius=8)
        pen.rect((16, 16, w - 16, h - 16), (10, 8, 14), radius=6, outline=None)
        return
    if "_wall" in name or name.startswith("wall_new"):
        front = h - w * 0.6
        pen.rect((2, 2, w - 2, h - 2), p["wall"])
        pen.rect((2, 2, w - 2, front), p["top"])
        rows = 3
        for r in range(rows):
            y = front + (h - front) * (r + 1) / (rows + 1)
            pen.line([(6, y), (w - 6, y)], tint(p["wall"], -0.3), width=3)
            off = (w / 4) if r % 2 else (w / 2)
            pen.line([(off, y - (h - front) / (rows + 1)), (off, y)], tint(p["wall"], -0.3), width=3)
        # The top shows how the wall runs on: a seam along a vertical run (capped on its top
        # piece), rims round a single block, a line along a horizontal run; the variant tiles
        # carry their own marks (a vent, a crack), so a long wall of them does not look tiled.
        rim = tint(p["top"], -0.2)
        if "vertical_top" in name:
            pen.line([(w / 2, 8), (w / 2, front - 2)], rim, width=4)
            pen.line([(10, 10), (w - 10, 10)], rim, width=4)
        elif "vertical" in name:
            pen.line([(w / 2, 2), (w / 2, front - 2)], rim, width=4)
        elif "single" in name:
            pen.rect((10, 8, w - 10, front - 8), None, width=4, outline=rim)
        elif "horizontal_middle" in name:
            pen.line([(2, front / 2), (w - 2, front / 2)], rim, width=4)
        if name.startswith("wall_new_front"):
            pen.rect((w * 0.3, front + 10, w * 0.7, front + 34), tint(p["top"], 0.3), radius=4)
        variant = re.search(r"_wall_(\d)\.png$", name)
        if variant:
            k = int(variant.group(1))
            y = front + (h - front) * 0.45
            if k == 0:
                for j in range(3):
                    pen.line([(w * 0.35, y + j * 8), (w * 0.65, y + j * 8)], tint(p["wall"], -0.4),
                             width=3)
            else:
                pen.line([(w * 0.3, y - 10), (w * 0.42, y + 6), (w * 0.36, y + 20)],
                         tint(p["wall"], -0.45), width=3)
        if "horizontal_end" in name:
            pen.rect((w - 24, 2, w - 2, h - 2), tint(p["wall"], -0.15))
        return
    rng = seeded(name)
    pen.rect((1, 1, w - 1, h - 1), p["floor"], width=3)
    for k in range(6):
        x, y = rng.randint(12, w - 30), rng.randint(12, h - 30)
        pen.rect((x, y, x + rng.randint(10, 24), y + 4), p["floor2"], outline=None)
    pen.rect((8, 8, w - 8, h - 8), None, width=2, outline=tint(p["floor2"], -0.1))
    if "entrance" in name or "exit" in name:
        color = (80, 200, 110) if "exit" in name else (250, 200, 60)
        pen.rect((w * 0.2, h * 0.2, w * 0.8, h * 0.8), color, radius=12)
        glyph(pen, "arrow_up" if "exit" in name else "arrow_down", w / 2, h / 2, w * 0.22)


def plate(pen, w, h, color=(120, 124, 138)):
    pen.rect((3, 3, w - 3, h - 3), color, radius=8)
    pen.rect((14, 14, w - 14, h - 14), tint(color, -0.3), radius=6, width=2)


def spike(pen, name, w, h):
    if name.startswith("spike_grill"):
        # The grill takes the place of the floor tile, so it covers the whole cell.
        pen.rect((0, 0, w, h), (90, 90, 100), width=3)
        for k in range(1, 6):
            pen.line([(k * w / 6, 6), (k * w / 6, h - 6)], (60, 60, 70), width=5)
            pen.line([(6, k * h / 6), (w - 6, k * h / 6)], (60, 60, 70), width=5)
        return
    tile_kind = name.startswith("Spike_Trap")
    i = number(name)
    letter = name[-5] if name[-5] in "BCD" else ""
    if tile_kind:
        plate(pen, w, h, (110, 100, 120))
        height = [0, 0.3, 0.6, 1.0, 0.5][min(i, 5) - 1]
    else:
        rise = {1: 0.12, 2: 0.35, 3: 0.6, 4: 0.85, 5: 1.0}[min(i, 5)]
        height = 0.12 if letter else rise
    shake = {"B": -4, "C": 4, "D": 0}.get(letter, 0)
    for row in range(3):
        for col in range(3):
            x = w * (0.2 + 0.3 * col) + shake * (1 if row % 2 else -1)
            y = h * (0.3 + 0.28 * row)
            pen.ellipse((x - 12, y + 2, x + 12, y + 10), (40, 36, 50), width=1)
            if height > 0:
                tip = y - 48 * height
                pen.poly([(x - 10, y + 6), (x, tip), (x + 10, y + 6)], (214, 220, 232), width=2)
    if letter:
        pen.rect((4, 4, w - 4, h - 4), None, width=3, outline=(240, 80, 60, 160))


def trapdoor(pen, name, w, h):
    coloured = name.startswith("CTrap")
    color = (200, 120, 60) if coloured else (150, 120, 90)
    if name.startswith("fp_trap_door"):
        if name.endswith("base.png"):
            pen.rect((3, 3, w - 3, h - 3), (30, 24, 40), radius=6)
            return
        pen.rect((3, 3, w - 3, h - 3), color, radius=6)
        pen.line([(12, 12), (w - 12, h - 12)], tint(color, -0.3), width=3)
        pen.line([(w - 12, 12), (12, h - 12)], tint(color, -0.3), width=3)
        # Each quarter's hinge lies on its outer corner, where the panel swings down.
        corner = (12 if "left" in name else w - 12, 12 if "top" in name else h - 12)
        pen.circle(corner[0], corner[1], 6, (90, 90, 100), width=2)
        return
    if name.startswith("Trap_Door_Base"):
        pen.rect((3, 3, w - 3, h - 3), (60, 52, 64), radius=8)
        pen.rect((14, 14, w - 14, h - 14), (16, 12, 20), radius=4)
        return
    i = number(name)
    opening = {1: 0, 2: 0.3, 3: 0.65, 4: 0.95, 5: 0.9, 6: 0.7, 7: 0.45, 8: 0.2, 9: 0.05}[i]
    # The countdown door's frame is rimmed in its warning colour.
    pen.rect((3, 3, w - 3, h - 3), (60, 52, 64), radius=8,
             outline=tint(color, 0.2) if coloured else INK)
    pen.rect((14, 14, w - 14, h - 14), (16, 12, 20), radius=4)
    half = (w - 28) / 2 * (1 - opening)
    if half > 2:
        pen.rect((14, 14, 14 + half, h - 14), color, width=3)
        pen.rect((w - 14 - half, 14, w - 14, h - 14), color, width=3)
        for x in (14 + half - 8, w - 14 - half + 8):
            pen.circle(x, h / 2, 4, (230, 210, 120), width=1)


def slap(pen, name, w, h):
    i = number(name)
    angle = [0, -20, -45, -70, -85, -60, -40, -15, -5][i - 1]
    pen.rect((w * 0.35, h * 0.45, w * 0.65, h * 0.95), (110, 100, 120), radius=6)
    board = rotated([(w * 0.45, h * 0.8), (w * 0.95, h * 0.8), (w * 0.95, h * 0.66),
                     (w * 0.45, h * 0.66)], w * 0.47, h * 0.73, angle)
    pen.poly(board, (200, 150, 80))
    pen.circle(w * 0.47, h * 0.73, 10, (90, 90, 100))


def slapboard(pen, name, w, h):
    i = number(name, 0)
    lift = [0.18, 0.35, 0.55, 0.75, 0.92, 1.0, 0.6, 0.3][i]
    right = "Right" in name
    top = h - (h - 20) * lift
    pen.rect((8, top, w - 8, h - 4), (200, 150, 80), radius=8)
    for k in range(3):
        y = top + (h - 4 - top) * (k + 1) / 4
        pen.line([(16, y), (w - 16, y)], (150, 100, 50), width=3)
    pen.circle(w - 22 if right else 22, h - 20, 9, (90, 90, 100))


def vortex(pen, name, w, h):
    i = number(name)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 3
    pen.circle(cx, cy, r, (70, 40, 120))
    for arm in range(3):
        pts = []
        for k in range(24):
            t = k / 23
            a = math.radians(arm * 120 + i * 40 + t * 300)
            pts.append((cx + math.cos(a) * r * t, cy + math.sin(a) * r * t))
        pen.line(pts, (170, 120, 240), width=max(3, r / 8))
    pen.circle(cx, cy, r * 0.15, (20, 10, 30))


def conveyor(pen, name, w, h):
    if name == "conveyor_arrows.png":
        # The strip that slides along a running conveyor, one tile of it: two chevrons
        # pointing along x, so that copies side by side repeat. Its node sits 3.6 pixels
        # low: the chevrons are centred on the tile. White, for the conveyor's tint.
        cy = h / 2 - 3.6
        for x in range(0, w, 160):
            for dx in (-22, 22):
                tip = x + 80 + dx + 26
                pen.poly([(tip - 52, cy - 46), (tip - 26, cy - 46), (tip, cy), (tip - 26, cy + 46),
                          (tip - 52, cy + 46), (tip - 26, cy)], (250, 250, 246), width=3)
        return
    i = number(name, 0) if name.startswith("Conveyor_") else 0
    pen.rect((2, 2, w - 2, h - 2), (60, 64, 72), radius=6)

    def arrows(layer):
        # One more than fit, so that an arrow comes in at one edge as one leaves at the other.
        for k in range(-1, 3):
            y = h - ((k * 60 + i * 12) % 180) - 10
            layer.poly([(w * 0.25, y + 20), (w / 2, y - 10), (w * 0.75, y + 20), (w * 0.6, y + 20),
                        (w / 2, y + 8), (w * 0.4, y + 20)], (250, 200, 50), width=2)

    pen.inside((6, 6, w - 6, h - 6), 4, arrows)
    pen.rect((2, 2, w - 2, h - 2), None, width=4, radius=6)


def stop_hand(pen, w, h, color):
    """A raised open palm, fingers up, filling the frame."""
    for k, (x, top) in enumerate([(0.27, 0.12), (0.42, 0.05), (0.57, 0.07), (0.72, 0.15)]):
        pen.rect((w * x - w * 0.07, h * top, w * x + w * 0.07, h * 0.6), color, radius=w * 0.07)
    pen.poly([(w * 0.2, h * 0.62), (w * 0.06, h * 0.42), (w * 0.14, h * 0.36), (w * 0.3, h * 0.5)],
             color)
    pen.rect((w * 0.18, h * 0.45, w * 0.82, h * 0.92), color, radius=w * 0.16)


def walking_man(pen, w, h, color):
    """A figure in mid-stride, as on a crossing light."""
    pen.circle(w * 0.52, h * 0.14, h * 0.1, color)
    pen.poly([(w * 0.38, h * 0.28), (w * 0.64, h * 0.28), (w * 0.66, h * 0.6), (w * 0.4, h * 0.6)],
             color)
    pen.poly([(w * 0.42, h * 0.56), (w * 0.54, h * 0.6), (w * 0.3, h * 0.95), (w * 0.16, h * 0.92)],
             color)
    pen.poly([(w * 0.52, h * 0.58), (w * 0.64, h * 0.56), (w * 0.84, h * 0.92), (w * 0.7, h * 0.95)],
             color)
    pen.poly([(w * 0.4, h * 0.3), (w * 0.46, h * 0.36), (w * 0.22, h * 0.56), (w * 0.14, h * 0.5)],
             color)
    pen.poly([(w * 0.6, h * 0.3), (w * 0.66, h * 0.26), (w * 0.88, h * 0.46), (w * 0.82, h * 0.52)],
             color)


def redgreen(pen, name, w, h):
    # The sign is a dark lamp housing; hand and man are drawn light so that the code's red and
    # green tints give them their full colour in its middle.
    if name.startswith("red_green_base"):
        pen.rect((w * 0.3, h * 0.02, w * 0.7, h * 0.14), (90, 90, 100), radius=4)
        pen.rect((w * 0.06, h * 0.1, w * 0.94, h * 0.98), (60, 60, 70), radius=16)
        pen.rect((w * 0.14, h * 0.18, w * 0.86, h * 0.9), (22, 20, 28), radius=10)
        return
    if name.startswith("red_green_hand"):
        stop_hand(pen, w, h, (255, 200, 196))
        return
    if name.startswith("red_green_man"):
        walking_man(pen, w, h, (200, 255, 206))
        return
    i = number(name)
    # Red (1) turns to green (4) through orange and amber, and back through lime and a
    # red-orange, so the two ways never show the same lamp.
    colors = {1: (240, 50, 40), 2: (240, 120, 40), 3: (240, 200, 40), 4: (60, 200, 80),
              5: (180, 210, 50), 6: (240, 90, 50)}
    pen.rect((4, 4, w - 4, h - 4), (60, 60, 70), radius=14)
    pen.circle(w / 2, h / 2, min(w, h) * 0.32, colors[i])
    pen.circle(w / 2 - 12, h / 2 - 14, 8, (255, 255, 255), outline=None)


def elevator(pen, name, w, h):
    if name.startswith("Elevator_Tile"):
        i = number(name)
        pen.rect((3, 3, w - 3, h - 3), (90, 96, 110), radius=10)
        pen.rect((20, 20, w - 20, h - 20), (150, 160, 176), radius=8)
        for k in range(3):
            lit = k < i
            pen.circle(w * (0.3 + 0.2 * k), h * 0.82, 8, (120, 250, 140) if lit else (50, 60, 60),
                       width=2)
        glyph(pen, "arrow_up", w / 2, h * 0.45, w * 0.2, (250, 250, 250))
    elif name.startswith("Elevator_Arrow"):
        color = (250, 220, 60) if number(name) == 1 else (120, 100, 40)
        glyph(pen, "arrow_up", w / 2, h / 2, w * 0.4, color)
    elif name.startswith("Elevator_Box"):
        pen.rect((10, 10, w - 10, h * 0.5), (200, 206, 220), width=3, radius=6)
    else:
        pen.rect((6, 6, w - 6, h - 6), (110, 116, 132), radius=10)
        pen.line([(w / 2, 10), (w / 2, h - 10)], width=3)


# The note tile's light ring: its radius, and for each light the point where the tile puts the
# light's lower-left corner and the middle of its arc, in degrees anticlockwise from the right.
NOTE_RING_RADIUS = 50
NOTE_LIGHTS = {0: (81.328, 94.694, 54), 1: (105.224, 32.269, 342), 2: (48.606, 21.213, 270),
               3: (25.085, 34.969, 198), 4: (28.005, 93.918, 126)}


def musical(pen, name, w, h):
    if name.startswith("musical_note"):
        # Three notes: a single note, a pair beamed together, and a note with a flag and a dot.
        k = number(name, 0)
        glyph(pen, "note", w / 2 - (8 if k == 1 else 0), h / 2, min(w, h) * 0.45, (250, 250, 250))
        if k == 1:
            pen.line([(w / 2 + 6, h * 0.28), (w / 2 + 26, h * 0.2)], (250, 250, 250), width=5)
            pen.circle(w / 2 + 16, h * 0.7, min(w, h) * 0.12, (250, 250, 250))
        elif k == 2:
            pen.circle(w / 2 + min(w, h) * 0.3, h * 0.72, 4, (250, 250, 250))
    elif name.startswith("musical_light_ring"):
        # The tile places the ring's lower-left corner at (17.38, 15.562), so the ring's centre
        # is the tile's.
        cx, cy = 80 - 17.38, h - (80 - 15.562)
        pen.circle(cx, cy, NOTE_RING_RADIUS, None, width=4, outline=(250, 250, 250, 255))
    elif name.startswith("musical_light"):
        # Each light is a fifth of the ring, drawn where the tile places its lower-left corner.
        x, y, middle = NOTE_LIGHTS[number(name, 0)]
        cx, cy = 80 - x, h - (80 - y)
        r = NOTE_RING_RADIUS
        pen.arc((cx - r, cy - r, cx + r, cy + r), -(middle + 30), -(middle - 30),
                (250, 250, 250), width=9)
    elif name.startswith("musical_outline"):
        pen.rect((4, 4, w - 4, h - 4), None, width=6, radius=12)
    else:
        right, bottom = "right" in name, "bottom" in name
        x0, x1 = (w, 4) if right else (0, w - 4)
        y0, y1 = (h, 4) if bottom else (0, h - 4)
        pen.poly([(x0, y0), (x1, y0), (x0, y1)], (240, 200, 60), width=2)


# The checkpoint's parts are tinted by the game (off and on colours), so each is drawn in
# near-white: the tint is the colour, and light greys only shade it.
CHECKPOINT_SHADE = (222, 222, 222)


def checkpoint(pen, name, w, h):
    part = name[len("checkpoint_"):-4]
    cx, cy = w / 2, h / 2
    white = (255, 255, 255)
    if part == "base":
        pen.ellipse((14, h * 0.62, w - 14, h - 10), white, width=4, outline=CHECKPOINT_SHADE + (255,))
        pen.ellipse((30, h * 0.66, w - 30, h - 22), (244, 244, 244), width=0, outline=None)
    elif part == "outline":
        pen.rect((cx - 14, 16, cx + 14, h - 22), None, width=6, radius=10, outline=white + (255,))
        pen.ellipse((14, h * 0.62, w - 14, h - 10), None, width=6, outline=white + (255,))
    elif part == "light":
        pen.circle(cx, 34, 26, (255, 255, 255, 170), outline=None)
        pen.circle(cx, 34, 14, white, outline=None)
    elif part == "triangle":
        pen.poly([(cx + 8, 22), (cx + 58, 40), (cx + 8, 58)], white, width=3,
                 outline=CHECKPOINT_SHADE + (255,))
    else:
        pen.rect((cx - 10, 20, cx + 10, h - 26), white, width=3, radius=8,
                 outline=CHECKPOINT_SHADE + (255,))
        pen.rect((cx - 4, 26, cx + 1, h - 32), (238, 238, 238), width=0, outline=None)


def lever(pen, name, w, h):
    # The stick swings 70 degrees about its foot, short enough that the knob stays inside the
    # frame at both ends, so a lever at rest shows which way it is thrown.
    i = number(name)
    angle = -35 + (i - 1) * 14
    knob = 13
    foot = (w / 2, h * 0.78)
    length = min(h * 0.5, (w / 2 - knob - 4) / math.sin(math.radians(35)))
    pen.rect((w * 0.2, h * 0.7, w * 0.8, h - 6), (100, 100, 112), radius=8)
    top = rotated([(foot[0], foot[1] - length)], foot[0], foot[1], angle)[0]
    pen.line([foot, top], (80, 80, 90), width=8)
    on = i >= 4
    pen.circle(top[0], top[1], knob, (80, 210, 100) if on else (230, 70, 60))


def door(pen, name, w, h):
    p = PHASES[phase_of(name)]
    color = tint(p["wall"], 0.25)
    pen.rect((3, 3, w - 3, h - 3), color, radius=6)
    pen.rect((10, 10, w - 10, h - 10), None, width=3, outline=tint(color, -0.35))
    if w > 100 and h > 100:
        knob_x = w - 30 if "left" in name else 30
        pen.circle(knob_x, h / 2, 9, (240, 210, 90))
        pen.rect((w / 2 - 30, 30, w / 2 + 30, h * 0.4), tint(color, 0.3), width=2)
        if name.startswith("lobby_door"):
            # The lobby's door wears its sign.
            pen.rect((w / 2 - 40, h * 0.5, w / 2 + 40, h * 0.62), (250, 246, 236), radius=4, width=2)


def dust(pen, name, w, h):
    i = number(name)
    if "Directional" in name:
        count = 7 if "Small" in name else 6
        t = (i - 1) / (count - 1)
        for k in range(4):
            x = w * (0.15 + 0.2 * k) + t * w * 0.1
            r = (h * 0.3) * (1 - k * 0.18) * (0.6 + 0.5 * t)
            pen.circle(x, h / 2 + (k % 2) * 6, r, (235, 228, 210, int(255 * (1 - 0.8 * t))),
                       outline=(120, 110, 100, int(200 * (1 - t))), width=2)
        return
    color = (170, 130, 90) if "Brown" in name else (245, 245, 245)
    t = (i - 1) / 5
    for k, (dx, dy) in enumerate(((0, 0), (-0.18, 0.08), (0.18, 0.1), (0.05, -0.15))):
        r = w * (0.16 + 0.18 * t) * (1 - 0.15 * k)
        alpha = int(255 * (1 - 0.85 * t))
        pen.circle(w / 2 + dx * w, h / 2 + dy * h, r, color + (alpha,),
                   outline=(90, 80, 70, alpha), width=2)


def explosion(pen, name, w, h):
    i = number(name)
    count = 19 if "Trap" in name else (11 if "Bomb" in name else 8)
    t = (i - 1) / max(1, count - 1)
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 * (0.25 + 0.7 * min(1, t * 1.6))
    # The smoke rings the blast; the whole of it stays inside the frame.
    r = min(r, (min(w, h) / 2 - 4) / (0.8 + 0.25 * (0.5 + t)))
    fade = max(0, 1 - max(0, t - 0.5) * 2)
    # Each blast its own flame: a bomb's is red-orange, an eye's violet-hot, a trap's yellow.
    outer, inner, points = {"Bomb": ((240, 90, 40), (255, 200, 80), 9),
                            "Eye": ((230, 90, 200), (255, 220, 250), 11),
                            "Trap": ((250, 170, 40), (255, 240, 120), 7)}.get(
        next((k for k in ("Bomb", "Eye", "Trap") if k in name), ""),
        ((250, 140, 40), (255, 230, 90), 9))
    if fade > 0.05:
        pen.poly(star_points(cx, cy, r, r * 0.6, count=points, turn=i * 7),
                 outer + (int(255 * fade),))
        pen.poly(star_points(cx, cy, r * 0.65, r * 0.4, count=7, turn=i * 11),
                 inner + (int(255 * fade),))
    smoke = t * 0.9
    smoke_color = tint(outer, -0.55)[:3]
    for k in range(5):
        a = math.radians(k * 72 + i * 9)
        pen.circle(cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8, r * 0.25 * (0.5 + t),
                   smoke_color + (int(200 * smoke * (1 - t * 0.6)),), width=1)


def fountain(pen, name, w, h):
    water = (120, 200, 250)
    if name.startswith("lobby_fountain"):
        pen.ellipse((6, h * 0.35, w - 6, h - 6), (170, 170, 180))
        pen.ellipse((30, h * 0.42, w - 30, h - 30), (90, 160, 220))
    elif "segment" in name or "top" in name:
        i = number(name, 0)
        pen.ellipse((w * 0.1, h * (0.05 + 0.05 * i), w * 0.9, h * 0.95), water, width=2)
    else:
        pen.rect((3, 3, w - 3, h - 3), water, radius=min(w, h) / 2, width=2)


def critter(pen, name, w, h):
    if name.startswith("roomba"):
        pen.circle(w / 2, h / 2, min(w, h) / 2 - 6, (70, 74, 86))
        pen.circle(w / 2, h / 2, min(w, h) / 4, (120, 200, 240))
        return
    color = (240, 160, 70)
    if name.startswith("long_cat"):
        pen.rect((20, h * 0.35, w - 40, h - 10), color, radius=h * 0.3)
        hx, hy, r = w - 40, h * 0.45, h * 0.3
        for side in (-1, 1):
            pen.poly([(hx + side * r * 0.9, hy - r * 0.2), (hx + side * r * 0.75, hy - r * 1.25),
                      (hx + side * r * 0.15, hy - r * 0.8)], color)
        pen.circle(hx, hy, r, color)
        for side in (-1, 1):
            pen.circle(hx + side * r * 0.4, hy - 3, 4, INK[:3], outline=None)
        pen.poly([(hx - 5, hy + 6), (hx + 5, hy + 6), (hx, hy + 11)], (240, 130, 150), width=1)
        return
    pen.ellipse((10, h * 0.45, w - 10, h - 4), color)
    pen.circle(w / 2, h * 0.38, w * 0.3, color)
    for side in (-1, 1):
        x = w / 2 + side * w * 0.18
        pen.poly([(x - 10, h * 0.22), (x + side * 6, h * 0.02), (x + 10, h * 0.18)], color)
    pen.circle(w / 2 - 12, h * 0.36, 8, (250, 250, 250), width=2)
    pen.circle(w / 2 + 12, h * 0.36, 8, (250, 250, 250), width=2)


def blank(pen, name, w, h):
    pass


def prop(pen, name, w, h):
    """Furniture and decor: a body in the phase's palette with a detail by kind."""
    p = PHASES[phase_of(name)]
    wood, metal = (190, 140, 90), (170, 176, 190)
    rng = seeded(name)
    if "plant" in name:
        pen.rect((w * 0.28, h * 0.6, w * 0.72, h - 4), (200, 110, 70), radius=6)
        if "top" not in name or True:
            for k in range(5):
                a = math.radians(-160 + k * 35)
                x, y = w / 2 + math.cos(a) * w * 0.32, h * 0.42 + math.sin(a) * h * 0.3
                pen.ellipse((x - w * 0.16, y - h * 0.1, x + w * 0.16, y + h * 0.1),
                            (70 + rng.randint(0, 40), 170, 80))
    elif "desk" in name or "table" in name:
        pen.rect((6, h * 0.25, w - 6, h * 0.5), wood if "p3" not in name else metal, radius=6)
        pen.rect((16, h * 0.5, 34, h - 4), tint(wood, -0.3))
        pen.rect((w - 34, h * 0.5, w - 16, h - 4), tint(wood, -0.3))
        if "ping_pong" in name:
            pen.rect((10, h * 0.27, w - 10, h * 0.48), (60, 150, 90), radius=4)
            pen.line([(w / 2, h * 0.22), (w / 2, h * 0.5)], (250, 250, 250), width=3)
        elif "desk" in name:
            # Office desks, each with its own clutter: papers, a mug, a lamp, a plant.
            k = number(name, 0)
            if k == 0:
                pen.rect((w * 0.2, h * 0.18, w * 0.45, h * 0.3), (250, 250, 245), width=1)
            elif k == 1:
                pen.rect((w * 0.6, h * 0.1, w * 0.7, h * 0.27), (230, 90, 80), radius=3, width=2)
            elif k == 2:
                pen.line([(w * 0.3, h * 0.27), (w * 0.3, h * 0.06), (w * 0.42, h * 0.1)], width=3)
                pen.circle(w * 0.42, h * 0.12, 6, (250, 220, 90), width=2)
            else:
                pen.rect((w * 0.66, h * 0.14, w * 0.76, h * 0.27), (200, 110, 70), radius=2, width=2)
                pen.circle(w * 0.71, h * 0.1, 8, (80, 170, 80), width=2)
        elif "small_table" in name or "tablet" in name:
            # A small table: a cup on one, a book on the other, a tablet on the tablet's.
            if "tablet" in name:
                pen.rect((w * 0.35, h * 0.15, w * 0.65, h * 0.27), (40, 40, 50), radius=3, width=2)
                pen.rect((w * 0.38, h * 0.17, w * 0.62, h * 0.25), (110, 200, 230), outline=None)
            elif number(name, 0) == 0:
                pen.rect((w * 0.45, h * 0.12, w * 0.58, h * 0.27), (250, 250, 245), radius=3, width=2)
            else:
                pen.rect((w * 0.3, h * 0.2, w * 0.62, h * 0.27), (80, 110, 200), width=2)
        elif "lobby_table" in name:
            pen.circle(w * 0.5, h * 0.22, min(w, h) * 0.08, (240, 180, 200), width=2)
    elif "chair" in name or "bean_bag" in name:
        color = (220, 80, 80) if "bean" in name else tint(p["wall"], 0.2)
        if "small" in name:
            # A stool-like small chair: no back to speak of.
            pen.rect((w * 0.3, h * 0.35, w * 0.7, h * 0.6), color, radius=10)
            pen.rect((w * 0.2, h * 0.5, w * 0.8, h * 0.8), tint(color, 0.2), radius=10)
            pen.line([(w / 2, h * 0.8), (w / 2, h - 6)], width=6)
            return
        pen.rect((w * 0.2, h * 0.1, w * 0.8, h * 0.65), color, radius=14)
        pen.rect((w * 0.12, h * 0.5, w * 0.88, h * 0.8), tint(color, 0.2), radius=10)
        pen.line([(w / 2, h * 0.8), (w / 2, h - 6)], width=6)
    elif "monitor" in name and "array" not in name:
        # A desk monitor; each one shows its own screen.
        k = number(name, 0)
        screen = {2: (110, 200, 230), 3: (130, 230, 160)}[phase_of(name, 2)]
        pen.rect((6, 6, w - 6, h * 0.75), (60, 64, 76), radius=8)
        pen.rect((16, 16, w - 16, h * 0.68), screen, radius=4)
        pen.rect((w * 0.4, h * 0.75, w * 0.6, h - 4), (60, 64, 76))
        if k == 0:
            for row in range(3):
                y = 26 + row * 18
                pen.line([(24, y), (w * (0.5 + 0.12 * row), y)], tint(screen, -0.45), width=4)
        else:
            pen.line([(22, h * 0.6), (w * 0.35, h * 0.35), (w * 0.55, h * 0.5), (w - 22, h * 0.2)],
                     tint(screen, -0.45), width=4)
    elif "monitor" in name:
        pen.rect((6, 6, w - 6, h * 0.75), (60, 64, 76), radius=8)
        for k in range(3):
            x0 = 16 + k * (w - 32) / 3
            pen.rect((x0 + 4, 16, x0 + (w - 32) / 3 - 4, h * 0.68), (110, 200, 230), radius=4)
        pen.rect((w * 0.4, h * 0.75, w * 0.6, h - 4), (60, 64, 76))
    elif "calculator" in name:
        pen.rect((w * 0.2, 6, w * 0.8, h - 6), (70, 74, 88), radius=12)
        pen.rect((w * 0.28, 16, w * 0.72, h * 0.3), (170, 210, 150), radius=4)
        for row in range(4):
            for col in range(3):
                x = w * 0.3 + col * w * 0.14
                y = h * 0.38 + row * h * 0.13
                pen.rect((x, y, x + w * 0.1, y + h * 0.09),
                         (240, 140, 60) if col == 2 else (220, 222, 230), radius=3, width=1)
    elif "camera" in name:
        # A studio camera on its tripod, seen from behind or from the lens side.
        front = "front" in name or "wall" in name
        body = (70, 74, 88)
        if "wall" in name:
            pen.rect((4, h * 0.1, w * 0.3, h * 0.5), (120, 124, 140), width=2)
            pen.poly([(w * 0.3, h * 0.2), (w - 8, h * 0.1), (w - 8, h * 0.6), (w * 0.3, h * 0.45)],
                     body)
            pen.circle(w - 18, h * 0.35, h * 0.14, (30, 30, 40))
            pen.circle(w * 0.45, h * 0.3, 5, (240, 60, 60), width=1)
            return
        for dx in (-0.3, 0.0, 0.3):
            pen.line([(w / 2, h * 0.6), (w / 2 + dx * w, h - 6)], (90, 90, 100), width=5)
        pen.rect((w * 0.2, h * 0.2, w * 0.8, h * 0.6), body, radius=8)
        if front:
            pen.circle(w / 2, h * 0.4, h * 0.16, (30, 30, 40))
            pen.circle(w / 2 - 4, h * 0.36, h * 0.05, (150, 200, 240), outline=None)
        else:
            pen.rect((w * 0.3, h * 0.27, w * 0.7, h * 0.5), (110, 200, 230), radius=3)
            pen.circle(w * 0.75, h * 0.25, 5, (240, 60, 60), width=1)
    elif "instrument" in name:
        # Measuring instruments: a dial gauge, and an oscilloscope with its trace.
        pen.rect((8, h * 0.15, w - 8, h - 8), (200, 196, 180), radius=10)
        if number(name, 0) == 0:
            pen.circle(w / 2, h * 0.5, h * 0.26, (250, 250, 240))
            pen.line([(w / 2, h * 0.5), (w * 0.66, h * 0.34)], (220, 50, 50), width=4)
            for k in range(5):
                a = math.radians(200 + k * 35)
                pen.line([(w / 2 + math.cos(a) * h * 0.2, h * 0.5 + math.sin(a) * h * 0.2),
                          (w / 2 + math.cos(a) * h * 0.25, h * 0.5 + math.sin(a) * h * 0.25)],
                         width=2)
        else:
            pen.rect((18, h * 0.25, w * 0.68, h * 0.75), (30, 50, 40), radius=4)
            pts = [(22 + k * 4, h * 0.5 + math.sin(k * 0.6) * h * 0.14)
                   for k in range(int((w * 0.68 - 26) / 4))]
            pen.line(pts, (110, 250, 150), width=3)
            for k in range(3):
                pen.circle(w * 0.82, h * (0.32 + 0.18 * k), 7, (90, 90, 100), width=2)
    elif "sign_dne" in name:
        # Do not enter: a red disc with a white bar, on the yellow plate of the other signs.
        pen.rect((6, 6, w - 6, h - 6), (250, 220, 60), radius=10)
        r = min(w, h) * 0.34
        pen.circle(w / 2, h / 2, r, (220, 50, 50))
        pen.rect((w / 2 - r * 0.7, h / 2 - r * 0.18, w / 2 + r * 0.7, h / 2 + r * 0.18),
                 (250, 250, 250), radius=3)
    elif "sign" in name:
        pen.rect((6, 6, w - 6, h - 6), (250, 220, 60), radius=10)
        kind = "skull" if "skull" in name else ("bolt" if "shock" in name else "ring")
        glyph(pen, kind, w / 2, h / 2, min(w, h) * 0.3, (250, 250, 250))
    elif "chute" in name:
        pen.rect((6, 6, w - 6, h - 6), tint(p["wall"], 0.35), radius=10)
        pen.ellipse((20, 20, w - 20, h * 0.45), (30, 24, 40))
    elif "window" in name or "whiteboard" in name or "painting" in name:
        frame = wood if "painting" in name else metal
        pen.rect((4, 4, w - 4, h - 4), frame, radius=6)
        pen.rect((18, 18, w - 18, h - 18), (250, 250, 245) if "white" in name else (150, 200, 230))
        if "snake" in name:
            pts = [(w * 0.2 + j * w * 0.06, h / 2 + math.sin(j * 1.1) * h * 0.15) for j in range(11)]
            pen.line(pts, (80, 170, 80), width=8)
            pen.circle(pts[-1][0], pts[-1][1], 7, (80, 170, 80), width=2)
        elif "painting" in name:
            glyph(pen, "person", w / 2, h / 2, min(w, h) * 0.3, (200, 120, 80))
    elif "stairs" in name:
        steps = 5
        for k in range(steps):
            y = h - (k + 1) * h / steps
            pen.rect((k * w * 0.06, y, w - k * w * 0.06, y + h / steps), tint(p["top"], -0.05 * k))
    elif "pole" in name or "post" in name or "railing" in name or "stand" in name:
        pen.rect((4, 4, w - 4, h - 4), metal, radius=min(w, h) / 3)
    elif "cooler" in name:
        pen.rect((10, h * 0.3, w - 10, h - 4), (240, 240, 245), radius=8)
        pen.ellipse((14, 4, w - 14, h * 0.35), (140, 200, 250))
    elif "cup" in name:
        pen.rect((8, 10, w - 8, h - 4), (250, 250, 250), radius=6)
        pen.arc((w - 16, h * 0.3, w + 2, h * 0.7), 270, 90, width=4)
    elif "alligator" in name:
        # Lying along the floor, seen from the side: the tail to the left, the long jaws to
        # the right with their teeth, ridges along the back.
        green, belly = (80, 160, 70), (170, 200, 110)
        for x in (0.3, 0.42, 0.58, 0.7):
            pen.rect((w * x - 9, h * 0.62, w * x + 9, h - 6), tint(green, -0.15), radius=6)
        pen.poly([(6, h * 0.6), (w * 0.3, h * 0.38), (w * 0.3, h * 0.78)], green)
        for k in range(6):
            x = w * (0.28 + 0.07 * k)
            pen.poly([(x - 8, h * 0.36), (x, h * 0.24), (x + 8, h * 0.36)], tint(green, -0.2))
        pen.ellipse((w * 0.22, h * 0.32, w * 0.78, h * 0.82), green)
        pen.ellipse((w * 0.3, h * 0.62, w * 0.72, h * 0.8), belly, outline=None)
        for side, y0 in ((-1, h * 0.4), (1, h * 0.56)):
            jaw = [(w * 0.7, y0), (w - 6, y0 + 6 * side + 4), (w - 6, y0 + 16 + 6 * side),
                   (w * 0.7, y0 + 22)]
            pen.poly(jaw, green)
        for k in range(5):
            x = w * 0.76 + k * (w * 0.22 / 5)
            pen.poly([(x, h * 0.53), (x + 5, h * 0.6), (x + 10, h * 0.53)], (250, 250, 250),
                     width=1)
        pen.circle(w * 0.74, h * 0.36, 9, (240, 230, 120))
        pen.circle(w * 0.745, h * 0.36, 3.5, INK[:3], outline=None)
    else:
        color = tint(p["wall"], 0.3)
        pen.rect((6, 6, w - 6, h - 6), color, radius=12)
        pen.rect((w * 0.25, h * 0.25, w * 0.75, h * 0.75), tint(color, 0.3), radius=8)
