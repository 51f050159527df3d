#!/usr/bin/env python3
"""Every translation file is complete and up to date: lupdate, run over the sources into copies of
translations/*.ts, finds no text that they lack and none they hold in vain; every message has a
finished translation with the same placeholders, and an access key where the English has one.

usage: translations_test.py LUPDATE SOURCE_ROOT"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    """(context, source, comment) -> (translation element, its text) of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment"))
            translation = message.find("translation")
            found[key] = (translation, "".join(translation.itertext()) if translation is not None else "")
    return found


def placeholders(text):
    return sorted(re.findall(r"%[1-9]", text))


def has_access_key(text):
    return re.search(r"&[^&\s]", text.replace("&&", "")) is not None


def main(lupdate, root):
    files = sorted(glob.glob(os.path.join(root, "translations", "prismvale_*.ts")))
    problems = []
    if not files:
        problems.append("no translations/prismvale_*.ts")
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for path in files:
            copy = os.path.join(scratch, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        if copies:
            # As the build's update_translations runs it: headers found from src/, as the sources include them.
            subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-extensions", "cpp,h",
                            "-I", os.path.join(root, "src"), os.path.join(root, "src"), "-ts"] + copies, check=True)
        for path, copy in zip(files, copies):
            name = os.path.basename(path)
            language = ET.parse(path).getroot().get("language")
            if not language:
                problems.append("%s: no language attribute" % name)
            kept, wanted = messages(path), messages(copy)
            for key in sorted(set(wanted) - set(kept), key=str):
                problems.append("%s: lupdate finds a text that is not in it: %r" % (name, key))
            for key in sorted(set(kept) - set(wanted), key=str):
                problems.append("%s: holds a text the sources no longer have: %r" % (name, key))
            for (context, source, comment), (element, text) in sorted(kept.items(), key=str):
                where = "%s: %s %r" % (name, context, source)
                if element is None or element.get("type") in ("unfinished", "vanished", "obsolete") or not text:
                    problems.append("%s is not translated" % where)
                    continue
                if placeholders(text) != placeholders(source):
                    problems.append("%s: the translation %r does not hold the same %%n" % (where, text))
                if has_access_key(source) != has_access_key(text):
                    problems.append("%s: the translation %r and the English differ in having an access key"
                                    % (where, text))
    for line in problems:
        print(line)
    print("%d translation files checked, %d problems" % (len(files), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
