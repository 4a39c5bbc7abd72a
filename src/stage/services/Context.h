// The one owner of the global services. While a context exists, `director()`, `store()`, `files()`,
// `audio()`, `pictures()` and the device functions reach it; a test makes a new one to start clean.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "stage/services/Audio.h"
#include "stage/services/Device.h"

namespace vaultlark {

struct ContextOptions {
    std::string packagePath;
    std::string writablePath;
    Language language = Language::English;
    // None seeds from the system.
    std::optional<std::uint32_t> seed;
    // A file of certificates for downloads to trust instead of the system's.
    std::string certificateFile;
};

class Context {
public:
    Context(ContextOptions options, std::unique_ptr<Audio> audio);
    // Ends the director and writes the unflushed settings.
    ~Context();
};

}  // namespace vaultlark
