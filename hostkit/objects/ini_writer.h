// The reference host's configuration writer. It writes into the first file of an IniStore (the
// file that IniStore::GetString reads) and decides what that file keeps.
//
// Writes are held until Flush. Flush then builds the file's new text from the text it was read
// with (ini::IniEditor): every line the writes do not change keeps its bytes, so a save that
// changes nothing writes the old bytes. What the monitor's next load must read back decides what
// a write may keep or change (model::MonitorSaveRules: the title, the layer keys, the scenes);
// other keys are kept when the value is the same text. New keys go after the last key of their
// section, new sections at the end of the file, with the file's own line ends.
//
// Flush refuses (answers false, Error() says why, and nothing is written) a save that would:
// drop or change a repeated key or change a repeated section (naming it and its lines); drop
// layers or scene names past the monitor's limit of 256 that the file holds; change a scene that
// a later file holds, or drop one; write a name or value that would not read back as written
// (an empty key, a line break, blanks at either end, a layer that its key would split); cut a
// value that the monitor could not read whole; or that the SaveProof refuses. It also fails,
// writing nothing, when the destination is not a regular file (a folder, FIFO, device), has more
// than one hard link, is read-only, when "<destination>.lock" exists (another save is running),
// when the first file changed on disk since it was read, when its owner and group cannot be kept,
// or when the file cannot be written. The new file has the old one's permissions, owner and group
// from its creation. A save to another file than the first creates it only where none exists
// when it is published (unless AllowReplace), so a file that another program creates meanwhile
// is kept. A save to a symbolic link writes the file the link points to, and the link
// stays.
#pragma once

#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

#include "hostkit/ini/ini_store.h"
#include "hostkit/model/save_proof.h"

namespace hostkit::objects {

class IniWriter final : public IConfigWriter {
public:
    // Writes into the store's first file (the store must hold one); Flush saves it to
    // `destination`, by default that file's own path.
    explicit IniWriter(ini::IniStore& store, std::string destination = std::string());

    const std::string& Destination() const { return destination_; }
    // Why the last Flush failed; empty after a successful one.
    const std::string& Error() const { return error_; }
    // Whether Flush was called at all, and whether the last successful one wrote a file: a save
    // into the first file that would write the bytes it holds writes nothing.
    bool Flushed() const { return flushed_; }
    bool Wrote() const { return wrote_; }
    // The proof the composed text must pass before it counts as the text a save writes (none by
    // default); it must outlive the writer's use, and holds the proven text.
    void SetProof(model::SaveProof* proof) { proof_ = proof; }
    // Whether a save to another file than the first may replace one that exists (--force); by
    // default it creates the file only where none exists yet, so that a file another program
    // creates meanwhile is kept and the save fails saying so.
    void AllowReplace(bool allowed) { replaceAllowed_ = allowed; }

    // The first file's text as it was read: the "before" of a diff.
    const std::string& OriginalText() const;
    // The text a Flush would write now, composed without the proof and without writing anything.
    // False, with the reason in /*out*/ *error, when Flush would refuse the save for its contents
    // (the checks of the file on disk, such as the lock, are made by Flush only).
    bool ComposeText(std::string* text, std::string* error) const;
    // The composed text, moved into the proof and proven, as the proof holds it parsed: the
    // "after" of a diff. Null, with the reason in /*out*/ *error, when ComposeText fails or the
    // proof refuses the text, or the writer has no proof. A Flush with no write in between
    // writes this text without composing and proving it again.
    const ini::IniFile* ProvenText(std::string* error);

    VBOOL VORN_CALL WriteString(const char* section, const char* key, const char* value) override;
    VBOOL VORN_CALL WriteInt(const char* section, const char* key, int32_t value) override;
    VBOOL VORN_CALL ClearSection(const char* section) override;
    // Writes the held changes (see above). After a successful Flush the store's first file reads
    // the saved text, and the held writes are gone.
    VBOOL VORN_CALL Flush() override;

    // The writes held for one section, in the order made.
    struct SectionWrites {
        std::string name;
        bool cleared = false;
        std::vector<std::pair<std::string, std::string>> values;
    };

private:
    void Write(const std::string& section, const std::string& key, const std::string& value);
    // Forgets the proven text: a write makes another.
    void Changed();
    // Drops the held writes once saved.
    void Forget();
    bool Save(std::string* error);

    ini::IniStore& store_;
    std::string destination_;
    std::string error_;
    bool flushed_ = false;
    bool wrote_ = false;
    bool replaceAllowed_ = false;
    model::SaveProof* proof_ = nullptr;
    std::vector<SectionWrites> writes_;
    // Whether the proof holds the text of the writes held, proven: a proof loads a second
    // monitor, which a large configuration makes the cost of the save.
    bool proven_ = false;
};

}  // namespace hostkit::objects
