// A fixture with an empty running scene, and a journal for callbacks to write in.
#pragma once

#include <gmock/gmock.h>

#include "stage/desktop/Headless.h"
#include "stage/widgets/Widget.h"
#include "support/TempFolder.h"

namespace vaultlark {

using testing::ElementsAre;
using testing::IsEmpty;

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

class OnStage : public testing::Test {
protected:
    OnStage() {
        director().replaceScene(create<Scene>());
        stage.step();
    }

    static Node& scene() { return *director().runningScene(); }

    // A new node that covers `box` in the parent.
    template <class T = Node, class... Args>
    static T* put(Node& parent, Rect box = {}, Args&&... args) {
        T* node = create<T>(std::forward<Args>(args)...);
        node->setAnchor({});
        node->setPosition(box.origin);
        node->setContentSize(box.size);
        parent.addChild(node);
        return node;
    }

    Callback note(const std::string& entry) {
        return [this, entry] { journal.push_back(entry); };
    }

    // Enables touch, and notes each phase but the moves, as in "door began".
    template <class T>
    T* watch(T* widget, const std::string& name) {
        widget->setTouchEnabled(true);
        widget->setTouchListener([this, name](Widget& /*sender*/, const Touch& touch) {
            if (touch.phase == TouchPhase::Began) journal.push_back(name + " began");
            if (touch.phase == TouchPhase::Ended) journal.push_back(name + " ended");
            if (touch.phase == TouchPhase::Cancelled) journal.push_back(name + " cancelled");
        });
        return widget;
    }

    // What has been noted since the last call.
    std::vector<std::string> noted() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    TempFolder folder;
    Headless stage{{.packagePath = folder.path(), .writablePath = folder.path("home/")}};
};

}  // namespace vaultlark
