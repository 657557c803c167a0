#!/usr/bin/env python3
"""The scene table of `vornhost show`, for comparison with a short Python program: configparser
reads the file, the csv module splits the lists.

    scene_table.py write DIR SCENES [LAYERS]   writes DIR/scenes.ini (and the table image beside it):
                                               LAYERS layers (default 256), SCENES scenes that each
                                               list every layer, in upper case
    scene_table.py show FILE                   prints the layers and the scene-by-layer table of FILE
                                               as `vornhost --config FILE show` prints them
    scene_table.py add-scene FILE NAME diff    adds an empty scene NAME and prints the unified diff
                                               of the file and the text a save would write
    scene_table.py add-scene FILE NAME save    adds the scene and replaces FILE with the new text
                                               (written beside it, then renamed over it)
    scene_table.py describe                    names what does the work, and the Python running it
"""
import configparser
import csv
import difflib
import io
import os
import pathlib
import platform
import shutil
import sys
import tempfile

EXAMPLE_IMAGE = pathlib.Path(__file__).resolve().parent.parent / "examples" / "table.png"
# The monitor's limits: layers it holds, and names one scene holds.
MAX_LAYERS = 256
MAX_SCENE_NAMES = 256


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


def split_lists(values):
    """Each value's items as the monitor splits a list: at the commas outside double quotes, where
    every quote stays in its item and turns quoting on or off wherever it stands, nothing trimmed,
    and no item after a last comma. The csv module splits every value at every comma in one call
    (QUOTE_NONE: its own quoting would drop the quotes around a quoted item and take a quote inside
    an item as a letter, which the monitor does not); the fields a quoted comma cut apart are then
    joined again."""
    lists = []
    for value, fields in zip(values, csv.reader(values, quoting=csv.QUOTE_NONE)):
        if '"' in value:
            fields = join_quoted(fields)
        if fields and not fields[-1]:
            fields.pop()
        lists.append(fields)
    return lists


def join_quoted(fields):
    """The fields of a value cut at every comma, joined again where the comma stood between quotes."""
    items, open_item, quoted = [], [], False
    for field in fields:
        open_item.append(field)
        quoted ^= field.count('"') % 2 == 1
        if not quoted:
            items.append(",".join(open_item))
            open_item = []
    if open_item:
        items.append(",".join(open_item))
    return items


def read_table(config):
    """The layers and each scene's folded names, as the monitor's Load reads them: at most
    MAX_LAYERS layers, at most MAX_SCENE_NAMES names a scene, and a first scene named All (ASCII
    case ignored) that also lists every layer it does not, or that scene alone when there is none."""
    monitor = config["monitor"] if config.has_section("monitor") else {}
    keys = int(monitor.get("layers", "8"))
    layers = [name for names in split_lists([monitor.get(f"layer{i + 1}", str(i)) for i in range(keys)])
              for name in names][:MAX_LAYERS]
    named = [(name, value) for name, value in config["scenes"].items() if name] if config.has_section("scenes") else []
    # Folded before they are split: folding changes no comma and no quote.
    folded_lists = split_lists([value.lower() for _, value in named])
    scenes = [(name, items[:MAX_SCENE_NAMES]) for (name, _), items in zip(named, folded_lists)]
    if not scenes:
        scenes = [("All", [])]
    if scenes[0][0].lower() == "all":
        listed = scenes[0][1]
        listed_set = set(listed)
        for layer in layers:
            folded = layer.lower()
            if len(listed) < MAX_SCENE_NAMES and folded not in listed_set:
                listed.append(folded)
                listed_set.add(folded)
    return layers, [(name, set(listed)) for name, listed in scenes]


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
    marks = {True: "x".ljust(column), False: ".".ljust(column)}
    for name, listed in scenes:
        row = "  " + name.ljust(name_width + 2) + "".join([marks[f in listed] for f in folded])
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


def describe():
    print(f"configparser reads the file, csv.reader (csv {csv.__version__}) splits the lists; "
          f"Python {platform.python_version()} ({platform.python_implementation()})")


def main(argv):
    if argv == ["describe"]:
        describe()
    elif len(argv) >= 3 and argv[0] == "write":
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
