// Small bits of interface that rooms, title scenes and the lobby share.
#pragma once

#include "stage/scene/Node.h"
#include "stage/services/FixedText.h"

namespace vaultlark {

// Whether the name of a scene or pop-up asks for its timeline to loop, or to play once.
bool loopsByName(const std::string& name);
bool playsOnceByName(const std::string& name);

// The scene file of a scene, pop-up or mini-game.
std::string sceneFileOf(std::string_view name);
// Loads that file and lays it over `parent`, at the parent's size. None when it doesn't load.
Node* addSceneFile(Node& parent, std::string_view name);

// Both do nothing without a node.
void show(Node* node, bool visible = true);
void hide(Node* node);
// Turns touch off for every widget of the subtree.
void stopTouches(Node& node);
// Sets the text widget of that name below `root`, if there is one.
void setText(Node* root, std::string_view name, std::string text);
// Loads the file into the image view of that name below `root`, if there is one.
void setPicture(Node* root, std::string_view name, std::string_view file);

// Loads the two sprite sheets that every room has, from the search paths.
void addRoomSheets();

// Wires the question box "TOPIC_warning" below `root`, with its "btn_TOPIC_text", "btn_TOPIC_cancel" and
// "btn_TOPIC_confirm", and hides it. Gives the box, for the caller to show, or none when there is none.
Node* wireWarning(Node* root, std::string_view topic, const FixedText& question, Callback confirmed);
// The box "reset_warning", which asks before a saved game is wiped.
Node* wireResetWarning(Node* root, Callback confirmed);

// Shows the native ad over the panel of that name below `root`, if there is one.
void showNativeAdIn(Node* root, std::string_view panelName = "native_ad_panel");
// The centre ad and the native ad.
void hideAds();

}  // namespace vaultlark
