#!/usr/bin/env python3
"""The race's rigs: the plane (clip "fly", skins "red" and "blue"), the chest (clips "start", "idle",
"open", "end"; skins "gold", "metal", "wood"), the intro's pilot ("popup", "idle") and the home icon's
parts ("animation").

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


def chest():
    skins = {"default": {}}
    for finish in ("gold", "metal", "wood"):
        skins[finish] = {
            "chest": {
                "closed": {"sprite": f"events/race/chest_{finish}_closed", "scaleX": 1.15, "scaleY": 1.15},
                "open": {"sprite": f"events/race/chest_{finish}_open", "scaleX": 1.15, "scaleY": 1.15},
            }
        }
    skins["default"] = {
        "rays": {"rays": {"sprite": "kit/rays", "scaleX": 1.6, "scaleY": 1.6}},
        "glow": {"glow": {"sprite": "kit/glow", "scaleX": 2.2, "scaleY": 2.2}},
        "chest": dict(skins["gold"]["chest"]),
    }
    return {
        "mix": 0.1,
        "bones": [{"name": "root"}, {"name": "rays", "parent": "root", "y": -40}, {"name": "chest", "parent": "root"}],
        "slots": [
            {"name": "rays", "bone": "rays", "attachment": "rays", "color": "#ffffff00"},
            {"name": "glow", "bone": "rays", "attachment": "glow", "color": "#ffffff00"},
            {"name": "chest", "bone": "chest", "attachment": "closed"},
        ],
        "skins": skins,
        "clips": {
            "start": {
                "duration": 0.6,
                "bones": {
                    "chest": {
                        "translate": [
                            {"time": 0, "y": -500, "curve": [0.5, 0, 0.9, 0.6]},
                            {"time": 0.35, "y": 0},
                            {"time": 0.45, "y": -30},
                            {"time": 0.6, "y": 0},
                        ],
                        "scale": [
                            {"time": 0, "x": 0.6, "y": 0.6},
                            {"time": 0.35, "x": 1.15, "y": 0.85},
                            {"time": 0.5, "x": 0.95, "y": 1.05},
                            {"time": 0.6, "x": 1, "y": 1},
                        ],
                    }
                },
                "slots": {"chest": {"attachment": [{"time": 0, "name": "closed"}]}},
            },
            # Waiting to be opened: the chest breathes and a soft glow comes and goes behind it.
            "idle": {
                "duration": 1.6,
                "bones": {
                    "chest": {
                        "scale": [
                            {"time": 0, "x": 1, "y": 1, "curve": [0.4, 0, 0.6, 1]},
                            {"time": 0.8, "x": 1.04, "y": 0.96, "curve": [0.4, 0, 0.6, 1]},
                            {"time": 1.6, "x": 1, "y": 1},
                        ],
                        "rotate": [
                            {"time": 0, "angle": 0},
                            {"time": 1.1, "angle": 0},
                            {"time": 1.2, "angle": -4},
                            {"time": 1.3, "angle": 4},
                            {"time": 1.4, "angle": 0},
                        ],
                    }
                },
                "slots": {
                    "chest": {"attachment": [{"time": 0, "name": "closed"}]},
                    "glow": {
                        "color": [
                            {"time": 0, "color": "#ffffff00"},
                            {"time": 0.8, "color": "#ffffff66"},
                            {"time": 1.6, "color": "#ffffff00"},
                        ]
                    },
                },
            },
            "open": {
                "duration": 0.9,
                "bones": {
                    "chest": {
                        "rotate": [
                            {"time": 0, "angle": 0},
                            {"time": 0.08, "angle": -7},
                            {"time": 0.16, "angle": 7},
                            {"time": 0.24, "angle": -7},
                            {"time": 0.32, "angle": 7},
                            {"time": 0.4, "angle": 0},
                        ],
                        "scale": [
                            {"time": 0.4, "x": 1, "y": 1},
                            {"time": 0.5, "x": 1.2, "y": 0.8},
                            {"time": 0.65, "x": 0.9, "y": 1.15},
                            {"time": 0.9, "x": 1, "y": 1},
                        ],
                    },
                    "rays": {"scale": [{"time": 0.5, "x": 0.3, "y": 0.3}, {"time": 0.9, "x": 1, "y": 1}]},
                },
                "slots": {
                    "chest": {"attachment": [{"time": 0, "name": "closed"}, {"time": 0.5, "name": "open"}]},
                    "rays": {"color": [{"time": 0.5, "color": "#ffffff00"}, {"time": 0.9, "color": "#ffffffcc"}]},
                    "glow": {
                        "color": [
                            {"time": 0.5, "color": "#ffffff00"},
                            {"time": 0.7, "color": "#ffffffff"},
                            {"time": 0.9, "color": "#ffffffb0"},
                        ]
                    },
                },
            },
            "end": {
                "duration": 2,
                "bones": {
                    "rays": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 30}]},
                    "chest": {
                        "scale": [
                            {"time": 0, "x": 1, "y": 1},
                            {"time": 1, "x": 1.03, "y": 0.97},
                            {"time": 2, "x": 1, "y": 1},
                        ]
                    },
                },
                "slots": {
                    "chest": {"attachment": [{"time": 0, "name": "open"}]},
                    "rays": {"color": [{"time": 0, "color": "#ffffffcc"}]},
                    "glow": {
                        "color": [
                            {"time": 0, "color": "#ffffffb0"},
                            {"time": 1, "color": "#ffffffff"},
                            {"time": 2, "color": "#ffffffb0"},
                        ]
                    },
                },
            },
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
        "chest": chest(),
        "pilot": pilot(),
        "icon_home": icon("icons/small_airplane", 0.5),
        "icon_fan": icon("icons/chequered_flag", 0.3),
    }
    for name, rig in rigs.items():
        (OUT / f"{name}.json").write_text(json.dumps(rig, indent=1) + "\n")


if __name__ == "__main__":
    main()
