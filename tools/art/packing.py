"""Packs the frames of one sprite sheet tight: each frame is trimmed to its opaque pixels,
frames with the same pixels share one place, a frame may lie turned a quarter turn
clockwise, and small frames fill the transparent middle of hollow ones (window frames,
rings, monitors). The result is deterministic for the same frames.
"""

from PIL import Image

PADDING = 2
MAX_SIDE = 4096
# A hollow middle is looked for in cells of this many pixels, and only in frames large enough
# for another frame to fit inside.
HOLE_CELL = 8
HOLE_MIN_AREA = 200 * 200
# Frames shown under a progress timer keep their whole box: the timer sweeps the box it is
# given, so a trimmed picture would fill at another pace.
UNTRIMMED = {"Progress_Green.png"}


class Trimmed:
    """A frame's opaque part: the picture as stored, where it lay in the frame, and a key of
    its pixels for sharing."""

    def __init__(self, name, image):
        self.name = name
        self.source = image.size
        box = None if name in UNTRIMMED else image.getchannel("A").getbbox()
        if name in UNTRIMMED:
            box = (0, 0) + image.size
        elif box is None:
            # Nothing to draw: one transparent pixel keeps the frame's rectangle real.
            box = (0, 0, 1, 1)
        self.box = box
        self.image = image.crop(box)
        self.key = (self.source, box, self.image.tobytes())


def _hole(image):
    """The largest fully transparent rectangle inside the picture, on a grid of HOLE_CELL
    pixels, as (x0, y0, x1, y1), or None."""
    w, h = image.size
    if w * h < HOLE_MIN_AREA * 2:
        return None
    cols, rows = w // HOLE_CELL, h // HOLE_CELL
    mask = image.getchannel("A").point(lambda v: 255 if v else 0)
    cells = mask.crop((0, 0, cols * HOLE_CELL, rows * HOLE_CELL)).reduce(HOLE_CELL)
    data = cells.tobytes()
    heights = [0] * cols
    best, best_area = None, 0
    for row in range(rows):
        line = data[row * cols:(row + 1) * cols]
        for col in range(cols):
            heights[col] = heights[col] + 1 if line[col] == 0 else 0
        stack = []
        for col in range(cols + 1):
            height = heights[col] if col < cols else 0
            start = col
            while stack and stack[-1][1] >= height:
                start, top = stack.pop()
                area = top * (col - start)
                if area > best_area:
                    best_area = area
                    best = (start, row - top + 1, col, row + 1)
            stack.append((start, height))
    if best is None or best_area * HOLE_CELL * HOLE_CELL < HOLE_MIN_AREA:
        return None
    return tuple(v * HOLE_CELL for v in best)


class _Bin:
    """Maximal-rectangles placement in a W x H bin, best short side fit."""

    def __init__(self, width, height):
        self.free = [(0, 0, width, height)]

    def find(self, w, h, may_turn):
        best = None
        for fx, fy, fw, fh in self.free:
            for turned, pw, ph in ((False, w, h), (True, h, w)) if may_turn else ((False, w, h),):
                if pw <= fw and ph <= fh:
                    score = (min(fw - pw, fh - ph), max(fw - pw, fh - ph), fy, fx, turned)
                    if best is None or score < best[0]:
                        best = (score, fx, fy, pw, ph, turned)
        return None if best is None else best[1:]

    def take(self, x, y, w, h):
        kept = []
        for fx, fy, fw, fh in self.free:
            if x >= fx + fw or x + w <= fx or y >= fy + fh or y + h <= fy:
                kept.append((fx, fy, fw, fh))
                continue
            if x > fx:
                kept.append((fx, fy, x - fx, fh))
            if x + w < fx + fw:
                kept.append((x + w, fy, fx + fw - x - w, fh))
            if y > fy:
                kept.append((fx, fy, fw, y - fy))
            if y + h < fy + fh:
                kept.append((fx, y + h, fw, fy + fh - y - h))
        self.free = kept
        self._prune()

    def give(self, x, y, w, h):
        if w > 0 and h > 0:
            self.free.append((x, y, w, h))
            self._prune()

    def _prune(self):
        def inside(a, b):
            return (a[0] >= b[0] and a[1] >= b[1] and a[0] + a[2] <= b[0] + b[2]
                    and a[1] + a[3] <= b[1] + b[3])

        unique = sorted(set(self.free), key=lambda r: (-r[2] * r[3], r))
        kept = []
        for rect in unique:
            if not any(inside(rect, other) for other in kept):
                kept.append(rect)
        self.free = kept


def _place_all(pictures, holes, width, height):
    """{key: (x, y, turned)} for every picture within width x height, or None."""
    room = _Bin(width - PADDING, height - PADDING)
    order = sorted(pictures, key=lambda p: (-max(p.image.size), -p.image.size[0] * p.image.size[1],
                                            p.name))
    places = {}
    for picture in order:
        w, h = picture.image.size
        found = room.find(w + PADDING, h + PADDING, True)
        if found is None:
            return None
        x, y, pw, ph, turned = found
        room.take(x, y, pw, ph)
        places[picture.key] = (x + PADDING, y + PADDING, turned)
        hole = holes.get(picture.key)
        if hole is not None:
            hx0, hy0, hx1, hy1 = hole
            if turned:
                # Turned clockwise, picture column c lands on row c, picture row r on
                # column h - 1 - r.
                hx0, hy0, hx1, hy1 = h - hy1, hx0, h - hy0, hx1
            room.give(x + PADDING + hx0, y + PADDING + hy0, hx1 - hx0 - PADDING,
                      hy1 - hy0 - PADDING)
    return places


def _widths(pictures):
    widest = max(min(p.image.size) for p in pictures) + 2 * PADDING
    steps = [256, 384, 512, 640, 768, 1024, 1280, 1536, 1792, 2048, 2560, 3072, 3584, MAX_SIDE]
    return [w for w in steps if w >= widest]


class Packed:
    """A packed sheet: its size, the pixels, and for each frame name its rectangle in the
    sheet, whether it lies turned, its trimmed box and its full size."""

    def __init__(self, size, atlas, frames):
        self.size, self.atlas, self.frames = size, atlas, frames


def pack(named_images):
    """named_images: [(name, image)] in file order. Raises ValueError when the frames do not
    fit one MAX_SIDE x MAX_SIDE sheet."""
    trimmed = [Trimmed(name, image) for name, image in named_images]
    pictures, seen = [], set()
    for picture in trimmed:
        if picture.key not in seen:
            seen.add(picture.key)
            pictures.append(picture)
    holes = {}
    for picture in pictures:
        hole = _hole(picture.image)
        if hole is not None:
            holes[picture.key] = hole
    best = None
    for width in _widths(pictures):
        places = _place_all(pictures, holes, width, MAX_SIDE)
        if places is None:
            continue
        height = PADDING + max(
            y + (p.image.size[0] if places[p.key][2] else p.image.size[1])
            for p in pictures for x, y, _ in [places[p.key]])
        if best is None or width * height < best[0] * best[1]:
            best = (width, height, places)
    if best is None:
        raise ValueError("the frames do not fit a %d x %d sheet" % (MAX_SIDE, MAX_SIDE))
    width, height, places = best
    atlas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for picture in pictures:
        x, y, turned = places[picture.key]
        stored = picture.image.transpose(Image.Transpose.ROTATE_270) if turned else picture.image
        atlas.paste(stored, (x, y))
    frames = {}
    for picture in trimmed:
        x, y, turned = places[picture.key]
        w, h = picture.image.size
        rect = (x, y, h, w) if turned else (x, y, w, h)
        frames[picture.name] = (rect, turned, picture.box, picture.source)
    return Packed((width, height), atlas, frames)
