#!/usr/bin/env python3
"""Writes the level scenes, their track templates and the car templates under assets/.

The levels are laid out by numbers (slope profile, lip, landing field), so they are generated
here and the output is committed; edit the tables below and run the script again.
"""

import json
import math
import os

ASSETS = os.path.join(os.path.dirname(__file__), "..", "assets")
PART_LENGTH = 6.0
PART_COUNT = 30
FIELD_WIDTH = 160
RAMP_WIDTH = 20
# Metres of z: the finish zone's length, the landing field beyond it, the water beyond that.
FINISH_LENGTH = 400
RUN_OUT = 150
WATER_LENGTH = 100
# Ramps are slick: a car body that scrapes one (the suspension bottoms out in the dips) keeps its
# speed, while on the landing field the same body scrapes to a stop.
SLICK = {"dynamicFriction": 0, "staticFriction": 0, "frictionCombine": "Minimum"}


def r(v):
    return round(v, 3)


def write(path, data, lines_at=("objects", "children")):
    """One object per line keeps the files short enough to read and diff."""
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    if "objects" in data:
        body = ",\n  ".join(json.dumps(o, separators=(", ", ": ")) for o in data["objects"])
        text = '{"objects": [\n  ' + body + "\n]}\n"
    else:
        text = json.dumps(data, indent=2) + "\n"
    with open(full, "w") as f:
        f.write(text)


# Surfaces (assets/Textures, written by make_art.py); a texture repeats every `tile` metres.
LOOKS = {
    "platform": {"texture": "Textures/Platform", "tile": 20},
    "ground": {"texture": "Textures/Ground", "tile": 8},
    "ramp": {"texture": "Textures/Ramp", "tile": 0},
    "water": {"texture": "Textures/Water", "tile": 12, "color": [1, 1, 1, 0.9]},
}


def look(name, size=None):
    """A MeshRenderer's material. Scenery is drawn at its box collider's size, so the collider
    alone sizes a box, and the texture's tiling follows that size."""
    entry = LOOKS[name]
    material = {"texture": entry["texture"]}
    if entry["tile"] and size:
        material["textureScale"] = [r(size[0] / entry["tile"]), r(size[2] / entry["tile"])]
    if "color" in entry:
        material["color"] = entry["color"]
    return material


def box(name, position, size, rotation=(0, 0, 0), layer=None, trigger=False, extra=(),
        visible=True, children=None, surface="platform"):
    components = [{"type": "BoxCollider", "size": [r(s) for s in size], "isTrigger": trigger}]
    if visible and not trigger:
        components.insert(0, {"type": "MeshRenderer", "mesh": "Cube",
                              "material": look(surface, size)})
    components.extend(extra)
    o = {"name": name, "position": [r(p) for p in position]}
    if any(rotation):
        o["rotation"] = [r(a) for a in rotation]
    if layer:
        o["layer"] = layer
    o["components"] = components
    if children:
        o["children"] = children
    return o


def ramp_profile(top, bottom, lip):
    """Downhill angles (degrees, positive falls toward +z) of the 30 parts."""
    angles = []
    for i in range(PART_COUNT):
        if i < 3:
            angles.append(top * (i + 1) / 3)
        elif i < PART_COUNT - 8:
            t = (i - 3) / (PART_COUNT - 11)
            angles.append(top + (bottom - top) * t)
        else:
            t = (i - (PART_COUNT - 8) + 1) / 8
            angles.append(bottom + (-lip - bottom) * t)
    return angles


def ramp_surface(points):
    """One static triangle mesh over the ramp's top line: a body sliding down a chain of separate
    boxes catches on the inner end faces where two boxes meet, a single surface has no such
    faces."""
    half = RAMP_WIDTH / 2
    vertices, triangles = [], []
    for z, y in points:
        vertices += [[-half, r(y), r(z)], [half, r(y), r(z)]]
    for i in range(len(points) - 1):
        a = 2 * i
        # Counter-clockwise seen from above, so the faces look up.
        triangles += [a, a + 2, a + 1, a + 1, a + 2, a + 3]
    return {"name": "RampSurface", "components": [
        {"type": "MeshCollider", "vertices": vertices, "triangles": triangles,
         "material": SLICK}]}


def visual(name, position, size, rotation=(0, 0, 0), surface="platform"):
    """A box that is only seen: the unit cube scaled to its size."""
    o = {"name": name, "position": [r(p) for p in position], "scale": [r(s) for s in size],
         "components": [{"type": "MeshRenderer", "mesh": "Cube",
                         "material": look(surface, size)}]}
    if any(rotation):
        o["rotation"] = [r(a) for a in rotation]
    return o


def level(name, top, bottom, lip, drop, water, finish_distance, traffic_at=None):
    """`finish_distance`: metres of z from the take-off to the start of the finish zone, the
    level's result bar scale times 500; `traffic_at`: metres from the take-off of a traffic
    lane across the landing field, or None."""
    objects = [visual("StartPlatform", (0, -0.5, -4), (RAMP_WIDTH, 1, 20)),
               visual("RampStart", (0, -0.5, 3), (RAMP_WIDTH, 1, 6))]
    line = [(-14.0, 0.0), (6.0, 0.0)]
    z, y = 6.0, 0.0
    for i, angle in enumerate(ramp_profile(top, bottom, lip)):
        a = math.radians(angle)
        dz, dy = math.cos(a) * PART_LENGTH, -math.sin(a) * PART_LENGTH
        cz, cy = z + dz / 2, y + dy / 2
        # The box hangs below its top face.
        cz += -math.sin(a) * 0.5
        cy += -math.cos(a) * 0.5
        objects.append(visual("RampPart%02d" % i, (0, cy, cz), (RAMP_WIDTH, 1, PART_LENGTH),
                              (angle, 0, 0), surface="ramp"))
        z, y = z + dz, y + dy
        line.append((z, y))
        if i == PART_COUNT - 4:
            particle_z, particle_y = z, y
    objects.append(ramp_surface(line))
    lip_z, lip_y = z, y
    objects.append(box("SetParameters", (0, 1.5, 8), (RAMP_WIDTH, 5, 2), trigger=True,
                       extra=[{"type": "SetParametersTrigger"}]))
    objects.append(box("ShowParticle", (0, particle_y + 1.5, particle_z), (RAMP_WIDTH, 6, 2),
                       trigger=True, extra=[{"type": "ShowParticleTrigger"}]))
    objects.append(box("Jump", (0, lip_y + 1.5, lip_z - 0.5), (RAMP_WIDTH, 6, 1), trigger=True,
                       extra=[{"type": "JumpTrigger"}]))
    ground_y = lip_y - drop
    finish_start = lip_z + finish_distance
    finish_end = finish_start + FINISH_LENGTH
    field_start, field_end = lip_z + 10, finish_end + RUN_OUT
    # The landing brake steers the car aside, so the field is far wider than the ramp.
    objects.append(box("LandingField", (0, ground_y - 1, (field_start + field_end) / 2),
                       (FIELD_WIDTH, 2, field_end - field_start), surface="ground"))
    objects.append(box("Finish", (0, ground_y + 3, (finish_start + finish_end) / 2),
                       (FIELD_WIDTH, 8, FINISH_LENGTH), trigger=True,
                       extra=[{"type": "FinishTrigger", "endPosTrans": "Finish/EndPos"}],
                       children=[{"name": "EndPos", "position": [0, 2, 0]}]))
    objects += furniture(lip_z, ground_y)
    if traffic_at is not None:
        objects += traffic_lane(lip_z + traffic_at, ground_y)
    if water:
        wz = field_end + WATER_LENGTH / 2
        objects.append(box("Water", (0, ground_y - 4, wz), (FIELD_WIDTH, 1, WATER_LENGTH),
                           layer="Water", surface="water"))
        objects.append(box("WaterReset", (0, ground_y - 1, wz), (FIELD_WIDTH, 4, WATER_LENGTH),
                           trigger=True, extra=[{"type": "TriggerReset", "hardReset": False}]))
        field_end += WATER_LENGTH
    # A car that leaves the track ends its attempt: under the whole level, and behind the start
    # (a car that rolls or is thrown back off the platform).
    back, front = -80.0, field_end + 100
    low = ground_y - 60
    objects.append(box("FallCatcher", (0, low, (back + front) / 2),
                       (FIELD_WIDTH + 240, 10, front - back), trigger=True,
                       extra=[{"type": "TriggerReset", "hardReset": True}]))
    objects.append(box("BackCatcher", (0, (low + 150) / 2, -50), (FIELD_WIDTH + 240, 150 - low,
                       40), trigger=True, extra=[{"type": "TriggerReset", "hardReset": True}]))
    write("scenes/%s.json" % name, {"objects": objects})
    return lip_z


# Things to hit, by metres of z beyond the take-off. Unupgraded cars land 150 to 240 m out and
# slide 40 to 100 m; upgraded ones land up to 600 m out, so the furniture spreads over the
# slide of both. Every piece stands on the car's line (x = 0), where it flies and slides.
SHATTER_OBSTACLES = [
    # name, metres out, x, (width, height, depth), piece grid (across, up), related names
    ("Crates", 165, 0, (3.0, 2.4, 2.0), (2, 2), ["CratesAside"]),
    ("CratesAside", 165, 6, (3.0, 2.4, 2.0), (2, 2), []),
    ("Barrels", 215, 0, (2.4, 1.6, 1.6), (2, 2), []),
    ("Boxes", 350, 0, (3.0, 2.0, 2.0), (2, 2), []),
    ("Drums", 430, 0, (2.4, 1.6, 1.6), (2, 2), []),
]
WALL_AT = 250
BARRIER_AT = 285
# Colours of the furniture and the car's lights.
PAINT = {"Crates": [0.6, 0.42, 0.22, 1], "CratesAside": [0.6, 0.42, 0.22, 1],
         "Barrels": [0.75, 0.2, 0.15, 1], "Boxes": [0.78, 0.62, 0.4, 1],
         "Drums": [0.2, 0.35, 0.7, 1], "brick": [0.62, 0.25, 0.18, 1],
         "barrier": [0.9, 0.15, 0.1, 1], "traffic": [0.95, 0.8, 0.1, 1],
         "road": [0.2, 0.2, 0.22, 1], "trim": [0.25, 0.25, 0.28, 1], "headlight": [1, 1, 0.85, 1], "beam": [1, 1, 0.7, 0.35]}
# kg: light enough that a car slides on through them.
PIECE_MASS = 8
BRICK_MASS = 10
BARRIER_MASS = 40


def painted(paint):
    """A plain coloured cube; on an object with a box collider it is drawn at the box."""
    return {"type": "MeshRenderer", "mesh": "Cube", "material": {"color": PAINT[paint]}}


def painted_visual(name, position, size, paint):
    return {"name": name, "position": [r(p) for p in position], "scale": [r(v) for v in size],
            "components": [painted(paint)]}


def shatter_obstacle(name, z, x, ground_y, size, grid, related):
    """A trigger box whose intact look gives way to a grid of pieces, kinematic triggers until
    a car breaks it."""
    w, h, d = size
    across, up = grid
    pw, ph = w / across, h / up
    pieces = []
    for i in range(across):
        for j in range(up):
            pieces.append({"name": "Piece%d%d" % (i, j),
                           "position": [r(-w / 2 + pw * (i + 0.5)), r(-h / 2 + ph * (j + 0.5)), 0],
                           "components": [
                               painted(name),
                               {"type": "BoxCollider", "size": [r(pw * 0.95), r(ph * 0.95),
                                                                r(d * 0.95)], "isTrigger": True},
                               {"type": "Rigidbody", "mass": PIECE_MASS, "isKinematic": True}]})
    return {"name": name, "position": [r(x), r(ground_y + h / 2), r(z)], "components": [
        {"type": "BoxCollider", "size": [r(w + 1), r(h + 1), r(d + 1)], "isTrigger": True},
        {"type": "LevelShatterObstacle", "wholeObject": "%s/Whole" % name,
         "shatterParent": "%s/Pieces" % name, "clipsOnTrigger": ["hit2", "hit3"],
         "relatedShatterObjects": related}],
        "children": [painted_visual("Whole", (0, 0, 0), size, name),
                     {"name": "Pieces", "children": pieces}]}


def brick_wall(z, ground_y):
    """Eight loose bricks that stand still until a marked car collider reaches the wall's
    trigger, which stands in the 3 m in front of them: a car covers at most a metre in a physics
    step. The trigger keeps clear of the bricks, so it has nothing to watch until a car comes."""
    bw, bh, bd = 1.2, 0.6, 0.6
    bricks = []
    for row in range(2):
        for column in range(4):
            shift = bw / 2 if row % 2 else 0
            bricks.append({"name": "Brick%d%d" % (row, column),
                           "position": [r(-1.5 * bw + column * bw + shift - bw / 4),
                                        r(bh * (row + 0.5)), 0],
                           "components": [
                               painted("brick"),
                               {"type": "BoxCollider", "size": [bw, bh, bd]},
                               {"type": "Rigidbody", "mass": BRICK_MASS, "isKinematic": True}]})
    return {"name": "Wall", "position": [0, r(ground_y), r(z)], "components": [
        {"type": "BoxCollider", "center": [0, 1.2, r(-bd / 2 - 1.6)], "size": [6, 3, 3],
         "isTrigger": True},
        {"type": "WallController"}], "children": bricks}


def barrier(z, ground_y):
    """A boom across the track that falls when a marked car collider touches it."""
    return {"name": "Barrier", "position": [0, r(ground_y + 1.1), r(z)], "components": [
        painted("barrier"),
        {"type": "BoxCollider", "size": [8, 0.3, 0.3], "isTrigger": True},
        {"type": "Rigidbody", "mass": BARRIER_MASS, "isKinematic": True},
        {"type": "KinematicRigid", "playSound": True}]}


def furniture(lip_z, ground_y):
    objects = [shatter_obstacle(name, lip_z + out, x, ground_y, size, grid, related)
               for name, out, x, size, grid, related in SHATTER_OBSTACLES]
    objects.append(brick_wall(lip_z + WALL_AT, ground_y))
    objects.append(barrier(lip_z + BARRIER_AT, ground_y))
    return objects


# A lane crosses the landing field toward +x; its cars set off with the run and cross the car's
# line about when an unupgraded car slides through.
TRAFFIC_STARTS = (-64,)
TRAFFIC_END = 70
TRAFFIC_MASS = 1200


def traffic_lane(z, ground_y):
    cars = []
    for i, x in enumerate(TRAFFIC_STARTS):
        name = "Traffic%d" % i
        cars.append({"name": name, "position": [x, r(ground_y + 0.75), r(z)],
                     "rotation": [0, 90, 0], "components": [
            painted("traffic"),
            {"type": "BoxCollider", "size": [2, 1.4, 4.4],
             "material": {"dynamicFriction": 0.05, "staticFriction": 0.05,
                          "frictionCombine": "Minimum"}},
            # Held upright and in its lane until something hits it.
            {"type": "Rigidbody", "mass": TRAFFIC_MASS, "drag": 0.3, "angularDrag": 2,
             "constraints": 120},
            # Newton-seconds pushed every frame, along the lane.
            {"type": "TrafficCar", "worldAccelerationStartValue": [30, 0, 0],
             "worldAccelerationEndValue": [40, 0, 0]}]})
    end = box("TrafficLaneEnd", (TRAFFIC_END, ground_y + 1.5, z), (2, 3, 8),
              extra=[{"type": "TrafficCollisionTrigger"}])
    road = painted_visual("TrafficRoad", (0, ground_y + 0.01, z), (FIELD_WIDTH, 0.02, 8), "road")
    return [road] + cars + [end]


DRAW_PART_LENGTH = 6.0


def draw_mode_level():
    """The draw mode's level: the ramp is a chain of hidden parts pitched by the drawing, each
    the first child of the one before and pivoted at its start."""
    part = None
    for i in reversed(range(PART_COUNT)):
        o = {"name": "DrawPart%02d" % i, "position": [0, 0, DRAW_PART_LENGTH],
             "components": [
                 {"type": "MeshRenderer", "mesh": "Cube", "material": look("ramp")},
                 {"type": "BoxCollider", "center": [0, -0.5, DRAW_PART_LENGTH / 2],
                  "size": [20, 1, DRAW_PART_LENGTH], "material": SLICK}]}
        if part:
            o["children"] = [part]
        part = o
    part["name"] = "DrawRamp"
    part["position"] = [0, 0, 6]
    part["components"].append({"type": "DrawedRampController", "partsCount": PART_COUNT,
                               "jumpTriggerTrans": "Jump"})
    ground_y = -60
    objects = [
        box("StartPlatform", (0, -0.5, -4), (20, 1, 20)),
        box("SetParameters", (0, 1.5, 3), (20, 5, 2), trigger=True,
            extra=[{"type": "SetParametersTrigger"}]),
        part,
        # Tall enough to meet the car wherever the drawing ends. The ramp moves it along z, and
        # the physics world follows a moved collider only under a kinematic body.
        box("Jump", (0, -200, 400), (40, 800, 1), trigger=True,
            extra=[{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                   {"type": "JumpTrigger"}],
            children=[box("ShowParticle", (0, 0, -8), (40, 800, 2), trigger=True,
                          extra=[{"type": "ShowParticleTrigger"}])]),
        box("Ground", (0, ground_y - 1, 700), (FIELD_WIDTH * 2, 2, 1400), surface="ground"),
        box("FallCatcher", (0, ground_y - 200, 600), (800, 10, 2000), trigger=True,
            extra=[{"type": "TriggerReset", "hardReset": True}]),
    ]
    write("scenes/LiveOps.json", {"objects": objects})


def wheel_hull(radius=0.5, half_width=0.25, segments=12):
    """A wheel's outline as a convex mesh about the x axis, in the visible wheel's own axes."""
    vertices = []
    for side in (-half_width, half_width):
        for k in range(segments):
            a = 2 * math.pi * k / segments
            vertices.append([side, r(radius * math.cos(a)), r(radius * math.sin(a))])
    triangles = []
    for k in range(segments):
        n = (k + 1) % segments
        triangles += [k, n, segments + k, n, segments + n, segments + k]
    return vertices, triangles


def wheel_template():
    hull, triangles = wheel_hull()
    write("Cars/Parts/Wheel.json", {"object": {
        "name": "Wheel", "layer": "Car", "components": [
            {"type": "WheelCollider", "radius": 0.36, "suspensionDistance": 0.3, "mass": 20,
             "suspensionSpring": {"spring": 35000, "damper": 4500, "targetPosition": 0.5},
             "forwardFriction": {"extremumSlip": 0.4, "extremumValue": 1, "asymptoteSlip": 0.8,
                                 "asymptoteValue": 0.5, "stiffness": 1},
             "sidewaysFriction": {"extremumSlip": 0.2, "extremumValue": 1, "asymptoteSlip": 0.5,
                                  "asymptoteValue": 0.75, "stiffness": 1.5}}],
        "children": [
            {"name": "Dust", "layer": "Car", "components": [
                {"type": "ParticleSystem", "emissionEnabled": False, "rateOverTime": 20,
                 "startLifetime": 0.6}]},
            # Rides with the car until a crash breaks it away; then its body and collider come
            # on and it rolls off on its own. Off until then, they cost the physics nothing.
            {"name": "Visual", "layer": "Car", "scale": [0.72, 0.72, 0.72],
             "components": [{"type": "MeshRenderer", "mesh": "Meshes/Wheel"},
                            {"type": "Rigidbody", "enabled": False, "mass": 20,
                             "isKinematic": True},
                            {"type": "MeshCollider", "enabled": False, "vertices": hull,
                             "triangles": triangles}]}]}})


# name, body size (x, y, z), wheel track (x), wheelbase half (z), flags
CARS = [
    ("Hatchback", (1.7, 0.8, 3.8), 0.75, 1.25, {}),
    ("Sedan", (1.8, 0.8, 4.4), 0.8, 1.45, {}),
    ("Pickup", (1.9, 0.9, 5.0), 0.85, 1.7, {}),
    ("Muscle", (1.9, 0.75, 4.6), 0.85, 1.5, {}),
    ("Van", (2.0, 1.4, 4.8), 0.9, 1.6, {}),
    ("ElectricCoupe", (1.8, 0.7, 4.2), 0.8, 1.4, {"itsElectricCar": True}),
    ("MonsterTruck", (2.6, 1.2, 4.6), 1.2, 1.55, {}),
    ("JetCar", (1.8, 0.7, 4.8), 0.8, 1.6, {"itsAirplane": True}),
]


BODY_MATERIAL = {"dynamicFriction": 0.5, "staticFriction": 0.5, "frictionCombine": "Minimum"}
# The body slides on this until a second after the take-off.
ICE = {"dynamicFriction": 0, "staticFriction": 0, "frictionCombine": "Minimum"}
# Damage zones, each a third of the body: the contact direction (in the car's axes) that dents
# it, how hard, the scale its collider shrinks to at full damage, and where that collider's
# object sits (its box grows from there, so it shrinks toward the neighbouring zone).
DAMAGE_ZONES = [
    # name, blend direction, force multiplier, full-damage scale
    ("Front", (0, 0, -1), 1.0, (1, 1, 0.55)),
    ("Roof", (0, -1, 0), 1.0, (1, 0.6, 1)),
    ("Rear", (0, 0, 1), 1.0, (1, 1, 0.55)),
]
# Damage (0..2.5) past which an axle loses a wheel; one and a half times it loses both.
WHEEL_DETACH = 1.2
# The levels (by index in Main.json's list) where the car's lights come on in high quality.
LIT_LEVELS = [False, False, True]


def damage_zones(sx, sy, sz, body_y):
    """The body's colliders, one per zone, with the marker that breaks obstacles, and the dents
    of the body mesh along the same directions."""
    third = sz / 3
    zones = [
        {"name": "Front", "position": [0, r(body_y), r(third / 2)],
         "center": [0, 0, r(third / 2)], "size": [sx, sy, r(third)]},
        {"name": "Roof", "position": [0, r(body_y - sy / 2), 0],
         "center": [0, r(sy / 2), 0], "size": [sx, sy, r(third)]},
        {"name": "Rear", "position": [0, r(body_y), r(-third / 2)],
         "center": [0, 0, r(-third / 2)], "size": [sx, sy, r(third)]},
    ]
    colliders = []
    for zone in zones:
        components = [{"type": "BoxCollider", "center": zone["center"], "size": zone["size"],
                       "material": BODY_MATERIAL},
                      {"type": "AffectOnKinematicRigids"}]
        if zone["name"] == "Front":
            components.append({"type": "SlowRigidbodyRotate"})
        colliders.append({"name": zone["name"], "layer": "Car", "position": zone["position"],
                          "components": components})
    # At full damage (weight 250) a struck face has moved a quarter of the body in.
    targets = [{"name": zone, "direction": list(direction), "depth": 0.1,
                "reach": 0.4 if zone == "Roof" else 0.33}
               for zone, direction, _, _ in DAMAGE_ZONES]
    return colliders, targets


def car_parts(name, sx, sy, sz, body_y):
    """Parts that fall off: the hood and trunk when their zone is dented, the front bumper with
    the hood or after a few knocks."""
    top = body_y + sy / 2 + 0.03

    def part(part_name, part_type, position, size, extra):
        fields = {"type": "CarPart", "partType": part_type}
        fields.update(extra)
        return {"name": part_name, "layer": "Car", "position": [r(v) for v in position],
                "components": [painted("trim"),
                               {"type": "BoxCollider", "size": [r(v) for v in size],
                                "isTrigger": True},
                               {"type": "Rigidbody", "enabled": False, "mass": 15,
                                "isKinematic": True},
                               fields]}

    body = "%s/Body" % name
    return [
        part("Hood", "MASK", (0, top, sz * 0.32), (sx * 0.9, 0.06, sz * 0.3),
             {"dependentBlendMesh": body, "dependentBlendMeshID": 0, "fallOffTrigger": 0.8,
              "dependentCarParts": ["%s/Damage/FrontBumper" % name]}),
        part("Trunk", "TRUNK", (0, top, -sz * 0.36), (sx * 0.9, 0.06, sz * 0.22),
             {"dependentBlendMesh": body, "dependentBlendMeshID": 2, "fallOffTrigger": 0.8}),
        part("FrontBumper", "CUSTOM", (0, body_y - sy * 0.3, sz / 2 + 0.06),
             (sx * 0.95, 0.2, 0.12), {"minCollisionCounter": 3}),
    ]


def car(name, size, track, base, flags):
    sx, sy, sz = size
    body_y = -0.25 + sy / 2
    zones, dents = damage_zones(sx, sy, sz, body_y)
    wheels = (("WheelFL", -track, base), ("WheelFR", track, base),
              ("WheelRL", -track, -base), ("WheelRR", track, -base))
    damage = {"type": "CarDamageController",
              "blendDirection": [list(direction) for _, direction, _, _ in DAMAGE_ZONES],
              "blendForceMultiplier": [force for _, _, force, _ in DAMAGE_ZONES],
              "blendedMesh": ["%s/Body" % name] * len(DAMAGE_ZONES),
              "blendedMeshID": list(range(len(DAMAGE_ZONES))),
              "collidersTrans": ["%s/Damage/%s" % (name, zone) for zone, _, _, _ in DAMAGE_ZONES],
              "colliderMinScale": [list(scale) for _, _, _, scale in DAMAGE_ZONES],
              "frontWheelColliders": ["%s/%s" % (name, w) for w, _, z in wheels if z > 0],
              "rearWheelColliders": ["%s/%s" % (name, w) for w, _, z in wheels if z < 0],
              "frontWheelDetachFactor": WHEEL_DETACH, "rearWheelDetachFactor": WHEEL_DETACH,
              "headlights": ["%s/Headlights" % name], "iceMaterial": ICE}
    front = r(sz / 2 + 0.02)
    children = [
        {"name": "Body", "layer": "Car", "position": [0, r(body_y), 0], "components": [
            # The body, cabin, bumpers and lights of this car (make_art.py), dented per zone.
            {"type": "MeshRenderer", "mesh": "Meshes/Cars/%s" % name},
            {"type": "BlendShapes", "targets": dents}]},
        {"name": "BrakeLight", "layer": "Car", "position": [0, r(body_y), r(-sz / 2 - 0.02)],
         "scale": [r(sx * 0.8), 0.15, 0.05], "components": [
             {"type": "MeshRenderer", "mesh": "Cube", "material": {"color": [0.4, 0.03, 0.03, 1]}}]},
        {"name": "Headlights", "layer": "Car", "children": [
            painted_visual("HeadlightLeft", (-sx * 0.35, body_y + sy * 0.15, front),
                           (0.3, 0.12, 0.04), "headlight"),
            painted_visual("HeadlightRight", (sx * 0.35, body_y + sy * 0.15, front),
                           (0.3, 0.12, 0.04), "headlight")]},
        {"name": "Lights", "layer": "Car", "components": [
            {"type": "CarLights", "enableLightsOnLevelID": LIT_LEVELS}], "children": [
            painted_visual("BeamLeft", (-sx * 0.35, body_y, sz / 2 + 4), (0.8, 0.4, 8), "beam"),
            painted_visual("BeamRight", (sx * 0.35, body_y, sz / 2 + 4), (0.8, 0.4, 8),
                           "beam")]},
        {"name": "Exhaust", "layer": "Car", "position": [0.4, -0.2, r(-sz / 2)], "components": [
            {"type": "ParticleSystem", "rateOverTime": 4, "startLifetime": 0.5}]},
        {"name": "Boost", "layer": "Car", "position": [0, 0, r(-sz / 2)], "components": [
            {"type": "ParticleSystem", "emissionEnabled": False, "rateOverTime": 40,
             "startLifetime": 0.4}]},
        {"name": "FlyParticles", "layer": "Car", "active": False, "components": [
            {"type": "ParticleSystem", "rateOverTime": 30, "startLifetime": 0.5}]},
        {"name": "Damage", "layer": "Car", "components": [damage],
         "children": zones + car_parts(name, sx, sy, sz, body_y)},
        # Carries the body down the ramp while the damage zones are triggers; hidden at the
        # take-off. It has the body's shape, so the centre of mass and the inertia stay as they
        # are when it goes.
        {"name": "CapsuleHelper", "layer": "Car", "position": [0, r(body_y), 0], "components": [
            {"type": "BoxCollider", "size": [sx, sy, sz], "material": BODY_MATERIAL}]},
    ]
    for wname, x, z in wheels:
        children.append({"template": "Cars/Parts/Wheel", "name": wname,
                         "position": [r(x), 0, r(z)]})
    drive = {"type": "RearWheelDrive", "carDamageController": "%s/Damage" % name,
             "stopMatRend": "%s/BrakeLight" % name, "flyParticles": "%s/FlyParticles" % name,
             "capsuleHelper": "%s/CapsuleHelper" % name,
             "exhoustParticles": ["%s/Exhaust" % name], "boostParticles": ["%s/Boost" % name]}
    drive.update(flags)
    write("Cars/%s.json" % name, {"object": {
        "name": name, "layer": "Car", "components": [
            {"type": "Rigidbody", "mass": 1000, "drag": 0.05, "angularDrag": 0.5,
             "constraints": 106},
            {"type": "WheelSuspension", "naturalFrequency": 8, "dampingRatio": 0.8},
            drive,
            # Relays the body's contacts to the colliders' helpers; quiet until a second after
            # the take-off.
            {"type": "RigidEventSender"}],
        "children": children}})


def main():
    wheel_template()
    # The finish distances are the levels' result bar scales (Main.json) times 500.
    level("Level11", top=22, bottom=14, lip=22, drop=12, water=False, finish_distance=290)
    level("Level12", top=28, bottom=16, lip=26, drop=16, water=True, finish_distance=300,
          traffic_at=235)
    level("Level13", top=18, bottom=12, lip=18, drop=8, water=True, finish_distance=330,
          traffic_at=265)
    draw_mode_level()
    for row in CARS:
        car(*row)


if __name__ == "__main__":
    main()
