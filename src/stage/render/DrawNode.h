// A node that shows lines, dots and triangles until it is cleared.
#pragma once

#include "stage/render/Canvas.h"
#include "stage/scene/Node.h"

namespace vaultlark {

class DrawNode : public Node {
public:
    explicit DrawNode(float lineWidth = 2);
    // Applies to the shapes added from now on.
    void setBlend(Blend blend);
    void drawLine(Vec2 from, Vec2 to, Color color);
    void drawDot(Vec2 center, float radius, Color color);
    void drawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    void clear();

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override;

private:
    // Neighbouring shapes of one colour and blend, as triangles.
    struct Run {
        Color color;
        Blend blend;
        std::vector<Vec2> corners;
    };

    float lineWidth_;
    Blend blend_ = Blend::Normal;
    std::vector<Run> runs_;
};

}  // namespace vaultlark
