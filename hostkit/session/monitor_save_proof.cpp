/*
 * Proves a new configuration text by parsing it into a store of its own, then comparing that
 * store, and a fresh monitor loaded from it, with the intended edit.
 */
#include "hostkit/session/monitor_save_proof.h"

#include <utility>

namespace hostkit::session {

MonitorSaveProof::MonitorSaveProof(MonitorSession& session, model::IntendedEdit edit)
    : session_(session), edit_(std::move(edit)) {}

bool MonitorSaveProof::Prove(const ini::IniFile& original, std::string text, std::string* error) {
    session_.DestroyMonitor();
    auto saved = std::make_unique<ini::IniStore>();
    std::string why;
    // A text that does not parse is not proven further; `why` carries the verdict of both steps.
    if (saved->AddText(std::move(text), original.Path(), &why)) {
        why = model::ProveSave(session_.Store(), *saved, edit_,
                               [this](ini::IniStore& store, const model::FreshCheck& check, std::string* failure) {
                                   return session_.LoadFresh(store, check, failure);
                               });
    }
    if (why.empty()) {
        // Kept only on success, so Proven() needs an earlier Prove that returned true.
        proven_ = std::move(saved);
        return true;
    }
    *error = "cannot save '" + original.Path() + "': read back before it is written, the new text fails: " + why +
             "; nothing was saved";
    return false;
}

}  // namespace hostkit::session
