#include "hostkit/session/monitor_save_proof.h"

#include <utility>

namespace hostkit::session {

MonitorSaveProof::MonitorSaveProof(MonitorSession& session, std::vector<model::SceneEntry> scenes)
    : session_(session),
      before_(model::ReadMonitorState(session.Monitor())),
      beforeScenes_(std::move(scenes)),
      intendedScenes_(&beforeScenes_) {}

bool MonitorSaveProof::Prove(const ini::IniFile& original, const std::string& text, std::string* error) const {
    const std::string why = model::ProveSave(
        session_.Store(), text, before_, beforeScenes_, model::ReadMonitorState(session_.Monitor()), *intendedScenes_,
        [this](ini::IniStore& store, model::MonitorState* state, std::vector<model::SceneEntry>* scenes,
               std::string* failure) { return session_.LoadFresh(store, state, scenes, failure); });
    if (why.empty()) return true;
    *error = "cannot save '" + original.Path() + "': read back before it is written, the new text fails: " + why +
             "; nothing was saved";
    return false;
}

}  // namespace hostkit::session
