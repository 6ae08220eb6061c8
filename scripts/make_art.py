#!/usr/bin/env python3
"""Writes the game's art into assets/: low-poly car bodies and the wheel as mesh files
(assets/Meshes), the ramp, ground, start platform and water textures (assets/Textures), the
canvas sprites with their slicing borders (assets/UI, assets/sprites.json) and an icon per car
(assets/Cars, the sprites "Cars/<name>"). Everything is drawn
here from numbers; run it again after changing them.

Mesh files hold flat arrays: "vertices" and "normals" (x, y, z), "uv" (u, v), "colors"
(r, g, b, a, multiplied by the material's colour) and "triangles" (three vertex indices each,
clockwise seen from outside). Units are metres in the object's own axes: x right, y up, z
forward."""

import json
import math
import os
import random
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


# ---------------------------------------------------------------------------------------------
# PNG files

def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..1, y from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            for c in pixel(x, y):
                rows.append(max(0, min(255, int(round(c * 255)))))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(png)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def smooth(e0, e1, x):
    t = max(0.0, min(1.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def rounded_box_distance(x, y, w, h, radius):
    """Signed distance (pixels) from the edge of a rounded rectangle centred in w x h."""
    qx = abs(x - w / 2) - (w / 2 - radius)
    qy = abs(y - h / 2) - (h / 2 - radius)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - radius


# ---------------------------------------------------------------------------------------------
# Canvas sprites

def sprites():
    borders = {}

    def button(x, y):
        size = 96
        d = rounded_box_distance(x + 0.5, y + 0.5, size, size, 30)
        alpha = 1 - smooth(-1, 0.5, d)
        # A light top and a deeper lower lip, so a button reads as pressable.
        shade = 1.0 - 0.10 * smooth(size * 0.55, size, y) + 0.03 * (1 - y / size)
        edge = smooth(-5, -2.5, d)
        c = mix((shade, shade, shade), (0.72, 0.72, 0.74), edge * 0.8)
        return c + (alpha,)
    write_png("UI/Button.png", 96, 96, button)
    borders["UI/Button"] = {"border": [36, 36, 36, 36]}

    def panel(x, y):
        d = rounded_box_distance(x + 0.5, y + 0.5, 96, 96, 34)
        alpha = (1 - smooth(-1, 0.5, d)) * 0.94
        return (0.13, 0.16, 0.24, alpha)
    write_png("UI/Panel.png", 96, 96, panel)
    borders["UI/Panel"] = {"border": [40, 40, 40, 40]}

    def coin(x, y):
        cx, cy, r = 32, 32, 29
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        alpha = 1 - smooth(r - 1, r + 0.5, d)
        gold = (1.0, 0.78, 0.18)
        dark = (0.80, 0.52, 0.05)
        c = mix(gold, dark, smooth(r - 5, r - 3, d))
        c = mix(c, (1.0, 0.88, 0.45), (1 - smooth(r - 13, r - 11, d)) * 0.6)
        # An embossed star in the middle.
        angle = math.atan2(y + 0.5 - cy, x + 0.5 - cx)
        star = 9 + 5 * math.cos(5 * angle)
        if d < star:
            c = mix(c, (0.86, 0.58, 0.08), 0.85)
        highlight = max(0.0, 1 - math.hypot(x - 22, y - 18) / 14) * 0.45
        c = mix(c, (1, 1, 1), highlight)
        return c + (alpha,)
    write_png("UI/Coin.png", 64, 64, coin)

    def icon(shape):
        def draw(x, y):
            px, py = x + 0.5 - 32, y + 0.5 - 32
            coverage = shape(px, py)
            return (1, 1, 1, max(0.0, min(1.0, coverage)))
        return draw

    def speaker(px, py):
        body = 1 - smooth(-0.5, 0.5, max(abs(px + 12) - 6, abs(py) - 8))
        cone = 1 - smooth(-0.5, 0.5, max(abs(py) - (4 + (px + 6) * 0.9), -(px + 6), px - 6))
        waves = 0.0
        for radius in (14, 22):
            ring = abs(math.hypot(px - 2, py) - radius)
            if px > 6 and abs(py) < (px - 2) * 0.9:
                waves = max(waves, 1 - smooth(1.5, 3, ring))
        return max(body, cone, waves)
    write_png("UI/IconSound.png", 64, 64, icon(speaker))

    def phone(px, py):
        frame = 1 - smooth(-0.5, 0.5, abs(max(abs(px) - 10, abs(py) - 18)) - 2.5)
        lines = 0.0
        for side in (-1, 1):
            for k in (0, 1):
                x0 = side * (17 + k * 7)
                lines = max(lines, (1 - smooth(1, 2.2, abs(px - x0))) * (1 - smooth(-0.5, 0.5, abs(py) - 10 + k * 3)))
        return max(frame, lines)
    write_png("UI/IconVibration.png", 64, 64, icon(phone))

    def gear(px, py):
        d = math.hypot(px, py)
        angle = math.atan2(py, px)
        teeth = 20 + 5 * (1 if math.cos(8 * angle) > 0.2 else 0)
        outer = 1 - smooth(teeth - 0.7, teeth + 0.7, d)
        hole = smooth(7.5, 9, d)
        return outer * hole
    write_png("UI/IconSettings.png", 64, 64, icon(gear))

    def share(px, py):
        # Three dots, the upper and lower right ones joined to the left one.
        dots = [(-14, 0), (13, -15), (13, 15)]
        coverage = 0.0
        for cx, cy in dots:
            coverage = max(coverage, 1 - smooth(6.5, 8, math.hypot(px - cx, py - cy)))
        for cx, cy in dots[1:]:
            ax, ay = dots[0]
            dx, dy = cx - ax, cy - ay
            t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
            distance = math.hypot(px - (ax + t * dx), py - (ay + t * dy))
            coverage = max(coverage, 1 - smooth(1.8, 3, distance))
        return coverage
    write_png("UI/IconShare.png", 64, 64, icon(share))

    with open(os.path.join(ROOT, "sprites.json"), "w") as f:
        json.dump(borders, f, indent=2, sort_keys=True)
        f.write("\n")


# ---------------------------------------------------------------------------------------------
# Textures

def textures():
    rng = random.Random(7)
    noise = [[rng.random() for _ in range(128)] for _ in range(128)]

    def blur_noise(x, y, r=2):
        total = 0.0
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                total += noise[(y + dy) % 128][(x + dx) % 128]
        return total / ((2 * r + 1) ** 2)

    def ramp(x, y):
        # Across (x): white edge bands at both sides; along (y): yellow and dark chevrons.
        u = x / 128.0
        v = y / 128.0
        chevron = ((u * 2 if u < 0.5 else (1 - u) * 2) * 0.5 + v * 2) % 1.0
        c = (0.98, 0.78, 0.12) if chevron < 0.5 else (0.16, 0.16, 0.18)
        grit = (noise[y][x] - 0.5) * 0.06
        c = tuple(k + grit for k in c)
        if u < 0.06 or u > 0.94:
            c = (0.95, 0.95, 0.95)
        elif u < 0.08 or u > 0.92:
            c = (0.2, 0.2, 0.22)
        return c + (1,)
    write_png("Textures/Ramp.png", 128, 128, ramp)

    def lip(x, y):
        u = x / 128.0
        stripe = int(u * 8) % 2
        c = (0.9, 0.12, 0.1) if stripe == 0 else (0.96, 0.96, 0.96)
        return c + (1,)
    write_png("Textures/Lip.png", 128, 32, lip)

    def ground(x, y):
        n = blur_noise(x, y)
        fine = noise[y][x]
        base = mix((0.30, 0.55, 0.22), (0.42, 0.66, 0.28), n)
        base = mix(base, (0.25, 0.45, 0.18), (fine > 0.93) * 0.6)
        return base + (1,)
    write_png("Textures/Ground.png", 128, 128, ground)

    def platform(x, y):
        n = noise[y][x] * 0.05
        c = (0.36 + n, 0.37 + n, 0.40 + n)
        # A start line and lane edges.
        if 56 <= y < 72 and (x // 16 + y // 8) % 2 == 0:
            c = (0.95, 0.95, 0.95)
        if x < 6 or x > 121:
            c = (0.9, 0.8, 0.2)
        return c + (1,)
    write_png("Textures/Platform.png", 128, 128, platform)

    def water(x, y):
        wave = math.sin((x + 0.6 * y) / 128 * 2 * math.pi * 3) * 0.5 + 0.5
        wave2 = math.sin((y - 0.4 * x) / 128 * 2 * math.pi * 5) * 0.5 + 0.5
        c = mix((0.10, 0.38, 0.62), (0.22, 0.56, 0.80), wave * 0.6 + wave2 * 0.4)
        if wave * wave2 > 0.82:
            c = mix(c, (0.85, 0.95, 1.0), 0.6)
        return c + (0.9,)
    write_png("Textures/Water.png", 128, 128, water)


# ---------------------------------------------------------------------------------------------
# Meshes

class MeshBuilder:
    def __init__(self):
        self.vertices, self.normals, self.uv, self.colors, self.triangles = [], [], [], [], []

    def quad(self, a, b, c, d, color, uvs=((0, 0), (0, 1), (1, 1), (1, 0))):
        """Lower-left, upper-left, upper-right, lower-right seen from outside."""
        e1 = [b[i] - a[i] for i in range(3)]
        e2 = [d[i] - a[i] for i in range(3)]
        n = [e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
             e1[0] * e2[1] - e1[1] * e2[0]]
        length = math.sqrt(sum(k * k for k in n)) or 1.0
        n = [k / length for k in n]
        base = len(self.vertices) // 3
        for p, t in zip((a, b, c, d), uvs):
            self.vertices.extend(p)
            self.normals.extend(n)
            self.uv.extend(t)
            self.colors.extend(list(color) + [1.0] if len(color) == 3 else color)
        self.triangles.extend([base, base + 1, base + 2, base, base + 2, base + 3])

    def block(self, bottom, top, y0, y1, colors):
        """A six-faced block: `bottom` and `top` are (x0, x1, z0, z1) at heights y0 and y1, so a
        narrower top makes a tapered cabin. colors: front, back, left, right, top, bottom."""
        bx0, bx1, bz0, bz1 = bottom
        tx0, tx1, tz0, tz1 = top
        b0, b1, b2, b3 = (bx0, y0, bz0), (bx0, y0, bz1), (bx1, y0, bz1), (bx1, y0, bz0)
        t0, t1, t2, t3 = (tx0, y1, tz0), (tx0, y1, tz1), (tx1, y1, tz1), (tx1, y1, tz0)
        front, back, left, right, up, down = colors
        self.quad(b0, t0, t3, b3, front)
        self.quad(b2, t2, t1, b1, back)
        self.quad(b1, t1, t0, b0, left)
        self.quad(b3, t3, t2, b2, right)
        self.quad(t0, t1, t2, t3, up)
        self.quad(b1, b0, b3, b2, down)

    def box(self, x0, x1, y0, y1, z0, z1, color):
        self.block((x0, x1, z0, z1), (x0, x1, z0, z1), y0, y1, [color] * 6)

    def write(self, path):
        data = {"vertices": [round(v, 4) for v in self.vertices],
                "normals": [round(v, 4) for v in self.normals],
                "uv": [round(v, 4) for v in self.uv],
                "colors": [round(v, 4) for v in self.colors],
                "triangles": self.triangles}
        full = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            json.dump(data, f, separators=(",", ":"))
            f.write("\n")


GLASS = (0.16, 0.22, 0.30)
TRIM = (0.12, 0.12, 0.13)
HEADLIGHT = (1.0, 0.96, 0.78)
TAILLIGHT = (0.75, 0.05, 0.05)

# Per car: paint, second colour, and the cabin: start and end along the body (0 = rear,
# 1 = front), its height (m) and how much its roof narrows (m each side and each end).
# Shapes: "car" (cabin on the body), "pickup" (cabin and an open bed), "van" (tall cabin over
# most of the body), "jet" (a cockpit, wings and a tail fin).
CAR_ART = {
    "Hatchback": dict(paint=(0.86, 0.16, 0.12), accent=(0.95, 0.95, 0.95), shape="car",
                      cabin=(0.08, 0.70, 0.55, 0.14)),
    "Sedan": dict(paint=(0.16, 0.36, 0.82), accent=(0.85, 0.87, 0.9), shape="car",
                  cabin=(0.22, 0.70, 0.52, 0.16)),
    "Pickup": dict(paint=(0.86, 0.46, 0.12), accent=(0.25, 0.22, 0.2), shape="pickup",
                   cabin=(0.42, 0.72, 0.62, 0.10)),
    "Muscle": dict(paint=(0.98, 0.80, 0.10), accent=(0.08, 0.08, 0.08), shape="car",
                   cabin=(0.20, 0.58, 0.45, 0.14), stripes=True),
    "Van": dict(paint=(0.94, 0.94, 0.92), accent=(0.2, 0.5, 0.85), shape="van",
                cabin=(0.02, 0.80, 0.75, 0.06)),
    "ElectricCoupe": dict(paint=(0.10, 0.70, 0.66), accent=(0.9, 0.95, 0.95), shape="car",
                          cabin=(0.24, 0.70, 0.42, 0.22)),
    "MonsterTruck": dict(paint=(0.22, 0.62, 0.18), accent=(0.95, 0.85, 0.15), shape="car",
                         cabin=(0.20, 0.62, 0.65, 0.12)),
    "JetCar": dict(paint=(0.78, 0.80, 0.84), accent=(0.85, 0.12, 0.12), shape="jet",
                   cabin=(0.40, 0.75, 0.40, 0.20)),
}


def car_mesh(name, size):
    """The body exactly fills the collider's box (x, y, z); cabin, lights and trim sit on and
    around it."""
    art = CAR_ART[name]
    sx, sy, sz = size
    hx, hy, hz = sx / 2, sy / 2, sz / 2
    paint, accent = art["paint"], art["accent"]
    darker = tuple(k * 0.78 for k in paint)
    m = MeshBuilder()
    # The body: paint above a darker sill.
    sill = -hy + sy * 0.28
    m.box(-hx, hx, -hy, sill, -hz, hz, darker)
    m.block((-hx, hx, -hz, hz), (-hx + 0.04, hx - 0.04, -hz + 0.06, hz - 0.06), sill, hy,
            [paint] * 6)
    if art.get("stripes"):
        for x in (-0.22, 0.08):
            m.box(x, x + 0.14, hy, hy + 0.01, -hz + 0.06, hz - 0.06, accent)
    # Bumpers, a little wider and proud of the body.
    for z0, z1 in ((hz - 0.02, hz + 0.12), (-hz - 0.12, -hz + 0.02)):
        m.box(-hx - 0.03, hx + 0.03, -hy, -hy + sy * 0.3, z0, z1, TRIM)
    # Lights on the front and rear faces.
    for side in (-1, 1):
        x = side * (hx - 0.28)
        m.box(x - 0.18, x + 0.18, hy - 0.26, hy - 0.1, hz, hz + 0.03, HEADLIGHT)
        m.box(x - 0.2, x + 0.2, hy - 0.26, hy - 0.12, -hz - 0.03, -hz, TAILLIGHT)
    start, end, height, taper = art["cabin"]
    z0 = -hz + sz * start
    z1 = -hz + sz * end
    inset = 0.08
    shape = art["shape"]
    if shape == "jet":
        # A bubble cockpit, swept wings and a tail fin.
        m.block((-hx * 0.55, hx * 0.55, z0, z1), (-hx * 0.3, hx * 0.3, z0 + 0.5, z1 - 0.3),
                hy, hy + height, [GLASS, GLASS, GLASS, GLASS, GLASS, paint])
        for side in (-1, 1):
            outer = side * (hx + 1.4)
            inner = side * hx
            xs = sorted((inner, outer))
            m.block((xs[0], xs[1], -hz + 0.8, -hz + 2.2), (xs[0], xs[1], -hz + 1.3, -hz + 2.2),
                    -0.02, 0.06, [accent] * 6)
        m.block((-0.06, 0.06, -hz + 0.05, -hz + 1.1), (-0.04, 0.04, -hz + 0.05, -hz + 0.55),
                hy, hy + 0.9, [accent] * 6)
    else:
        roof = (-hx + inset + taper, hx - inset - taper, z0 + taper * 1.8, z1 - taper * 2.2)
        m.block((-hx + inset, hx - inset, z0, z1), roof, hy, hy + height,
                [GLASS, GLASS, GLASS, GLASS, paint, paint])
        # Door lines: a thin trim band around the cabin's foot.
        m.box(-hx + inset - 0.005, hx - inset + 0.005, hy, hy + 0.04, z0 - 0.005, z1 + 0.005,
              TRIM)
        if shape == "pickup":
            # The bed's walls behind the cabin.
            for x0, x1 in ((-hx, -hx + 0.08), (hx - 0.08, hx)):
                m.box(x0, x1, hy, hy + 0.3, -hz, z0 - 0.05, paint)
            m.box(-hx, hx, hy, hy + 0.3, -hz, -hz + 0.08, paint)
            m.box(-hx + 0.08, hx - 0.08, hy - 0.02, hy + 0.01, -hz + 0.08, z0 - 0.05, accent)
        if shape == "van":
            # A stripe along the sides.
            for x in (-hx - 0.005, hx - 0.005):
                m.box(x, x + 0.01, hy - 0.35, hy - 0.2, -hz + 0.1, hz - 0.1, accent)
    m.write("Meshes/Cars/%s.json" % name)


def wheel_mesh():
    """A wheel 1 m across and 0.45 m wide on the x axis (the template scales it to the wheel
    collider): dark tyre, light rim with five spokes, so its turning shows."""
    m = MeshBuilder()
    segments = 18
    half = 0.225
    tyre = (0.1, 0.1, 0.11)
    rim = (0.78, 0.78, 0.8)
    spoke = (0.45, 0.45, 0.48)

    def ring(i, radius):
        a = 2 * math.pi * i / segments
        return (math.cos(a) * radius, math.sin(a) * radius)

    for i in range(segments):
        y0, z0 = ring(i, 0.5)
        y1, z1 = ring(i + 1, 0.5)
        # Tread, seen from outside (x along the axle).
        m.quad((-half, y0, z0), (-half, y1, z1), (half, y1, z1), (half, y0, z0), tyre)
        for side in (-1, 1):
            x = side * half
            inner0 = ring(i, 0.32)
            inner1 = ring(i + 1, 0.32)
            hub_color = spoke if (i * 5 // segments) % 2 == 0 and i % (segments // 5 or 1) < 2 else rim
            a = (x, y0, z0)
            b = (x, inner0[0], inner0[1])
            c = (x, inner1[0], inner1[1])
            d = (x, y1, z1)
            if side > 0:
                m.quad(a, d, c, b, tyre)
                m.quad(b, c, (x, 0, 0), (x, 0, 0), hub_color)
            else:
                m.quad(a, b, c, d, tyre)
                m.quad(b, (x, 0, 0), (x, 0, 0), c, hub_color)
    m.write("Meshes/Wheel.json")


# The bodies' boxes, as the car templates' colliders have them.
CAR_SIZES = {
    "Hatchback": (1.7, 0.8, 3.8), "Sedan": (1.8, 0.8, 4.4), "Pickup": (1.9, 0.9, 5.0),
    "Muscle": (1.9, 0.75, 4.6), "Van": (2.0, 1.4, 4.8), "ElectricCoupe": (1.8, 0.7, 4.2),
    "MonsterTruck": (2.6, 1.2, 4.6), "JetCar": (1.8, 0.7, 4.8),
}


def car_icon(name, size):
    """The car seen from its right side, front to the right, filling a 96 x 96 sprite: body,
    cabin (or cockpit and fin), windows and wheels in the mesh's colours."""
    art = CAR_ART[name]
    _, sy, sz = size
    start, end, cabin_height, taper = art["cabin"]
    shape = art["shape"]
    wheel = 0.62 if name == "MonsterTruck" else 0.36  # radius, metres
    scale = 84 / sz  # pixels per metre
    # The pixel row the wheels stand on, so the car sits in the middle of the sprite.
    ground = 48 + (wheel * 1.1 + sy + cabin_height) * scale / 2
    body_bottom = ground - wheel * scale * 1.1
    body_top = body_bottom - sy * scale
    cabin_top = body_top - cabin_height * scale
    left = (96 - sz * scale) / 2
    paint, accent = art["paint"], art["accent"]
    darker = tuple(k * 0.78 for k in paint)

    def inside_box(x, y, x0, x1, y0, y1, radius):
        w, h = x1 - x0, y1 - y0
        d = rounded_box_distance(x - x0, y - y0, w, h, min(radius, w / 2, h / 2))
        return 1 - smooth(-0.5, 0.5, d)

    def cabin(x, y):
        """Coverage of the cabin: a trapezoid over the body, its roof shorter by the taper."""
        x0 = left + sz * start * scale
        x1 = left + sz * end * scale
        if shape == "jet":
            cx, cy = (x0 + x1) / 2, body_top
            rx, ry = (x1 - x0) / 2, cabin_height * scale
            d = math.hypot((x - cx) / rx, (y - cy) / ry)
            return (1 - smooth(0.97, 1.03, d)) * (1 - smooth(-0.5, 0.5, y - body_top))
        t = max(0.0, min(1.0, (body_top - y) / max(body_top - cabin_top, 1)))
        slope = taper * scale * 2.2
        lo = x0 + slope * t * 0.8
        hi = x1 - slope * t
        inside = min(x - lo, hi - x, y - cabin_top, body_top + 1 - y)
        return smooth(-0.5, 0.5, inside)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        c, a = (0, 0, 0), 0.0

        def over(color, coverage):
            nonlocal c, a
            c = mix(c, color, coverage) if a > 0 else color
            a = max(a, coverage)

        right = left + sz * scale
        over(paint, inside_box(px, py, left, right, body_top, body_bottom, 6))
        over(darker, inside_box(px, py, left, right, body_bottom - sy * scale * 0.3,
                                body_bottom, 4) * (1 if py > body_bottom - sy * scale * 0.3 else 0))
        if art.get("stripes"):
            band = 1 - smooth(-0.5, 0.5, abs(py - (body_top + sy * scale * 0.35)) - 2)
            over(accent, band * inside_box(px, py, left + 3, right - 3, body_top, body_bottom, 4))
        if shape == "van":
            band = 1 - smooth(-0.5, 0.5, abs(py - (body_top + sy * scale * 0.45)) - 2.5)
            over(accent, band * inside_box(px, py, left + 3, right - 3, body_top, body_bottom, 4))
        if shape == "pickup":
            bed = inside_box(px, py, left, left + sz * (start - 0.03) * scale,
                             body_top - 0.3 * scale, body_top + 2, 2)
            over(paint, bed)
        covered = cabin(px, py)
        over(paint if shape == "jet" else darker, covered)
        # Windows: the cabin shrunk by a frame of paint.
        if shape != "jet":
            glass = cabin(px, py) * smooth(-0.5, 0.5, min(py - cabin_top - 3, body_top - 2 - py))
            x_mid = left + sz * (start + end) / 2 * scale
            pillar = smooth(1, 2, abs(px - x_mid))
            over(GLASS, glass * pillar * smooth(-0.5, 0.5, min(
                px - (left + sz * start * scale) - 4, (left + sz * end * scale) - 4 - px)))
        else:
            over(GLASS, cabin(px, py) * smooth(-0.5, 0.5, py - cabin_top - 3))
            fin_x = left + 2
            fin = smooth(-0.5, 0.5, min(px - fin_x, fin_x + 10 - (py - (body_top - 16)) * 0.4 - px,
                                        py - (body_top - 16), body_top + 1 - py))
            over(accent, fin)
        # Lights at the ends.
        light_y = body_top + sy * scale * 0.3
        over(HEADLIGHT, inside_box(px, py, right - 4, right, light_y - 2, light_y + 3, 1))
        over(TAILLIGHT, inside_box(px, py, left, left + 3, light_y - 2, light_y + 3, 1))
        for frac in (0.2, 0.8):
            cx = left + sz * frac * scale
            cy = ground - wheel * scale
            d = math.hypot(px - cx, py - cy)
            r = wheel * scale
            over((0.1, 0.1, 0.11), 1 - smooth(r - 0.5, r + 0.5, d))
            over((0.78, 0.78, 0.8), 1 - smooth(r * 0.5 - 0.5, r * 0.5 + 0.5, d))
        return c + (a,)
    write_png("Cars/%s.png" % name, 96, 96, pixel)


def main():
    sprites()
    textures()
    for name, size in CAR_SIZES.items():
        car_mesh(name, size)
        car_icon(name, size)
    wheel_mesh()


if __name__ == "__main__":
    main()
