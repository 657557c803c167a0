/*
 * Decides whether an output path may be written, then writes it by an atomic replace or create.
 * The checks run in a fixed order, and the first refusal found becomes the message. A set of
 * outputs is compared pair by pair before each one is checked against the inputs and the disk.
 */
#include "hostkit/ini/output_file.h"

#include "hostkit/ini/atomic_file.h"
#include "hostkit/ini/platform_files.h"
#include "hostkit/ini/user_files.h"

namespace hostkit::ini {

namespace {

// Why `path` is a file the command reads or runs; empty when it is none of them.
std::string InputRefusal(const std::string& path, const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) {
        if (IsSameFile(path, input)) return "it is the input '" + input + "', and no input is ever written over";
    }
    for (const std::string& code : LoadedCodeFiles()) {
        if (IsSameFile(path, code))
            return "it is '" + code + "', which this program runs (its executable or a library it loaded)";
    }
    return "";
}

// Comparing names as well catches two outputs that do not exist yet, which have no file identity
// to compare.
bool IsOneFile(const std::string& first, const std::string& second) {
    return IsSameFile(first, second) || ComparableName(first) == ComparableName(second);
}

}  // namespace

bool MayWriteOutput(const std::string& path, const std::vector<std::string>& inputs, bool force, std::string* error) {
    std::string refusal = LinkRefusal(path);
    std::string kind;
    const FileKind found = KindOfFile(path, &kind);
    // A missing path needs no `force`, as there is nothing to replace, but a link refusal still
    // goes on to the message.
    if (refusal.empty() && found == FileKind::kMissing) return true;
    if (refusal.empty()) refusal = InputRefusal(path, inputs);
    if (refusal.empty() && found == FileKind::kOther) refusal = "it is " + kind + ", not a regular file";
    // `force` lifts this refusal alone: inputs, loaded code and non-regular files were already
    // refused above.
    if (refusal.empty() && !force) refusal = "it exists; add --force to replace it";
    if (refusal.empty()) return true;
    *error = "cannot write '" + path + "': " + refusal;
    return false;
}

bool MayWriteOutputs(const std::vector<std::string>& outputs, const std::vector<std::string>& inputs, bool force,
                     std::string* error) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        // Starting at i + 1 takes each pair once: three outputs give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < outputs.size(); ++j) {
            if (outputs[i].empty() || outputs[j].empty() || !IsOneFile(outputs[i], outputs[j])) continue;
            *error = "cannot write both '" + outputs[i] + "' and '" + outputs[j] +
                     "': they name one file, where one output would replace the other; give each its own name";
            return false;
        }
    }
    for (const std::string& output : outputs) {
        if (!output.empty() && !MayWriteOutput(output, inputs, force, error)) return false;
    }
    return true;
}

bool WriteOutputFile(const std::string& path, const std::string& contents, const std::vector<std::string>& inputs,
                     bool force, std::string* error) {
    if (!MayWriteOutput(path, inputs, force, error)) return false;
    // A file may appear between the check and this call, so without `force` the write goes through
    // the create that replaces none.
    return force ? ReplaceFileAtomically(path, contents, error) : CreateFileAtomically(path, contents, error);
}

}  // namespace hostkit::ini
