#include "hostkit/objects/ini_writer.h"

#include <filesystem>
#include <system_error>

#include "hostkit/ini/atomic_file.h"
#include "hostkit/ini/config_values.h"
#include "hostkit/ini/ini_editor.h"
#include "hostkit/ini/platform_files.h"
#include "hostkit/ini/user_files.h"
#include "hostkit/model/monitor_save_rules.h"
#include "vorn/vocabulary.h"

namespace hostkit::objects {

namespace {

namespace fs = std::filesystem;

using Values = ini::Values;

// Both names pass through ini::IniName, as in Write and ClearSection, so all three agree on which
// spellings mean the same section. The answer points into `writes` and is good only until that
// vector changes.
const IniWriter::SectionWrites* FindWrites(const std::vector<IniWriter::SectionWrites>& writes,
                                           const std::string& section) {
    for (const IniWriter::SectionWrites& held : writes) {
        if (ini::IniName(held.name) == ini::IniName(section)) return &held;
    }
    return nullptr;
}

}  // namespace

IniWriter::IniWriter(ini::IniStore& store, std::string destination)
    : store_(store), destination_(destination.empty() && store.FileCount() > 0 ? store.File(0).Path() : destination) {}

const std::string& IniWriter::OriginalText() const {
    static const std::string kNone;
    return store_.FileCount() > 0 ? store_.File(0).Text() : kNone;
}

bool IniWriter::ComposeText(std::string* text, std::string* error) const {
    if (store_.FileCount() == 0) {
        *error = "no configuration file to save";
        return false;
    }
    // The monitor's rules plan its sections' writes and judge what the edits may change; the
    // editor puts them into the first file's text.
    model::MonitorSaveRules rules(store_, error);
    ini::IniEditor editor(store_.File(0), rules, error);
    Values monitor;
    const SectionWrites* monitorWrites = FindWrites(writes_, VORN_SECTION_MONITOR);
    if (monitorWrites != nullptr && !monitorWrites->cleared) monitor = monitorWrites->values;
    if (!rules.PlanMonitorSection(&monitor)) return false;
    for (const SectionWrites& section : writes_) {
        if (section.cleared) {
            Values values = section.values;
            if (!rules.PlanRewrite(section.name, &values) || !editor.Rewrite(section.name, values)) return false;
            continue;
        }
        const bool monitorSection = ini::IniName(section.name) == VORN_SECTION_MONITOR;
        if (!editor.SetAll(section.name, monitorSection ? monitor : section.values)) return false;
    }
    return editor.Text(text);
}

const ini::IniFile* IniWriter::ProvenText(std::string* error) {
    if (proof_ == nullptr) {
        *error = "no proof to prove the text a save would write";
        return nullptr;
    }
    if (!proven_) {
        std::string text;
        if (!ComposeText(&text, error) || !proof_->Prove(store_.File(0), std::move(text), error)) return nullptr;
        proven_ = true;
    }
    return &proof_->Proven();
}

void IniWriter::Changed() { proven_ = false; }

void IniWriter::Forget() {
    writes_.clear();
    Changed();
}

void IniWriter::Write(const std::string& section, const std::string& key, const std::string& value) {
    Changed();
    SectionWrites* writes = nullptr;
    for (SectionWrites& held : writes_) {
        if (ini::IniName(held.name) == ini::IniName(section)) writes = &held;
    }
    if (writes == nullptr) {
        writes_.push_back(SectionWrites{section, false, {}});
        writes = &writes_.back();
    }
    if (!writes->cleared) {
        for (auto& held : writes->values) {
            if (ini::IniName(held.first) != ini::IniName(key)) continue;
            held.second = value;
            return;
        }
    }
    writes->values.emplace_back(key, value);
}

VBOOL VORN_CALL IniWriter::WriteString(const char* section, const char* key, const char* value) {
    if (section == nullptr || key == nullptr) return 0;
    // Building strings and growing the vectors can throw; the exception becomes a 0 answer here
    // and does not cross the interface to the caller.
    try {
        Write(section, key, value != nullptr ? value : "");
        return 1;
    } catch (...) {
        return 0;
    }
}

VBOOL VORN_CALL IniWriter::WriteInt(const char* section, const char* key, int32_t value) {
    if (section == nullptr || key == nullptr) return 0;
    try {
        Write(section, key, std::to_string(value));
        return 1;
    } catch (...) {
        return 0;
    }
}

VBOOL VORN_CALL IniWriter::ClearSection(const char* section) {
    if (section == nullptr) return 0;
    try {
        Changed();
        for (SectionWrites& held : writes_) {
            if (ini::IniName(held.name) != ini::IniName(section)) continue;
            held.cleared = true;
            held.values.clear();
            return 1;
        }
        writes_.push_back(SectionWrites{section, true, {}});
        return 1;
    } catch (...) {
        return 0;
    }
}

bool IniWriter::Save(std::string* error) {
    std::string composed;
    const std::string* pending = &composed;
    if (proof_ != nullptr) {
        const ini::IniFile* proven = ProvenText(error);
        if (proven == nullptr) return false;
        pending = &proven->Text();
    } else if (!ComposeText(&composed, error)) {
        return false;
    }
    const std::string& text = *pending;
    ini::IniFile& source = store_.File(0);
    const std::string target = ini::FileBehindLinks(destination_);
    // Only a regular file is replaced, and only one that has no other name: renaming a new file
    // over one of its names would part it from the others. This is known before the file is
    // read again or locked (a FIFO would block both).
    std::string kind;
    if (ini::KindOfFile(target, &kind) == ini::FileKind::kOther) {
        *error =
            "cannot save '" + destination_ + "': it is " + kind + ", not a regular file; only a regular file is saved";
        return false;
    }
    const unsigned links = ini::LinkCount(target);
    if (links > 1) {
        *error = "cannot save '" + destination_ + "': it has " + std::to_string(links) +
                 " hard links, and a save would replace this name only, parting it from the others; save to "
                 "another file with --save-as";
        return false;
    }
    if (text == source.Text() && ini::IsSameFile(target, source.Path())) {
        Forget();
        return true;
    }
    std::error_code ignored;
    if (fs::exists(target, ignored) && ini::IsReadOnlyFile(target)) {
        *error = "cannot save '" + destination_ + "': the file is read-only";
        return false;
    }
    ini::FileLock lock;
    if (!lock.Take(destination_, error)) return false;
    const bool intoSource = ini::IsSameFile(target, source.Path());
    if (intoSource) {
        std::string problem;
        if (!source.UnchangedOnDisk(&problem)) {
            *error = "cannot save '" + destination_ +
                     "': the file changed since it was read (another program or save wrote it); nothing was saved";
            return false;
        }
    }
    // A new file (--save-as) is a copy of the configuration: it is as private as the input.
    const bool written = intoSource || replaceAllowed_ ? ini::ReplaceFileAtomically(target, text, error, source.Path())
                                                       : ini::CreateFileAtomically(target, text, error, source.Path());
    if (!written) return false;
    wrote_ = true;
    if (intoSource) {
        std::string problem;
        source.Parse(text, source.Path(), &problem);
    }
    Forget();
    return true;
}

VBOOL VORN_CALL IniWriter::Flush() {
    flushed_ = true;
    try {
        error_.clear();
        wrote_ = false;
        return Save(&error_) ? 1 : 0;
    } catch (...) {
        error_ = "out of memory while saving '" + destination_ + "'";
        return 0;
    }
}

}  // namespace hostkit::objects
