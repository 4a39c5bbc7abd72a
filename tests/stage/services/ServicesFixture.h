// A context on fresh folders, without a screen, that can be restarted as the game would be.
#pragma once

#include <gmock/gmock.h>

#include "stage/scene/Director.h"
#include "stage/services/Context.h"
#include "stage/services/SilentAudio.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vaultlark {

class ServicesFixture : public testing::Test {
protected:
    ServicesFixture() { restart(); }

    // The folders, log and messages stay, so a test can see what a new context finds on disk.
    void restart(std::unique_ptr<Audio> sound = std::make_unique<SilentAudio>()) {
        context.reset();
        context.emplace(options, std::move(sound));
        // The hooks go with the context, so each restart sets them again.
        context->setDeviceHooks({.showMessageBox = [this](std::string_view text, std::string_view) {
            messages.emplace_back(text);
        }});
    }

    static void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) director().step(1.0 / 30);
    }

    TempFolder package;
    TempFolder writable;
    LogCapture log;
    std::vector<std::string> messages;
    // Reads both folders' paths, so it must be declared after them.
    ContextOptions options{.packagePath = package.path(), .writablePath = writable.path()};
    // Declared last, so it is destroyed first, while the folders and the log still stand.
    std::optional<Context> context;
};

}  // namespace vaultlark
