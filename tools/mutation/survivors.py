"""The survivor file (tools/mutants.d/survivors): every mutant that survives the validator, by
id, with the reason no host can observe it. A line is "ID REASON"; "#" lines are comments. Two
reasons are no explanation and count against the score: one that starts with GAP marks a
survivor a host could observe and the validator does not check yet (the entry goes once a check
catches it), one that starts with UNREVIEWED a survivor nobody has yet judged either way. A third,
SOMETIMES, marks a mutant whose fault shows only in some runs (it reads bytes that no one wrote, so
what it sees differs from run to run): it counts against the score too, and a run that catches it
does not make its entry stale."""

GAP = "not yet checked by the validator:"
UNREVIEWED = "not yet reviewed:"
SOMETIMES = "caught in some runs only:"


def counts_against(reason):
    return reason.startswith((GAP, UNREVIEWED, SOMETIMES))


def read_survivors(path):
    """{id: reason} of the file; a line without a reason is an error (exits)."""
    explained = {}
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            identifier, _, reason = line.partition(" ")
            if not reason.strip():
                raise SystemExit(f"{path}:{number}: the survivor {identifier} has no reason")
            if identifier in explained:
                raise SystemExit(f"{path}:{number}: the survivor {identifier} is listed twice")
            explained[identifier] = reason.strip()
    return explained


class Verdict:
    """The run's outcome against the survivor file: survivors it does not explain, and entries
    that are stale (their mutant no longer exists, or was run and did not survive)."""

    def __init__(self, outcomes, explained, existing):
        """`outcomes` maps each run mutant's id to caught, survived, equivalent or
        not-compiling; `existing` holds the id of every mutant the sources give now."""
        self.unexplained = sorted(i for i, o in outcomes.items() if o == "survived" and i not in explained)
        self.missing = sorted(i for i in explained if i not in existing)
        self.not_surviving = sorted(i for i in explained if outcomes.get(i, "survived") != "survived"
                                    and not (explained[i].startswith(SOMETIMES) and outcomes[i] == "caught"))
        survived = [i for i, o in outcomes.items() if o == "survived"]
        self.unobservable = sorted(i for i in survived if i in explained and not counts_against(explained[i]))
        self.gaps = sorted(i for i in survived if i in explained and explained[i].startswith(GAP))
        self.unreviewed = sorted(i for i in survived if i in explained and explained[i].startswith(UNREVIEWED))

    def failed(self):
        return bool(self.unexplained or self.missing or self.not_surviving)

    def report(self, outcomes, describe):
        """The lines that tell what the file lacks or holds in excess; `describe(id)` gives a
        mutant's readable form."""
        lines = []
        for identifier in self.unexplained:
            lines.append(f"UNEXPLAINED survivor {describe(identifier)}; explain it in the survivor file:")
            lines.append(f"    {identifier} REASON")
        for identifier in self.missing:
            lines.append(f"STALE survivor entry {identifier}: no such mutant in the sources now (remove the entry)")
        for identifier in self.not_surviving:
            lines.append(f"STALE survivor entry {identifier}: the mutant is {outcomes[identifier]} now "
                         f"({describe(identifier)}; remove the entry)")
        return lines
