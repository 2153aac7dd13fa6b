#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder above its own.

The folders of src/, from the ground floor up. A folder may include itself and any folder listed
before it, never one listed after it; so the floors include only downwards and no two folders
include each other.
"""
import os
import re
import sys

FLOORS = [
    ("ground floor: basics", ["core", "style"]),
    ("models", ["setup", "factory", "document", "achievements", "plugins", "export"]),
    ("controller", ["controller"]),
    ("command line", ["cli"]),
    ("user interface", ["ui/look", "ui/widgets", "ui/dialogs", "ui/notices", "ui/canvas", "ui/browser",
                        "ui/preview", "ui/sequencer", "ui/factory"]),
    ("application", ["app"]),
]

ORDER = [folder for _, folders in FLOORS for folder in folders]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def main(source_root):
    problems = []

    for directory, _, files in os.walk(source_root):
        folder = os.path.relpath(directory, source_root).replace(os.sep, "/")

        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue

            path = os.path.join(directory, name)

            if folder not in ORDER:
                problems.append(f"{folder}/{name}: the folder {folder} has no place in the floors")
                continue

            with open(path, encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)

                    if match is None:
                        continue

                    included = match.group(1)
                    target = folder if "/" not in included else os.path.dirname(included)

                    if target not in ORDER:
                        problems.append(f"{folder}/{name}:{number}: includes {included} from no known folder")
                    elif ORDER.index(target) > ORDER.index(folder):
                        problems.append(f"{folder}/{name}:{number}: {folder} includes {included} from above it")

    for problem in problems:
        print(problem)

    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")))
