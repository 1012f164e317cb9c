"""The cutscenes' single pictures: backdrops as places, the figures told apart (Vivav in his
teal shirt and sunglasses, Viz with her pink dress and orange hair, PART as a yellow robot),
faces drawn as features at the size of their place, and the props of each stretch."""

import math

from draw import INK, SKIN, seeded, star_points, tint

VIVAV_SHIRT = (46, 170, 190)
VIVAV_PANTS = (50, 76, 150)
VIVAV_HAIR = (100, 60, 30)
VIZ_DRESS = (240, 120, 180)
VIZ_HAIR = (246, 150, 60)
PART_BODY = (240, 200, 70)
GLASS = (170, 220, 235, 150)
WHITE = (250, 250, 250)
RED = (220, 50, 50)


def viz_face(pen, name, w, h):
    """Viz happy and speaking, her eyes turned to the right of the picture."""
    pen.ellipse((4, 4, w - 4, h - 4), SKIN)
    for cx in (w * 0.33, w * 0.67):
        pen.ellipse((cx - w * 0.11, h * 0.2, cx + w * 0.11, h * 0.48), WHITE)
        # The pupils sit at the right edge of each eye: she looks after someone.
        pen.circle(cx + w * 0.06, h * 0.34, w * 0.045, INK, outline=None)
    pen.ellipse((w * 0.36, h * 0.58, w * 0.64, h * 0.86), (200, 70, 90))
    pen.arc((w * 0.2, h * 0.45, w * 0.8, h * 0.8), 20, 160, INK, width=4)


def backdrop(pen, name, w, h):
    rng = seeded(name)
    if "gallery" in name:
        pen.rect((0, 0, w, h), (30, 24, 46), width=0, outline=None)
        pen.rect((0, h * 0.72, w, h), (54, 44, 70), width=0, outline=None)
        for k in range(5):
            x = w * (0.1 + 0.2 * k)
            pen.poly([(x - 20, 0), (x + 20, 0), (x + 140, h * 0.72), (x - 140, h * 0.72)],
                     (70, 60, 96), outline=None)
        return
    if "window" in name:
        # A quarter of the shop window: its frame on two sides, glass with a glint.
        pen.rect((0, 0, w, h), (190, 225, 235, 70), width=0, outline=None)
        left = "_bl" in name or "_tl" in name
        top = "_tl" in name or "_tr" in name
        frame = (120, 80, 60)
        pen.rect((0, 0, w * 0.04, h) if left else (w * 0.96, 0, w, h), frame, width=4)
        pen.rect((0, 0, w, h * 0.04) if top else (0, h * 0.96, w, h), frame, width=4)
        pen.line([(w * 0.3, h * 0.2), (w * 0.5, h * 0.1)], (255, 255, 255, 160), width=30)
        return
    if "shop" in name:
        pen.rect((0, 0, w, h), (236, 220, 190), width=0, outline=None)
        pen.rect((0, h * 0.78, w, h), (160, 110, 80), width=0, outline=None)
        for shelf in range(3):
            y = h * (0.2 + 0.19 * shelf)
            pen.rect((w * 0.04, y + h * 0.14, w * 0.96, y + h * 0.17), (130, 90, 60))
            for k in range(26):
                x = w * 0.05 + k * w * 0.035
                color = (rng.randint(60, 230), rng.randint(60, 230), rng.randint(60, 230))
                pen.rect((x, y + h * 0.03, x + w * 0.028, y + h * 0.14), color, width=2)
        return
    if "money_grab" in name:
        pen.rect((0, 0, w, h), (120, 190, 240), width=0, outline=None)
        for k in range(14):
            x = k * w / 14
            top = h * rng.uniform(0.3, 0.6)
            pen.rect((x, top, x + w / 15, h), (90, 100, 130), width=3)
            for row in range(int((h - top) / 80)):
                pen.rect((x + 20, top + 20 + row * 80, x + 50, top + 50 + row * 80),
                         (250, 230, 140), width=0, outline=None)
        return
    if "viz_hurt" in name:
        color = (250, 226, 150) if "left" in name else (200, 230, 250)
        pen.rect((0, 0, w, h), color, width=0, outline=None)
        pen.rect((0, h * 0.75, w, h), tint(color, -0.25), width=0, outline=None)
        return
    # The street: sky, houses and the pavement.
    pen.rect((0, 0, w, h), (150, 200, 240), width=0, outline=None)
    for k in range(8):
        x = k * w / 8 + rng.randint(0, 60)
        top = h * rng.uniform(0.25, 0.45)
        pen.rect((x, top, x + w / 9, h * 0.75), (rng.randint(180, 240), rng.randint(120, 180),
                                                  rng.randint(100, 150)), width=4)
        pen.poly([(x - 20, top), (x + w / 18, top - 120), (x + w / 9 + 20, top)], (150, 60, 50))
    pen.rect((0, h * 0.75, w, h), (150, 150, 150), width=0, outline=None)


def vivav(pen, name, w, h):
    # The walking and leaning pictures wear their face and glasses as pictures of their own.
    separate = "walk_blank" in name or "window_lean" in name
    lean = "window_lean" in name
    cx, hy = (w * 0.55, h * (0.3 if lean else 0.38)) if separate else (w * 0.5, h * 0.28)
    head = min(w, h) * (0.3 if lean else 0.27 if separate else 0.2)
    pen.rect((cx - w * 0.2, hy + head * 0.8, cx + w * 0.2, h * 0.8), VIVAV_SHIRT, radius=30)
    pen.rect((cx - w * 0.18, h * 0.78, cx + w * 0.18, h - 6), VIVAV_PANTS, radius=10)
    pen.circle(cx, hy, head, SKIN)
    pen.ellipse((cx - head, hy - head * 1.05, cx + head, hy - head * 0.3), VIVAV_HAIR)
    if not separate:
        pen.rect((cx - head * 0.9, hy - head * 0.1, cx + head * 0.9, hy + head * 0.2), INK,
                 radius=8)
    if "wave" in name:
        pen.line([(cx + w * 0.2, h * 0.5), (cx + w * 0.4, h * 0.2)], SKIN, width=w * 0.06)
    if "flyer" in name or "money" in name:
        color = WHITE if "flyer" in name else (120, 170, 80)
        pen.rect((cx + w * 0.12, h * 0.45, cx + w * 0.45, h * 0.7), color, width=4)
        if "money" in name:
            pen.line([(cx + w * 0.28, h * 0.5), (cx + w * 0.28, h * 0.65)], INK, width=6)
    if "sad" in name:
        pen.arc((cx - head * 0.4, h * 0.36, cx + head * 0.4, h * 0.44), 200, 340, INK, width=4)


def viz(pen, name, w, h):
    # The large Viz wears her faces as pictures of their own, over her head's place.
    large = "large_blank" in name
    cx = w * (0.67 if large else 0.5)
    head = min(w, h) * (0.22 if large else 0.2)
    pen.ellipse((cx - head * 1.5, h * 0.1, cx - head * 0.5, h * 0.45), VIZ_HAIR)
    pen.ellipse((cx + head * 0.5, h * 0.1, cx + head * 1.5, h * 0.45), VIZ_HAIR)
    hy = h * (0.43 if large else 0.28)
    pen.poly([(cx - w * 0.12, hy + head * 0.7), (cx + w * 0.12, hy + head * 0.7),
              (cx + w * 0.3, h * 0.95), (cx - w * 0.3, h * 0.95)], VIZ_DRESS)
    pen.circle(cx, hy, head, SKIN)
    pen.ellipse((cx - head, hy - head * 1.1, cx + head, hy - head * 0.4), VIZ_HAIR)
    if "unconscious" in name:
        for ex in (cx - head * 0.4, cx + head * 0.4):
            pen.line([(ex - 12, h * 0.26), (ex + 12, h * 0.3)], INK, width=5)
            pen.line([(ex - 12, h * 0.3), (ex + 12, h * 0.26)], INK, width=5)
    elif "oops" in name:
        pen.circle(cx, h * 0.34, head * 0.2, INK)
        pen.rect((cx - w * 0.3, h * 0.88, cx + w * 0.3, h * 0.94), (90, 220, 200), radius=10)


def hoverboard(pen, name, w, h):
    pen.rect((w * 0.1, h * 0.8, w * 0.9, h * 0.9), (90, 220, 200), radius=20)
    pen.ellipse((w * 0.2, h * 0.9, w * 0.8, h * 0.98), (150, 250, 240, 160), outline=None)


def face(pen, name, w, h):
    """Features only: eyes, a mouth or glasses, transparent around them."""
    if "glasses" in name:
        for cx in (w * 0.3, w * 0.7):
            pen.rect((cx - w * 0.17, h * 0.25, cx + w * 0.17, h * 0.75), (30, 30, 40), radius=30)
        pen.line([(w * 0.47, h * 0.45), (w * 0.53, h * 0.45)], INK, width=12)
        return
    if "mouth" in name:
        pen.ellipse((w * 0.1, h * 0.3, w * 0.9, h * 0.7), (200, 70, 90))
        return
    if "freckles" in name:
        for k in range(5):
            pen.circle(w * (0.2 + 0.15 * k), h * 0.5, min(w, h) * 0.05, (200, 120, 90), outline=None)
        return
    if "mark" in name:
        pen.arc((w * 0.1, h * 0.1, w * 0.9, h * 0.9), 200, 340, (200, 120, 90), width=8)
        return
    if "vivav" in name:
        # His sunglasses hide his eyes: the brows over them and the mouth show his mood.
        raised = 0.1 if "noticed" in name else 0.0
        for cx in (w * 0.3, w * 0.7):
            pen.line([(cx - w * 0.14, h * (0.25 - raised)), (cx + w * 0.14, h * (0.2 - raised))],
                     VIVAV_HAIR, width=10)
        sad = "sad" in name
        if "noticed" in name:
            pen.ellipse((w * 0.42, h * 0.6, w * 0.58, h * 0.85), (160, 50, 60))
        else:
            pen.arc((w * 0.3, h * (0.65 if sad else 0.45), w * 0.7, h * (0.95 if sad else 0.8)),
                    200 if sad else 20, 340 if sad else 160, INK, width=8)
        return
    if "blank" in name:
        pen.ellipse((6, 6, w - 6, h - 6), SKIN)
        pen.ellipse((w * 0.1, 6, w * 0.9, h * 0.25), VIVAV_HAIR)
        return
    for cx in (w * 0.28, w * 0.72):
        if "squint" in name:
            pen.line([(cx - w * 0.15, h * 0.4), (cx + w * 0.15, h * 0.5),
                      (cx - w * 0.15, h * 0.6)], INK, width=14)
            continue
        pen.ellipse((cx - w * 0.18, h * 0.15, cx + w * 0.18, h * 0.85), WHITE)
        if "dollars" in name:
            pen.line([(cx, h * 0.2), (cx, h * 0.8)], (40, 150, 60), width=12)
            pen.arc((cx - w * 0.1, h * 0.25, cx + w * 0.1, h * 0.5), 90, 360, (40, 150, 60), width=12)
            pen.arc((cx - w * 0.1, h * 0.5, cx + w * 0.1, h * 0.75), 270, 180, (40, 150, 60), width=12)
        elif "console" in name:
            pen.rect((cx - w * 0.13, h * 0.35, cx + w * 0.13, h * 0.65), (60, 60, 80), radius=12)
            pen.circle(cx + w * 0.07, h * 0.5, w * 0.02, RED, outline=None)
        elif "sparkles" in name:
            pen.poly(star_points(cx, h * 0.5, w * 0.12, w * 0.05), (250, 230, 90))
        elif "confused" in name:
            pen.circle(cx + (w * 0.05 if cx < w / 2 else -w * 0.05), h * 0.55, w * 0.06, INK,
                       outline=None)
        else:
            pen.circle(cx, h * 0.55, w * 0.06, INK, outline=None)
    if any(k in name for k in ("happy", "speaking", "concerned", "confused", "neutral",
                               "noticed", "sad")):
        up = "sad" in name or "concerned" in name
        pen.arc((w * 0.3, h * (0.7 if up else 0.6), w * 0.7, h * (0.95 if up else 0.9)),
                200 if up else 20, 340 if up else 160, INK, width=6)


def jar(pen, name, w, h):
    pen.rect((w * 0.1, h * 0.12, w * 0.9, h * 0.96), GLASS, radius=w * 0.12)
    pen.rect((w * 0.18, h * 0.04, w * 0.82, h * 0.14), (120, 120, 140), radius=12)
    if "shine" in name:
        pen.line([(w * 0.25, h * 0.25), (w * 0.25, h * 0.7)], (255, 255, 255, 200), width=20)
    if "viz" in name or "vivav" in name or "dummy" in name:
        body = VIZ_DRESS if "viz" in name else VIVAV_SHIRT if "vivav" in name else (200, 200, 200)
        pen.circle(w * 0.5, h * 0.35, w * 0.16, SKIN if "dummy" not in name else body)
        pen.rect((w * 0.32, h * 0.5, w * 0.68, h * 0.85), body, radius=20)
        if "viz" in name:
            pen.ellipse((w * 0.3, h * 0.16, w * 0.7, h * 0.3), VIZ_HAIR)
        elif "vivav" in name:
            pen.rect((w * 0.36, h * 0.32, w * 0.64, h * 0.37), INK, radius=4)


def glow(pen, name, w, h):
    color = (250, 240, 160, 110) if "light" in name else (120, 250, 220, 110)
    if "light" in name:
        pen.poly([(w * 0.4, 0), (w * 0.6, 0), (w, h), (0, h)], color, outline=None)
    else:
        pen.ellipse((0, 0, w, h), color, outline=None)


def bubble(pen, name, w, h):
    if "cross" in name:
        pen.line([(w * 0.2, h * 0.2), (w * 0.8, h * 0.8)], RED, width=24)
        pen.line([(w * 0.8, h * 0.2), (w * 0.2, h * 0.8)], RED, width=24)
        return
    if "inside" in name:
        cx, cy = w * 0.5, h * 0.5
        if "lemonade" in name:
            pen.rect((cx - 50, cy - 70, cx + 50, cy + 70), (250, 230, 80), width=6)
        elif "lawn" in name:
            pen.rect((cx - 90, cy - 30, cx + 70, cy + 40), (70, 170, 70), width=6)
            pen.circle(cx - 60, cy + 50, 22, INK)
            pen.circle(cx + 40, cy + 50, 22, INK)
            pen.line([(cx + 70, cy - 30), (cx + 120, cy - 100)], INK, width=8)
        else:
            pen.ellipse((cx - 80, cy - 30, cx + 60, cy + 40), (150, 100, 60))
            pen.circle(cx + 70, cy - 30, 30, (150, 100, 60))
        return
    pen.ellipse((6, 6, w - 6, h - 30), WHITE)
    pen.circle(w * 0.2, h - 20, 14, WHITE)


def prop(pen, name, w, h):
    if "pole_grass" in name:
        for k in range(40):
            x = k * w / 40
            pen.poly([(x, h), (x + w / 80, 0), (x + w / 40, h)], (70, 170, 70), outline=None)
    elif "pole_sparks" in name:
        pen.poly(star_points(w / 2, h / 2, min(w, h) * 0.48, min(w, h) * 0.2, count=8),
                 (250, 220, 60))
    elif "pole" in name:
        pen.rect((w * 0.4, 0, w * 0.6, h), (150, 150, 160), radius=8)
        pen.circle(w * 0.5, h * 0.1, w * 0.3, RED)
    elif "ambulance" in name:
        if "instruments" in name:
            pen.rect((6, 6, w - 6, h - 6), (200, 210, 220), radius=20)
            pen.line([(w * 0.1, h * 0.5), (w * 0.3, h * 0.5), (w * 0.4, h * 0.2), (w * 0.5, h * 0.8),
                      (w * 0.6, h * 0.5), (w * 0.9, h * 0.5)], (40, 200, 80), width=8)
        else:
            pen.rect((6, h * 0.15, w - 6, h * 0.8), WHITE, radius=30)
            pen.rect((w * 0.42, h * 0.3, w * 0.58, h * 0.65), RED, width=0, outline=None)
            pen.rect((w * 0.3, h * 0.4, w * 0.7, h * 0.55), RED, width=0, outline=None)
            for x in (w * 0.25, w * 0.75):
                pen.circle(x, h * 0.82, h * 0.12, INK)
    elif "part" in name:
        pen.rect((w * 0.15, h * 0.1, w * 0.85, h * 0.8), PART_BODY, radius=30)
        pen.rect((w * 0.25, h * 0.2, w * 0.75, h * 0.45), (40, 50, 60), radius=12)
        pen.circle(w * 0.4, h * 0.32, 12, (120, 250, 220), outline=None)
        pen.circle(w * 0.6, h * 0.32, 12, (120, 250, 220), outline=None)
        pen.rect((w * 0.2, h * 0.8, w * 0.8, h * 0.95), (60, 60, 70), radius=10)
    elif "flip" in name:
        pen.rect((w * 0.1, h * 0.05, w * 0.9, h * 0.55), (40, 40, 50), radius=20)
        pen.rect((w * 0.2, h * 0.15, w * 0.8, h * 0.45), (250, 140, 60), radius=10)
        pen.line([(w * 0.5, h * 0.55), (w * 0.5, h * 0.95)], INK, width=20)
        pen.line([(w * 0.3, h * 0.95), (w * 0.7, h * 0.95)], INK, width=20)
    elif "light" in name:
        pen.rect((w * 0.3, 0, w * 0.7, h * 0.6), (90, 90, 100), radius=10)
        pen.ellipse((w * 0.1, h * 0.5, w * 0.9, h), (250, 240, 160))
    elif "cloud" in name:
        for cx, cy, r in ((0.3, 0.6, 0.22), (0.5, 0.45, 0.28), (0.72, 0.6, 0.22)):
            pen.circle(w * cx, h * cy, min(w, h) * r, (245, 245, 250))
    elif "flyer" in name:
        pen.rect((w * 0.1, h * 0.05, w * 0.9, h * 0.95), WHITE, radius=8)
        pen.rect((w * 0.25, h * 0.15, w * 0.75, h * 0.45), (60, 60, 80), radius=20)
        for k in range(5):
            pen.line([(w * 0.2, h * (0.55 + 0.07 * k)), (w * 0.8, h * (0.55 + 0.07 * k))], INK,
                     width=6)
    elif "label" in name:
        color = VIVAV_SHIRT if "vivav" in name else VIZ_DRESS
        pen.rect((6, 6, w - 6, h - 6), color, radius=h * 0.3)
        pen.rect((w * 0.15, h * 0.35, w * 0.85, h * 0.65), WHITE, radius=h * 0.1)
    elif "exclamation" in name:
        pen.rect((w * 0.4, 8, w * 0.6, h * 0.7), RED, radius=8)
        pen.circle(w * 0.5, h * 0.85, w * 0.1, RED)
    elif "split" in name:
        pen.rect((0, 0, w, h), None, width=24, outline=INK)
        pen.line([(w * 0.05, h * 0.45), (w, h * 0.45)], INK, width=24)
    elif "filter" in name:
        pen.rect((0, 0, w, h), (120, 200, 160, 70), width=0, outline=None)
    elif "jar_front" in name:
        pen.rect((w * 0.05, h * 0.05, w * 0.95, h * 0.97), GLASS, radius=w * 0.2)
        pen.rect((w * 0.1, 0, w * 0.9, h * 0.06), (120, 120, 140), radius=20)
    elif "glass" in name:
        pen.rect((0, 0, w, h), (180, 220, 240, 90), width=0, outline=None)
        pen.line([(w * 0.2, h * 0.2), (w * 0.4, h * 0.1)], WHITE, width=16)
    else:
        pen.poly(star_points(w / 2, h / 2, min(w, h) * 0.48, min(w, h) * 0.2), (250, 230, 90))


def scene(pen, name, w, h):
    """One cutscene picture, by what its name says it is."""
    base = name[:-4]
    if base.endswith(("_bg", "_bl", "_br", "_tl", "_tr")) or "_bg_" in base:
        backdrop(pen, base, w, h)
    elif "hoverboard" in base:
        hoverboard(pen, base, w, h)
    elif "bubble" in base and "large_jar" not in base:
        bubble(pen, base, w, h)
    elif base.startswith("sc_jar") or "jar_glow" in base:
        (glow if "glow" in base or "light" in base else jar)(pen, base, w, h)
    elif "large_jar_bubble" in base:
        pen.circle(w / 2, h / 2, min(w, h) * 0.4, (220, 250, 255, 180))
    elif "face" in base or "glasses" in base or "freckles" in base:
        face(pen, base, w, h)
    elif base.startswith("sc_viz") and "label" not in base:
        viz(pen, base, w, h)
    elif (base.startswith("sc_vivav") and "label" not in base) or "pole_hit_vivav" in base:
        vivav(pen, base, w, h)
    elif "star" in base or "sparkle" in base:
        pen.poly(star_points(w / 2, h / 2, min(w, h) * 0.48, min(w, h) * 0.2),
                 (250, 250, 250) if "white" in base else (250, 220, 60))
    else:
        prop(pen, base, w, h)
