// The item bag: picking items up, selecting, viewing and combining them.
#include "bridge/XBridge.h"
#include "engine/ItemPictures.h"
#include "engine/MainScene.h"
#include "engine/SettingsKeys.h"
#include "engine/Sound.h"
#include "engine/Windows.h"
#include "engine/script/PanelScript.h"
#include "engine/tools/ItemStrip.h"
#include "foundation/JsonValue.h"
#include "stage/loading/SceneLoader.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Text.h"

namespace vaultlark {

bool MainScene::buildBag(Node& ui) {
    Node* panel = findChild(&ui, "item_panel");
    // The item panel may sit directly in the interface or inside its top panel.
    if (!panel) panel = findChild(findChild(&ui, "main_top_panel"), "item_panel");
    Node* cellTemplate = findChild(loadNode("ItemListCell.csb"), "content");
    if (!panel || !cellTemplate) return false;
    itemStrip_ = create<ItemStrip>(*this, *cellTemplate, panel->contentSize(),
                                   [this](const std::string& item) { onBagCellTouched(item); });
    panel->addChild(itemStrip_);
    return true;
}

PanelScript MainScene::rulesOf(const std::string& item) const {
    return PanelScript(itemSettings_->objectForKey(item));
}

// Adds the item to the bag, then lets its own rule override the caller's wish for a preview.
// Saving also refreshes the strip, so a new item shows up there.
void MainScene::getItem(const std::string& name, bool showPreview) {
    playSound("itemget.mp3");
    bagItems_->push(JsonValue::node(true, name));
    const PanelScript rules = rulesOf(name);
    // Despite its name, the rule suppresses the preview when it is true.
    if (rules.has("getshowpreview")) showPreview = !rules.flag("getshowpreview");
    if (showPreview) showPreviewPanel(name);
    saveItemInfosToFile();
}

void MainScene::useItem(const std::string& name) {
    usingItemName_ = name;
    itemStrip_->refresh();
}

void MainScene::deleteItem(const std::string& name) {
    bagItems_->pop(name);
    // A deleted item must not stay selected, or later taps would try to combine with it.
    if (name == usingItemName_) usingItemName_.clear();
    saveItemInfosToFile();
}

void MainScene::saveItemInfosToFile() {
    itemStrip_->refresh();
    save(keys::kBagItems, *bagItems_);
}

void MainScene::showPreviewPanel(const std::string& name) {
    XBridge::hideNativeAD();
    const PanelScript rules = rulesOf(name);
    // A "pop" rule replaces the large picture altogether: even with an empty list, or while
    // another pop-up is open, no picture is shown.
    if (rules.has("pop")) {
        if (rules.count("pop") > 0 && !itemPoping_) openItemPopup(rules.first("pop"));
        return;
    }
    const Picture picture = largeItemPicture(name);
    auto* view = find<ImageView>(previewPanel_, "preview_img");
    if (!picture || !view) return;
    showAtOwnSize(*view, picture);
    show(previewPanel_);
}

void MainScene::openItemPopup(const std::string& name) {
    // Set before the pop-up is built, so that a preview asked for meanwhile cannot open a second
    // one.
    itemPoping_ = true;
    Node* popup = popNode(name);
    itemPopup_ = popup;
    // A pop-up outside the room would never report that it leaves, and the flag would block later
    // ones.
    if (!holds(popup)) {
        itemPoping_ = false;
        return;
    }
    popup->whenLeaving([weakRoom = WeakPtr(this), popup] {
        MainScene* room = weakRoom.get();
        // Only the current pop-up may clear the flag; one that has been replaced leaves it alone.
        if (room && room->itemPopup_.get() == popup) room->itemPoping_ = false;
    });
}

void MainScene::onBagCellTouched(const std::string& item) {
    if (getAnimating()) return;
    if (tipsText_) tipsText_->setText("");
    if (const PanelScript rules = rulesOf(item); rules.has("tip")) showTips(rules.first("tip"));

    // The first tap on an item selects it and a second one shows it. A tap on another item tries
    // to combine the two before it moves the selection.
    if (item == usingItemName_) {
        showPreviewPanel(item);
    } else if (!combineWithSelected(item)) {
        useItem(item);
    }
}

// Only the selected item's rules decide.
bool MainScene::combineWithSelected(const std::string& item) {
    // A copy, because deleting the selected item clears the member while the name is still needed.
    const std::string selected = usingItemName_;
    const PanelScript rules = rulesOf(selected);
    // With A selected and its rule naming B, tapping B combines them; with B selected, tapping A
    // does so only if B has such a rule too.
    if (rules.count("combine") == 0 || rules.first("combine") != item) return false;
    const std::string result = rules.textAt("combineItem", 0);
    if (result.empty()) return false;

    deleteItem(item);
    deleteItem(selected);
    hide(previewPanel_);
    // Selected before it is in the bag; getItem then adds it, refreshes the strip and saves.
    useItem(result);
    if (rules.has("hints")) spendHints(rules.list("hints"));
    getItem(result, true);
    return true;
}

}  // namespace vaultlark
