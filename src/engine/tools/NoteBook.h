// The note pad: a sheet over the room to scribble on. All rooms share one drawing, saved after every stroke.
#pragma once

#include "stage/scene/Node.h"

namespace vaultlark {

class DrawNode;
class RenderTexture;

class NoteBook : public Layer {
public:
    enum class DrawState { Eraser, Pen };

    explicit NoteBook(Size size);
    ~NoteBook() override;
    // Fails when the pad's scene file is missing.
    bool init() override;

private:
    void restoreDrawing();
    void saveDrawing();
    void choose(DrawState tool);
    void follow(const Touch& touch);
    void strokeTo(Vec2 point);

    DrawState drawState_ = DrawState::Pen;
    Vec2 lastPoint_;
    bool isSaved_ = true;
    // Never on the stage: it is only painted into the surface.
    RefPtr<DrawNode> drawNode_;
    RenderTexture* render_ = nullptr;
};

}  // namespace vaultlark
