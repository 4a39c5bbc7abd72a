// A headless stage with a running scene on a blue ground, over a package that the test writes.
#pragma once

#include <gmock/gmock.h>

#include "stage/desktop/Headless.h"
#include "stage/render/Canvas.h"
#include "support/LogCapture.h"
#include "support/PlainPng.h"
#include "support/TempFolder.h"

namespace vaultlark {

inline constexpr Color kRed{255, 0, 0, 255};
inline constexpr Color kBlue{0, 0, 255, 255};

class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        director().setClearColor(kBlue);
        // The step makes the new scene the running one, which add relies on.
        director().replaceScene(create<Scene>());
        stage_.step();
    }

    template <class T>
    static T* add(T* node, Vec2 position = {}) {
        node->setPosition(position);
        director().runningScene()->addChild(node);
        return node;
    }

    void writeList(std::string_view name, const std::string& entries) const {
        folder_.write(name, "<plist><dict>" + entries + "</dict></plist>");
    }

    void expectOneFaultAbout(const std::string& name) {
        EXPECT_THAT(log_.faults(), testing::ElementsAre(testing::HasSubstr(name)));
        // Lets a test check several faults in a row, each against an empty log.
        log_.clear();
    }

    TempFolder folder_;
    LogCapture log_;
    // Declared last because its paths come from the folder, and so that it is destroyed before the
    // log and the folder.
    Headless stage_{{.packagePath = folder_.path(), .writablePath = folder_.path("data/"), .seed = 1}};
};

}  // namespace vaultlark
