"""Mutants of source files, each with an id that survives unrelated edits.

The id names the file, the operator, a hash of the mutated line's text (with its rank among the
file's lines of the same text, when there are several) and the mutant's rank among that
operator's mutants of the line: "src/text/token.cpp:ror:3f2a9c1e:1". A moved line keeps its
mutants' ids; an edited line gets new ones."""

import hashlib
import os

from mutation.operators import OPERATORS
from mutation.scanner import scan

# What the plug-in (monitor.so) compiles from the repository: the folder of vorn_core and of the
# monitor target, which only they build from. The Windows-only entry file never reaches the
# native build that the run measures.
SOURCE_FOLDERS = ["src"]
NATIVE_ONLY_SKIPS = {"src/plugin/dll_main.cpp"}
EXTENSIONS = (".cpp", ".h")


class Mutant:
    def __init__(self, file, line, operator, key, start, end, replacement, description):
        self.file = file
        self.line = line
        self.operator = operator
        self.id = f"{file}:{operator}:{key}"
        self.start = start
        self.end = end
        self.replacement = replacement
        self.description = description

    def readable(self):
        return f"{self.file}:{self.line} {self.operator} {self.description}"

    def files(self):
        return [self.file]

    def mutate(self, text):
        """The file's text with this mutant's edit made."""
        lines = text.split("\n")
        original = lines[self.line - 1]
        lines[self.line - 1] = original[:self.start] + self.replacement + original[self.end:]
        return "\n".join(lines)

    def apply(self, read):
        """The mutated text of the mutant's file ({file: text}), given read(file) for the
        original text; the same shape as a hand-written fault's."""
        return {self.file: self.mutate(read(self.file))}, None


def source_files(root):
    """The plug-in's source files, relative to `root`, in a fixed order."""
    files = []
    for folder in SOURCE_FOLDERS:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                path = os.path.relpath(os.path.join(directory, name), root)
                if name.endswith(EXTENSIONS) and path not in NATIVE_ONLY_SKIPS:
                    files.append(path)
    return sorted(files)


def mutants_of_text(file, text):
    mutants = []
    seen = {}
    for line in scan(text):
        if line.tokens is None or not line.tokens:
            continue
        stripped = line.text.strip()
        digest = hashlib.sha1(stripped.encode()).hexdigest()[:8]
        seen[digest] = seen.get(digest, 0) + 1
        key = digest if seen[digest] == 1 else f"{digest}/{seen[digest]}"
        for operator, make in OPERATORS.items():
            for rank, (start, end, replacement, description) in enumerate(sorted(make(line)), 1):
                mutants.append(Mutant(file, line.number, operator, f"{key}:{rank}", start, end, replacement,
                                      description))
    return mutants


def mutants_of(root, files=None):
    mutants = []
    for file in files if files is not None else source_files(root):
        with open(os.path.join(root, file), encoding="utf-8") as source:
            mutants.extend(mutants_of_text(file, source.read()))
    return mutants
