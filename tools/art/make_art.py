#!/usr/bin/env python3
"""Writes the game's pictures from frames.txt: each sprite sheet as a property list with its
PNG atlas, a contact sheet of every sheet (each frame with its name), and the single
pictures of the folder groups. The output depends only on the inputs: two runs give the
same bytes.

usage: make_art.py FRAMES_FILE OUTPUT_FOLDER CONTACT_FOLDER FONT_FILE
"""

import os
import re
import sys
from xml.sax.saxutils import escape

from PIL import Image, ImageDraw, ImageFont

import cutscene_art
import packing
import figures
import styles
from draw import Pen

STYLES = {
    "vivav": styles.vivav, "zap": styles.zap, "giblet": styles.giblet, "viz": styles.viz,
    "hat": styles.hat, "tile": styles.tile, "spike": styles.spike, "trapdoor": styles.trapdoor,
    "slap": styles.slap, "slapboard": styles.slapboard, "vortex": styles.vortex,
    "conveyor": styles.conveyor, "redgreen": styles.redgreen, "elevator": styles.elevator,
    "musical": styles.musical, "checkpoint": styles.checkpoint, "lever": styles.lever,
    "door": styles.door, "dust": styles.dust, "explosion": styles.explosion,
    "fountain": styles.fountain, "critter": styles.critter, "blank": styles.blank,
    "prop": styles.prop, "boss": figures.boss, "bossarm": figures.bossarm, "laser": figures.laser,
    "dareva": figures.dareva, "winbg": figures.winbg, "part": figures.part,
    "machine": figures.machine, "ach": figures.ach, "pickup": figures.pickup, "ui": figures.ui,
    "picture": figures.picture, "vizface": cutscene_art.viz_face,
    "scene": cutscene_art.scene,
}


def read_groups(path):
    """[(kind, path, [(name, w, h, style)])] in file order; kind is "sheet" or "folder"."""
    groups = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            words = line.split(" ", 3)
            if words[0] in ("sheet", "folder") and len(words) == 2:
                groups.append((words[0], words[1], []))
                continue
            if len(words) != 4 or not groups or words[2] not in STYLES:
                sys.exit("%s:%d: expected WIDTH HEIGHT STYLE NAME" % (path, number))
            groups[-1][2].append((words[3], int(words[0]), int(words[1]), words[2]))
    return groups


def draw_frame(name, w, h, style):
    pen = Pen(w, h)
    STYLES[style](pen, name, w, h)
    return pen.finish()


def plist(packed, names, texture):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
           '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', "<dict>", "<key>frames</key>", "<dict>"]
    for name in names:
        (x, y, w, h), turned, box, (sw, sh) = packed.frames[name]
        # The offset runs from the frame's centre to the trimmed picture's, y upwards.
        dx = (box[0] + box[2]) / 2 - sw / 2
        dy = sh / 2 - (box[1] + box[3]) / 2
        out += ["<key>%s</key>" % escape(name), "<dict>",
                "<key>frame</key><string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
                "<key>offset</key><string>{%g,%g}</string>" % (dx, dy),
                "<key>rotated</key><%s/>" % ("true" if turned else "false"),
                "<key>sourceColorRect</key><string>{{%d,%d},{%d,%d}}</string>"
                % (box[0], box[1], box[2] - box[0], box[3] - box[1]),
                "<key>sourceSize</key><string>{%d,%d}</string>" % (sw, sh), "</dict>"]
    out += ["</dict>", "<key>metadata</key>", "<dict>",
            "<key>format</key><integer>2</integer>",
            "<key>size</key><string>{%d,%d}</string>" % packed.size,
            "<key>textureFileName</key><string>%s</string>" % escape(texture),
            "</dict>", "</dict>", "</plist>", ""]
    return "\n".join(out)


def contact_sheet(title, frames, images, font_path):
    cell, label, columns = 150, 26, 8
    font = ImageFont.truetype(font_path, 11)
    heading = ImageFont.truetype(font_path, 18)
    rows = (len(frames) + columns - 1) // columns
    sheet = Image.new("RGBA", (columns * cell, 36 + rows * (cell + label)), (236, 236, 232, 255))
    draw = ImageDraw.Draw(sheet)
    draw.text((8, 8), "%s: %d frames" % (title, len(frames)), fill=(30, 30, 30), font=heading)
    for k, (name, w, h, _) in enumerate(frames):
        col, row = k % columns, k // columns
        x0, y0 = col * cell, 36 + row * (cell + label)
        # A checker under each frame shows what is transparent.
        for cy in range(0, cell - 8, 12):
            for cx in range(0, cell - 8, 12):
                if (cx + cy) // 12 % 2:
                    draw.rectangle((x0 + 4 + cx, y0 + 4 + cy, x0 + 15 + cx, y0 + 15 + cy),
                                   fill=(214, 214, 210))
        image = images[name]
        scale = min(1.0, (cell - 10) / max(w, h))
        thumb = image.resize((max(1, int(w * scale)), max(1, int(h * scale))), Image.LANCZOS)
        sheet.alpha_composite(thumb, (x0 + (cell - thumb.width) // 2, y0 + (cell - thumb.height) // 2))
        text = name if len(name) <= 23 else name[:10] + "~" + name[-12:]
        draw.text((x0 + 4, y0 + cell + 4), text, fill=(20, 20, 20), font=font)
    return sheet


def save_png(image, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, format="PNG", optimize=False, compress_level=9)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    frames_file, out_root, contact_root, font_path = sys.argv[1:]
    groups = read_groups(frames_file)
    # The window scenes' back layers are drawn for the window frames' sizes of this file.
    for _, _, frames in groups:
        for name, w, h, _ in frames:
            found = re.match(r"(?:p([2-4])_)?big_window\.png$", name)
            if found:
                figures.WINDOW_SIZES[int(found.group(1) or 1)] = (w, h)
    for kind, path, frames in groups:
        images = {name: draw_frame(name, w, h, style) for name, w, h, style in frames}
        if kind == "folder":
            for name, *_ in frames:
                save_png(images[name], os.path.join(out_root, path, name))
            continue
        names = [name for name, *_ in frames]
        packed = packing.pack([(name, images[name]) for name in names])
        stem = os.path.splitext(os.path.basename(path))[0]
        save_png(packed.atlas, os.path.join(out_root, os.path.dirname(path), stem + ".png"))
        with open(os.path.join(out_root, path), "w", encoding="utf-8", newline="\n") as out:
            out.write(plist(packed, names, stem + ".png"))
        save_png(contact_sheet(path, frames, images, font_path),
                 os.path.join(contact_root, stem + ".png"))


if __name__ == "__main__":
    main()
