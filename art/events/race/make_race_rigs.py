#!/usr/bin/env python3
"""The race's rigs: the plane (clip "fly", skins "red" and "blue"), the intro's pilot ("popup", "idle")
and the home icon's parts ("animation"). The chests are the events' shared chest.

Run from the repository root; it writes data/rigs/events/race/*.json.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
OUT = ROOT / "data/rigs/events/race"


def plane():
    # The propeller flickers ten times a second while the body bobs and rocks once a second.
    prop = []
    for i in range(11):
        t = round(i * 0.1, 2)
        prop.append({"time": t, "x": 1, "y": 1 if i % 2 == 0 else 0.25})
    return {
        "mix": 0.1,
        "bones": [
            {"name": "root"},
            {"name": "body", "parent": "root"},
            {"name": "prop", "parent": "body", "x": 104, "y": -1},
        ],
        "slots": [
            {"name": "plane", "bone": "body", "attachment": "plane"},
            {"name": "prop", "bone": "prop", "attachment": "prop"},
        ],
        "skins": {
            "default": {
                "plane": {"plane": "events/race/plane_red"},
                "prop": {"prop": {"sprite": "events/race/propeller", "scaleX": 0.6, "scaleY": 0.8}},
            },
            "red": {"plane": {"plane": "events/race/plane_red"}},
            "blue": {"plane": {"plane": "events/race/plane_blue"}},
        },
        "clips": {
            "fly": {
                "duration": 1.0,
                "bones": {
                    "body": {
                        "translate": [
                            {"time": 0, "y": 0, "curve": [0.4, 0, 0.6, 1]},
                            {"time": 0.5, "y": -7, "curve": [0.4, 0, 0.6, 1]},
                            {"time": 1.0, "y": 0},
                        ],
                        "rotate": [
                            {"time": 0, "angle": 2, "curve": [0.4, 0, 0.6, 1]},
                            {"time": 0.5, "angle": -3, "curve": [0.4, 0, 0.6, 1]},
                            {"time": 1.0, "angle": 2},
                        ],
                    },
                    "prop": {"scale": prop},
                },
            }
        },
    }


def pilot():
    # The pilot leans out of the red plane's cockpit and waves.
    return {
        "mix": 0.15,
        "bones": [
            {"name": "root"},
            {"name": "plane", "parent": "root", "y": 60},
            {"name": "pilot", "parent": "plane", "x": 20, "y": -110},
            {"name": "cloud", "parent": "root", "x": -200, "y": 130},
        ],
        "slots": [
            {"name": "cloud", "bone": "cloud", "attachment": "cloud"},
            {"name": "pilot", "bone": "pilot", "attachment": "pilot"},
            {"name": "plane", "bone": "plane", "attachment": "plane"},
        ],
        "skins": {
            "default": {
                "cloud": {"cloud": {"sprite": "icons/cloud", "scaleX": 1.3, "scaleY": 1.3}},
                "pilot": {"pilot": {"sprite": "icons/pilot", "scaleX": 1.0, "scaleY": 1.0}},
                "plane": {"plane": {"sprite": "events/race/plane_red", "scaleX": 2.1, "scaleY": 2.1}},
            }
        },
        "clips": {
            "popup": {
                "duration": 0.7,
                "bones": {
                    "plane": {
                        "translate": [
                            {"time": 0, "x": -700, "y": 80, "curve": [0.2, 0.8, 0.4, 1]},
                            {"time": 0.55, "x": 0, "y": 0},
                            {"time": 0.7, "x": 0, "y": 0},
                        ],
                        "rotate": [{"time": 0, "angle": -12}, {"time": 0.55, "angle": 3}, {"time": 0.7, "angle": 0}],
                    },
                    "pilot": {
                        "translate": [{"time": 0, "y": 60}, {"time": 0.5, "y": 60}, {"time": 0.7, "y": 0}],
                    },
                    "cloud": {
                        "scale": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 0}, {"time": 0.7, "x": 1, "y": 1}]
                    },
                },
            },
            "idle": {
                "duration": 2.0,
                "bones": {
                    "plane": {
                        "translate": [
                            {"time": 0, "y": 0, "curve": [0.4, 0, 0.6, 1]},
                            {"time": 1.0, "y": -14, "curve": [0.4, 0, 0.6, 1]},
                            {"time": 2.0, "y": 0},
                        ],
                        "rotate": [
                            {"time": 0, "angle": 0, "curve": [0.4, 0, 0.6, 1]},
                            {"time": 1.0, "angle": -3, "curve": [0.4, 0, 0.6, 1]},
                            {"time": 2.0, "angle": 0},
                        ],
                    },
                    "pilot": {
                        "rotate": [
                            {"time": 0, "angle": 0},
                            {"time": 0.3, "angle": -8},
                            {"time": 0.6, "angle": 8},
                            {"time": 0.9, "angle": -8},
                            {"time": 1.2, "angle": 0},
                            {"time": 2.0, "angle": 0},
                        ]
                    },
                    "cloud": {"translate": [{"time": 0, "x": 0}, {"time": 1.0, "x": 24}, {"time": 2.0, "x": 0}]},
                },
            },
        },
    }


def icon(sprite, scale):
    # One pop of a home icon part as the race marker takes off from it or lands on it.
    return {
        "bones": [{"name": "root"}, {"name": "icon", "parent": "root"}],
        "slots": [{"name": "icon", "bone": "icon", "attachment": "icon"}],
        "skins": {"default": {"icon": {"icon": {"sprite": sprite, "scaleX": scale, "scaleY": scale}}}},
        "clips": {
            "animation": {
                "duration": 0.45,
                "bones": {
                    "icon": {
                        "scale": [
                            {"time": 0, "x": 1, "y": 1},
                            {"time": 0.12, "x": 1.25, "y": 0.8},
                            {"time": 0.26, "x": 0.9, "y": 1.15},
                            {"time": 0.45, "x": 1, "y": 1},
                        ],
                        "rotate": [{"time": 0, "angle": 0}, {"time": 0.12, "angle": -10}, {"time": 0.3, "angle": 6}, {"time": 0.45, "angle": 0}],
                    }
                },
            }
        },
    }


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    rigs = {
        "plane": plane(),
        "pilot": pilot(),
        "icon_home": icon("icons/small_airplane", 0.5),
        "icon_fan": icon("icons/chequered_flag", 0.3),
    }
    for name, rig in rigs.items():
        (OUT / f"{name}.json").write_text(json.dumps(rig, indent=1) + "\n")


if __name__ == "__main__":
    main()
