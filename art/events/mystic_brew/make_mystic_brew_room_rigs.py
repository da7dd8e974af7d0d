#!/usr/bin/env python3
"""Writes the rigs of Zerevu Devi's room into data/rigs/events/mystic_brew/: the cauldron (a brew skin per stage look,
"cool", "idle", "shaking", "replace" with its event "replace"), the witch ("idle", "idle2", "win", "lose"),
the recipe book ("idle", "touch", "flip" with its event "reset") and the help page ("show").
Run it after changing a clip here."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
OUT = ROOT / "data" / "rigs" / "events" / "mystic_brew"
ART = "events/mystic_brew/"
EASE = [0.2, 0.8, 0.4, 1]
SOFT = [0.45, 0, 0.55, 1]


def keys(kind, *frames):
    """frames: (time, value...) tuples; the value names follow the timeline's kind."""
    names = {"translate": ("x", "y"), "scale": ("x", "y"), "rotate": ("angle",)}[kind]
    out = []
    for frame in frames:
        key = {"time": frame[0]}
        for name, value in zip(names, frame[1:1 + len(names)]):
            key[name] = value
        if len(frame) > 1 + len(names):
            key["curve"] = frame[-1]
        out.append(key)
    return out


def colour(*frames):
    return [{"time": t, "color": c} for t, c in frames]


def save(name, rig):
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / f"{name}.json").write_text(json.dumps(rig, indent=1) + "\n")


def cauldron():
    bubbles = [(-90, 0.0), (20, 0.2), (100, 0.4)]
    bones = [{"name": "root"}, {"name": "glow", "parent": "root", "y": -150},
             {"name": "fire", "parent": "root", "y": 150}, {"name": "pot", "parent": "root"},
             {"name": "brew", "parent": "pot", "y": -95}, {"name": "rim", "parent": "pot", "y": -96}]
    bones += [{"name": f"bubble{i}", "parent": "pot", "x": x, "y": -100} for i, (x, _) in enumerate(bubbles)]
    bones += [{"name": "steam0", "parent": "pot", "x": -60, "y": -130}, {"name": "steam1", "parent": "pot", "x": 70, "y": -130}]
    slots = [{"name": "glow", "bone": "glow", "attachment": "glow", "color": "#ffffffaa"},
             {"name": "fire", "bone": "fire"}, {"name": "pot", "bone": "pot"}, {"name": "brew", "bone": "brew"},
             {"name": "rim", "bone": "rim"}]
    slots += [{"name": f"bubble{i}", "bone": f"bubble{i}", "attachment": "bubble"} for i in range(len(bubbles))]
    slots += [{"name": f"steam{i}", "bone": f"steam{i}", "attachment": "steam", "color": "#ffffff00"} for i in range(2)]
    default = {"glow": {"glow": {"sprite": ART + "glow_1", "scaleX": 1.6, "scaleY": 1.3}},
               "fire": {"fire": ART + "fire"}, "pot": {"pot": ART + "cauldron_pot"},
               "brew": {"brew": ART + "brew_1"}, "rim": {"rim": ART + "cauldron_rim"}}
    for i in range(len(bubbles)):
        default[f"bubble{i}"] = {"bubble": ART + "bubble"}
    for i in range(2):
        default[f"steam{i}"] = {"steam": {"sprite": ART + "steam", "scaleX": 0.8, "scaleY": 0.8}}
    skins = {"default": default}
    for n in range(6):
        skins[str(n)] = {"brew": {"brew": ART + f"brew_{n}"},
                         "glow": {"glow": {"sprite": ART + f"glow_{n}", "scaleX": 1.6, "scaleY": 1.3}}}

    def bubbling(period, height):
        out = {}
        for i, (_, offset) in enumerate(bubbles):
            # Each bubble rises for half the period, swells and pops; they start one after another.
            t0 = offset * period
            rise = t0 + period * 0.55
            out[f"bubble{i}"] = {
                "translate": keys("translate", (0, 0, 0), (t0, 0, 0), (rise, 0, -height), (period, 0, -height)),
                "scale": keys("scale", (0, 0, 0), (t0, 0.2, 0.2), (t0 + period * 0.3, 1, 1), (rise, 1.3, 1.3),
                              (rise + period * 0.02, 0, 0), (period, 0, 0))}
        return out

    def steaming(period, strength):
        bones_out, slots_out = {}, {}
        for i in range(2):
            t0 = i * period / 2
            bones_out[f"steam{i}"] = {
                "translate": keys("translate", (0, 0, 0), (t0, 0, 0), (t0 + period / 2, (-1) ** i * 20, -160 * strength)),
                "scale": keys("scale", (0, 0.5, 0.5), (t0, 0.5, 0.5), (t0 + period / 2, 1.4, 1.4))}
            slots_out[f"steam{i}"] = {"color": colour((0, "#ffffff00"), (t0, "#ffffff00"), (t0 + period / 8, "#ffffffaa"),
                                                      (t0 + period / 2, "#ffffff00"))}
        return bones_out, slots_out

    idle_bones = bubbling(1.8, 70)
    steam_bones, steam_slots = steaming(1.8, 1)
    idle_bones.update(steam_bones)
    idle_bones["pot"] = {"scale": keys("scale", (0, 1, 1, SOFT), (0.9, 1.02, 0.98, SOFT), (1.8, 1, 1))}
    idle_bones["fire"] = {"scale": keys("scale", (0, 1, 1), (0.45, 1.08, 0.92), (0.9, 0.95, 1.08), (1.35, 1.06, 0.94),
                                        (1.8, 1, 1))}
    idle_bones["glow"] = {"scale": keys("scale", (0, 1, 1, SOFT), (0.9, 1.08, 1.08, SOFT), (1.8, 1, 1))}

    shaking = bubbling(1.0, 140)
    s_bones, s_slots = steaming(1.0, 1.6)
    shaking.update(s_bones)
    shaking["pot"] = {
        "rotate": keys("rotate", *[(i * 0.1, (6 if i % 2 else -6) * (1 - i / 10)) for i in range(10)], (1.0, 0)),
        "translate": keys("translate", *[(i * 0.1, (8 if i % 2 else -8) * (1 - i / 10), -6 if i % 2 else 0)
                                         for i in range(10)], (1.0, 0, 0)),
        "scale": keys("scale", (0, 1, 1), (0.15, 1.1, 0.9), (0.3, 0.95, 1.08), (0.6, 1.04, 0.97), (1.0, 1, 1))}
    shaking["fire"] = {"scale": keys("scale", (0, 1, 1), (0.2, 1.3, 1.4), (0.8, 1.2, 1.3), (1.0, 1, 1))}
    shaking["glow"] = {"scale": keys("scale", (0, 1, 1), (0.3, 1.5, 1.5), (1.0, 1.1, 1.1))}

    cool = {"pot": {"scale": keys("scale", (0, 1.06, 0.94, EASE), (0.5, 1, 1))},
            "fire": {"scale": keys("scale", (0, 1.3, 1.3), (0.6, 0.7, 0.6), (0.8, 1, 1))},
            "glow": {"scale": keys("scale", (0, 1.3, 1.3), (0.8, 1, 1))}}
    c_bones, c_slots = steaming(0.8, 1.2)
    cool.update(c_bones)

    # The brew is drawn down into the pot and a new one rises: the moment it is gone is "replace".
    replace = {"brew": {"scale": keys("scale", (0, 1, 1), (0.35, 0.1, 0.4), (0.45, 0.1, 0.4, EASE), (0.8, 1, 1))},
               "glow": {"scale": keys("scale", (0, 1, 1), (0.4, 2.2, 2.2), (0.8, 1, 1))},
               "pot": {"scale": keys("scale", (0, 1, 1), (0.4, 1.08, 0.92), (0.55, 0.96, 1.05), (0.8, 1, 1))}}
    clips = {
        "idle": {"duration": 1.8, "bones": idle_bones, "slots": steam_slots},
        "shaking": {"duration": 1.0, "bones": shaking, "slots": s_slots},
        "cool": {"duration": 0.8, "bones": cool, "slots": c_slots},
        "replace": {"duration": 0.8, "bones": replace,
                    "slots": {"glow": {"color": colour((0, "#ffffffaa"), (0.4, "#ffffffff"), (0.8, "#ffffffaa"))}},
                    "events": [{"time": 0.4, "name": "replace"}]},
    }
    save("cauldron", {"mix": 0.1, "bones": bones, "slots": slots, "skins": skins, "clips": clips})


def witch():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": -180},
             {"name": "spark", "parent": "body", "x": 110, "y": -90}]
    slots = [{"name": "shadow", "bone": "root", "color": "#00000055"}, {"name": "witch", "bone": "body"},
             {"name": "spark", "bone": "spark", "attachment": None}]
    skins = {"default": {"shadow": {"shadow": {"sprite": ART + "steam", "scaleX": 1.2, "scaleY": 0.2, "y": -4}},
                         "witch": {"witch": {"sprite": ART + "witch", "scaleX": 0.7, "scaleY": 0.7}},
                         "spark": {"spark": ART + "sparkle"}}}
    clips = {
        "idle": {"duration": 2.0, "bones": {
            "body": {"translate": keys("translate", (0, 0, 0, SOFT), (1.0, 0, -12, SOFT), (2.0, 0, 0)),
                     "rotate": keys("rotate", (0, -2, SOFT), (1.0, 2, SOFT), (2.0, -2))}}},
        "idle2": {"duration": 1.4, "bones": {
            "body": {"rotate": keys("rotate", (0, 0, SOFT), (0.35, -7, SOFT), (0.7, 0, SOFT), (1.05, 7, SOFT), (1.4, 0)),
                     "scale": keys("scale", (0, 1, 1), (0.7, 1.03, 0.97), (1.4, 1, 1))}}},
        "win": {"duration": 1.0, "bones": {
            "body": {"translate": keys("translate", (0, 0, 0, EASE), (0.3, 0, -90), (0.5, 0, -90, [0.5, 0, 1, 1]),
                                       (0.7, 0, 0), (1.0, 0, 0)),
                     "scale": keys("scale", (0, 1, 1), (0.1, 1.1, 0.9), (0.3, 0.95, 1.08), (0.7, 1.1, 0.9), (1.0, 1, 1)),
                     "rotate": keys("rotate", (0, 0), (0.3, -10), (0.5, 10), (0.7, 0))},
            "spark": {"rotate": keys("rotate", (0, 0), (1.0, 360)),
                      "scale": keys("scale", (0, 0, 0, EASE), (0.3, 1.4, 1.4), (1.0, 0.8, 0.8))}},
            "slots": {"spark": {"attachment": [{"time": 0, "name": "spark"}, {"time": 0.95, "name": None}]}}},
        "lose": {"duration": 1.0, "bones": {
            "body": {"translate": keys("translate", (0, 0, 0), (0.3, 0, 14), (1.0, 0, 0)),
                     "scale": keys("scale", (0, 1, 1), (0.3, 1.06, 0.88), (0.8, 1.02, 0.94), (1.0, 1, 1)),
                     "rotate": keys("rotate", (0, 0), (0.3, 9), (0.6, 6), (1.0, 0))}},
            "slots": {"witch": {"color": colour((0, "#ffffff"), (0.3, "#b9a6d6"), (1.0, "#ffffff"))}}},
    }
    save("witch", {"mix": 0.15, "bones": bones, "slots": slots, "skins": skins, "clips": clips})


def book():
    bones = [{"name": "root"}, {"name": "book", "parent": "root"}, {"name": "page", "parent": "book", "y": -10},
             {"name": "spark", "parent": "book", "y": -180}]
    slots = [{"name": "book", "bone": "book"}, {"name": "page", "bone": "page", "attachment": None},
             {"name": "spark", "bone": "spark", "attachment": None}]
    skins = {"default": {"book": {"book": ART + "book"}, "page": {"page": {"sprite": ART + "book_page", "x": 145}},
                         "spark": {"spark": ART + "sparkle"}}}
    clips = {
        "idle": {"duration": 2.4, "bones": {
            "book": {"translate": keys("translate", (0, 0, 0, SOFT), (1.2, 0, -6, SOFT), (2.4, 0, 0)),
                     "scale": keys("scale", (0, 1, 1, SOFT), (1.2, 1.01, 1.01, SOFT), (2.4, 1, 1))}}},
        "touch": {"duration": 0.35, "bones": {
            "book": {"scale": keys("scale", (0, 1, 1), (0.1, 0.92, 0.92), (0.22, 1.05, 1.05), (0.35, 1, 1))}}},
        # The right page lifts, turns over the spine and lies down on the left; the pages are set for the
        # next stage as it lands ("reset").
        "flip": {"duration": 0.8, "bones": {
            "page": {"scale": keys("scale", (0, 1, 1, SOFT), (0.35, 0.05, 1.08, SOFT), (0.7, -1, 1), (0.8, -1, 1)),
                     "translate": keys("translate", (0, 0, 0), (0.35, 0, -24), (0.7, 0, 0))},
            "book": {"scale": keys("scale", (0, 1, 1), (0.7, 1, 1), (0.75, 1.03, 0.97), (0.8, 1, 1))},
            "spark": {"scale": keys("scale", (0.6, 0, 0, EASE), (0.7, 1.2, 1.2), (0.8, 0, 0)),
                      "rotate": keys("rotate", (0.6, 0), (0.8, 90))}},
            "slots": {"page": {"attachment": [{"time": 0, "name": "page"}, {"time": 0.78, "name": None}]},
                      "spark": {"attachment": [{"time": 0.6, "name": "spark"}, {"time": 0.8, "name": None}]}},
            "events": [{"time": 0.7, "name": "reset"}]},
    }
    save("book", {"mix": 0.1, "bones": bones, "slots": slots, "skins": skins, "clips": clips})


def help_page():
    icons = [("elixir", ART + "elixir", 0.7), ("book", ART + "book", 0.28), ("chest", "events/shared/chest_mystical_closed", 0.5)]
    bones = [{"name": "root"}]
    slots = []
    default = {}
    for i, (name, sprite, scale) in enumerate(icons):
        bones.append({"name": f"step{i}", "parent": "root", "y": (i - 1) * 330})
        bones.append({"name": f"icon{i}", "parent": f"step{i}"})
        slots.append({"name": f"plate{i}", "bone": f"step{i}", "attachment": "plate"})
        slots.append({"name": f"icon{i}", "bone": f"icon{i}", "attachment": name})
        default[f"plate{i}"] = {"plate": ART + f"help_plate_{i}"}
        default[f"icon{i}"] = {name: {"sprite": sprite, "scaleX": scale, "scaleY": scale}}
    clip_bones = {}
    for i in range(3):
        t = 0.15 + i * 0.45
        clip_bones[f"step{i}"] = {"scale": keys("scale", (0, 0, 0), (t, 0, 0, EASE), (t + 0.3, 1.15, 1.15), (t + 0.45, 1, 1))}
        clip_bones[f"icon{i}"] = {"rotate": keys("rotate", (0, 0), (t + 0.3, -12), (t + 0.5, 8), (t + 0.7, 0))}
    clips = {"show": {"duration": 1.8, "bones": clip_bones}}
    save("help", {"mix": 0.1, "bones": bones, "slots": slots, "skins": {"default": default}, "clips": clips})


if __name__ == "__main__":
    cauldron()
    witch()
    book()
    help_page()
