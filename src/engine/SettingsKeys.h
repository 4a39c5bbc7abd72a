// The keys of the settings store that the room engine writes, and the lobby partly reads.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {
namespace keys {

inline constexpr std::string_view kSoundEnable = "soundEnable";
inline constexpr std::string_view kMusicEnable = "BGMEnable";
inline constexpr std::string_view kLocalPushHint = "localPushHint";

// Each room has its own of these: see `roomKey`.
inline constexpr std::string_view kBagItems = "bagItemsString";
inline constexpr std::string_view kStoredSceneInfos = "storedSceneInfosString";
inline constexpr std::string_view kHadRequires = "hadRequiresString";
inline constexpr std::string_view kHadTriggers = "hadTriggersString";
inline constexpr std::string_view kHintOrder = "hintOrderString";
inline constexpr std::string_view kAnswerOrder = "answerOrderString";
inline constexpr std::string_view kCurrentHint = "setCurrentHint";
inline constexpr std::string_view kCurrentAnswer = "setCurrentAnswer";
inline constexpr std::string_view kCurrentScene = "currentScene";
inline constexpr std::string_view kNewbie = "kNewBieTag";
inline constexpr std::string_view kGameProgress = "gameProgress";
inline constexpr std::string_view kGameState = "game_state";

}  // namespace keys

// Values of `keys::kGameState`.
inline constexpr int kGameStarted = 4;
inline constexpr int kGameCleared = 5;

inline std::string roomKey(std::string_view roomName, std::string_view key) {
    return std::string(roomName).append(key);
}

}  // namespace vaultlark
