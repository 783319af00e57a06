"""Prints a gcovr JSON summary as line coverage per folder of src/, then per file."""
import collections
import json
import os
import sys

files = json.load(open(sys.argv[1]))["files"]
folders = collections.defaultdict(lambda: [0, 0])
for entry in files:
    folder = os.path.dirname(entry["filename"])
    while folder:
        folders[folder][0] += entry["line_covered"]
        folders[folder][1] += entry["line_total"]
        folder = os.path.dirname(folder)


def row(name, covered, total):
    share = 100.0 * covered / total if total else 100.0
    print(f"{share:6.1f}%  {covered:6d} / {total:<6d}  {name}")


print("Lines run, per folder:")
for name in sorted(folders):
    row(name + "/", *folders[name])
print("\nLines run, per file:")
for entry in sorted(files, key=lambda e: e["filename"]):
    row(entry["filename"], entry["line_covered"], entry["line_total"])
