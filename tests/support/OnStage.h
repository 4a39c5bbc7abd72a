// A test fixture: a headless stage with an empty scene, fresh folders, a stepped wall clock and a captured
// log.
#pragma once

#include <gtest/gtest.h>

#include "stage/desktop/Headless.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vaultlark {

class OnStage : public testing::Test {
protected:
    static constexpr long kStartTime = 1'700'000'000;

    OnStage() {
        director().replaceScene(create<Scene>());
        stage.step();
    }

    // Holds "package/" and "writable/".
    TempFolder folder;
    LogCapture log;
    Headless stage{options()};

private:
    ContextOptions options() const {
        ContextOptions chosen;
        chosen.packagePath = folder.path("package");
        chosen.writablePath = folder.path("writable");
        chosen.wallClockStart = kStartTime;
        return chosen;
    }
};

}  // namespace vaultlark
