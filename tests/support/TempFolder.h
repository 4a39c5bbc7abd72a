// A fresh folder that is removed, with all in it, when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vaultlark {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The full path of a name in the folder. That of the folder itself ends in a slash.
    std::string path(std::string_view name = {}) const;
    // Makes the folders on the way, and returns the full path.
    std::string write(std::string_view name, std::string_view contents) const;
    // Empty when there is no such file.
    std::string read(std::string_view name) const;
    bool has(std::string_view name) const;

private:
    std::string root_;
};

// A file of the user's outside the game's folders, which must stay as it was made: a link of the game's
// folder that leads to it must lead nowhere.
struct UsersFile {
    explicit UsersFile(std::string_view contents) : path(folder.write("notes.txt", contents)) {}
    std::string contents() const { return folder.read("notes.txt"); }
    std::filesystem::perms mode() const { return std::filesystem::status(path).permissions(); }

    const TempFolder folder;
    const std::string path;
    const std::filesystem::perms modeAsMade = mode();
};

}  // namespace vaultlark
