"""Packs the frames of one sprite sheet tight: each frame is trimmed to its opaque pixels,
frames with the same pixels share one place, and a frame may lie turned a quarter turn
clockwise. The result is deterministic for the same frames.
"""

from PIL import Image

# One clear pixel between frames: a bilinear sample inside a frame reads at most one texel
# beyond its edge.
PADDING = 1
MAX_SIDE = 4096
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


class _Bin:
    """Maximal-rectangles placement in a W x H bin, lowest top edge first (the sheet is
    cut below its lowest frame)."""

    def __init__(self, width, height):
        self.free = [(0, 0, width, height)]

    def find(self, w, h, may_turn):
        best = None
        for fx, fy, fw, fh in self.free:
            for turned, pw, ph in ((False, w, h), (True, h, w)) if may_turn else ((False, w, h),):
                if pw <= fw and ph <= fh:
                    score = (fy + ph, fx, min(fw - pw, fh - ph), turned)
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


def _place_all(pictures, width, height):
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
    return places


def _widths(pictures, around=None, step=256):
    widest = max(min(p.image.size) for p in pictures) + 2 * PADDING
    if around is None:
        steps = range(256, MAX_SIDE + 1, step)
    else:
        steps = range(max(256, around - step), min(MAX_SIDE, around + step) + 1, 32)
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
    best, tried = None, set()
    # Every 256 pixels of width first, then every 32 around the best of those.
    for around in (None, "best"):
        for width in _widths(pictures, None if around is None or best is None else best[0]):
            if width in tried:
                continue
            tried.add(width)
            places = _place_all(pictures, width, MAX_SIDE)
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
    stored = {}
    for picture in pictures:
        x, y, turned = places[picture.key]
        stored[picture.key] = (picture.image.transpose(Image.Transpose.ROTATE_270) if turned
                               else picture.image)
        atlas.paste(stored[picture.key], (x, y))
    for picture in pictures:
        x, y, _ = places[picture.key]
        image = stored[picture.key]
        # A sprite shows its frame's whole rectangle, clear pixels too: nothing else may lie
        # in it.
        if atlas.crop((x, y, x + image.width, y + image.height)).tobytes() != image.tobytes():
            raise ValueError("%s overlaps another frame in the sheet" % picture.name)
    frames = {}
    for picture in trimmed:
        x, y, turned = places[picture.key]
        w, h = picture.image.size
        rect = (x, y, h, w) if turned else (x, y, w, h)
        frames[picture.name] = (rect, turned, picture.box, picture.source)
    return Packed((width, height), atlas, frames)
