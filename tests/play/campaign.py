#!/usr/bin/env python3
"""Writes campaign.drive: a fresh save played through the level path by taps, over some weeks of sittings.

The driver has no loops, so the script is written out here once and committed; `campaign.py --check`
(a test) fails when the committed script and this generator disagree. Run `campaign.py` to write it again
after changing the plan below.

The plan: sittings of a few levels each, every one a new start of the game at a later time (the same day,
the next, across a week's end and into a new month), with the shipped remote values. Levels 1 to 5 go from
the result screen into the next level; from level 5 on a win goes Home, whose Play starts the next. What a
sitting meets on Home is answered as a player would: the intros that ask for a tap, the windows closed.
Every level is won by its stored solution; one first try is given up for the replay its loss offers, and
one level is lost until no life is left, to be played again at the next sitting. After level 100, Play
brings the window that says every level is done.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCRIPT = HERE / "campaign.drive"
LAST_LEVEL = 100
# How far the script plays: every level, to the window that says all are done.
PLAYED_TO = LAST_LEVEL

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

# A level whose first try the player gives up: one screw picked up starts the clock, and the player
# lets it run out, declines the extra time, and takes the replay that the loss offers. Each loss costs a
# life.
GIVE_UP = {49}
# The last level of a sitting that the player keeps losing until no life is left: the replay then opens
# the window of more lives, which the player closes, and comes back at the next sitting, with the lives
# grown back over the days between, to play that level again.
LIVES_OUT = 67
LIVES = 5


def lose(n):
    """One try of level n given up as the clock runs out, up to the window of the loss."""
    return [
        "tap-screw 0",
        "tap-screw 1",
        'until "Out of time" 240',
        "dismiss",
        "tap #close",
        'until "Lose Items" 3',
        "tap #close",
        'until "Time\'s Up!" 5',
        "tap #retry",
    ]


def level(n):
    """One level from its start to the collect on its result screen."""
    out = []
    if n in GIVE_UP:
        out += lose(n) + [f'until "Level {n}" 20', "until #replay 20", "dismiss"]
    out += ["solve", "dismiss", 'expect "Level Complete!"']
    return out


def lives_out(n):
    """Level n lost until no life is left; the window of more lives is closed, and the sitting ends."""
    out = ["until #play 30", "dismiss", f'expect "Level {n}"', "tap #play", "until #replay 20", "dismiss"]
    for life in range(LIVES):
        out += lose(n)
        if life < LIVES - 1:
            out += [f'until "Level {n}" 20', "until #replay 20", "dismiss"]
    out += ['until "More Lives" 5', 'expect "Next life in"', "tap #close", "wait 2"]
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
    lives_lost = False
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
            if n == LIVES_OUT and n == last and not lives_lost:
                out += lives_out(n)
                lives_lost = True
                last = n - 1
                break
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
