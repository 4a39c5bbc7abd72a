// Sound effects and music as the player's two switches allow them.
#pragma once

#include <functional>
#include <string_view>

namespace vaultlark {

class Node;

// The sound of a lock or a puzzle that opens.
inline constexpr std::string_view kSolvedSound = "openqita.mp3";
// The sound of a lock's button.
inline constexpr std::string_view kPressSound = "code_panel.mp3";

bool isSoundEnabled();
bool isMusicEnabled();

// Both do nothing while their switch is off.
void playSound(std::string_view file);
// Starts "bgm.mp3" over, looping.
void playBackgroundMusic();

// Plays an effect that is a clue: the music gives way to it for ten seconds, timed on `timekeeper`.
void playSoundOverMusic(std::string_view file, Node& timekeeper);
void lowerMusicVolume();
void restoreMusicVolume();

// Wires the switches "btn_effect0", "btn_effect1", "btn_sound0" and "btn_sound1" below the node, and shows
// those that match the settings. Switching the music on calls `startMusic`, if given.
void dealSoundBtns(Node* node, const std::function<void()>& startMusic = playBackgroundMusic);
// Lays the pop-up with the four switches over `screen`.
void onSoundSwitchTouched(Node& screen);

}  // namespace vaultlark
