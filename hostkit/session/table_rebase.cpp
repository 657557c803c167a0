/*
 * Decides whether a saved copy can keep its table name by resolving that name from the new folder
 * and testing whether it reaches the same file; if not, it builds a new name and puts it through
 * the naming rules.
 */
#include "hostkit/session/table_rebase.h"

#include <filesystem>
#include <system_error>

#include "hostkit/model/name_rules.h"
#include "hostkit/objects/module_paths.h"

namespace hostkit::session {

bool TableNameForSaveAs(MonitorSession& session, const std::string& saveAs, std::string* rebased, std::string* error) {
    namespace fs = std::filesystem;
    rebased->clear();
    const std::string table = session.Monitor().GetTable();
    const std::string image = session.TableImagePath();
    const std::string folder = objects::FolderOf(saveAs);
    std::error_code failed;
    // With an error code to fill, equivalent returns false instead of throwing when it fails, so
    // the image is then named anew.
    if (table.empty() || fs::equivalent(objects::ResolveAgainst(folder, table), image, failed)) return true;
    const fs::path absolute = fs::weakly_canonical(fs::absolute(image, failed), failed);
    // This works on the path text alone, hence the canonical forms: C:\a\t.png seen from C:\b
    // gives ..\a\t.png.
    const fs::path relative = absolute.lexically_relative(fs::weakly_canonical(folder, failed));
    const std::string name = relative.empty() ? absolute.string() : relative.string();
    const std::string problem = model::ProblemWithTitleOrTable("table name", name);
    if (!problem.empty()) {
        *error = "cannot save '" + saveAs + "': its table image would be named '" + name + "': " + problem;
        return false;
    }
    const std::string refusal = session.NameRefusal(name);
    if (!refusal.empty()) {
        *error = "cannot save '" + saveAs + "': " + refusal;
        return false;
    }
    *rebased = name;
    return true;
}

}  // namespace hostkit::session
