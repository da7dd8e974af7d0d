#!/usr/bin/env python3
"""Each floor of src/ includes only from the floors below it (and its own sub-folders)."""
import pathlib
import re
import sys

FLOORS = ["engine", "platform", "core", "services", "rewards", "gameplay",
          "home", "shop", "events", "quests", "modes", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

def main() -> int:
    src = pathlib.Path(__file__).resolve().parent.parent / "src"
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        floor = path.relative_to(src).parts[0]
        if floor not in FLOORS:
            faults.append(f"{path.relative_to(src.parent)}: '{floor}' is not a floor of src/")
            continue
        level = FLOORS.index(floor)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1).split("/")[0]
            if target in FLOORS and FLOORS.index(target) > level:
                faults.append(f"{path.relative_to(src.parent)}:{number}: {floor}/ may not include "
                              f"{match.group(1)} from the floor above it")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) point upwards")
        return 1
    print("floors: every include points downwards")
    return 0

if __name__ == "__main__":
    sys.exit(main())
