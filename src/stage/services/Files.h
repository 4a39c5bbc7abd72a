// Where files are: the package, the search paths into it, and the writable folder.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaultlark {

class Files {
public:
    Files(std::string packagePath, std::string writablePath);

    // Both end in a slash.
    const std::string& packagePath() const;
    const std::string& writablePath() const;

    // A relative search path lies in the package. The package itself is always searched last.
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(std::string path);

    // The full path of the first file or folder of that name along the search paths. An absolute name is
    // itself. Names come from downloaded files, so one with a parent step is refused.
    std::optional<std::string> locate(std::string_view name) const;
    bool isFile(std::string_view name) const;
    bool isFolder(std::string_view name) const;
    // The full path of a file that should be there; none, with a log line, when it isn't.
    std::optional<std::string> require(std::string_view name) const;
    // The contents; none, with a log line, when the file is missing or can't be read.
    std::optional<std::string> read(std::string_view name) const;

private:
    std::string packagePath_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

Files& files();

struct FileCloser {
    void operator()(std::FILE* file) const;
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Every file that the game reads is opened here, by its full path, from any thread. Only a regular file is
// opened, and opening never waits: a pipe or a device in a room's folder would otherwise hold the game for
// good. None, with a log line, when the path holds anything else or can't be read.
OpenFile openToRead(const std::string& path);
// Appends the whole file at the path to what the descriptor holds, from descriptor to descriptor, so that no
// name is followed on the way in. False with errno set, and nothing logged.
bool copyInto(int descriptor, const std::string& path);

// On full paths, from any thread. Each logs its failure.
bool createFolders(const std::string& path);
// A file, or a folder with all in it. Removing what isn't there succeeds.
bool removePath(const std::string& path);
bool renamePath(const std::string& from, const std::string& to);
// The file has either its old or its new contents, whatever happens.
bool replaceFile(const std::string& path, std::string_view contents);
// Makes the names given and taken last in the folder of that path last through a crash.
void syncFolderOf(const std::string& path);

// Whether the name is not empty and has neither a parent step nor a zero byte.
bool isSafeName(std::string_view name);
// Whether the name can only mean an entry of one folder: not empty, no separator, no parent step.
bool isPlainName(std::string_view name);

}  // namespace vaultlark
