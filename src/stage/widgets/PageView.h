// Pages side by side, each as wide as the view, that are swiped one at a time.
#pragma once

#include "stage/widgets/ScrollView.h"

namespace vaultlark {

class PageView : public ScrollView {
public:
    PageView();
    // The page is given the view's size, now and whenever that changes.
    void addPage(Node* page);
    std::size_t pageCount() const { return inner().children().size(); }
    // The page that the view rests on or is turning to.
    std::size_t currentPage() const { return currentPage_; }
    // Does nothing for a page that isn't there, or while the player is swiping.
    void scrollToPage(std::size_t page);
    // Called whenever the view has come to rest on a page, swiped or not.
    void setPageTurnListener(Callback listener);

protected:
    void onGlideEnded() override { turnListener_(); }
    void onDragEnded(float speed) override;
    bool isCatchable() const override { return false; }
    Node* cloneSelf() const override;
    void onResized() override;
    // The wheel is for the list that the pages may be in.
    bool onWheel(float /*notches*/) override { return false; }

private:
    float offsetOf(std::size_t page) const;
    void layOutPages();

    std::size_t currentPage_ = 0;
    Slot<> turnListener_;
};

}  // namespace vaultlark
