"""Drawing of every frame: flat shapes with a dark outline, one palette per family.

Each style is a function (pen, name, w, h). The pen draws in frame pixels with the origin at
the top left; pictures are drawn at twice their size and scaled down, which smooths edges.
Frames of one animation differ by the number at the end of their name.
"""

import math
import random
import re
import zlib

from PIL import Image, ImageDraw

INK = (34, 27, 44, 255)
SUPERSAMPLE = 2

PHASES = {
    1: dict(floor=(222, 196, 150), floor2=(204, 176, 130), wall=(176, 112, 82), top=(214, 150, 110)),
    2: dict(floor=(176, 190, 204), floor2=(156, 170, 188), wall=(92, 110, 140), top=(130, 150, 180)),
    3: dict(floor=(170, 204, 170), floor2=(150, 186, 152), wall=(70, 120, 96), top=(110, 166, 130)),
    4: dict(floor=(186, 164, 206), floor2=(166, 142, 190), wall=(96, 70, 128), top=(140, 110, 172)),
}

COSTUMES = {
    "": dict(shirt=(46, 170, 190), pants=(50, 76, 150), shoe=(120, 70, 40), hair=(100, 60, 30)),
    "plumber_": dict(shirt=(220, 50, 50), pants=(40, 80, 200), shoe=(110, 60, 30), hair=(70, 40, 20)),
    "solo_": dict(shirt=(236, 232, 220), pants=(40, 40, 50), shoe=(60, 40, 30), hair=(80, 50, 30)),
    "cyber_": dict(shirt=(40, 40, 56), pants=(80, 250, 160), shoe=(30, 30, 40), hair=(240, 60, 200)),
    "kamehameha_": dict(shirt=(250, 140, 30), pants=(250, 140, 30), shoe=(40, 60, 160), hair=(30, 30, 30)),
    "bling_": dict(shirt=(240, 200, 50), pants=(120, 50, 160), shoe=(250, 250, 250), hair=(30, 20, 10)),
}
SKIN = (250, 214, 176)


def seeded(name):
    return random.Random(zlib.crc32(name.encode()))


def number(name, default=1):
    found = re.findall(r"(\d+)", name)
    return int(found[-1]) if found else default


def tint(color, amount):
    """Lighter for a positive amount, darker for a negative one (-1 to 1)."""
    target = 255 if amount > 0 else 0
    return tuple(int(c + (target - c) * abs(amount)) for c in color[:3]) + (255,)


def rgba(color):
    """A colour with its alpha: the fourth part when given, else opaque."""
    return tuple(color[:3]) + ((color[3],) if len(color) > 3 else (255,))


class Pen:
    """ImageDraw in frame pixels over a supersampled picture."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.scale = SUPERSAMPLE if max(w, h) <= 1024 else 1
        self.image = Image.new("RGBA", (w * self.scale, h * self.scale), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)
        self.line_width = max(2, min(w, h) // 28)

    def _pts(self, points):
        return [(x * self.scale, y * self.scale) for x, y in points]

    def _box(self, box):
        x0, y0, x1, y1 = box
        return [min(x0, x1) * self.scale, min(y0, y1) * self.scale,
                max(x0, x1) * self.scale, max(y0, y1) * self.scale]

    def _width(self, width):
        return max(1, int((self.line_width if width is None else width) * self.scale))

    def ellipse(self, box, fill, width=None, outline=INK):
        self.draw.ellipse(self._box(box), fill=rgba(fill) if fill else None,
                          outline=outline, width=self._width(width))

    def circle(self, cx, cy, r, fill, width=None, outline=INK):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, width, outline)

    def rect(self, box, fill, width=None, radius=0, outline=INK):
        self.draw.rounded_rectangle(self._box(box), radius=radius * self.scale,
                                    fill=rgba(fill) if fill else None, outline=outline,
                                    width=self._width(width))

    def poly(self, points, fill, width=None, outline=INK):
        pts = self._pts(points)
        self.draw.polygon(pts, fill=rgba(fill) if fill else None)
        if outline is not None:
            self.draw.line(pts + pts[:1], fill=outline, width=self._width(width), joint="curve")

    def line(self, points, color=INK, width=None):
        self.draw.line(self._pts(points), fill=rgba(color), width=self._width(width),
                       joint="curve")

    def arc(self, box, start, end, color=INK, width=None):
        self.draw.arc(self._box(box), start, end, fill=rgba(color), width=self._width(width))

    def inside(self, box, radius, draw_layer):
        """Runs draw_layer(pen) on a clear layer and keeps of it what lies in the rounded box,
        for a pattern that runs on past its frame's edge."""
        layer = Pen(self.w, self.h)
        draw_layer(layer)
        mask = Image.new("L", layer.image.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle(self._box(box), radius=radius * self.scale,
                                               fill=255)
        clear = Image.new("RGBA", layer.image.size, (0, 0, 0, 0))
        self.image.alpha_composite(Image.composite(layer.image, clear, mask))

    def finish(self):
        if self.scale == 1:
            return self.image
        return self.image.resize((self.w, self.h), Image.LANCZOS)


def rotated(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)
            for x, y in points]


def star_points(cx, cy, outer, inner, count=5, turn=-90):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# Glyphs: small symbols drawn into a box, used by icons, medals, signs and buttons.

def glyph(pen, kind, cx, cy, r, color=(255, 255, 255)):
    if kind == "star":
        pen.poly(star_points(cx, cy, r, r * 0.45), color)
    elif kind == "arrow_left" or kind == "arrow_right":
        d = -1 if kind == "arrow_left" else 1
        pen.poly([(cx - d * r, cy - r * 0.35), (cx, cy - r * 0.35), (cx, cy - r * 0.8),
                  (cx + d * r, cy), (cx, cy + r * 0.8), (cx, cy + r * 0.35),
                  (cx - d * r, cy + r * 0.35)], color)
    elif kind == "arrow_up" or kind == "arrow_down":
        d = -1 if kind == "arrow_up" else 1
        pen.poly([(cx - r * 0.35, cy - d * r), (cx - r * 0.35, cy), (cx - r * 0.8, cy),
                  (cx, cy + d * r), (cx + r * 0.8, cy), (cx + r * 0.35, cy),
                  (cx + r * 0.35, cy - d * r)], color)
    elif kind == "heart":
        pen.circle(cx - r * 0.42, cy - r * 0.25, r * 0.45, color)
        pen.circle(cx + r * 0.42, cy - r * 0.25, r * 0.45, color)
        pen.poly([(cx - r * 0.85, cy - r * 0.05), (cx + r * 0.85, cy - r * 0.05), (cx, cy + r * 0.9)],
                 color)
        pen.circle(cx - r * 0.42, cy - r * 0.25, r * 0.36, color, outline=None)
        pen.circle(cx + r * 0.42, cy - r * 0.25, r * 0.36, color, outline=None)
    elif kind == "clock":
        pen.circle(cx, cy, r, color)
        pen.line([(cx, cy), (cx, cy - r * 0.65)])
        pen.line([(cx, cy), (cx + r * 0.5, cy + r * 0.1)])
    elif kind == "skull":
        pen.ellipse((cx - r * 0.8, cy - r, cx + r * 0.8, cy + r * 0.5), color)
        pen.rect((cx - r * 0.45, cy + r * 0.3, cx + r * 0.45, cy + r * 0.85), color)
        pen.circle(cx - r * 0.33, cy - r * 0.2, r * 0.22, INK[:3])
        pen.circle(cx + r * 0.33, cy - r * 0.2, r * 0.22, INK[:3])
    elif kind == "bolt":
        pen.poly([(cx + r * 0.2, cy - r), (cx - r * 0.6, cy + r * 0.15), (cx - r * 0.05, cy + r * 0.15),
                  (cx - r * 0.25, cy + r), (cx + r * 0.6, cy - r * 0.15), (cx + r * 0.05, cy - r * 0.15)],
                 color)
    elif kind == "gear":
        teeth = []
        for i in range(16):
            rr = r if i % 2 == 0 else r * 0.75
            a = math.radians(i * 22.5)
            teeth.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        pen.poly(teeth, color)
        pen.circle(cx, cy, r * 0.3, INK[:3])
    elif kind == "grid":
        s = r * 0.55
        for dx in (-1, 1):
            for dy in (-1, 1):
                pen.rect((cx + dx * s - s * 0.45, cy + dy * s - s * 0.45,
                          cx + dx * s + s * 0.45, cy + dy * s + s * 0.45), color)
    elif kind == "house":
        pen.poly([(cx - r, cy), (cx, cy - r), (cx + r, cy)], color)
        pen.rect((cx - r * 0.7, cy - r * 0.05, cx + r * 0.7, cy + r * 0.85), color)
        pen.rect((cx - r * 0.2, cy + r * 0.3, cx + r * 0.2, cy + r * 0.85), tint(color, -0.4))
    elif kind == "door":
        pen.rect((cx - r * 0.6, cy - r, cx + r * 0.6, cy + r), color)
        pen.circle(cx + r * 0.3, cy, r * 0.1, INK[:3])
    elif kind == "retry":
        pen.arc((cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8), 40, 330, color,
                width=max(3, r * 0.3))
        pen.poly([(cx + r * 0.9, cy - r * 0.75), (cx + r * 0.95, cy + r * 0.05),
                  (cx + r * 0.2, cy - r * 0.25)], color)
    elif kind == "note":
        pen.circle(cx - r * 0.35, cy + r * 0.55, r * 0.35, color)
        pen.rect((cx - r * 0.05, cy - r * 0.9, cx + r * 0.12, cy + r * 0.55), color)
        pen.poly([(cx + r * 0.05, cy - r * 0.9), (cx + r * 0.75, cy - r * 0.5),
                  (cx + r * 0.05, cy - r * 0.3)], color)
    elif kind == "stairs":
        steps = []
        for i in range(4):
            steps += [(cx - r + i * r * 0.5, cy + r - i * r * 0.5),
                      (cx - r + i * r * 0.5, cy + r - (i + 1) * r * 0.5)]
        pen.poly(steps + [(cx + r, cy - r), (cx + r, cy + r)], color)
    elif kind == "infinity":
        pen.arc((cx - r, cy - r * 0.45, cx, cy + r * 0.45), 0, 360, color, width=max(3, r * 0.22))
        pen.arc((cx, cy - r * 0.45, cx + r, cy + r * 0.45), 0, 360, color, width=max(3, r * 0.22))
    elif kind == "globe":
        pen.circle(cx, cy, r, color)
        pen.ellipse((cx - r * 0.4, cy - r, cx + r * 0.4, cy + r), None)
        pen.line([(cx - r, cy), (cx + r, cy)])
    elif kind == "bubble":
        pen.ellipse((cx - r, cy - r * 0.7, cx + r, cy + r * 0.5), color)
        pen.poly([(cx - r * 0.4, cy + r * 0.3), (cx - r * 0.6, cy + r), (cx, cy + r * 0.4)], color)
    elif kind == "check":
        pen.line([(cx - r * 0.7, cy), (cx - r * 0.15, cy + r * 0.55), (cx + r * 0.75, cy - r * 0.6)],
                 color, width=max(4, r * 0.3))
    elif kind == "lock":
        pen.arc((cx - r * 0.5, cy - r, cx + r * 0.5, cy), 180, 360, color, width=max(3, r * 0.2))
        pen.rect((cx - r * 0.7, cy - r * 0.45, cx + r * 0.7, cy + r * 0.8), color, radius=r * 0.15)
    elif kind == "cake":
        pen.rect((cx - r * 0.8, cy - r * 0.1, cx + r * 0.8, cy + r * 0.7), (240, 180, 200))
        pen.rect((cx - r * 0.8, cy - r * 0.35, cx + r * 0.8, cy - r * 0.05), (255, 245, 240))
        pen.circle(cx, cy - r * 0.6, r * 0.2, (230, 40, 60))
    elif kind == "person":
        pen.circle(cx, cy - r * 0.5, r * 0.4, color)
        pen.ellipse((cx - r * 0.75, cy, cx + r * 0.75, cy + r * 1.2), color)
    elif kind == "ring":
        pen.circle(cx, cy, r, None, width=max(3, r * 0.25), outline=rgba(color))
    else:
        pen.circle(cx, cy, r * 0.7, color)


def frame_index(name, count):
    """The 0-based index of an animation frame among `count` and its phase 0 to 1."""
    i = number(name)
    return i, (i % count) / count
