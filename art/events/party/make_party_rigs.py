#!/usr/bin/env python3
"""The party's rigs: the reindeer piñata on its rope ("fall": it drops in on its rope, lands with a
squash and swings; "idle": it sways), the same reindeer without its rope for the home button and the
stage row ("idle"), and the rules story ("show": three plates pop in, win levels, collect candy, break
the reindeer). Each reindeer rig has the skins "1" to "5", one coat per stage.

Run from the repository root; it writes data/rigs/events/party/*.json."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
OUT = ROOT / "data/rigs/events/party"
EASE = [0.4, 0, 0.6, 1]
DROP = [0.55, 0, 0.9, 0.5]
POP = [0.2, 0.8, 0.4, 1]


def coats(with_rope, rope_scale=0.55):
    default = {
        "body": {"body": "events/party/body_1"},
        "head": {"head": "events/party/head_1"},
        "antlers": {"antlers": "events/party/antlers"},
    }
    if with_rope:
        # The rope's lower end stays on the reindeer's back (230 below the hanging point).
        default["rope"] = {"rope": {"sprite": "events/party/rope", "y": 230 - 210 * rope_scale,
                                    "scaleY": rope_scale}}
    skins = {"default": default}
    for i in range(1, 6):
        skins[str(i)] = {"body": {"body": f"events/party/body_{i}"}, "head": {"head": f"events/party/head_{i}"}}
    return skins


def pinata(rope_scale=0.55):
    return {
        "mix": 0.1,
        "bones": [
            {"name": "root"},
            {"name": "hang", "parent": "root", "y": -330},
            {"name": "body", "parent": "hang", "y": 330},
            {"name": "head", "parent": "body", "x": -118, "y": -70},
            {"name": "antlers", "parent": "head", "y": -100},
        ],
        "slots": [
            {"name": "rope", "bone": "hang", "attachment": "rope"},
            {"name": "body", "bone": "body", "attachment": "body"},
            {"name": "antlers", "bone": "antlers", "attachment": "antlers"},
            {"name": "head", "bone": "head", "attachment": "head"},
        ],
        "skins": coats(True, rope_scale),
        "clips": {
            "fall": {
                "duration": 1.3,
                "bones": {
                    "hang": {
                        "translate": [
                            {"time": 0, "y": -1300, "curve": DROP},
                            {"time": 0.45, "y": 0, "curve": EASE},
                            {"time": 0.6, "y": -46, "curve": EASE},
                            {"time": 0.75, "y": 0},
                        ],
                        "rotate": [
                            {"time": 0, "angle": 0},
                            {"time": 0.45, "angle": 0, "curve": EASE},
                            {"time": 0.65, "angle": 9, "curve": EASE},
                            {"time": 0.9, "angle": -6, "curve": EASE},
                            {"time": 1.1, "angle": 3, "curve": EASE},
                            {"time": 1.3, "angle": 0},
                        ],
                    },
                    "body": {
                        "scale": [
                            {"time": 0, "x": 0.9, "y": 1.12},
                            {"time": 0.44, "x": 0.92, "y": 1.1, "curve": EASE},
                            {"time": 0.52, "x": 1.16, "y": 0.84, "curve": EASE},
                            {"time": 0.66, "x": 0.96, "y": 1.05, "curve": EASE},
                            {"time": 0.8, "x": 1, "y": 1},
                        ]
                    },
                    "head": {
                        "rotate": [
                            {"time": 0.45, "angle": 0, "curve": EASE},
                            {"time": 0.6, "angle": -14, "curve": EASE},
                            {"time": 0.85, "angle": 8, "curve": EASE},
                            {"time": 1.1, "angle": 0},
                        ],
                        "translate": [
                            {"time": 0.45, "y": 0, "curve": EASE},
                            {"time": 0.55, "y": 16, "curve": EASE},
                            {"time": 0.75, "y": 0},
                        ],
                    },
                    "antlers": {
                        "rotate": [
                            {"time": 0.5, "angle": 0, "curve": EASE},
                            {"time": 0.65, "angle": 10, "curve": EASE},
                            {"time": 0.85, "angle": -6, "curve": EASE},
                            {"time": 1.05, "angle": 0},
                        ]
                    },
                },
                "events": [{"time": 0.45, "name": "land"}],
            },
            "idle": {
                "duration": 2.4,
                "bones": {
                    "hang": {
                        "rotate": [
                            {"time": 0, "angle": 0, "curve": EASE},
                            {"time": 0.6, "angle": 4, "curve": EASE},
                            {"time": 1.8, "angle": -4, "curve": EASE},
                            {"time": 2.4, "angle": 0},
                        ]
                    },
                    "body": {
                        "scale": [
                            {"time": 0, "x": 1, "y": 1, "curve": EASE},
                            {"time": 1.2, "x": 1.02, "y": 0.98, "curve": EASE},
                            {"time": 2.4, "x": 1, "y": 1},
                        ]
                    },
                    "head": {
                        "rotate": [
                            {"time": 0, "angle": 0, "curve": EASE},
                            {"time": 0.8, "angle": -6, "curve": EASE},
                            {"time": 1.6, "angle": 5, "curve": EASE},
                            {"time": 2.4, "angle": 0},
                        ]
                    },
                },
            },
        },
    }


def icon():
    rig = pinata()
    rig["bones"] = [
        {"name": "root"},
        {"name": "body", "parent": "root", "x": 30, "y": 30},
        {"name": "head", "parent": "body", "x": -118, "y": -70},
        {"name": "antlers", "parent": "head", "y": -100},
    ]
    rig["slots"] = [s for s in rig["slots"] if s["name"] != "rope"]
    rig["skins"] = coats(False)
    rig["clips"] = {
        "idle": {
            "duration": 1.6,
            "bones": {
                "body": {
                    "translate": [
                        {"time": 0, "y": 0, "curve": EASE},
                        {"time": 0.8, "y": -10, "curve": EASE},
                        {"time": 1.6, "y": 0},
                    ]
                },
                "head": {
                    "rotate": [
                        {"time": 0, "angle": 0, "curve": EASE},
                        {"time": 0.4, "angle": -8, "curve": EASE},
                        {"time": 1.2, "angle": 6, "curve": EASE},
                        {"time": 1.6, "angle": 0},
                    ]
                },
            },
        }
    }
    return rig


def help_story():
    def pop(start):
        return {"scale": [{"time": 0, "x": 0, "y": 0}, {"time": start, "x": 0, "y": 0, "curve": POP},
                          {"time": start + 0.3, "x": 1.15, "y": 1.15}, {"time": start + 0.45, "x": 1, "y": 1}]}

    return {
        "mix": 0.1,
        "bones": [
            {"name": "root"},
            {"name": "step1", "parent": "root", "x": -290},
            {"name": "step2", "parent": "root"},
            {"name": "step3", "parent": "root", "x": 290},
            {"name": "icon1", "parent": "step1", "y": -4},
            {"name": "icon2", "parent": "step2", "y": -4},
            {"name": "icon2b", "parent": "step2", "x": 34, "y": 30},
            {"name": "icon3", "parent": "step3", "y": 0},
            {"name": "candy3", "parent": "step3", "x": -40, "y": 40},
        ],
        "slots": [
            {"name": "plate1", "bone": "step1", "attachment": "plate"},
            {"name": "plate2", "bone": "step2", "attachment": "plate"},
            {"name": "plate3", "bone": "step3", "attachment": "plate"},
            {"name": "icon1", "bone": "icon1", "attachment": "star"},
            {"name": "icon2", "bone": "icon2", "attachment": "candy"},
            {"name": "icon2b", "bone": "icon2b", "attachment": "candy"},
            {"name": "icon3", "bone": "icon3", "attachment": "deer"},
            {"name": "candy3", "bone": "candy3", "attachment": None},
        ],
        "skins": {
            "default": {
                "plate1": {"plate": "events/party/step_plate"},
                "plate2": {"plate": "events/party/step_plate"},
                "plate3": {"plate": "events/party/step_plate"},
                "icon1": {"star": {"sprite": "icons/star", "scaleX": 0.55, "scaleY": 0.55}},
                "icon2": {"candy": {"sprite": "events/party/candy_red", "rotation": -15}},
                "icon2b": {"candy": {"sprite": "events/party/candy_green", "rotation": 20, "scaleX": 0.8,
                                     "scaleY": 0.8}},
                "icon3": {"deer": {"sprite": "events/party/head_2", "scaleX": 0.62, "scaleY": 0.62},
                          "gift": {"sprite": "icons/gift", "scaleX": 0.5, "scaleY": 0.5}},
                "candy3": {"candy": {"sprite": "events/party/candy_gold", "rotation": 30, "scaleX": 0.7,
                                     "scaleY": 0.7}},
            }
        },
        "clips": {
            "show": {
                "duration": 3.2,
                "bones": {
                    "step1": pop(0), "step2": pop(0.8), "step3": pop(1.6),
                    "icon1": {"rotate": [{"time": 0.3, "angle": 0}, {"time": 0.55, "angle": -18},
                                         {"time": 0.8, "angle": 0}]},
                    "icon2": {"translate": [{"time": 1.1, "y": -40}, {"time": 1.35, "y": 0}]},
                    "icon2b": {"translate": [{"time": 1.2, "y": -50}, {"time": 1.45, "y": 0}]},
                    "icon3": {"rotate": [{"time": 1.9, "angle": 0}, {"time": 2.05, "angle": -12},
                                         {"time": 2.2, "angle": 12}, {"time": 2.35, "angle": -8},
                                         {"time": 2.5, "angle": 0}],
                              "scale": [{"time": 2.5, "x": 1, "y": 1}, {"time": 2.6, "x": 1.25, "y": 0.8},
                                        {"time": 2.75, "x": 1, "y": 1}]},
                    "candy3": {"translate": [{"time": 2.6, "x": 40, "y": -40}, {"time": 3.0, "x": 0, "y": 0}]},
                },
                "slots": {
                    "icon3": {"attachment": [{"time": 0, "name": "deer"}, {"time": 2.6, "name": "gift"}]},
                    "candy3": {"attachment": [{"time": 0, "name": None}, {"time": 2.6, "name": "candy"}]},
                },
                "events": [{"time": 0, "name": "step"}, {"time": 0.8, "name": "step"}, {"time": 1.6, "name": "step"}],
            }
        },
    }


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    # The reward page hangs it from above the screen; the pictures on a short rope.
    rigs = (("reindeer", pinata(3.0)), ("reindeer_hang", pinata()), ("reindeer_icon", icon()), ("help", help_story()))
    for name, rig in rigs:
        (OUT / f"{name}.json").write_text(json.dumps(rig, indent=1) + "\n")


if __name__ == "__main__":
    main()
