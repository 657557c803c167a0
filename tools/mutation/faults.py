"""The hand-written faults of tools/mutants.d/faults: mistakes no operator makes (a leak, the
order of the controller's calls, a handle kept), each an exact text replacement."""

import sys


class Fault:
    def __init__(self, name, line):
        self.name = name
        self.id = name
        self.line = line
        self.what = ""
        self.file = ""
        self.unobservable = ""
        self.replacements = []  # (file, old, new), each old text found exactly once

    def readable(self):
        return f"fault {self.name} ({self.what})"

    def files(self):
        return sorted({file for file, _, _ in self.replacements})

    def apply(self, read):
        """The mutated texts of the fault's files ({file: text}), given read(file) for the
        original text, or an error when a text to replace is not found exactly once."""
        texts = {}
        for file, old, new in self.replacements:
            text = texts[file] if file in texts else read(file)
            found = text.count(old)
            if found != 1:
                return None, f"the text to replace in {file} occurs {found} times, not once"
            texts[file] = text.replace(old, new)
        return texts, None


def parse_faults(path):
    """Records of the form

    == name
    what: one line on the mistake
    file: path/in/the/tree
    -- replace
    exact text (one or more lines)
    -- with
    its replacement (may be empty)
    -- end

    "unobservable: reason" marks a fault no host can see; several replace/with pairs may follow
    one file line; lines starting with "#" outside a text block are comments."""
    faults = []
    fault = None
    block = None
    text = []
    old = None
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            line = raw.rstrip("\n")
            if block is not None:
                if line in ("-- with", "-- end"):
                    joined = "\n".join(text) + ("\n" if text else "")
                    if block == "replace":
                        old = joined
                    else:
                        fault.replacements.append((fault.file, old, joined))
                        old = None
                    text = []
                    block = "with" if line == "-- with" else None
                    continue
                text.append(line)
                continue
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("== "):
                fault = Fault(line[3:].strip(), number)
                faults.append(fault)
            elif line.startswith("what: "):
                fault.what = line[6:]
            elif line.startswith("file: "):
                fault.file = line[6:].strip()
            elif line.startswith("unobservable: "):
                fault.unobservable = line[len("unobservable: "):]
            elif line == "-- replace":
                block = "replace"
            else:
                sys.exit(f"{path}:{number}: cannot read {line!r}")
    names = [f.name for f in faults]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        sys.exit(f"{path}: faults named twice: {', '.join(duplicates)}")
    for f in faults:
        if not f.replacements:
            sys.exit(f"{path}:{f.line}: fault {f.name} has no replacement")
    return faults
