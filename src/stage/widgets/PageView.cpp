/*
 * Lays pages out in a row on a horizontal ScrollView and glides to one of them when a drag ends.
 * currentPage_ is the anchor of it all: swipes are measured from its offset, and a new layout
 * returns to it.
 */
#include "stage/widgets/PageView.h"

namespace vaultlark {
namespace {

constexpr float kTurnSeconds = 0.3F;
// A swipe turns the page when it covers this share of the width, or would by going on a little longer.
constexpr float kTurnShare = 0.25F;
constexpr float kFollowThroughSeconds = 0.2F;

}  // namespace

PageView::PageView() : ScrollView(Direction::Horizontal) {}

void PageView::addPage(Node* page) {
    addChild(page);
    layOutPages();
}

float PageView::offsetOf(std::size_t page) const {
    return static_cast<float>(page) * contentSize().width;
}

void PageView::layOutPages() {
    const Size size = contentSize();
    setInnerSize({offsetOf(pageCount()), size.height});
    for (std::size_t index = 0; index < pageCount(); ++index) {
        Node& page = *inner().children()[index];
        page.setContentSize(size);
        // A position is that of the anchor: page 2 in a view 400 wide, anchored at its centre,
        // goes to x = 1000.
        page.setPosition({offsetOf(index) + page.anchor().x * size.width, page.anchor().y * size.height});
    }
    // Offsets depend on the width: page 2 moves from 800 to 1000 when the width grows from 400 to
    // 500.
    setOffset(offsetOf(currentPage_));
}

void PageView::onResized() {
    ScrollView::onResized();
    layOutPages();
}

void PageView::scrollToPage(std::size_t page) {
    if (page >= pageCount() || isDragging()) return;
    currentPage_ = page;
    glideTo(offsetOf(page), kTurnSeconds);
}

void PageView::setPageTurnListener(Callback listener) {
    turnListener_.set(std::move(listener));
}

void PageView::onDragEnded(float speed) {
    // At a width of 400 the threshold is 100. A swipe of 40 units released at 350 a second counts
    // as 40 + 70 = 110 and turns the page.
    const float travel = offset() - offsetOf(currentPage_) + speed * kFollowThroughSeconds;
    const float threshold = contentSize().width * kTurnShare;
    std::size_t page = currentPage_;
    if (travel > threshold && page + 1 < pageCount()) ++page;
    if (travel < -threshold && page > 0) --page;
    // Called even when the page stays the same, to glide back to it.
    scrollToPage(page);
}

Node* PageView::cloneSelf() const {
    auto* copy = cloneAs<PageView>();
    copyLooksTo(*copy);
    copy->setContentSize(contentSize());
    copy->setInnerSize(inner().contentSize());
    return copy;
}

}  // namespace vaultlark
