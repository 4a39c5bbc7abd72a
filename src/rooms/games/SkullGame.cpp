/*
 * Lets the player lay skulls from the bag into six slots and rearrange them until they match the
 * answer. The state is a string with one character for each slot, either the skull's kind or
 * `kEmpty`. It is restored from the remembered input or rebuilt from the skulls already handed
 * over, and every change goes through `commitMove`, which redraws, remembers and checks it.
 */
#include "rooms/games/SkullGame.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/ItemPictures.h"
#include "engine/MainScene.h"
#include "foundation/JsonValue.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

// One skull of kind 0 is there from the start.
constexpr char kFirstArrangement[] = "099999";
// Needs two skulls of each kind, so all three from the bag must be laid: A is of kind 0, and B and
// C are both of kind 1 and interchangeable.
constexpr char kAnswer[] = "019190";
constexpr char kEmpty = '9';
constexpr int kSlotCount = 6;
constexpr Size kSlotSize{90, 134};
constexpr float kShelfY = 51;

// Empty for what is no skull.
char kindOf(std::string_view item) {
    if (item == "s01_p03_skullA_i.png") return '0';
    if (item == "s01_p08_skullB_i.png" || item == "s01_p07_skullC_i.png") return '1';
    return kEmpty;
}

// Puts the skull into the first empty slot.
void replaceMoveGamePWD(std::string& arrangement, char kind) {
    // A full arrangement is left as it is.
    if (const std::size_t slot = arrangement.find(kEmpty); slot != std::string::npos)
        arrangement[slot] = kind;
}

Picture skullPicture(char kind, bool selected) {
    // The flag prints as 0 or 1, so a selected skull of kind 1 is `xyx_skull1_1.png`.
    return kind == kEmpty ? Picture{} : itemPicture(fmt::format("xyx_skull{}_{:d}.png", kind, selected));
}

}  // namespace

SkullGame::SkullGame(Opening opening, std::optional<int>* moveGameIndex)
    : MiniGame(std::move(opening)), selected_(*moveGameIndex), panel_(need<Layout>(&root(), "game_panel")) {}

void SkullGame::start() {
    panel_->removeAllChildren();
    for (int i = 0; i < kSlotCount; ++i) {
        Layout* slot = slots_.emplace_back(create<Layout>());
        slot->setName(fmt::format("skull{}", i));
        slot->setContentSize(kSlotSize);
        slot->setPosition({kSlotSize.width * static_cast<float>(i), kShelfY});
        panel_->addChild(slot);
    }
    arrangement_ = room().rememberedInput(name());
    if (arrangement_.size() != kSlotCount) arrangement_ = getSkullPWD();
    redrawsMoveGame();

    panel_->setTouchListener([this](Widget& panel, const Touch& touch) {
        if (touch.phase != TouchPhase::Ended) return;
        // Rounded down before the range check: x = 200 is slot 2, while a touch just left of the
        // panel gives -1 and is refused. A plain cast would turn it into slot 0.
        const float slot = std::floor(panel.convertToNode(touch.position).x / kSlotSize.width);
        if (slot >= 0 && slot < kSlotCount) onSkullGameTouched(static_cast<int>(slot));
    });
}

std::string SkullGame::getSkullPWD() const {
    std::string arrangement = kFirstArrangement;
    const JsonValue& requirements = *room().getHadRequires();
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        // Skulls A and B give `001999`. Any other item has the kind `kEmpty`, and writing that
        // into an empty slot changes nothing.
        replaceMoveGamePWD(arrangement, kindOf(requirements.objectAt(i)->as_string()));
    }
    return arrangement;
}

void SkullGame::redrawsMoveGame() {
    for (int i = 0; i < kSlotCount; ++i)
        slots_[i]->setBackgroundPicture(skullPicture(arrangement_[i], false));
    room().setTempPWD(arrangement_);
}

void SkullGame::onSkullGameTouched(int slot) {
    // An item in use goes first, and it lands in the first empty slot, wherever the tap was.
    if (laySelectedItem()) {
        commitMove();
    } else if (selected_) {
        // The second tap may hit an empty slot, which moves the skull there, or the same slot,
        // which only ends the selection.
        std::swap(arrangement_[slot], arrangement_[*selected_]);
        selected_.reset();
        commitMove();
    } else if (arrangement_[slot] != kEmpty) {
        selected_ = slot;
        slots_[slot]->setBackgroundPicture(skullPicture(arrangement_[slot], true));
    }
}

bool SkullGame::laySelectedItem() {
    const std::string item = room().getUsingItemName();
    if (kindOf(item) == kEmpty) return false;
    room().deleteItem(item);
    room().getRequire(item);
    replaceMoveGamePWD(arrangement_, kindOf(item));
    return true;
}

void SkullGame::commitMove() {
    redrawsMoveGame();
    room().rememberInput(name(), arrangement_);
    if (arrangement_ != kAnswer) return;
    // Further taps could otherwise change the solved arrangement.
    panel_->setTouchEnabled(false);
    runScriptOf(*panel_);
}

}  // namespace vaultlark
