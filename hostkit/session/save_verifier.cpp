/*
 * Reads a new configuration text back in several ways before it may be written. The state captured
 * at construction and the monitor's state when Check runs together define the intended changes, so
 * the object must be built before the edits are made. Check compares the text with the original
 * file, then reads it through the host's model, then loads it into a fresh monitor; the first
 * mismatch ends it.
 */
#include "hostkit/session/save_verifier.h"

#include <utility>

#include "hostkit/ini/untouched_lines.h"

namespace hostkit::session {

// The argument is copied into beforeScenes_ and then moved into intendedScenes_. Members are
// initialised in declaration order, so beforeScenes_ must be declared first in the class.
SaveVerifier::SaveVerifier(MonitorSession& session, std::vector<model::SceneEntry> scenes)
    : session_(session),
      before_(model::ReadMonitorState(session.Monitor())),
      beforeScenes_(scenes),
      intendedScenes_(std::move(scenes)) {}

bool SaveVerifier::Check(const ini::IniFile& original, const std::string& text, std::string* error) const {
    const auto refuse = [&](const std::string& why) {
        *error = "cannot save '" + original.Path() + "': read back before it is written, the new text fails: " + why +
                 "; nothing was saved";
        return false;
    };
    ini::IniFile after;
    std::string why;
    if (!after.Parse(text, original.Path(), &why)) return refuse(why);
    model::MonitorState intended = model::ReadMonitorState(session_.Monitor());
    // A local copy, because ExpectLoadFrom gets a pointer to it and Check is const.
    std::vector<model::SceneEntry> intendedScenes = intendedScenes_;
    why = ini::FirstUntouchedChange(original, after,
                                    model::IntendedChanges(before_, beforeScenes_, intended, intendedScenes));
    if (!why.empty()) return refuse(why);
    ini::IniStore saved;
    bool read = saved.AddText(text, original.Path(), &why);
    // Starts at 1: the new text takes the place of file 0, and the store's other files follow in
    // their order.
    for (int i = 1; read && i < session_.Store().FileCount(); ++i) {
        const ini::IniFile& later = session_.Store().File(i);
        read = saved.AddText(later.Text(), later.Path(), &why);
    }
    if (!read) return refuse(why);
    model::ExpectLoadFrom(saved, &intended, &intendedScenes);
    why = model::ReadingDifference(saved, intended);
    if (!why.empty()) return refuse("the host's model reads " + why);
    model::MonitorState fresh;
    std::vector<model::SceneEntry> scenes;
    if (!session_.LoadFresh(saved, &fresh, &scenes, &why)) return refuse(why);
    why = model::StateDifference(intended, fresh);
    if (!why.empty()) return refuse("in a fresh monitor loaded from it, " + why);
    why = model::ScenesDifference(intendedScenes, scenes);
    if (!why.empty()) return refuse("the host's model reads " + why);
    return true;
}

}  // namespace hostkit::session
