// Pages side by side, each as wide as the view, that are swiped one at a time.
#pragma once

#include "stage/widgets/ScrollView.h"

namespace vaultlark {

class PageView : public ScrollView {
public:
    PageView();
    void addPage(Node* page);
    std::size_t pageCount() const;
    std::size_t currentPage() const;
    void scrollToPage(std::size_t page);
    // Called whenever the view has come to rest on a page, swiped or not.
    void setPageTurnListener(Callback listener);
};

}  // namespace vaultlark
