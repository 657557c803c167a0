#include "hostkit/objects/controller_link.h"

#include "hostkit/objects/calling_convention.h"
#include "hostkit/objects/library_search.h"
#include "hostkit/objects/module_paths.h"
#include "hostkit/objects/symbol.h"
#include "vorn/kestrane.h"

namespace hostkit::objects {

ControllerLink::~ControllerLink() {
    if (module_ != nullptr) FreeLibrary(module_);
}

bool ControllerLink::SetImageFolder(const std::string& path, const std::string& folder, std::string* error) {
    if (path.empty()) {
        *error = std::string("cannot find the controller library: ") + kUnknownExecutableFolder;
        return false;
    }
    if (module_ == nullptr && !MatchesHostConvention(path, "controller library", error)) return false;
    if (module_ == nullptr) module_ = LoadLibraryByPath(path);
    if (module_ == nullptr) {
        *error = "cannot load the controller library '" + path + "'";
        return false;
    }
    auto setFolder = ResolveSymbol<KestraneSetImageFolderFn>(module_, "KestraneSetImageFolder");
    if (setFolder == nullptr) {
        *error = "the controller library '" + path + "' cannot be told where table images are";
        return false;
    }
    setFolder(folder.c_str());
    path_ = path;
    return true;
}

bool ControllerLink::ConfineImages(std::string* error) {
    auto confine = ResolveSymbol<KestraneConfineImagesFn>(module_, "KestraneConfineImages");
    if (confine == nullptr) {
        *error = "the controller library '" + path_ +
                 "' cannot be told to confine table images (it lacks KestraneConfineImages), so "
                 "--confine-images cannot hold";
        return false;
    }
    confine(1);
    return true;
}

}  // namespace hostkit::objects
