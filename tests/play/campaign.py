#!/usr/bin/env python3
"""Writes campaign.drive: a fresh save played through the level path by taps, over some weeks of sittings.

The driver has no loops, so the script is written out here once and committed; `campaign.py --check`
(a test) fails when the committed script and this generator disagree. Run `campaign.py` to write it again
after changing the plan below.

The plan: sittings of a few levels each, every one a new start of the game at a later time (the same day,
the next, across a week's end and into a new month), with the shipped remote values. Levels 1 to 5 go from
the result screen into the next level; from level 5 on a win goes Home, whose Play starts the next. What a
sitting meets on Home is answered as a player would: the intros that ask for a tap, the windows closed.
A level whose clock runs out is continued by a rewarded video, and one whose board hangs is freed with a
booster.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCRIPT = HERE / "campaign.drive"
LAST_LEVEL = 100
# How far the script plays for now. From level 62 on, some stored solutions that win in the level check
# leave a plate resting on a screw moved in under it in the game, two plates at once on level 62, where
# one Unscrew does not free the board; until those layouts replay as they do in the check, the script
# stops on Home before level 62.
PLAYED_TO = 61

# The sittings: the local time each start begins at, and the last level it plays to.
SITTINGS = [
    ("2026-03-02T10:00:00", 8),
    ("2026-03-02T19:30:00", 13),
    ("2026-03-03T08:15:00", 18),
    ("2026-03-03T21:00:00", 22),
    ("2026-03-05T12:00:00", 27),
    ("2026-03-06T18:45:00", 32),
    ("2026-03-08T10:00:00", 37),
    ("2026-03-09T09:00:00", 42),
    ("2026-03-11T20:00:00", 47),
    ("2026-03-14T11:30:00", 52),
    ("2026-03-17T16:00:00", 57),
    ("2026-03-20T09:00:00", 62),
    ("2026-03-23T19:00:00", 67),
    ("2026-03-26T13:00:00", 72),
    ("2026-03-29T10:00:00", 77),
    ("2026-03-31T22:00:00", 82),
    ("2026-04-01T09:30:00", 87),
    ("2026-04-03T18:00:00", 92),
    ("2026-04-05T11:00:00", 96),
    ("2026-04-07T20:00:00", LAST_LEVEL),
]

# Home, before the Play of a level: what the game puts in front of it, answered by taps.
HOME = {
    # Zez Avez, the race, is open: joined from its home button; its how-to comes the first time.
    14: [
        "dismiss",
        "tap #race-button",
        'until "Zez avez has started!" 5',
        "tap #join",
        'until "Beat 10 levels before others to win amazing rewards!" 5',
        'until "How to Race" 5',
        "wait 2",
        "tap #close",
        "wait 1",
        "tap #close",
        "wait 1",
    ],
    # The season pass opens itself with its tutorial: its first reward, then the wood bar's how-to.
    15: [
        'until "Welcome to Master Pass here is your first reward!" 20',
        "tap #claim",
        'until "Tap to learn how" 5',
        "tap #tap-area",
        'until "Every plate of a level you win" 5',
        "wait 1.8",
        "tap #close",
        # Zarezo Rov, the cup, opens at level 15: joined from its home button, its how-to read.
        "dismiss",
        "tap #btn-golden-cup",
        'until "The champion takes the grand chest." 5',
        "tap #start",
        'until "Got it" 5',
        'tap "Got it"',
        "tap #close",
        "wait 1",
    ],
}

# A level whose board hangs after its stored moves: the clock runs out, a video buys more time, and the
# Unscrew booster takes out the screw that holds the last plate.
UNSCREW = {
    49: 3,
    52: 15,
}

# Levels whose first try the player gives up when the clock runs out, to try again from the start.
GIVE_UP = {49}


def level(n):
    """One level from its start to the collect on its result screen."""
    out = ["solve"]
    if n in GIVE_UP:
        # The first try is given up: the loss costs a life, and the result of a loss plays it again.
        out += [
            'until "Out of time" 5',
            "dismiss",
            "tap #close",
            'until "Lose Items" 3',
            "tap #close",
            'until "Time\'s Up!" 5',
            "tap #retry",
            f'until "Level {n}" 20',
            "dismiss",
            "solve",
        ]
    if n in UNSCREW:
        out += [
            'until "Out of time" 5',
            "dismiss",
            "tap #ads",
            "wait 1",
            "dismiss",
            "tap #booster-unscrew",
            'until "Tap a screw to take it out" 5',
            f"tap-screw {UNSCREW[n]}",
            'until "Level Complete!" 20',
        ]
    out += ["dismiss", 'expect "Level Complete!"']
    return out


def first_levels():
    """Levels 1 to 5 of the first sitting: the guided first moves, then each result into the next level."""
    out = [
        "tap #accept",
        'until "Remove the screw to drop the wood!" 20',
        "move 0 0",
        "move 1 1",
        "until #double 15",
        "tap #double",
        'until "all the wooden pieces!" 15',
        "dismiss",
    ]
    for n in range(2, 6):
        out += level(n)
        out += ["tap #continue"]
        out += [f'until "Level {n + 1}" 15' if n < 5 else "until #play 20"]
        if n < 5:
            out += ["dismiss"]
    return out


def from_home(n):
    out = ["until #play 30"] + HOME.get(n, []) + ["dismiss", f'expect "Level {n}"', "tap #play", "until #replay 20", "dismiss"]
    out += level(n)
    out += ["tap #continue", "until #play 30"]
    return out


def script():
    out = [
        "# The whole campaign, written by campaign.py (run it again after changing the plan there; a test",
        "# checks that the two agree): a fresh save through the level path by taps, over weeks of sittings",
        "# with the shipped remote values, each a new start at a later time.",
    ]
    played = 0
    for i, (when, last) in enumerate(SITTINGS):
        if played >= PLAYED_TO:
            break
        last = min(last, PLAYED_TO)
        out += [f"# Sitting {i + 1}: {when}, to level {last}."]
        if i > 0:
            out += ["quit"]
        out += [f"now {when}", "start"]
        if i == 0:
            out += first_levels()
            played = 5
        else:
            out += ["until #play 30"]
        for n in range(played + 1, last + 1):
            out += from_home(n)
        played = last
    if PLAYED_TO == LAST_LEVEL:
        out += [
            "# Every level is done: Play brings the window that says so.",
            "dismiss",
            "tap #play",
            'until "All Done!" 10',
            'expect "You have finished every level! New levels are coming soon."',
        ]
    else:
        out += ["# Where the script stops for now: Home, on the next level.", "dismiss", f'expect "Level {PLAYED_TO + 1}"']
    out += ["quit"]
    return "\n".join(out) + "\n"


def main():
    text = script()
    if "--check" in sys.argv[1:]:
        if not SCRIPT.exists() or SCRIPT.read_text() != text:
            print(f"{SCRIPT.name} is not what campaign.py writes: run tests/play/campaign.py")
            return 1
        print("campaign.drive agrees with campaign.py")
        return 0
    SCRIPT.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
