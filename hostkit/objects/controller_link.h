// How the reference host tells the reference controller where table images are: the controller
// library (control/Kestrane.dll beside the executable, the one the plug-in loads) exports
// KestraneSetImageFolder, and the host calls it with the folder of its first configuration file
// before the monitor loads, so that a relative table name such as "table.png" is found beside
// that file. The link keeps one reference on the library, so the folder stays set while the
// plug-in loads and releases the library. A host that keeps table images inside that folder
// also calls KestraneConfineImages.
#pragma once

#include <windows.h>

#include <string>

namespace hostkit::objects {

class ControllerLink {
public:
    ControllerLink() = default;
    ~ControllerLink();
    ControllerLink(const ControllerLink&) = delete;
    ControllerLink& operator=(const ControllerLink&) = delete;

    // Loads the controller at `path` and sets its image folder. False, with a message, when the
    // library records the other calling convention, does not load or lacks the export, or when
    // `path` is empty (ControllerPath() of a program whose own path is unknown).
    bool SetImageFolder(const std::string& path, const std::string& folder, std::string* error);
    // Confines the controller's table images to the image folder; after SetImageFolder. False,
    // with a message that names the library, when the library lacks the export.
    bool ConfineImages(std::string* error);

private:
    HMODULE module_ = nullptr;
    std::string path_;
};

}  // namespace hostkit::objects
