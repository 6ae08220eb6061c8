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
    spec = LOOKS[name]
    material = {"texture": spec["texture"]}
    if spec["tile"] and size:
        material["textureScale"] = [r(size[0] / spec["tile"]), r(size[2] / spec["tile"])]
    if "color" in spec:
        material["color"] = spec["color"]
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


def level(name, top, bottom, lip, drop, water, finish_distance):
    """`finish_distance`: metres of z from the take-off to the start of the finish zone, the
    level's result bar scale times 500."""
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


def wheel_template():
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
            {"name": "Visual", "layer": "Car", "scale": [0.72, 0.72, 0.72],
             "components": [{"type": "MeshRenderer", "mesh": "Meshes/Wheel"}]}]}})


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


def car(name, size, track, base, flags):
    sx, sy, sz = size
    body_y = -0.25 + sy / 2
    children = [
        {"name": "Body", "layer": "Car", "position": [0, r(body_y), 0], "components": [
            # The body, cabin, bumpers and lights of this car (make_art.py).
            {"type": "MeshRenderer", "mesh": "Meshes/Cars/%s" % name},
            {"type": "BoxCollider", "size": [sx, sy, sz],
             "material": {"dynamicFriction": 0.5, "staticFriction": 0.5,
                          "frictionCombine": "Minimum"}}]},
        {"name": "BrakeLight", "layer": "Car", "position": [0, r(body_y), r(-sz / 2 - 0.02)],
         "scale": [r(sx * 0.8), 0.15, 0.05], "components": [
             {"type": "MeshRenderer", "mesh": "Cube", "material": {"color": [0.4, 0.03, 0.03, 1]}}]},
        {"name": "Exhaust", "layer": "Car", "position": [0.4, -0.2, r(-sz / 2)], "components": [
            {"type": "ParticleSystem", "rateOverTime": 4, "startLifetime": 0.5}]},
        {"name": "Boost", "layer": "Car", "position": [0, 0, r(-sz / 2)], "components": [
            {"type": "ParticleSystem", "emissionEnabled": False, "rateOverTime": 40,
             "startLifetime": 0.4}]},
        {"name": "FlyParticles", "layer": "Car", "active": False, "components": [
            {"type": "ParticleSystem", "rateOverTime": 30, "startLifetime": 0.5}]},
        {"name": "Damage", "layer": "Car", "components": [{"type": "CarDamageController"}]},
    ]
    for wname, x, z in (("WheelFL", -track, base), ("WheelFR", track, base),
                        ("WheelRL", -track, -base), ("WheelRR", track, -base)):
        children.append({"template": "Cars/Parts/Wheel", "name": wname,
                         "position": [r(x), 0, r(z)]})
    drive = {"type": "RearWheelDrive", "carDamageController": "%s/Damage" % name,
             "stopMatRend": "%s/BrakeLight" % name, "flyParticles": "%s/FlyParticles" % name,
             "exhoustParticles": ["%s/Exhaust" % name], "boostParticles": ["%s/Boost" % name]}
    drive.update(flags)
    write("Cars/%s.json" % name, {"object": {
        "name": name, "layer": "Car", "components": [
            {"type": "Rigidbody", "mass": 1000, "drag": 0.05, "angularDrag": 0.5,
             "constraints": 106},
            {"type": "WheelSuspension", "naturalFrequency": 8, "dampingRatio": 0.8},
            drive],
        "children": children}})


def main():
    wheel_template()
    # The finish distances are the levels' result bar scales (Main.json) times 500.
    level("Level11", top=22, bottom=14, lip=22, drop=12, water=False, finish_distance=290)
    level("Level12", top=28, bottom=16, lip=26, drop=16, water=True, finish_distance=300)
    level("Level13", top=18, bottom=12, lip=18, drop=8, water=True, finish_distance=330)
    draw_mode_level()
    for row in CARS:
        car(*row)


if __name__ == "__main__":
    main()
