// Loads node trees and timelines from scene files, whose format docs/scene-files.md describes.
#pragma once

#include "stage/loading/Timeline.h"

namespace vaultlark {

// Both take the file's name with its ".csb", give a fresh object on every call, and give none, with one log
// line, when the file is missing or malformed.
Node* loadNode(std::string_view file);
// A file without a timeline gives an empty one.
Timeline* loadTimeline(std::string_view file);

// Forgets the parsed files.
void clearSceneFileCache();

}  // namespace vaultlark
