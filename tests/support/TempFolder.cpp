/*
 * Makes a uniquely named folder in the system's place for temporary files, and reads and writes
 * files below it by relative name.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vaultlark {

namespace fs = std::filesystem;

TempFolder::TempFolder() : root_(fs::temp_directory_path() / "vaultlark-XXXXXX") {
    if (!mkdtemp(root_.data())) throw std::runtime_error("can't make " + root_);
    // Added only now, as mkdtemp needs the six X at the very end and replaces them within root_
    // itself.
    root_ += '/';
}

TempFolder::~TempFolder() {
    // The overload that takes an error code reports failures there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string TempFolder::path(std::string_view name) const {
    return root_ + std::string(name);
}

std::string TempFolder::write(std::string_view name, std::string_view contents) const {
    std::string file = path(name);
    fs::create_directories(fs::path(file).parent_path());
    if (!(std::ofstream(file, std::ios::binary) << contents)) throw std::runtime_error("can't write " + file);
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    std::ostringstream contents;
    contents << std::ifstream(path(name), std::ios::binary).rdbuf();
    return contents.str();
}

bool TempFolder::has(std::string_view name) const {
    return fs::exists(path(name));
}

}  // namespace vaultlark
