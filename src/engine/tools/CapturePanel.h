// The camera: three slots for snapshots of the room, and a display that shows one of them large.
// Snapshots last as long as the room object.
#pragma once

#include "stage/scene/Node.h"

namespace vaultlark {

class MainScene;
class RenderTexture;
class Sprite;

class CapturePanel : public RefCounted {
public:
    CapturePanel(MainScene& room, Node& panel);

    // The scene stands still while the panel is open.
    void onCameraTouched();

private:
    void onNoteCloseTouched();
    void onCaptureTouched();
    void onCaptureSlotTouched(int slot);
    RenderTexture* filmOf(int slot);
    void display(const Sprite& snapshot);
    void fitInto(Node& frame, Sprite& picture) const;

    MainScene& room_;
    Node& panel_;
    Sprite* display_ = nullptr;
    std::vector<WeakPtr<Node>> paused_;
    int capIndex_ = 0;
    int capCount_ = 0;
};

}  // namespace vaultlark
