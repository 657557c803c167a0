"""Object files compared by their code: a mutant whose objects hold the same code and data as
the original's cannot behave differently, so it is equivalent and dropped before any check."""

import subprocess

# Sections that say nothing about behaviour: debugging information and the compiler's name.
IGNORED = ["--strip-debug", "--remove-section=.comment"]


def code_of(path):
    """The object file's bytes without its debugging information, for comparison."""
    stripped = path + ".code"
    subprocess.run(["objcopy", *IGNORED, path, stripped], check=True, stdout=subprocess.PIPE,
                   stderr=subprocess.STDOUT)
    with open(stripped, "rb") as f:
        return f.read()


def same_code(original_code, path):
    """Whether the object file at `path` holds `original_code` (from code_of)."""
    return code_of(path) == original_code
