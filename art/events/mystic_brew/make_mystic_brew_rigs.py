#!/usr/bin/env python3
"""Zerevu Devi's bottle rig: the glass, cork, liquid, bubbles, aura and crack on a small skeleton,
one skin per brew ("rainbow" to "violet"), the clips "idle", "shake", "fly" and "pour" (track 0),
the triggers "pop" and "wrong" (track 1: the bottle breaks and its liquid's x scale drains to 0) and
"correct" (track 2: the emerald aura), and the bubble patterns "liquid_a" to "liquid_c" (track 3).

Run from anywhere; it writes data/rigs/events/mystic_brew/bottle.json.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
OUT = ROOT / "data/rigs/events/mystic_brew"
SPRITES = "events/mystic_brew/"
SKINS = ["rainbow", "red", "blue", "yellow", "green", "orange", "cyan", "violet"]
EASE = [0.4, 0, 0.6, 1]


def key(time, **values):
    out = {"time": round(time, 3)}
    out.update(values)
    return out


def bottle():
    skins = {
        "default": {
            "aura": {"aura": {"sprite": SPRITES + "aura", "y": 20, "scaleX": 0.6, "scaleY": 0.6}},
            "liquid": {"liquid": SPRITES + "liquid_blue"},
            "bubbles": {name: SPRITES + "bubbles_" + name[-1] for name in ("bubbles_a", "bubbles_b", "bubbles_c")},
            "glass": {"glass": SPRITES + "bottle_glass"},
            "crack": {"crack": SPRITES + "crack"},
            "shard1": {"shard": SPRITES + "shard"},
            "shard2": {"shard": {"sprite": SPRITES + "shard", "scaleX": -0.8, "scaleY": 0.8}},
            "cork": {"cork": SPRITES + "cork"},
        }
    }
    for skin in SKINS:
        skins[skin] = {"liquid": {"liquid": SPRITES + "liquid_" + skin}}

    clips = {
        # A slow sway and a breathing liquid, two seconds a pass.
        "idle": {
            "duration": 2.0,
            "bones": {
                "body": {"rotate": [key(0, angle=-2, curve=EASE), key(1, angle=2, curve=EASE), key(2, angle=-2)]},
                "liquid": {"translate": [key(0, y=0, curve=EASE), key(1, y=-3, curve=EASE), key(2, y=0)]},
                "cork": {"translate": [key(0, y=0), key(1.6, y=0, curve=EASE), key(1.8, y=-5, curve=EASE),
                                       key(2.0, y=0)]},
            },
        },
        # Landing in a slot: a squash, then a wobble that dies down.
        "shake": {
            "duration": 0.5,
            "bones": {
                "body": {
                    "scale": [key(0, x=1.18, y=0.82, curve=EASE), key(0.12, x=0.92, y=1.1, curve=EASE),
                              key(0.26, x=1.04, y=0.96, curve=EASE), key(0.4, x=1, y=1)],
                    "rotate": [key(0, angle=0), key(0.1, angle=-9, curve=EASE), key(0.22, angle=7, curve=EASE),
                               key(0.34, angle=-3, curve=EASE), key(0.5, angle=0)],
                },
                "cork": {"translate": [key(0, y=-14, curve=EASE), key(0.18, y=0)]},
            },
        },
        # Off to the cauldron: up, and tipped over the pour point.
        "fly": {
            "duration": 0.4,
            "bones": {
                "body": {
                    "translate": [key(0, y=0, curve=EASE), key(0.4, y=-40)],
                    "rotate": [key(0, angle=0, curve=EASE), key(0.4, angle=-40)],
                    "scale": [key(0, x=1, y=1, curve=EASE), key(0.2, x=1.1, y=1.1, curve=EASE), key(0.4, x=1, y=1)],
                },
                "cork": {"translate": [key(0, x=0, y=0, curve=EASE), key(0.3, x=-30, y=-70)]},
            },
            "slots": {"cork": {"color": [key(0, color="#ffffff"), key(0.3, color="#ffffff00")]}},
        },
        # Upside down and emptied; the liquid drains along its height.
        "pour": {
            "duration": 0.8,
            "bones": {
                "body": {
                    "translate": [key(0, y=-40)],
                    "rotate": [key(0, angle=-40, curve=EASE), key(0.25, angle=-135, curve=EASE),
                               key(0.55, angle=-125, curve=EASE), key(0.8, angle=-135)],
                },
                "liquid": {"scale": [key(0, x=1, y=1), key(0.2, x=1, y=1, curve=EASE), key(0.75, x=1, y=0.15)]},
                "cork": {"translate": [key(0, x=-30, y=-70)]},
            },
            "slots": {"cork": {"color": [key(0, color="#ffffff00")]},
                      "bubbles": {"color": [key(0, color="#ffffff"), key(0.5, color="#ffffff00")]}},
        },
        # A wrong brew shown again: broken at once, its liquid gone.
        "pop": {
            "duration": 0.3,
            "bones": {
                "liquid": {"scale": [key(0, x=1, y=1, curve=EASE), key(0.3, x=0, y=0.6)]},
                "body": {"scale": [key(0, x=1.15, y=1.15, curve=EASE), key(0.3, x=1, y=1)]},
            },
            "slots": {"crack": {"attachment": [key(0, name="crack")]},
                      "glass": {"color": [key(0, color="#ffffff"), key(0.3, color="#ffffffb0")]},
                      "bubbles": {"color": [key(0, color="#ffffff00")]}},
        },
        # A wrong brew revealed: a shudder, the glass cracks, shards fly and the liquid squeezes away.
        "wrong": {
            "duration": 0.7,
            "bones": {
                "body": {"rotate": [key(0, angle=0), key(0.06, angle=-8), key(0.12, angle=8), key(0.18, angle=-6),
                                    key(0.24, angle=5), key(0.32, angle=0)]},
                "liquid": {"scale": [key(0, x=1, y=1), key(0.18, x=1.15, y=0.95, curve=EASE),
                                     key(0.5, x=0, y=0.6)]},
                "shard1": {"translate": [key(0.14, x=0, y=0, curve=[0.2, 0.6, 0.5, 1]), key(0.6, x=-70, y=60)],
                           "rotate": [key(0.14, angle=0), key(0.6, angle=-140)]},
                "shard2": {"translate": [key(0.14, x=0, y=0, curve=[0.2, 0.6, 0.5, 1]), key(0.6, x=66, y=74)],
                           "rotate": [key(0.14, angle=0), key(0.6, angle=160)]},
            },
            "slots": {"crack": {"attachment": [key(0.12, name="crack")]},
                      "shard1": {"attachment": [key(0.14, name="shard")],
                                 "color": [key(0.14, color="#ffffff"), key(0.4, color="#ffffff"),
                                           key(0.7, color="#ffffff00")]},
                      "shard2": {"attachment": [key(0.14, name="shard")],
                                 "color": [key(0.14, color="#ffffff"), key(0.4, color="#ffffff"),
                                           key(0.7, color="#ffffff00")]},
                      "glass": {"color": [key(0.12, color="#ffffff"), key(0.5, color="#ffffffb0")]},
                      "bubbles": {"color": [key(0.1, color="#ffffff"), key(0.4, color="#ffffff00")]}},
        },
        # A right brew: the emerald aura blooms behind it and stays as a soft glow.
        "correct": {
            "duration": 0.8,
            "bones": {"aura": {"scale": [key(0, x=0.2, y=0.2, curve=[0.3, 1.4, 0.6, 1]), key(0.4, x=1.25, y=1.25,
                                                                                           curve=EASE),
                                         key(0.8, x=0.95, y=0.95)],
                               "rotate": [key(0, angle=0), key(0.8, angle=40)]}},
            "slots": {"aura": {"attachment": [key(0, name="aura")],
                               "color": [key(0, color="#ffffff"), key(0.4, color="#ffffff"),
                                         key(0.8, color="#ffffff99")]}},
        },
    }
    for name in ("liquid_a", "liquid_b", "liquid_c"):
        clips[name] = {"duration": 0,
                       "slots": {"bubbles": {"attachment": [key(0, name="bubbles_" + name[-1])]}}}
    return {
        "mix": 0.08,
        "bones": [
            {"name": "root"},
            {"name": "aura", "parent": "root", "y": 14},
            {"name": "body", "parent": "root", "y": 40},
            {"name": "flask", "parent": "body", "y": -40},
            {"name": "liquid", "parent": "body", "y": -40},
            {"name": "cork", "parent": "body", "y": -122},
            {"name": "shard1", "parent": "body", "x": -20, "y": -30},
            {"name": "shard2", "parent": "body", "x": 24, "y": -10},
        ],
        "slots": [
            {"name": "aura", "bone": "aura", "attachment": None},
            {"name": "liquid", "bone": "liquid", "attachment": "liquid"},
            {"name": "bubbles", "bone": "liquid", "attachment": "bubbles_a"},
            {"name": "glass", "bone": "flask", "attachment": "glass"},
            {"name": "crack", "bone": "flask", "attachment": None},
            {"name": "cork", "bone": "cork", "attachment": "cork"},
            {"name": "shard1", "bone": "shard1", "attachment": None},
            {"name": "shard2", "bone": "shard2", "attachment": None},
        ],
        "skins": skins,
        "clips": clips,
    }


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "bottle.json").write_text(json.dumps(bottle(), indent=1) + "\n")


if __name__ == "__main__":
    main()
