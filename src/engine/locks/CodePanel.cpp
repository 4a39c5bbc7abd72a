/*
 * Keeps a lock's input as a string, compares it with the configured password and runs the panel's
 * script when they match. Presses change the input through the setters, which also copy it to the
 * room. A panel without a confirm button is checked as its input changes; with one, only a tap on
 * that button checks. The confirm button can also serve several numbered passwords, each with
 * scripts of its own, and the panel then stays in use after a match.
 */
#include "engine/locks/CodePanel.h"

#include <fmt/core.h>

#include "engine/MainScene.h"
#include "engine/Sound.h"
#include "stage/services/Audio.h"
#include "stage/widgets/ImageView.h"

namespace vaultlark {
namespace {

constexpr std::string_view kConfirmName = "code_btn_confirm";
constexpr float kAcceptanceGapSeconds = 1;

std::string passwordKey(int number) {
    return fmt::format("multipwd_pwd_{}", number);
}

}  // namespace

CodePanel::CodePanel(PanelSite site, Mirror mirror)
    : site_(std::move(site)), config_(site_.panel.customProperty()), mirror_(mirror) {}

bool CodePanel::init() {
    for (const std::string& file : config_.list("btneffects")) {
        if (!file.empty()) audio().preloadEffect(file);
    }
    wireConfirmButton();
    // `setUp()` is pure virtual, so it is called here and not in the constructor, where the kind's
    // override isn't reachable yet.
    setInput(setUp());
    return true;
}

std::vector<CodePanel::Key> CodePanel::keys(bool (*accepts)(const Widget&)) const {
    std::vector<Key> found;
    const auto& children = site_.panel.children();
    for (std::size_t position = 0; position < children.size(); ++position) {
        auto* widget = dynamic_cast<Widget*>(children[position].get());
        if (!widget || widget->name() == kConfirmName || (accepts && !accepts(*widget))) continue;
        // `position` counts every child, `place` only the accepted buttons. With a plain node, the
        // confirm button, A and B as children, A gets position 2 and place 0, and B position 3 and
        // place 1.
        found.push_back({widget, position, found.size()});
    }
    return found;
}

void CodePanel::onPress(const Key& key, Callback press) {
    buttons_.emplace_back(key.widget);
    key.widget->setTouchEnabled(true);
    onTap(key.widget, [this, press = std::move(press)] {
        // Another panel may have written the room's copy since, so it is set to this panel's input
        // before the press is handled.
        mirrorInput();
        press();
    });
}

void CodePanel::setInput(std::string input) {
    input_ = std::move(input);
    mirrorInput();
}

void CodePanel::setInputAt(std::size_t place, char character) {
    // Throws when `place` is past the end, so a kind that sets single places must start with an
    // input of full length.
    input_.at(place) = character;
    mirrorInput();
}

void CodePanel::mirrorInput() const {
    const std::string& name = site_.panel.name();
    if (mirror_ == Mirror::Own && name == "code_panel_ex") {
        site_.room.setTempPWD2(input_);
    } else if (mirror_ == Mirror::Own && name == "code_panel_ex1") {
        site_.room.setTempPWD3(input_);
    } else {
        site_.room.setTempPWD(input_);
    }
}

std::string CodePanel::rememberedInput() const {
    return site_.room.rememberedInput(site_.sceneName);
}

void CodePanel::turnWheel(std::size_t place, char character) {
    setInputAt(place, character);
    // Remembered before the check, which may open the lock and run its script, so the solving
    // position is kept as well.
    site_.room.rememberInput(site_.sceneName, input_);
    checkInput();
}

std::string CodePanel::settingOf(const Key& key, std::string_view list) const {
    // The list repeats over the children's positions: with two entries, the child at position 5
    // uses entry 1.
    return config_.textAt(list, config_.wrapped(list, key.position));
}

ImageView* CodePanel::faceOf(const Key& key) const {
    if (!config_.has("otherNodes")) return dynamic_cast<ImageView*>(key.widget);
    // This list isn't wrapped, so it needs an entry at each button's own position. The result is
    // null when no such image is found, as it is above for a button that isn't an image.
    return find<ImageView>(&site_.sceneNode, config_.at("otherNodes", key.position).as_string());
}

void CodePanel::playPressSound(const Key& key) const {
    const std::string effect = settingOf(key, "btneffects");
    if (effect.empty()) {
        playSound(kPressSound);
    } else {
        // A sound of the button's own is treated as a clue and lowers the music; the default press
        // sound doesn't.
        playSoundOverMusic(effect, site_.room);
    }
}

void CodePanel::playPressAnimation(const Key& key) const {
    const std::string animation = settingOf(key, "btnanims");
    if (!animation.empty()) site_.room.playAnimation(&site_.sceneNode, site_.sceneName, animation);
}

void CodePanel::playLocked(const std::string& animation, const Callback& then) const {
    if (!animation.empty()) {
        site_.room.playAnimationLocked(&site_.sceneNode, site_.sceneName, animation, then);
    } else if (then) {
        // Runs before this method returns, so a caller can't count on its later lines coming
        // first.
        then();
    }
}

void CodePanel::checkInput() {
    if (!hasConfirmButton() && input_ == password()) open(site_.panel);
}

void CodePanel::open(Node& sender) {
    site_.panel.setTouchEnabled(false);
    site_.room.runScriptOf(&site_.panel, &site_.sceneNode, site_.sceneName, &sender);
}

Widget* CodePanel::confirmButton() const {
    return findChild<Widget>(&site_.panel, kConfirmName);
}

void CodePanel::wireConfirmButton() {
    Widget* button = confirmButton();
    if (!button) return;
    button->setTouchEnabled(true);
    onTap(button, [this, button] { onCodeConfirmTouched(*button); });
}

void CodePanel::onCodeConfirmTouched(Widget& button) {
    mirrorInput();
    // With numbered passwords the plain "password" isn't consulted, and a wrong input has no
    // effect, not even `onWrongConfirmation()`.
    if (hasSeveralPasswords()) return checkMultiPasswords(button);
    if (input_ != password()) return onWrongConfirmation();
    // Turned off before the script runs, so that a further tap can't open the lock twice.
    button.setTouchEnabled(false);
    open(button);
    playSound(kSolvedSound);
}

bool CodePanel::hasSeveralPasswords() const {
    return config_.has(passwordKey(0)) || config_.has(passwordKey(1));
}

void CodePanel::checkMultiPasswords(Node& sender) {
    // The flag belongs to the room, so for a second after a password is accepted, confirmations on
    // its other panels with several passwords are ignored too.
    if (!site_.room.getMultiPassWordTS()) return;
    // Numbers must run from 0 without a gap: given 0, 1 and 3, the loop ends at 2 and never tries
    // 3. Of two equal passwords the lower number wins.
    for (int number = 0; config_.has(passwordKey(number)); ++number) {
        if (config_.first(passwordKey(number)) == input_) return acceptPassword(number, sender);
    }
}

// A password pays out once: its script also records a mark, and from then on the entry's other script runs.
void CodePanel::acceptPassword(int number, Node& sender) {
    MainScene& room = site_.room;
    const auto scriptOf = [&](std::string_view kind) {
        const JsonValue* script = config_.member(fmt::format("multipwd_{}_cbname_{}", kind, number));
        return script ? script->str() : "";
    };
    const std::string mark = config_.textAt(fmt::format("multipwd_pwd_used_{}", number), 0);
    // An entry without a mark is never taken as used, so its success script runs at each match.
    if (!mark.empty() && room.hasRequire(mark)) {
        const std::string again = scriptOf("used");
        if (!again.empty()) room.runScript(again, &site_.sceneNode, site_.sceneName, &sender);
        return;
    }

    room.setMultiPassWordTS(false);
    // Captures the room and not this panel, so the flag comes back on even if the panel is gone by
    // then.
    room.scheduleOnce("hasMultiPwdsLock", kAcceptanceGapSeconds, [&room] { room.setMultiPassWordTS(true); });
    PanelScript success(scriptOf("suc"));
    // The mark isn't recorded here but travels in the script's "params", so it must be appended
    // before the text is taken.
    if (!mark.empty()) success.append("params", mark);
    room.runScript(success.text(), &site_.sceneNode, site_.sceneName, &sender);
}

}  // namespace vaultlark
