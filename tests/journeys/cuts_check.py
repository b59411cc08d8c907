"""What the cut tests (import-cuts.sh, removal-cuts.sh) look at in a run's folder after the
restart's import: what the catalog lists and what the import folder holds."""
import os
import xml.etree.ElementTree as ET
from types import SimpleNamespace


def look(root):
    """The run folder root: its import folder and catalog folder, the paths the catalog lists,
    the counts of "(2)" names, unlisted files, temporaries and missing listed tracks below the
    import folder, its listed tracks' names by album folder and their paths."""
    imported = os.path.join(root, "music", "Imported")
    catalog = os.path.join(root, "program", "Catalog")
    listed = set()
    for t in ET.parse(os.path.join(catalog, "Catalog.xml")).getroot():
        raw = t.get("PathBytes")
        listed.add(os.fsdecode(bytes.fromhex(raw)) if raw else t.get("Path"))
    numbered = unlisted = temporary = 0
    albums, tracks = {}, []
    for folder, dirs, files in os.walk(imported):
        for name in files:
            path = os.path.join(folder, name)
            if name.startswith("."):
                temporary += 1
                continue
            if " (2)" in name:
                numbered += 1
            if name.lower().endswith(".jpg"):
                continue
            if path not in listed:
                unlisted += 1
                continue
            albums.setdefault(os.path.relpath(folder, imported), set()).add(name)
            tracks.append(path)
    missing = sum(1 for p in listed if p.startswith(imported + "/") and not os.path.isfile(p))
    return SimpleNamespace(root=root, imported=imported, catalog=catalog, listed=listed,
                           numbered=numbered, unlisted=unlisted, temporary=temporary,
                           missing=missing, albums=albums, tracks=tracks)


def incomplete(albums, stick_files):
    """The albums that do not hold the whole stick of stick_files files, sorted."""
    want = {"t%02d.mp3" % i for i in range(1, stick_files + 1)}
    return sorted(a for a, names in albums.items() if names != want)
