"""A worker's own copy of the sources and its own build tree, in which mutants are built one
after the other. Each mutant leaves the files it changed mutated until the next one needs
other files, so that a run sorted by file compiles each translation unit about once per
mutant. The plug-in's objects and what each file reaches are read from the build tree
(ninja's queries and dependency log), so a new source file needs no list here."""

import os
import shutil
import signal
import subprocess

from mutation.object_code import code_of, same_code

# Without debugging information: the mutants compile faster and their code is what counts.
CONFIGURE = ["-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG",
             "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG", "-DVORN_WERROR=ON"]
PLUGIN = "bin/monitor.so"


def run(command, timeout=None):
    """The command's result; past `timeout` seconds the command and every process it started
    (the validator's process per check) are ended, and subprocess.TimeoutExpired is raised."""
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                          start_new_session=True) as process:
        try:
            output, _ = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            raise
        return subprocess.CompletedProcess(command, process.returncode, output)


def sync_file(source, target):
    """Copies a file whose text differs, with a fresh time stamp, so that the build sees every
    change (a restored file older than the mutant's objects would not be rebuilt)."""
    with open(source, "rb") as f:
        wanted = f.read()
    if os.path.exists(target):
        with open(target, "rb") as f:
            if f.read() == wanted:
                return
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as f:
        f.write(wanted)
    shutil.copymode(source, target)


class Workspace:
    """`entries` are the files and folders of the repository that the copy needs; with
    `tests` the tree builds and runs the whole test suite as well as the plug-in."""

    def __init__(self, root, folder, entries, tests, jobs):
        self.root = root
        self.copy = os.path.join(folder, "src")
        self.build = os.path.join(folder, "build")
        self.entries = entries
        self.tests = tests
        self.jobs = jobs
        self.mutated = set()
        self.objects_of = {}
        self.original_code = {}

    def read(self, file):
        with open(os.path.join(self.root, file), encoding="utf-8") as source:
            return source.read()

    def prepare(self):
        """Brings the copy to the sources' state and builds it; gives an error text or None."""
        for entry in self.entries:
            source = os.path.join(self.root, entry)
            if os.path.isfile(source):
                sync_file(source, os.path.join(self.copy, entry))
                continue
            for folder, _, files in os.walk(source):
                for name in files:
                    path = os.path.join(folder, name)
                    sync_file(path, os.path.join(self.copy, os.path.relpath(path, self.root)))
        if not os.path.exists(os.path.join(self.build, "build.ninja")):
            configured = run(["cmake", "-S", self.copy, "-B", self.build, *CONFIGURE,
                              f"-DVORN_BUILD_TESTS={'ON' if self.tests else 'OFF'}"])
            if configured.returncode != 0:
                return "configuring the mutants' build tree failed:\n" + configured.stdout
        built = self.ninja([] if self.tests else ["monitor"])
        if built.returncode != 0:
            return "the unmutated copy does not build:\n" + built.stdout
        self.read_objects()
        return None

    def ninja(self, targets):
        return run(["ninja", "-C", self.build, f"-j{self.jobs}", *targets])

    def inputs(self, target):
        """The direct inputs of a build target, from ninja's query."""
        answer = run(["ninja", "-C", self.build, "-t", "query", target])
        inputs = []
        section = None
        for line in answer.stdout.splitlines():
            stripped = line.strip()
            if stripped.startswith(("input:", "outputs:")):
                section = stripped.split(":", 1)[0]
            elif section == "input" and not stripped.startswith("||"):
                inputs.append(stripped.lstrip("| "))
        return inputs

    def plugin_objects(self):
        """The object files that the plug-in links, directly and through its static libraries."""
        objects = []
        for item in self.inputs(PLUGIN):
            if item.endswith(".o"):
                objects.append(item)
            elif item.endswith(".a"):
                objects.extend(i for i in self.inputs(item) if i.endswith(".o"))
        return objects

    def read_objects(self):
        """Which plug-in objects each source file reaches (from the dependency log), and the
        code of each object as the unmutated sources make it."""
        wanted = set(self.plugin_objects())
        self.objects_of = {}
        log = run(["ninja", "-C", self.build, "-t", "deps", *sorted(wanted)])
        current = None
        for line in log.stdout.splitlines():
            if not line.startswith(" ") and ": #deps" in line:
                current = line.split(":", 1)[0]
            elif line.strip() and current in wanted:
                path = os.path.normpath(os.path.join(self.build, line.strip()))
                relative = os.path.relpath(path, self.copy)
                if not relative.startswith(".."):
                    self.objects_of.setdefault(relative, set()).add(current)
        self.original_code = {o: code_of(os.path.join(self.build, o)) for o in wanted}

    def put(self, texts):
        """Makes the copy hold `texts` ({file: text}) and the original of every other file a
        previous mutant changed."""
        for file in sorted(self.mutated - set(texts)):
            sync_file(os.path.join(self.root, file), os.path.join(self.copy, file))
        for file, text in texts.items():
            with open(os.path.join(self.copy, file), "w", encoding="utf-8") as target:
                target.write(text)
        self.mutated = set(texts)

    def restore(self):
        self.put({})

    def build_mutant(self, fault):
        """Builds a mutant or a hand-written fault into the copy: "equivalent", "not-compiling"
        (with the compiler's words) or "built"; a fault whose text no longer applies gives
        "stale"."""
        texts, error = fault.apply(self.read)
        if error:
            return "stale", error
        self.put(texts)
        objects = sorted(set().union(*(self.objects_of.get(f, set()) for f in texts)))
        if not objects:
            return "equivalent", "no object of the plug-in includes the file"
        compiled = self.ninja(objects)
        if compiled.returncode != 0:
            return "not-compiling", compiled.stdout
        if all(same_code(self.original_code[o], os.path.join(self.build, o)) for o in objects):
            return "equivalent", ""
        linked = self.ninja([] if self.tests else ["monitor"])
        if linked.returncode != 0:
            return "not-compiling", linked.stdout
        return "built", ""

    def plugin(self):
        return os.path.join(self.build, PLUGIN)
