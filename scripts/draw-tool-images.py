#!/usr/bin/env python3
"""Draws the 16 x 16 tool pictures of the image lists and the program icon.

The tables MAIN, DIAGRAM, PROJECT, OBJECTS and CLASSVIEW below are the one
place that says which picture stands at which image index: MAIN for the main
window's list, DIAGRAM for the diagram window's, PROJECT for the project
view's, OBJECTS for the object view's and CLASSVIEW for the class view's
(the lists number their pictures differently). An index
no action uses stays transparent, so the indices after it keep their place.

    scripts/draw-tool-images.py [resources/images]

writes <folder>/<list>/NN.png for main, diagram, project, objects and
classview, and
<folder>/brwork.png.
Only the standard library is used; every picture is drawn here (our own).
"""
import math
import os
import struct
import sys
import zlib

SUB = 4  # samples per pixel side


class Picture:
    def __init__(self, size=16):
        self.size = size
        self.px = [[(0, 0, 0, 0)] * size for _ in range(size)]

    # Paints colour over every pixel by the share of its samples inside.
    def paint(self, inside, color, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.size, self.size)
        for y in range(max(0, int(y0) - 1), min(self.size, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0) - 1), min(self.size, int(math.ceil(x1)) + 1)):
                hits = 0
                for sy in range(SUB):
                    for sx in range(SUB):
                        if inside(x + (sx + 0.5) / SUB, y + (sy + 0.5) / SUB):
                            hits += 1
                if hits:
                    self.over(x, y, color, hits / (SUB * SUB))

    def over(self, x, y, color, cover):
        r, g, b, a = color
        a = a / 255.0 * cover
        dr, dg, db, da = self.px[y][x]
        da /= 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        mix = lambda s, d: (s * a + d * da * (1 - a)) / oa
        self.px[y][x] = (round(mix(r, dr)), round(mix(g, dg)), round(mix(b, db)), round(oa * 255))

    def write(self, path):
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.px)
        chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            out.write(chunk(b"IEND", b""))


# Colours.
INK = (40, 40, 40, 255)
WHITE = (255, 255, 255, 255)
PAPER = (255, 255, 240, 255)
BLUE = (40, 90, 200, 255)
LBLUE = (170, 200, 250, 255)
GREEN = (40, 150, 60, 255)
LGREEN = (180, 230, 170, 255)
RED = (210, 40, 40, 255)
YELLOW = (250, 220, 90, 255)
ORANGE = (240, 150, 40, 255)
GREY = (150, 150, 150, 255)
LGREY = (220, 220, 220, 255)
LPURPLE = (200, 170, 230, 255)


# Shapes: each adds itself to a picture.
def rect(p, x0, y0, x1, y1, fill=None, line=INK, w=1.0):
    if fill:
        p.paint(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, fill, (x0, y0, x1, y1))
    if line:
        h = w / 2
        p.paint(lambda x, y: (x0 - h <= x <= x1 + h and y0 - h <= y <= y1 + h) and not
                (x0 + h < x < x1 - h and y0 + h < y < y1 - h), line, (x0 - 1, y0 - 1, x1 + 1, y1 + 1))


def ellipse(p, cx, cy, rx, ry, fill=None, line=INK, w=1.0):
    def at(x, y, grow):
        return ((x - cx) / (rx + grow)) ** 2 + ((y - cy) / (ry + grow)) ** 2 <= 1
    box = (cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1)
    if fill:
        p.paint(lambda x, y: at(x, y, 0), fill, box)
    if line:
        p.paint(lambda x, y: at(x, y, w / 2) and not at(x, y, -w / 2), line, box)


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = 0 if dx == dy == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def line(p, points, color=INK, w=1.0, dash=None):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        length = math.hypot(bx - ax, by - ay)

        def inside(x, y, ax=ax, ay=ay, bx=bx, by=by, length=length):
            if segment_distance(x, y, ax, ay, bx, by) > w / 2:
                return False
            if not dash or length == 0:
                return True
            along = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length
            return along % (2 * dash) < dash
        p.paint(inside, color, (min(ax, bx) - w, min(ay, by) - w, max(ax, bx) + w, max(ay, by) + w))


def polygon(p, points, fill=None, line_color=INK, w=1.0):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    if fill:
        p.paint(inside, fill)
    if line_color:
        line(p, points + points[:1], line_color, w)


def pixels(p, x0, y0, rows, color=INK):
    for dy, row in enumerate(rows):
        for dx, c in enumerate(row):
            if c == "#" and 0 <= x0 + dx < p.size and 0 <= y0 + dy < p.size:
                p.over(x0 + dx, y0 + dy, color, 1.0)


def arrow_head(p, tip, back, color=INK, open_=True, fill=None, size=4.0):
    (tx, ty), (bx, by) = tip, back
    d = math.hypot(tx - bx, ty - by) or 1
    ux, uy = (tx - bx) / d, (ty - by) / d
    left = (tx - ux * size - uy * size * 0.6, ty - uy * size + ux * size * 0.6)
    right = (tx - ux * size + uy * size * 0.6, ty - uy * size - ux * size * 0.6)
    if open_:
        line(p, [left, (tx, ty), right], color)
    else:
        polygon(p, [left, (tx, ty), right], fill or color, color)


def page(p, x0=3, y0=1, x1=13, y1=15, fill=PAPER):
    # Edges on pixel centres, so they stay sharp.
    x0, y0, x1, y1 = x0 + 0.5, y0 + 0.5, x1 - 0.5, y1 - 0.5
    polygon(p, [(x0, y0), (x1 - 3, y0), (x1, y0 + 3), (x1, y1), (x0, y1)], fill)
    line(p, [(x1 - 3, y0), (x1 - 3, y0 + 3), (x1, y0 + 3)])


def class_box(p, x0=2.5, y0=2.5, x1=13.5, y1=13.5, fill=YELLOW, shade=None):
    rect(p, x0, y0, x1, y1, fill)
    third = (y1 - y0) / 3
    if shade is not None:
        rect(p, x0, y0 + third * shade, x1, y0 + third * (shade + 1), ORANGE, None)
        rect(p, x0, y0, x1, y1, None)
    line(p, [(x0, y0 + third), (x1, y0 + third)])
    line(p, [(x0, y0 + 2 * third), (x1, y0 + 2 * third)])


def actor(p, cx=8, color=INK):
    ellipse(p, cx, 3.5, 2, 2, WHITE, color)
    line(p, [(cx, 5.5), (cx, 10.5)], color)
    line(p, [(cx - 4, 7.5), (cx + 4, 7.5)], color)
    line(p, [(cx - 3.5, 14.5), (cx, 10.5), (cx + 3.5, 14.5)], color)


def folder(p, fill=YELLOW):
    polygon(p, [(1.5, 3.5), (6, 3.5), (7.5, 5), (14.5, 5), (14.5, 13.5), (1.5, 13.5)], fill)


def floppy(p, x=1.5, y=1.5, s=13):
    rect(p, x, y, x + s, y + s, BLUE)
    rect(p, x + s * 0.23, y, x + s * 0.77, y + s * 0.35, WHITE)
    rect(p, x + s * 0.15, y + s * 0.6, x + s * 0.85, y + s, LGREY)


def tree(p, color=BLUE):
    rect(p, 1.5, 1.5, 6.5, 4.5, color, INK)
    line(p, [(3.5, 4.5), (3.5, 12.5), (7, 12.5)])
    line(p, [(3.5, 8), (7, 8)])
    rect(p, 7.5, 6.5, 14.5, 9.5, WHITE)
    rect(p, 7.5, 11, 14.5, 14, WHITE)


def window_layout(p):
    rect(p, 1.5, 2.5, 14.5, 13.5, WHITE)
    rect(p, 1.5, 2.5, 14.5, 4.5, BLUE)
    rect(p, 1.5, 4.5, 5.5, 13.5, LBLUE)


def new_document(glyph):
    def draw(p):
        page(p, 3, 1, 14, 15)
        glyph(p)
        # The star of "new".
        for a in range(4):
            ang = a * math.pi / 4
            line(p, [(3 - 2.5 * math.cos(ang), 3 - 2.5 * math.sin(ang)),
                     (3 + 2.5 * math.cos(ang), 3 + 2.5 * math.sin(ang))], ORANGE, 1.2)
    return draw


def magnifier(p, cx, cy):
    ellipse(p, cx, cy, 3, 3, LBLUE, INK, 1.3)
    line(p, [(cx + 2.2, cy + 2.2), (cx + 5, cy + 5)], INK, 2)


def question(p, color=WHITE):
    pixels(p, 6, 3, [".###.", "#...#", "....#", "...#.", "..#..", "..#..", ".....", "..#.."], color)


def undo_redo(p, mirror):
    f = (lambda x: 16 - x) if mirror else (lambda x: x)
    pts = [(f(12 - 5 * math.cos(a)), 9.5 - 5 * math.sin(a)) for a in
           [i * math.pi / 10 for i in range(0, 11)]]
    line(p, pts[::-1], BLUE, 1.8)
    polygon(p, [(f(2), 10), (f(5.5), 6), (f(8.5), 11)], BLUE, BLUE)


def compartment(shade):
    return lambda p: class_box(p, shade=shade)


def class_text(text_rows):
    def draw(p):
        class_box(p, 2.5, 1.5, 13.5, 9.5)
        pixels(p, 1, 11, text_rows, BLUE)
    return draw


def arranger(selected):
    def draw(p):
        rect(p, 1.5, 1.5, 6.5, 5.5, YELLOW)
        rect(p, 9.5, 1.5, 14.5, 5.5, YELLOW)
        rect(p, 5.5, 10.5, 10.5, 14.5, YELLOW)
        line(p, [(4, 5.5), (7, 10.5)])
        line(p, [(12, 5.5), (9, 10.5)])
        if selected:
            rect(p, 0.5, 0.5, 15.5, 15.5, None, RED, 1)
    return draw


def align(edge):
    def draw(p):
        boxes = {"top": [(2.5, 3.5, 6.5, 9.5), (9.5, 3.5, 13.5, 13.5)],
                 "bottom": [(2.5, 6.5, 6.5, 12.5), (9.5, 2.5, 13.5, 12.5)],
                 "left": [(3.5, 2.5, 9.5, 6.5), (3.5, 9.5, 13.5, 13.5)],
                 "right": [(6.5, 2.5, 12.5, 6.5), (2.5, 9.5, 12.5, 13.5)],
                 "hcenter": [(2.5, 2.5, 6.5, 13.5), (9.5, 5.5, 13.5, 10.5)],
                 "vcenter": [(2.5, 2.5, 13.5, 6.5), (5.5, 9.5, 10.5, 13.5)],
                 "divh": [(1.5, 5.5, 4.5, 10.5), (6.5, 5.5, 9.5, 10.5), (11.5, 5.5, 14.5, 10.5)],
                 "divv": [(5.5, 1.5, 10.5, 4.5), (5.5, 6.5, 10.5, 9.5), (5.5, 11.5, 10.5, 14.5)]}[edge]
        for b in boxes:
            rect(p, *b, LBLUE)
        guide = {"top": [(0.5, 1.5), (15.5, 1.5)], "bottom": [(0.5, 14.5), (15.5, 14.5)],
                 "left": [(1.5, 0.5), (1.5, 15.5)], "right": [(14.5, 0.5), (14.5, 15.5)],
                 "hcenter": [(0.5, 8), (15.5, 8)], "vcenter": [(8, 0.5), (8, 15.5)]}.get(edge)
        if guide:
            line(p, guide, RED)
    return draw


def z_order(front, most):
    def draw(p):
        back_box, front_box = (1.5, 1.5, 10.5, 10.5), (5.5, 5.5, 14.5, 14.5)
        mover = ORANGE if front else LBLUE
        if front:
            rect(p, *back_box, LGREY)
            rect(p, *front_box, ORANGE)
        else:
            rect(p, *front_box, LGREY)
            rect(p, *back_box, LBLUE)
        if most:
            rect(p, 0.5, 0.5, 15.5, 15.5, None, mover, 1)
    return draw


def grid(step):
    def draw(p):
        rect(p, 1.5, 1.5, 14.5, 14.5, WHITE, GREY)
        if step:
            for v in range(int(1.5 + step), 15, step):
                line(p, [(v + 0.5, 2), (v + 0.5, 14)], LBLUE)
                line(p, [(2, v + 0.5), (14, v + 0.5)], LBLUE)
        else:
            line(p, [(3, 3), (13, 13)], RED, 1.5)
    return draw


def connector(kind):
    w = 1.3

    def draw(p):
        a, b = (2, 14), (14, 2)
        if kind == "plain":
            line(p, [a, b], INK, w)
        elif kind == "dash":
            line(p, [a, b], INK, w, dash=2)
        elif kind == "arrow":
            line(p, [a, b], INK, w)
            arrow_head(p, b, a, size=5)
        elif kind == "dependency":
            line(p, [a, b], INK, w, dash=2)
            arrow_head(p, b, a, size=5)
        elif kind in ("generalization", "realization"):
            line(p, [a, (9.5, 6.5)], INK, w, dash=2 if kind == "realization" else None)
            arrow_head(p, b, a, open_=False, fill=WHITE, size=7)
        elif kind in ("aggregation", "composition"):
            line(p, [a, (8.5, 7.5)], INK, w)
            polygon(p, [(14.5, 1.5), (13.5, 7.5), (8.5, 7.5), (8.5, 2.5)],
                    INK if kind == "composition" else WHITE)
        elif kind == "inner":
            line(p, [a, (9.5, 6.5)], INK, w)
            ellipse(p, 11.5, 4.5, 3.5, 3.5, WHITE)
            line(p, [(8, 4.5), (15, 4.5)])
            line(p, [(11.5, 1), (11.5, 8)])
    return draw


def routing(kind):
    def draw(p):
        rect(p, 1.5, 10.5, 5.5, 14.5, LBLUE)
        rect(p, 10.5, 1.5, 14.5, 5.5, LBLUE)
        path = {"shortest": [(5.5, 10.5), (10.5, 5.5)],
                "smart": [(5.5, 12.5), (8, 12.5), (8, 3.5), (10.5, 3.5)],
                "break": [(3.5, 10.5), (4, 6), (11, 9), (12.5, 5.5)],
                "about": [(3.5 + 9 * t / 12, 10.5 - 5 * t / 12 - 3 * math.sin(t * math.pi / 6)) for t in range(13)]}
        line(p, path[kind], BLUE, 1.2)
    return draw


def xmi(direction):
    def draw(p):
        page(p, 3, 1, 15, 15)
        pixels(p, 4, 5, ["#.#.#...#.#", ".#..##.##.#", "#.#.#.#.#.#"], BLUE)
        if direction == "in":
            line(p, [(0.5, 12), (6, 12)], GREEN, 2)
            arrow_head(p, (8, 12), (0.5, 12), GREEN, False, size=3.5)
        else:
            line(p, [(8, 12), (13, 12)], GREEN, 2)
            arrow_head(p, (15.5, 12), (8, 12), GREEN, False, size=3.5)
    return draw


def sync_bar(vertical):
    return lambda p: rect(p, 6.5, 1.5, 9.5, 14.5, INK) if vertical else rect(p, 1.5, 6.5, 14.5, 9.5, INK)


def draw_select(p):
    polygon(p, [(4, 1.5), (4, 13.5), (7, 10.5), (9.5, 15), (11.5, 14), (9, 9.5), (13, 9.5)], WHITE)


def draw_select_rect(p):
    line(p, [(1.5, 1.5), (14.5, 1.5), (14.5, 11.5), (1.5, 11.5), (1.5, 1.5)], WHITE)
    line(p, [(1.5, 1.5), (14.5, 1.5), (14.5, 11.5), (1.5, 11.5), (1.5, 1.5)], BLUE, dash=1.5)
    polygon(p, [(8, 6.5), (8, 14), (10, 12.3), (11.5, 15.3), (12.8, 14.6), (11.3, 11.8), (13.6, 11.6)], WHITE)


def draw_memo(p):
    polygon(p, [(1.5, 2.5), (11, 2.5), (14.5, 6), (14.5, 13.5), (1.5, 13.5)], PAPER)
    line(p, [(11, 2.5), (11, 6), (14.5, 6)])
    for y in (6.5, 9, 11.5):
        line(p, [(3.5, y), (9.5 if y == 6.5 else 12.5, y)], GREY)


def draw_delete(p):
    line(p, [(3, 3), (13, 13)], RED, 2.6)
    line(p, [(13, 3), (3, 13)], RED, 2.6)


def draw_package(p):
    rect(p, 1.5, 2.5, 7.5, 5.5, YELLOW)
    rect(p, 1.5, 5.5, 14.5, 13.5, YELLOW)


def draw_swimlane(p):
    rect(p, 1.5, 1.5, 14.5, 14.5, WHITE)
    line(p, [(8, 1.5), (8, 14.5)])
    line(p, [(1.5, 4.5), (14.5, 4.5)])


def draw_text_area(p):
    pixels(p, 3, 2, ["....##....", "...####...", "..##..##..", "..##..##..", ".##....##.",
                     ".########.", "##......##", "##......##", "##......##"], INK)
    line(p, [(2, 13.5), (14, 13.5)], BLUE)


def draw_object(p):
    rect(p, 1.5, 3.5, 14.5, 12.5, LGREEN)
    line(p, [(4, 9), (12, 9)], INK)
    line(p, [(5, 6.5), (11, 6.5)], INK, 1.6)


def draw_decision(p):
    polygon(p, [(8, 1.5), (14.5, 8), (8, 14.5), (1.5, 8)], LGREEN)


def draw_send(p):
    polygon(p, [(1.5, 3.5), (10, 3.5), (14.5, 8), (10, 12.5), (1.5, 12.5)], LGREEN)


def draw_recv(p):
    polygon(p, [(1.5, 3.5), (14.5, 3.5), (14.5, 12.5), (1.5, 12.5), (6, 8)], LGREEN)


def rounded(p, x0, y0, x1, y1, r, fill):
    def at(x, y, grow):
        cx, cy = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
        return math.hypot(x - cx, y - cy) <= r + grow
    p.paint(lambda x, y: at(x, y, 0), fill)
    p.paint(lambda x, y: at(x, y, 0.5) and not at(x, y, -0.5), INK)


def draw_activity(p):
    rounded(p, 1.5, 4.5, 14.5, 11.5, 3, LGREEN)


def draw_grid_snap(p):
    grid(4)(p)
    polygon(p, [(5, 5), (11, 5), (11, 11), (9, 11), (9, 7), (7, 7), (7, 11), (5, 11)], RED)


def draw_project_new(p):
    new_document(lambda p: folder_small(p))(p)


def folder_small(p):
    polygon(p, [(5.5, 7.5), (8, 7.5), (9, 8.5), (12.5, 8.5), (12.5, 13.5), (5.5, 13.5)], YELLOW)


def draw_open(p):
    folder(p)
    polygon(p, [(3.5, 7.5), (15.5, 7.5), (13.5, 13.5), (1.5, 13.5)], (255, 240, 160, 255))


def draw_printer(p):
    rect(p, 4.5, 1.5, 11.5, 6.5, WHITE)
    rect(p, 1.5, 6.5, 14.5, 11.5, GREY)
    rect(p, 4.5, 10.5, 11.5, 14.5, WHITE)
    line(p, [(6, 12.5), (10, 12.5)], GREY)


def draw_preview(p):
    page(p, 1, 1, 11, 15)
    magnifier(p, 9.5, 8.5)


def draw_cut(p):
    ellipse(p, 4.5, 12, 2.3, 2.3, None, BLUE, 1.4)
    ellipse(p, 11.5, 12, 2.3, 2.3, None, BLUE, 1.4)
    line(p, [(5.8, 10.2), (11, 1.5)], GREY, 1.4)
    line(p, [(10.2, 10.2), (5, 1.5)], GREY, 1.4)


def draw_copy(p):
    page(p, 1, 1, 10, 11)
    page(p, 6, 5, 15, 15)


def draw_paste(p):
    rect(p, 2.5, 2.5, 12.5, 14.5, ORANGE)
    rect(p, 5.5, 1.5, 9.5, 3.5, GREY)
    page(p, 7, 6, 15, 15)


def draw_help(p):
    ellipse(p, 8, 8, 6.5, 6.5, BLUE, None)
    question(p)


def draw_info(p):
    ellipse(p, 8, 8, 6.5, 6.5, GREEN, None)
    pixels(p, 7, 3, ["##", "..", "##", "##", "##", "##", "##", "##"], WHITE)


def draw_home(p):
    polygon(p, [(8, 1.5), (15, 8), (1, 8)], RED)
    rect(p, 3.5, 8, 12.5, 14.5, PAPER)
    rect(p, 7, 10.5, 9.5, 14.5, ORANGE)


def draw_property(p):
    rect(p, 1.5, 1.5, 14.5, 14.5, WHITE)
    rect(p, 1.5, 1.5, 6.5, 14.5, LGREY, None)
    rect(p, 1.5, 1.5, 14.5, 14.5, None)
    for y in (4.75, 8, 11.25):
        line(p, [(1.5, y), (14.5, y)], GREY)
    line(p, [(6.5, 1.5), (6.5, 14.5)], GREY)


def draw_class_view(p):
    tree(p, YELLOW)


def draw_desktop(restore):
    def draw(p):
        window_layout(p)
        if restore:
            line(p, [(13, 12), (13, 8), (8.5, 8)], RED, 1.6)
            arrow_head(p, (7, 8), (13, 8), RED, False, size=3)
        else:
            floppy(p, 8, 8, 7)
    return draw


def draw_icon(p):
    s = p.size / 16.0
    rect(p, 1.5 * s, 1.5 * s, 14.5 * s, 14.5 * s, (60, 110, 200, 255), INK, s)
    rect(p, 3 * s, 3.5 * s, 8.5 * s, 8 * s, YELLOW, INK, s * 0.8)
    line(p, [(3 * s, 5.3 * s), (8.5 * s, 5.3 * s)], INK, s * 0.6)
    ellipse(p, 11 * s, 11 * s, 3 * s, 2 * s, WHITE, INK, s * 0.8)
    line(p, [(6 * s, 8 * s), (9 * s, 9.5 * s)], WHITE, s)


# The main window's list: index -> (name, drawing).
MAIN = {
    0: ("cut", draw_cut),
    1: ("copy", draw_copy),
    2: ("paste", draw_paste),
    3: ("undo", lambda p: undo_redo(p, False)),
    4: ("redo", lambda p: undo_redo(p, True)),
    5: ("project new", draw_project_new),
    6: ("project open", draw_open),
    7: ("project save", floppy),
    8: ("print", draw_printer),
    9: ("print preview", draw_preview),
    10: ("use case diagram new", new_document(lambda p: ellipse(p, 9, 9.5, 3.5, 2.5, LBLUE))),
    11: ("activity diagram new", new_document(lambda p: rect(p, 5.5, 7.5, 12.5, 11.5, LGREEN))),
    12: ("class diagram new", new_document(lambda p: class_box(p, 5.5, 6.5, 12.5, 13.5))),
    13: ("object diagram new", new_document(lambda p: (rect(p, 5.5, 7.5, 12.5, 12.5, LGREEN),
                                                      line(p, [(7, 10), (11, 10)])))),
    14: ("sequence diagram new", new_document(lambda p: (line(p, [(7, 6), (7, 14)], BLUE, dash=1.5),
                                                        line(p, [(11, 6), (11, 14)], BLUE, dash=1.5),
                                                        line(p, [(7, 10), (11, 10)])))),
    15: ("collaboration diagram new", new_document(lambda p: (rect(p, 5.5, 6.5, 8.5, 9.5, LBLUE),
                                                             rect(p, 9.5, 10.5, 12.5, 13.5, LBLUE),
                                                             line(p, [(8.5, 9.5), (9.5, 10.5)])))),
    16: ("state diagram new", new_document(lambda p: (rounded(p, 5, 6.5, 10, 9.5, 1.5, LGREEN),
                                                     rounded(p, 8, 10.5, 13, 13.5, 1.5, LGREEN)))),
    17: ("component diagram new", new_document(lambda p: (rect(p, 6.5, 6.5, 12.5, 13.5, LBLUE),
                                                         rect(p, 5, 8, 7.5, 9.5, WHITE),
                                                         rect(p, 5, 10.5, 7.5, 12, WHITE)))),
    18: ("deployment diagram new", new_document(lambda p: (polygon(p, [(5.5, 8.5), (7.5, 6.5), (12.5, 6.5),
                                                                      (12.5, 11.5), (10.5, 13.5), (5.5, 13.5)],
                                                                   LGREY),
                                                          line(p, [(5.5, 8.5), (10.5, 8.5), (12.5, 6.5)]),
                                                          line(p, [(10.5, 8.5), (10.5, 13.5)])))),
    19: ("type list new", new_document(lambda p: [line(p, [(5.5, y), (11.5, y)], BLUE) for y in (7, 9.5, 12)])),
    20: ("class dictionary new", new_document(lambda p: (rect(p, 5.5, 6.5, 12.5, 13.5, LPURPLE),
                                                        class_box(p, 7.5, 8.5, 10.5, 11.5)))),
    21: ("association dictionary new", new_document(lambda p: (rect(p, 5.5, 6.5, 12.5, 13.5, LPURPLE),
                                                              line(p, [(7, 12), (11, 8)], INK, 1.3)))),
    28: ("project view", tree),
    29: ("object view", lambda p: (tree(p, LGREEN))),
    30: ("property editor", draw_property),
    31: ("help", draw_help),
    33: ("class view", draw_class_view),
    34: ("class model delete", lambda p: (class_box(p, 1.5, 1.5, 11.5, 11.5),
                                          line(p, [(9, 9), (15, 15)], RED, 2.2),
                                          line(p, [(15, 9), (9, 15)], RED, 2.2))),
    35: ("class info", draw_info),
    36: ("class model edit", lambda p: (class_box(p, 1.5, 1.5, 11.5, 11.5),
                                        line(p, [(8, 15), (15, 8)], ORANGE, 2.6),
                                        line(p, [(7, 16), (8.6, 14.4)], INK, 1.6))),
    37: ("home page", draw_home),
    39: ("XMI import", xmi("in")),
    40: ("XMI export", xmi("out")),
    42: ("association model delete", lambda p: (line(p, [(1, 9), (9, 1)], INK, 1.3),
                                                line(p, [(9, 9), (15, 15)], RED, 2.2),
                                                line(p, [(15, 9), (9, 15)], RED, 2.2))),
    43: ("association model add", lambda p: (line(p, [(1, 9), (9, 1)], INK, 1.3),
                                             line(p, [(12, 8), (12, 16)], GREEN, 2.2),
                                             line(p, [(8, 12), (16, 12)], GREEN, 2.2))),
    48: ("desktop save", draw_desktop(False)),
    49: ("desktop restore", draw_desktop(True)),
    50: ("class display: package name", lambda p: (draw_package(p), pixels(p, 6, 8, ["###", "#.#", "###", "#..", "#.."], BLUE))),
    51: ("class display: attribute area", compartment(1)),
    52: ("class display: attribute type", class_text([".....#...####", ".........#...", ".....#...#...", "....#....#..."])),
    53: ("class display: operation area", compartment(2)),
    54: ("class display: operation arguments", class_text(["....#...#.", "...#.....#", "...#.....#", "....#...#."])),
    55: ("class display: operation return type", class_text(["#.#...#.####", ".#..#....#..", "#.#...#..#..", "...#....#..."])),
    56: ("automatic layout", arranger(False)),
    57: ("automatic layout of the selection", arranger(True)),
}

# The diagram window's list: index -> (name, drawing).
DIAGRAM = {
    0: ("actor", actor),
    1: ("system boundary", lambda p: (rect(p, 1.5, 1.5, 14.5, 14.5, WHITE), ellipse(p, 8, 9, 4, 2.5, LBLUE))),
    2: ("use case", lambda p: ellipse(p, 8, 8, 6.5, 4.5, LBLUE)),
    3: ("memo", draw_memo),
    4: ("delete", draw_delete),
    5: ("select", draw_select),
    6: ("class", lambda p: class_box(p)),
    7: ("move front", z_order(True, False)),
    8: ("move back", z_order(False, False)),
    9: ("move most front", z_order(True, True)),
    10: ("move most back", z_order(False, True)),
    11: ("action state", draw_activity),
    12: ("start", lambda p: ellipse(p, 8, 8, 5, 5, INK)),
    13: ("end", lambda p: (ellipse(p, 8, 8, 6, 6, WHITE), ellipse(p, 8, 8, 3.5, 3.5, INK))),
    14: ("vertical synchronisation bar", sync_bar(True)),
    15: ("horizontal synchronisation bar", sync_bar(False)),
    16: ("signal send", draw_send),
    17: ("signal receipt", draw_recv),
    18: ("decision", draw_decision),
    19: ("object", draw_object),
    20: ("association", connector("plain")),
    21: ("association, dashed", connector("dash")),
    22: ("dependency", connector("dependency")),
    23: ("generalization", connector("generalization")),
    24: ("aggregation", connector("aggregation")),
    25: ("composition", connector("composition")),
    26: ("realization", connector("realization")),
    27: ("shortest route connector", routing("shortest")),
    28: ("smart connector", routing("smart")),
    30: ("broken-line connector", routing("break")),
    31: ("inner class", connector("inner")),
    32: ("align top", align("top")),
    33: ("align bottom", align("bottom")),
    34: ("align left", align("left")),
    35: ("align right", align("right")),
    36: ("centre across", align("hcenter")),
    37: ("centre down", align("vcenter")),
    38: ("space across", align("divh")),
    39: ("space down", align("divv")),
    40: ("no grid", grid(0)),
    41: ("small grid", grid(3)),
    42: ("large grid", grid(5)),
    43: ("snap to grid", draw_grid_snap),
    44: ("association with arrow", connector("arrow")),
    45: ("text", draw_text_area),
    46: ("swimlane", draw_swimlane),
    47: ("select by rectangle", draw_select_rect),
    51: ("about connector", routing("about")),
    52: ("line", lambda p: line(p, [(2, 14), (14, 2)], INK, 1.3)),
    53: ("automatic layout", arranger(False)),
    54: ("automatic layout of the selection", arranger(True)),
    55: ("package", draw_package),
}


# The project view's list: projects, the folders and documents of each kind
# (one picture serves a kind's folder, its documents and its new-document
# action), and the pictures of the view's other actions.
def document(glyph):
    def draw(p):
        page(p, 2, 1, 14, 15)
        glyph(p)
    return draw


def draw_project(active):
    def draw(p):
        folder(p, ORANGE if active else YELLOW)
        if active:
            polygon(p, [(9, 7), (14, 10), (9, 13)], GREEN)
    return draw


def draw_project_option(p):
    folder(p)
    rect(p, 8.5, 8.5, 14.5, 14.5, WHITE)
    for y in (10.5, 12.5):
        line(p, [(9.5, y), (13.5, y)], BLUE)


def draw_option(p):
    ellipse(p, 8, 8, 5.5, 5.5, LGREY)
    ellipse(p, 8, 8, 2, 2, WHITE)
    for a in range(8):
        ang = a * math.pi / 4
        line(p, [(8 + 5.5 * math.cos(ang), 8 + 5.5 * math.sin(ang)),
                 (8 + 7 * math.cos(ang), 8 + 7 * math.sin(ang))], GREY, 1.6)


def draw_new_class(p):
    class_box(p, 1.5, 4.5, 11.5, 14.5)
    line(p, [(13, 1), (13, 7)], GREEN, 1.6)
    line(p, [(10, 4), (16, 4)], GREEN, 1.6)


PROJECT = {
    0: ("project", draw_project(False)),
    1: ("active project", draw_project(True)),
    4: ("class diagram", document(lambda p: class_box(p, 4.5, 5.5, 11.5, 12.5))),
    5: ("use case diagram", document(lambda p: ellipse(p, 8, 9, 4, 2.5, LBLUE))),
    6: ("sequence diagram", document(lambda p: (line(p, [(6, 5), (6, 13)], BLUE, dash=1.5),
                                                line(p, [(10, 5), (10, 13)], BLUE, dash=1.5),
                                                line(p, [(6, 9), (10, 9)])))),
    7: ("collaboration diagram", document(lambda p: (rect(p, 4.5, 5.5, 7.5, 8.5, LBLUE),
                                                     rect(p, 8.5, 9.5, 11.5, 12.5, LBLUE),
                                                     line(p, [(7.5, 8.5), (8.5, 9.5)])))),
    8: ("statechart diagram", document(lambda p: (rounded(p, 4, 5.5, 9, 8.5, 1.5, LGREEN),
                                                  rounded(p, 7, 9.5, 12, 12.5, 1.5, LGREEN)))),
    9: ("activity diagram", document(lambda p: rounded(p, 4.5, 6.5, 11.5, 11.5, 2, LGREEN))),
    10: ("component diagram", document(lambda p: (rect(p, 5.5, 5.5, 11.5, 12.5, LBLUE),
                                                  rect(p, 4, 7, 6.5, 8.5, WHITE),
                                                  rect(p, 4, 9.5, 6.5, 11, WHITE)))),
    11: ("deployment diagram", document(lambda p: rect(p, 4.5, 6.5, 11.5, 12.5, LGREY))),
    12: ("object diagram", document(lambda p: (rect(p, 4.5, 6.5, 11.5, 11.5, LGREEN),
                                               line(p, [(6, 9), (10, 9)])))),
    13: ("type list", document(lambda p: [line(p, [(4.5, y), (11.5, y)], BLUE) for y in (6, 8.5, 11)])),
    14: ("class dictionary", document(lambda p: (rect(p, 4.5, 5.5, 11.5, 12.5, LPURPLE),
                                                 class_box(p, 6.5, 7.5, 9.5, 10.5)))),
    15: ("association dictionary", document(lambda p: (rect(p, 4.5, 5.5, 11.5, 12.5, LPURPLE),
                                                       line(p, [(6, 11), (10, 7)], INK, 1.3)))),
    16: ("project save", floppy),
    17: ("delete", draw_delete),
    18: ("project options", draw_project_option),
    29: ("options", draw_option),
    35: ("new class", draw_new_class),
}

# The object view's list: one picture per kind of drawing object, by its
# kind code.
OBJECTS = {
    0: ("system boundary", DIAGRAM[1][1]),
    1: ("action state", draw_activity),
    2: ("actor", actor),
    3: ("class", lambda p: class_box(p)),
    4: ("object", draw_object),
    5: ("decision", draw_decision),
    6: ("end", DIAGRAM[13][1]),
    7: ("memo", draw_memo),
    8: ("signal receipt", draw_recv),
    9: ("signal send", draw_send),
    10: ("use case", DIAGRAM[2][1]),
    11: ("start", DIAGRAM[12][1]),
    12: ("horizontal synchronisation bar", sync_bar(False)),
    13: ("vertical synchronisation bar", sync_bar(True)),
    14: ("connector", connector("plain")),
    15: ("text", draw_text_area),
    16: ("swimlane", draw_swimlane),
    17: ("line", DIAGRAM[52][1]),
    18: ("package", draw_package),
}


# The class view's list: its tree's class and package nodes, and its
# tool bar's arrangements and switches.
def hierarchy(up):
    def draw(p):
        class_box(p, 4.5, 0.5 if up else 9.5, 11.5, 6.5 if up else 15.5)
        class_box(p, 4.5, 9.5 if up else 0.5, 11.5, 15.5 if up else 6.5, LGREY)
        tip, back = ((8, 6.5), (8, 9.5)) if up else ((8, 9.5), (8, 6.5))
        arrow_head(p, tip, back, INK, False, BLUE)
    return draw


def draw_package_hierarchy(p):
    rect(p, 1.5, 1.5, 4.5, 3.5, YELLOW)
    rect(p, 1.5, 3.5, 7.5, 6.5, YELLOW)
    line(p, [(3.5, 6.5), (3.5, 13.5), (8.5, 13.5)])
    line(p, [(3.5, 9.5), (8.5, 9.5)])
    rect(p, 8.5, 8, 14.5, 11, YELLOW)
    rect(p, 8.5, 12, 14.5, 15, YELLOW)


def draw_stop_drawing(p):
    tree(p, LGREY)
    ellipse(p, 11, 11, 4, 4, RED, RED)
    line(p, [(9, 11), (13, 11)], WHITE, 1.6)


def draw_auto_connectors(p):
    class_box(p, 0.5, 0.5, 6.5, 6.5)
    class_box(p, 9.5, 9.5, 15.5, 15.5)
    line(p, [(6.5, 3.5), (12.5, 3.5), (12.5, 9.5)], BLUE, 1.3)
    arrow_head(p, (12.5, 9.5), (12.5, 5), BLUE, True)


CLASSVIEW = {
    0: ("class", lambda p: class_box(p)),
    1: ("package", draw_package),
    2: ("package hierarchy", draw_package_hierarchy),
    3: ("base classes as children", hierarchy(True)),
    4: ("derived classes as children", hierarchy(False)),
    5: ("stop drawing", draw_stop_drawing),
    6: ("automatic connectors", draw_auto_connectors),
    7: ("edit class", MAIN[36][1]),
}


def write_list(table, folder):
    os.makedirs(folder, exist_ok=True)
    for index in range(max(table) + 1):
        p = Picture()
        if index in table:
            table[index][1](p)
        p.write(os.path.join(folder, "%02d.png" % index))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "images")
    write_list(MAIN, os.path.join(out, "main"))
    write_list(DIAGRAM, os.path.join(out, "diagram"))
    write_list(PROJECT, os.path.join(out, "project"))
    write_list(OBJECTS, os.path.join(out, "objects"))
    write_list(CLASSVIEW, os.path.join(out, "classview"))
    icon = Picture(32)
    draw_icon(icon)
    icon.write(os.path.join(out, "brwork.png"))


if __name__ == "__main__":
    main()
