// A clipping layout whose content is dragged or wheeled. A drag takes the touch over from the widgets inside.
#pragma once

#include "stage/widgets/Layout.h"

namespace vaultlark {

enum class Direction { Vertical, Horizontal };

class ScrollView : public Layout {
public:
    explicit ScrollView(Direction direction = Direction::Vertical);
    // The node that moves; what is to scroll is added to it. The view's own `addChild` and
    // `removeAllChildren` go there too.
    Node& inner() const { return *inner_; }
    // Until it is set, the inner size is the view's. The content's top left corner stays where it is.
    void setInnerSize(Size size);
    // The inner node's lower left corner. It is set as given, without clamping.
    Vec2 innerPosition() const { return inner_->position(); }
    void setInnerPosition(Vec2 position);

protected:
    // How far the view is from the start of the content, which is its top or its left.
    float offset() const;
    float maxOffset() const;
    // Both stay within the content.
    void setOffset(float offset);
    void glideTo(float offset, float seconds);
    bool isDragging() const { return dragging_; }

    virtual void onScrolled() {}
    virtual void onGlideEnded() {}
    // The speed is that of the offset, in units a second.
    virtual void onDragEnded(float speed);
    // Whether a finger put down now stops a glide.
    virtual bool isCatchable() const { return true; }

    Node* cloneSelf() const override;
    Node& childHost() override { return *host_; }
    void onExit() override;
    void onResized() override;
    bool interceptsTouch(const Touch& touch) override;
    bool onTouch(const Touch& touch) override;
    bool onWheel(float notches) override;

private:
    class Glide;

    struct FingerSample {
        double seconds;
        float place;
    };

    // The part of a vector in the view's coordinates by which it adds to the offset.
    float along(Vec2 vector) const;
    void stopGlide();
    bool catchGlide();
    bool isDragAlong(const Touch& touch) const;
    void dragTo(Vec2 world);
    float dragSpeed() const;

    Direction direction_;
    RefPtr<Node> inner_;
    Node* host_ = this;
    bool hasInnerSize_ = false;
    float viewHeight_ = 0;
    WeakPtr<Action> glide_;
    float glideGoal_ = 0;
    bool dragging_ = false;
    std::vector<FingerSample> finger_;
};

}  // namespace vaultlark
