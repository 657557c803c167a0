# Doxygen's input filter for the public headers, which are written for people: plain // comments
# above what they describe, one comment for a run of slots ("Slots 3-6: ...") or for a run of
# constants, macros or typedefs, and placeholders (ReservedN, N the slot) that each file's opening
# comment explains. The filter makes whole-line // comments /// documentation (the first one the
# file's), makes each such run a member group that shares its comment, and documents an
# uncommented placeholder by its slot. Lines keep their numbers, so warnings point into the header.
function close_group(i) {
    if (i > count) {
        i = ++count
        lines[i] = ""
    }
    marker[i] = marker[i] "/**@}*/ "
}
function is_comment(i) { return original[i] ~ /^[[:space:]]*\/\/([^\/]|$)/ }
function is_slot(i) { return original[i] ~ /^[[:space:]]*virtual[[:space:]]/ }
function is_declaration(i) { return original[i] ~ /^(const|#define|typedef)[[:space:]]/ }
function end_of_slots(i, slots) {
    # i is the first slot of the run; returns the line after its last slot's declaration.
    for (++i; i <= count; ++i) {
        if (is_comment(i) || original[i] ~ /^[[:space:]]*};/ || (is_slot(i) && --slots == 0)) {
            return i
        }
    }
    return i
}
{
    lines[++count] = $0
    original[count] = $0
}
END {
    for (i = 1; i <= count; ++i) {
        if (!is_comment(i)) {
            if (is_slot(i) && !is_comment(i - 1) && match(lines[i], /Reserved[0-9]+\(\)/)) {
                lines[i] = lines[i] " ///< Placeholder for slot " substr(lines[i], RSTART + 8, RLENGTH - 10) \
                           ", not called by the plug-in."
            }
            continue
        }
        first = i
        while (i < count && is_comment(i + 1)) {
            ++i
        }
        # A block may open with a note on inherited slots ("Slots 0-2: IVornIdentity"); only
        # its last "Slot..." paragraph documents what follows, the note stays a plain comment.
        for (j = i; j > first && original[j] !~ /^[[:space:]]*\/\/ Slots? [0-9]/; --j) {
        }
        if (first > 1 || j > first) {
            first = j
        }
        for (j = first; j <= i; ++j) {
            sub(/\/\//, "///", lines[j])
        }
        if (first == 1) {
            marker[1] = "/** @file */"
        }
        if (match(original[first], /\/\/ Slots [0-9]+-[0-9]+:/) && is_slot(i + 1)) {
            split(substr(original[first], RSTART + 9, RLENGTH - 10), range, "-")
            close_group(end_of_slots(i + 1, range[2] - range[1] + 1))
            marker[first] = marker[first] "/**@{*/ "
        } else if (is_declaration(i + 1) && is_declaration(i + 2)) {
            for (last = i + 2; last < count && is_declaration(last + 1); ++last) {
            }
            close_group(last + 1)
            marker[first] = marker[first] "/**@{*/ "
        }
    }
    for (i = 1; i <= count; ++i) {
        match(lines[i], /^[[:space:]]*/)
        print substr(lines[i], 1, RLENGTH) marker[i] substr(lines[i], RLENGTH + 1)
    }
}
