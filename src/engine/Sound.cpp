/*
 * Lets effects and music through according to two stored flags, which count as on until the player
 * changes them. The flags are read from the store at each request, so a tap on a switch needs only
 * to write its flag to govern the next sound. An effect that is a clue also lowers the music and
 * leaves a tagged action on a node to raise it again.
 */
#include "engine/Sound.h"

#include "engine/SettingsKeys.h"
#include "engine/Windows.h"
#include "stage/actions/Actions.h"
#include "stage/services/Audio.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/Button.h"

namespace vaultlark {
namespace {

constexpr float kLoweredVolume = 0.01F;
constexpr float kAudibleVolume = 0.1F;
constexpr float kLoweredSeconds = 10;
constexpr int kRestoreVolumeTag = 9090;

// A switch is two buttons, of which the one for the current state shows.
void wireSwitch(Button* on, Button* off, std::string_view key, const Callback& changed) {
    // A pair with one button missing is left as it is: neither button is wired, shown or hidden.
    if (!on || !off) return;
    const auto show = [on, off](bool enabled) {
        on->setVisible(enabled);
        off->setVisible(!enabled);
    };
    const auto turn = [=](bool enabled) {
        show(enabled);
        // Stored before `changed` runs, because the music's callback reads the flag back to choose
        // between stopping and starting.
        store().setBool(key, enabled);
        store().flush();
        if (changed) changed();
    };
    show(store().getBool(key, true));
    onTap(on, [turn] { turn(false); });
    onTap(off, [turn] { turn(true); });
}

}  // namespace

bool isSoundEnabled() {
    return store().getBool(keys::kSoundEnable, true);
}

bool isMusicEnabled() {
    return store().getBool(keys::kMusicEnable, true);
}

void playSound(std::string_view file) {
    if (isSoundEnabled()) audio().playEffect(file);
}

void playBackgroundMusic() {
    if (isMusicEnabled()) audio().playMusic("bgm.mp3");
}

void playSoundOverMusic(std::string_view file, Node& timekeeper) {
    if (!isSoundEnabled()) return;
    // At the lowered volume of 0.01 this test fails, so a second clue doesn't extend the wait:
    // with clues at 0 and 6 seconds, the music comes back at 10.
    if (isMusicEnabled() && audio().musicVolume() > kAudibleVolume) {
        lowerMusicVolume();
        // If the volume was raised early, the old restore may still be pending and would cut the
        // new ten seconds short.
        timekeeper.stopActionByTag(kRestoreVolumeTag);
        timekeeper.runAction(act::after(kLoweredSeconds, restoreMusicVolume)->withTag(kRestoreVolumeTag));
    }
    audio().playEffect(file);
}

void lowerMusicVolume() {
    audio().setMusicVolume(kLoweredVolume);
}

void restoreMusicVolume() {
    audio().setMusicVolume(1);
}

void dealSoundBtns(Node* node, const Callback& startMusic) {
    wireSwitch(find<Button>(node, "btn_effect1"), find<Button>(node, "btn_effect0"), keys::kSoundEnable, {});
    wireSwitch(find<Button>(node, "btn_sound1"), find<Button>(node, "btn_sound0"), keys::kMusicEnable,
               [startMusic] {
                   if (!isMusicEnabled()) {
                       audio().stopMusic();
                   } else if (startMusic) {
                       startMusic();
                   }
               });
}

void onSoundSwitchTouched(Node& screen) {
    Node* popup = addSceneFile(screen, "g_UI_sound_switch");
    dealSoundBtns(popup);
    onTap(find<Button>(popup, "btn_back"), [popup] { popup->removeFromParent(); });
}

}  // namespace vaultlark
