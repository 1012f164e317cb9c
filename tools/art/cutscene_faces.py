"""Faces the cutscene figures wear, each drawn as features at the size of its place."""

from draw import INK

SKIN = (250, 214, 176)


def viz_face(pen, name, w, h):
    """Viz happy and speaking, her eyes turned to the right of the picture."""
    pen.ellipse((4, 4, w - 4, h - 4), SKIN)
    for cx in (w * 0.33, w * 0.67):
        pen.ellipse((cx - w * 0.11, h * 0.2, cx + w * 0.11, h * 0.48), (255, 255, 255))
        # The pupils sit at the right edge of each eye: she looks after someone.
        pen.circle(cx + w * 0.06, h * 0.34, w * 0.045, INK, outline=None)
    pen.ellipse((w * 0.36, h * 0.58, w * 0.64, h * 0.86), (200, 70, 90))
    pen.arc((w * 0.2, h * 0.45, w * 0.8, h * 0.8), 20, 160, INK, width=4)
