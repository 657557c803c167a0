// The save proof that every save of vornhost makes before it shows or writes a text: the new text
// keeps every line that the edit did not mean to change, byte for byte, and both the host's
// model of the configuration and a fresh monitor of the same plug-in, loaded from the new text
// and the later configuration files, read exactly the state that the edit left the session's
// monitor in.
#pragma once

#include <string>
#include <vector>

#include "hostkit/model/save_proof.h"
#include "hostkit/session/monitor_session.h"

namespace hostkit::session {

class MonitorSaveProof final : public model::SaveProof {
public:
    // Takes the state before the edits: the session's monitor as loaded and the scene model
    // read with its name lists.
    MonitorSaveProof(MonitorSession& session, std::vector<model::SceneEntry> scenes);
    // The scenes as the edits left them, held by the caller until the last proof (a scene model
    // of a large configuration is not copied); the monitor's own state is read at each proof.
    void SetIntendedScenes(const std::vector<model::SceneEntry>* scenes) { intendedScenes_ = scenes; }

    bool Prove(const ini::IniFile& original, const std::string& text, std::string* error) const override;

private:
    MonitorSession& session_;
    model::MonitorState before_;
    std::vector<model::SceneEntry> beforeScenes_;
    const std::vector<model::SceneEntry>* intendedScenes_;
};

}  // namespace hostkit::session
