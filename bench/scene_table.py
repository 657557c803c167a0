#!/usr/bin/env python3
"""The scene table of `vornhost show`, for comparison with a short configparser program.

    scene_table.py write DIR SCENES [LAYERS]   writes DIR/scenes.ini (and the table image beside it):
                                               LAYERS layers (default 256), SCENES scenes that each
                                               list every layer, in upper case
    scene_table.py show FILE                   prints the layers and the scene-by-layer table of FILE
                                               as `vornhost --config FILE show` prints them
    scene_table.py add-scene FILE NAME diff    adds an empty scene NAME and prints the unified diff
                                               of the file and the text a save would write
    scene_table.py add-scene FILE NAME save    adds the scene and replaces FILE with the new text
                                               (written beside it, then renamed over it)
"""
import configparser
import difflib
import io
import os
import pathlib
import shutil
import sys
import tempfile

EXAMPLE_IMAGE = pathlib.Path(__file__).resolve().parent.parent / "examples" / "table.png"


def write(folder, scenes, layers):
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(EXAMPLE_IMAGE, folder / "table.png")
    names = [f"Layer {i}" for i in range(layers)]
    lines = ["[monitor]", "title = Scenes at scale", "table = table.png", f"layers = {layers}"]
    lines += [f"layer{i + 1} = {name}" for i, name in enumerate(names)]
    lines += ["", "[scenes]"]
    listed = ",".join(name.upper() for name in names)
    lines += [f"Scene {i} = {listed}" for i in range(scenes)]
    (folder / "scenes.ini").write_text("\n".join(lines) + "\n", encoding="latin-1")


def split_list(value):
    """Items joined by commas; a comma between double quotes does not separate."""
    items, item, quoted = [], "", False
    for c in value:
        if c == '"':
            quoted = not quoted
        if c == "," and not quoted:
            items.append(item)
            item = ""
            continue
        item += c
    if item:
        items.append(item)
    return items


def read_table(config):
    """The layers and each scene's folded names, as the monitor's Load reads them."""
    monitor = config["monitor"]
    layers = []
    for i in range(int(monitor.get("layers", "8"))):
        layers += split_list(monitor.get(f"layer{i + 1}", str(i)))
    scenes = [(name, {item.lower() for item in split_list(value)})
              for name, value in config["scenes"].items() if name]
    return layers, scenes


def read_config(text):
    config = configparser.ConfigParser(interpolation=None, strict=False)
    config.optionxform = str
    config.read_string(text)
    return config


def show(path):
    with open(path, encoding="latin-1", newline="") as f:
        layers, scenes = read_table(read_config(f.read()))
    out = [f"Layers ({len(layers)}):"]
    index_width = len(str(len(layers))) + 2
    out += [f"  {str(i).ljust(index_width)}{name}" for i, name in enumerate(layers)]
    out += ["", f"Scenes ({len(scenes)}):"]
    name_width = max((len(name) for name, _ in scenes), default=0)
    column = len(str(len(layers))) + 2
    out.append((" " * (2 + name_width + 2) + "".join(str(i).ljust(column) for i in range(len(layers)))).rstrip())
    folded = [name.lower() for name in layers]
    for name, listed in scenes:
        row = "  " + name.ljust(name_width + 2) + "".join(("x" if f in listed else ".").ljust(column) for f in folded)
        out.append(row.rstrip())
    sys.stdout.write("\n".join(out) + "\n")


def add_scene(path, name, mode):
    """The edit as vornhost makes it: the table read as Load reads it, the scene added, the new
    text composed and read back (its table must be the edited one) before it is shown or saved."""
    with open(path, encoding="latin-1", newline="") as f:
        before = f.read()
    config = read_config(before)
    layers, scenes = read_table(config)
    if not config.has_section("scenes"):
        config.add_section("scenes")
    config.set("scenes", name, "")
    scenes.append((name, set()))
    text = io.StringIO()
    config.write(text, space_around_delimiters=True)
    after = text.getvalue()
    if read_table(read_config(after)) != (layers, scenes):
        sys.stderr.write("scene_table.py: the new text does not read back as the edit meant\n")
        sys.exit(1)
    if mode == "diff":
        sys.stdout.writelines(difflib.unified_diff(before.splitlines(True), after.splitlines(True), path, path))
        return
    folder = os.path.dirname(os.path.abspath(path))
    with tempfile.NamedTemporaryFile("w", encoding="latin-1", newline="", dir=folder, delete=False) as f:
        f.write(after)
    os.replace(f.name, path)


def main(argv):
    if len(argv) >= 3 and argv[0] == "write":
        write(argv[1], int(argv[2]), int(argv[3]) if len(argv) > 3 else 256)
    elif len(argv) == 2 and argv[0] == "show":
        show(argv[1])
    elif len(argv) == 4 and argv[0] == "add-scene" and argv[3] in ("diff", "save"):
        add_scene(argv[1], argv[2], argv[3])
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
