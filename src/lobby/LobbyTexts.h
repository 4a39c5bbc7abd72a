// The lobby's table for `LocalStringsManager`. Korean has no table, and reads English.
#pragma once

namespace vaultlark {

inline constexpr const char* kLobbyTexts = R"json({
  "1": {
    "wantplay": "你想玩\"%s\"吗?",
    "loading": "这里经常有更新哦",
    "back2": "返回游戏选择画面",
    "back": "退出游戏返回首页",
    "unclear_push": "您还有未完成的挑战哦",
    "renew": "请进行软件的更新。另外，要是在Store中找不到更新请稍后时间在尝试。最新版本在AppStore上架需要花数小时"},
  "0": {
    "wantplay": "Would you like to play \"%s\"?",
    "loading": "We update frequetnly",
    "back2": "Return to the game selection screen.",
    "back": "Return to the game selection screen.",
    "unclear_push": "You have unfinished tasks",
    "renew": "Please allow the app to refresh its content. If you can't find the updats for the app on App Store please try again later. It will take you hours to refresh the content to the latest version."},
  "9": {
    "wantplay": "\"%s\"をプレイします?",
    "loading": "ここはよく新しいゲームを追加しているよ。",
    "back2": "ゲーム選択画面に戻ります。",
    "back": "プレイ中のゲームを中断し、ゲーム選択画面に戻ります。",
    "unclear_push": "未完成の挑戦が残ってますよ",
    "renew": "申し訳ございません。アプリをアップデートしてください。また、もしもApp Storeで最新バージョンが見つからない場合、少々お待ちしていただけませんか。App Storeに最新バージョンをアップデートするのは数時間かかりますので。"},
  "19": {
    "wantplay": "你想玩\"%s\"嗎?",
    "loading": "這裏經常有更新哦",
    "back2": "返回遊戲選擇畫面",
    "back": "退出遊戲返回首頁",
    "unclear_push": "您還有未完成的挑戰哦",
    "renew": "請進行軟件的更新。另外，要是在Store中找不到更新請稍後時間在嘗試。最新版本在AppStore上架需要花數小時"}})json";

}  // namespace vaultlark
