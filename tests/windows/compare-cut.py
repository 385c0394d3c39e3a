#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""compare-cut.py LINUX_TOOL WINE_RUN WINDOWS_TOOL PUZZLES: cuts sample pictures at 2, 7 and 25
pieces with both builds of tessiva-cut and checks that they agree: the same label, rows and
columns, and Windows piece bounds that contain the Linux ones (Wine's bounds of a curve are the
box of its control points, so they may be larger, never smaller)."""
import json
import pathlib
import subprocess
import sys
import tempfile

linux_tool, wine_run, windows_tool, puzzles = sys.argv[1:5]
pictures = sorted(pathlib.Path(puzzles).glob("*.jpg"))[:3]
if len(pictures) < 3:
    sys.exit(f"fewer than three sample pictures in {puzzles}")


def cut(command, picture, count):
    # Files, not pipes: the processes Wine starts beside a program inherit its output and live
    # as long as the Wine server, so a pipe would not end with the program.
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        run = subprocess.run(command + [str(picture), str(count), "--json"], stdout=out, stderr=err, timeout=120)
        out.seek(0)
        err.seek(0)
        output, errors = out.read(), err.read()
    if run.returncode != 0 or not output:
        sys.exit(f"{' '.join(command)} {picture.name} {count}: exit code {run.returncode}, "
                 f"output {output[:200]!r}, errors {errors[-400:]!r}")
    return json.loads(output)


def contains(outer, inner):
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return ox <= ix and oy <= iy and ox + ow >= ix + iw and oy + oh >= iy + ih


failures = []
for picture in pictures:
    for count in (2, 7, 25):
        linux = cut([linux_tool], picture, count)
        windows = cut([wine_run, windows_tool], picture, count)
        where = f"{picture.name} at {count}"
        for key in ("label", "rows", "columns"):
            if linux[key] != windows[key]:
                failures.append(f"{where}: {key} {windows[key]!r} on Windows, {linux[key]!r} on Linux")
        if len(linux["pieces"]) != len(windows["pieces"]):
            failures.append(f"{where}: {len(windows['pieces'])} pieces on Windows, {len(linux['pieces'])} on Linux")
            continue
        for i, (l, w) in enumerate(zip(linux["pieces"], windows["pieces"])):
            if not contains(w["bounds"], l["bounds"]):
                failures.append(f"{where}: piece {i} bounds {w['bounds']} on Windows miss {l['bounds']} on Linux")
        print(f"{where}: {linux['label']}, {linux['rows']} x {linux['columns']}, bounds contained")

if failures:
    print("\n".join(failures[:40]))
    sys.exit(1)
