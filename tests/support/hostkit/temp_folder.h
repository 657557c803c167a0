// A fresh folder for one test, removed with everything in it when the test ends, and small
// file helpers. Paths are in the platform's own form (Windows paths under Wine).
#pragma once

#include <map>
#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // The path of `name` inside the folder.
    std::string File(const std::string& name) const;

private:
    std::string path_;
};

void WriteTextFile(const std::string& path, const std::string& contents);
// The file's bytes, or "<missing>" when it cannot be read.
std::string ReadTextFile(const std::string& path);
void CopyFileTo(const std::string& from, const std::string& to);
// Every regular file below `folder` (relative name) with its contents: a picture of the folder
// to compare before and after a command.
std::map<std::string, std::string> FolderSnapshot(const std::string& folder);
