// The save proof that every save of vornhost makes before it shows or writes a text: the new text
// keeps every line that the edit did not mean to change, byte for byte, and a fresh monitor of
// the same plug-in, loaded from the new text and the later configuration files, gives exactly the
// state that the host's model of the original and the edits intends. One monitor at a time: the
// session's monitor is destroyed before the fresh one loads.
#pragma once

#include <memory>
#include <string>

#include "hostkit/ini/ini_store.h"
#include "hostkit/model/save_proof.h"
#include "hostkit/session/monitor_session.h"

namespace hostkit::session {

class MonitorSaveProof final : public model::SaveProof {
public:
    // `edit` is what the edits mean (model::Editor::Intended()); its scenes must outlive the proof.
    MonitorSaveProof(MonitorSession& session, model::IntendedEdit edit);

    // Destroys the session's monitor (what the edit prints must be taken from it before), parses
    // the text once, and proves it.
    bool Prove(const ini::IniFile& original, std::string text, std::string* error) override;
    const ini::IniFile& Proven() const override { return proven_->File(0); }

private:
    MonitorSession& session_;
    const model::IntendedEdit edit_;
    // The last text proven, parsed, with the later files after it.
    std::unique_ptr<ini::IniStore> proven_;
};

}  // namespace hostkit::session
