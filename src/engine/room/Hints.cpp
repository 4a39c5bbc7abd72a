// Hints and answers: the pop-up that shows the next of each, and spending them as steps are solved.
#include "bridge/XBridge.h"
#include "engine/LocalStringsManager.h"
#include "engine/MainScene.h"
#include "engine/SettingsKeys.h"
#include "engine/Sound.h"
#include "engine/Windows.h"
#include "foundation/JsonValue.h"
#include "stage/services/FixedText.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

constexpr Color kSelectedTabColor{247, 142, 159};
constexpr Color kOtherTabColor{176, 176, 176};
constexpr Color kPageTextColor{150, 91, 91};
constexpr float kPageFontSize = 40;
constexpr FixedText kAllSolved{.en = "Every puzzle here is solved.",
                               .zh = "这里的谜题都解开了。",
                               .ja = "ここの謎はすべて解けました。",
                               .ko = "이곳의 수수께끼를 모두 풀었어요."};

struct Tab {
    std::string_view button;
    std::string_view list;
};
constexpr Tab kHintTab{"btn_hint", "scroll_hint"};
constexpr Tab kAnswerTab{"btn_answer", "scroll_answer"};

// The selected tab is the one whose button is disabled.
void markTab(Node* popup, const Tab& tab, bool selected) {
    // The enabled state of the buttons is the only record of the chosen tab, and popHintNode reads
    // it back.
    show(find(popup, tab.list), selected);
    auto* button = find<Button>(popup, tab.button);
    if (!button) return;
    button->setTitleColor(selected ? kSelectedTabColor : kOtherTabColor);
    button->setEnabled(!selected);
}

// Both tabs are marked before the pop-up is filled, because the marks decide which list gets the
// page.
void switchTabs(MainScene& room, const Tab& from, const Tab& to) {
    markTab(room.getHintNode(), from, false);
    markTab(room.getHintNode(), to, true);
    room.popHintNode();
}

void onHintTabTouched(MainScene& room) {
    switchTabs(room, kAnswerTab, kHintTab);
}

void onAnswerTabTouched(MainScene& room) {
    switchTabs(room, kHintTab, kAnswerTab);
}

// True for the tab that is not on show, since the selected one has its button disabled. A missing
// button gives false.
bool canSwitchTo(Node* popup, const Tab& tab) {
    const auto* button = find<Button>(popup, tab.button);
    return button && button->isEnabled();
}

// The text stands above the picture, and the page is shown from its top.
void fillPage(ScrollView& list, const std::string& words, const JsonValue* picturePath) {
    const Size view = list.contentSize();
    // The list is reused for each page, so the last one has to go first.
    list.inner().removeAllChildren();
    auto* text = create<Text>(words, kPageFontSize);
    text->setAnchor({0, 0});
    text->setTextColor(kPageTextColor);
    // The width is fixed to the view and the height left open, so long text wraps and grows
    // downwards in lines.
    text->setTextArea({view.width, 0});
    list.inner().addChild(text);

    if (picturePath) {
        auto* picture = create<ImageView>(pictures().file(picturePath->as_string()));
        picture->setAnchor({0, 0});
        list.inner().addChild(picture);
        // Positions count from the bottom: above a picture 300 high the text starts at 300, and
        // the two heights add up below.
        text->setPosition({0, picture->contentSize().height});
    }
    const float height = text->position().y + text->contentSize().height;
    list.setTouchEnabled(height >= view.height);
    list.setInnerSize({view.width, height});
    // Lines up the top edges. In a view 500 high, a page of 800 is placed at -300 and one of 200
    // at 300.
    list.setInnerPosition({0, view.height - height});
}

// With 8 steps and 6 left this is 2 / 8 = 0.25. The first test also catches a total of 0, which
// would otherwise divide by zero.
float progress(std::size_t total, std::size_t left) {
    if (left >= total) return 0;
    return static_cast<float>(total - left) / static_cast<float>(total);
}

}  // namespace

void MainScene::onHintButtonTouched() {
    hideAds();
    popHintNode();
}

// Built at the first request and then kept hidden, so later calls return at once and the buttons
// are wired a single time.
bool MainScene::buildHintNode() {
    if (hintNode_) return true;
    hintNode_ = addSceneFile(*this, "UI_hint_answer_content");
    if (!hintNode_) return false;
    hide(hintNode_);
    onTap(find<Button>(hintNode_, kHintTab.button), [this] { onHintTabTouched(*this); });
    onTap(find<Button>(hintNode_, kAnswerTab.button), [this] { onAnswerTabTouched(*this); });
    onTap(find<Button>(hintNode_, "btn_close"), [this] {
        XBridge::hideNativeAD();
        hide(hintNode_);
    });
    return true;
}

void MainScene::popHintNode() {
    if (!buildHintNode()) return;
    show(hintNode_);
    XBridge::hideNativeAD();
    show(find(hintNode_, "content_panel"));
    // An enabled answer button means that the hint tab is the selected one, so hints are shown,
    // and the other way round.
    if (canSwitchTo(hintNode_, kAnswerTab)) {
        showHints();
    } else if (canSwitchTo(hintNode_, kHintTab)) {
        showAnswers();
    }
}

void MainScene::showHints() {
    showNextPage(*hintOrder_, currentHint_, keys::kCurrentHint, kHintTab.list);
}

void MainScene::showAnswers() {
    showNextPage(*answerOrder_, currentAnswer_, keys::kCurrentAnswer, kAnswerTab.list);
}

// Shows the first entry of the order without removing it, so the same page returns until
// spendHints takes it out. The entry is also remembered as the current one, in the member and in
// the store.
void MainScene::showNextPage(JsonValue& order, std::string& current, std::string_view key,
                             std::string_view list) {
    if (!buildHintNode()) return;
    auto* page = find<ScrollView>(hintNode_, list);
    // Once every step is solved, the page of the last one would still offer help with it. A room without
    // steps has nothing to say.
    if (order.empty()) {
        if (page) fillPage(*page, totalHintCount_ > 0 ? byLanguage(kAllSolved) : "", nullptr);
        return;
    }
    playSound("hint.wav");
    current = order.firstObject()->as_string();
    store().setString(roomKey(udName_, key), current);
    // The picture is optional; without one the page holds only text.
    if (page) fillPage(*page, localText(current), haPicInfo_->objectForKey(current, false));
    // Opening the pop-up leads back here, but it is made visible first, so this happens no more
    // than once.
    if (!hintNode_->isVisible()) popHintNode();
}

// Removes solved steps from both orders, then stores the new state. The current hint and answer
// are cleared only when they are among the solved ones, so a page for another step stays current.
void MainScene::spendHints(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (id.empty()) continue;
        if (id == currentHint_) {
            store().setString(keys::kLocalPushHint, "");
            currentHint_.clear();
        }
        if (id == currentAnswer_) currentAnswer_.clear();
        hintOrder_->pop(id);
        answerOrder_->pop(id);
    }
    // Comes after the removals, so that the reminder is about the first hint still open.
    addHintLocalPush();
    // Progress counts hints alone; answers left over do not change it.
    store().setFloat(roomKey(udName_, keys::kGameProgress), progress(totalHintCount_, hintOrder_->size()));
    store().setString(roomKey(udName_, keys::kCurrentAnswer), currentAnswer_);
    store().setString(roomKey(udName_, keys::kCurrentHint), currentHint_);
    save(keys::kHintOrder, *hintOrder_);
    save(keys::kAnswerOrder, *answerOrder_);
}

void MainScene::addHintLocalPush() {
    // With no hint left there is no text to remind of, and firstObject would have nothing to give.
    if (hintOrder_->empty()) return;
    XBridge::removeLocalPush(keys::kLocalPushHint);
    // The stored text is the app's name on the first line and the hint below it.
    store().setString(keys::kLocalPushHint,
                      appName_ + "\n" + localText(hintOrder_->firstObject()->as_string()));
    store().flush();
}

}  // namespace vaultlark
