/*
 * Fills a scroll view with room cells and a banner. fillRoomList lays out the cells first, because
 * the height they use is where the banner goes. Both are built from the same records but leave out
 * different ones: a cell needs an icon name, a page needs a picture that loads. A tap hands the
 * listener a copy of the record kept for that cell or page. The banner turns its pages by a timer
 * that is set again after each turn.
 */
#include "lobby/RoomList.h"

#include <fmt/core.h>

#include <algorithm>

#include "bridge/XBridge.h"
#include "engine/LocalStringsManager.h"
#include "engine/SettingsKeys.h"
#include "engine/Windows.h"
#include "stage/actions/Actions.h"
#include "stage/loading/SceneLoader.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/PageView.h"

namespace vaultlark {
namespace {

constexpr float kGap = 9.5F;
constexpr float kEmptyListHeight = 10;
constexpr float kLowestRowY = 15;
constexpr float kProgressBarHeight = 10;
constexpr float kStateInset = 8;
constexpr float kBannerSeconds = 10;
constexpr std::string_view kReminderKey = "unclearedPush";
constexpr int kReminderSeconds = 86400;

void showProgress(Node& cell, const std::string& roomName) {
    // Stored as a fraction: 0.25 on a track 300 wide gives a bar of 75 and the text "25%".
    const float progress = store().getFloat(roomKey(roomName, keys::kGameProgress));
    Node* bar = findChild(&cell, "game_progress_bar");
    const Node* track = findChild(&cell, "game_progress_bg");
    if (bar && track) bar->setContentSize({progress * track->contentSize().width, kProgressBarHeight});
    setText(&cell, "game_progress_text", fmt::format("{:.0f}%", progress * 100));
}

void showState(const Node& cell, const std::string& pictureFile) {
    auto* badge = findChild<ImageView>(&cell, "cell_state");
    if (!badge) return;
    show(badge);
    badge->setPicture(pictures().file(pictureFile));
    badge->setContentSize(badge->picture().size());
    // Held by its top right corner, so the inset is the same for a picture of any size: in a cell
    // of 200 by 100 that corner lies at (192, 92).
    badge->setAnchor({1, 1});
    badge->setPosition({cell.contentSize().width - kStateInset, cell.contentSize().height - kStateInset});
}

void fillCell(Node& cell, const RoomRecord& record) {
    showProgress(cell, record.roomName);
    setPicture(&cell, "cell_icon", record.iconName);
    setText(&cell, "game_name", record.displayName);
    setText(&cell, "game_name_ad", record.displayName);

    const bool isLink = record.kind == RecordKind::Link;
    show(find(&cell, "ad_panel"), isLink);
    if (isLink) {
        showState(cell, "icon_ad.png");
        return;
    }
    const int state = store().getInt(roomKey(record.roomName, keys::kGameState));
    showState(cell, fmt::format("playstate_{}.png", state));
    if (state != kGameCleared) {
        XBridge::addLocalPush(kReminderSeconds, kReminderKey, "", "", localText("unclear_push"), true);
    }
}

float addCells(ScrollView& list, std::vector<RoomRecord> records, const RecordListener& tapped) {
    // Withdrawn even when no cell can be built. fillCell adds it again for a room that isn't
    // cleared.
    XBridge::removeLocalPush(kReminderKey);
    const auto* model = findChild<Layout>(loadNode("lobby_gameCell.csb"), "cell_container");
    if (!model || model->contentSize().width <= 0) return kEmptyListHeight;

    // Done on a copy and before the rows are counted: a dropped record leaves no hole, and
    // addBanner still gets to see it.
    std::erase_if(records, [](const RoomRecord& record) { return record.iconName.empty(); });
    const float width = (list.contentSize().width - 4 * kGap) / 2;
    const float scale = width / model->contentSize().width;
    const float rowHeight = model->contentSize().height * scale + kGap;
    // Rounds up, and the first record goes on top: five records make 3 rows, where index 0 has 2
    // rows below it and index 4 has none, which puts it at y 15.
    const std::size_t rows = (records.size() + 1) / 2;

    for (std::size_t index = 0; index < records.size(); ++index) {
        const RoomRecord& record = records[index];
        const std::size_t column = index % 2;
        const std::size_t rowsBelow = rows - 1 - index / 2;
        auto* cell = static_cast<Layout*>(model->clone());
        cell->setName(record.roomName);
        cell->setAnchor({0, 0});
        cell->setScale(scale);
        cell->setPosition({kGap + static_cast<float>(column) * (width + kGap),
                           kLowestRowY + static_cast<float>(rowsBelow) * rowHeight});
        cell->setTouchEnabled(true);
        // The listener keeps its own record; a reference would point into a vector that is gone
        // once this function returns.
        onTap(cell, [tapped, record] { tapped(record); });
        fillCell(*cell, record);
        list.inner().addChild(cell);
    }
    return kEmptyListHeight + static_cast<float>(rows) * rowHeight;
}

Layout* makeBannerPage(const RoomRecord& record, float width, const RecordListener& tapped) {
    if (record.bannerName.empty()) return nullptr;
    const Picture picture = pictures().file(record.bannerName);
    if (!picture) return nullptr;

    // The picture fills the list's width and keeps its shape: 800 by 400 in a list 600 wide gives
    // a page of 600 by 300.
    const float scale = width / picture.size().width;
    auto* page = create<Layout>();
    page->setContentSize({width, picture.size().height * scale});
    auto* image = create<ImageView>(picture);
    image->setAnchor({0.5F, 0.5F});
    image->setScale(scale);
    image->setPosition(page->contentSize().center());
    page->addChild(image);
    page->setTouchEnabled(true);
    if (record.kind != RecordKind::PlainBanner) onTap(page, [tapped, record] { tapped(record); });
    return page;
}

void advanceBanner(PageView& banner) {
    // Wraps to the first page: with 3 pages, 2 is followed by 0. The count must not be zero, which
    // addBanner sees to by leaving out a banner without pages.
    banner.scrollToPage((banner.currentPage() + 1) % banner.pageCount());
}

void onBannerPageTurned(PageView& banner) {
    // Drops the wait still running, so a page turned by hand gets its full time and only one wait
    // runs at once.
    banner.stopAllActions();
    banner.runAction(act::after(kBannerSeconds, [&banner] { advanceBanner(banner); }));
}

float addBanner(ScrollView& list, float y, const std::vector<RoomRecord>& records,
                const RecordListener& tapped) {
    auto* banner = create<PageView>();
    for (const RoomRecord& record : records) {
        Layout* page = makeBannerPage(record, list.contentSize().width, tapped);
        if (!page) continue;
        banner->setContentSize(page->contentSize());
        banner->addPage(page);
    }
    if (banner->pageCount() == 0) return 0;

    banner->setName("banner");
    banner->setPosition({0, y});
    banner->setPageTurnListener([banner] { onBannerPageTurned(*banner); });
    list.inner().addChild(banner);
    // No page has turned yet, so the first wait is started by hand.
    onBannerPageTurned(*banner);
    return banner->contentSize().height;
}

}  // namespace

float fillRoomList(ScrollView& list, const std::vector<RoomRecord>& records, const RecordListener& tapped) {
    const float cellsHeight = addCells(list, records, tapped);
    return cellsHeight + addBanner(list, cellsHeight, records, tapped);
}

}  // namespace vaultlark
