#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""CHANGELOG.md is the one record of what each release changed. This reads it
and writes the Debian changelog the .deb carries, or checks that the AppStream
metadata lists the same releases.

  changelog.py debian CHANGELOG.md --version V --package P --maintainer M -o FILE
  changelog.py check-metainfo CHANGELOG.md METAINFO.xml [--version V]
"""

import argparse
import re
import sys
import textwrap
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field
from datetime import date


@dataclass
class Release:
    version: str
    date: date
    # (heading, [items]) in the order the file has them
    sections: list = field(default_factory=list)

    def items(self):
        return [item for _, items in self.sections for item in items]


class ChangelogError(Exception):
    pass


RELEASE = re.compile(r"^## \[(?P<version>[^\]]+)\](?: - (?P<date>\d{4}-\d{2}-\d{2}))?\s*$")
SECTION = re.compile(r"^### (?P<heading>\S.*?)\s*$")
ITEM = re.compile(r"^- (?P<text>\S.*)$")
CONTINUATION = re.compile(r"^  +(?P<text>\S.*)$")
LINK = re.compile(r"^\[[^\]]+\]: \S+$")
VERSION = re.compile(r"^\d+\.\d+\.\d+$")


def plain(text):
    """Markdown's code marks dropped; the words stay."""
    return " ".join(text.replace("`", "").split())


def parse(path):
    """The released versions, newest first. Lines the form does not know are
    an error, so that nothing written there is left out of the packages."""
    releases = []
    current = None  # the release being read; None before one and in [Unreleased]
    in_unreleased = False
    items = None
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            where = f"{path}:{number}"
            if match := RELEASE.match(line):
                items = None
                if match["version"] == "Unreleased":
                    if releases or in_unreleased:
                        raise ChangelogError(f"{where}: [Unreleased] belongs once, at the top")
                    in_unreleased, current = True, None
                    continue
                in_unreleased = False
                if not VERSION.match(match["version"]):
                    raise ChangelogError(f"{where}: version {match['version']} is not MAJOR.MINOR.PATCH")
                if not match["date"]:
                    raise ChangelogError(f"{where}: release {match['version']} has no date (## [x.y.z] - YYYY-MM-DD)")
                current = Release(match["version"], date.fromisoformat(match["date"]))
                releases.append(current)
                continue
            if line.startswith("## "):
                raise ChangelogError(f"{where}: a release heading is ## [x.y.z] - YYYY-MM-DD")
            if current is None:
                continue  # the introduction and [Unreleased] are not packaged
            if LINK.match(line) or not line.strip():
                continue
            if match := SECTION.match(line):
                items = []
                current.sections.append((match["heading"], items))
            elif (match := ITEM.match(line)) and items is not None:
                items.append(match["text"])
            elif (match := CONTINUATION.match(line)) and items:
                items[-1] += " " + match["text"]
            else:
                raise ChangelogError(f"{where}: expected a ### heading, a '- ' item or its indented continuation")
    for release in releases:
        if not release.items():
            raise ChangelogError(f"{path}: release {release.version} lists no change")
    for newer, older in zip(releases, releases[1:]):
        if version_key(newer.version) <= version_key(older.version) or newer.date < older.date:
            raise ChangelogError(f"{path}: {newer.version} must be newer than the {older.version} below it")
    if not releases:
        raise ChangelogError(f"{path}: no release")
    return releases


def version_key(version):
    return tuple(int(part) for part in version.split("."))


DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def debian_date(day):
    # RFC 5322 in English whatever the locale; midnight UTC keeps builds alike.
    return f"{DAYS[day.weekday()]}, {day.day:02d} {MONTHS[day.month - 1]} {day.year} 00:00:00 +0000"


def wrap(text, first, rest):
    return textwrap.wrap(plain(text), width=78, initial_indent=first, subsequent_indent=rest,
                         break_on_hyphens=False, break_long_words=False)


def debian_changelog(releases, package, maintainer):
    out = []
    for release in releases:
        out.append(f"{package} ({release.version}) unstable; urgency=medium")
        out.append("")
        for heading, items in release.sections:
            out.append(f"  * {plain(heading)}:")
            for item in items:
                out.extend(wrap(item, "    - ", "      "))
        out.append("")
        out.append(f" -- {maintainer}  {debian_date(release.date)}")
        out.append("")
    return "\n".join(out[:-1]) + "\n"


def metainfo_releases(path):
    component = ElementTree.parse(path).getroot()
    releases = component.find("releases")
    if releases is None:
        raise ChangelogError(f"{path}: no <releases>")
    found = []
    for release in releases.findall("release"):
        items = [plain("".join(li.itertext())) for li in release.iterfind("description//li")]
        found.append((release.get("version"), release.get("date"), items))
    return found


def check_metainfo(releases, path):
    """Every release of the changelog, in its order, with its date and its
    items, and nothing else."""
    wanted = [(r.version, r.date.isoformat(), [plain(item) for item in r.items()]) for r in releases]
    found = metainfo_releases(path)
    problems = []
    if [w[0] for w in wanted] != [f[0] for f in found]:
        problems.append(f"versions {[f[0] for f in found]} in {path}, {[w[0] for w in wanted]} in the changelog")
    for (version, day, items), (_, found_day, found_items) in zip(wanted, found):
        if day != found_day:
            problems.append(f"{version}: date {found_day} in {path}, {day} in the changelog")
        if items != found_items:
            problems.append(f"{version}: the <li> items differ from the changelog's:\n"
                            + "\n".join(f"    changelog: {i}" for i in items)
                            + "\n" + "\n".join(f"    metainfo:  {i}" for i in found_items))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    debian = commands.add_parser("debian")
    debian.add_argument("changelog")
    debian.add_argument("--version", required=True)
    debian.add_argument("--package", required=True)
    debian.add_argument("--maintainer", required=True)
    debian.add_argument("-o", "--output", required=True)
    check = commands.add_parser("check-metainfo")
    check.add_argument("changelog")
    check.add_argument("metainfo")
    check.add_argument("--version")
    args = parser.parse_args()

    try:
        releases = parse(args.changelog)
        if args.version and releases[0].version != args.version:
            raise ChangelogError(f"{args.changelog}: the newest release is {releases[0].version}, "
                                 f"the project's version is {args.version}; add a ## [{args.version}] section")
        if args.command == "debian":
            with open(args.output, "w", encoding="utf-8") as out:
                out.write(debian_changelog(releases, args.package, args.maintainer))
        else:
            problems = check_metainfo(releases, args.metainfo)
            if problems:
                raise ChangelogError(f"{args.metainfo} does not match {args.changelog}:\n  " + "\n  ".join(problems))
    except (ChangelogError, OSError, ElementTree.ParseError) as error:
        print(f"changelog.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
