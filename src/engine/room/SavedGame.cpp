// The room's saved game: restoring and wiping it, and its requirements, triggers and node states.
#include <algorithm>
#include <climits>

#include "engine/MainScene.h"
#include "engine/SettingsKeys.h"
#include "foundation/JsonValue.h"
#include "stage/services/Log.h"
#include "stage/services/SettingsStore.h"

namespace vaultlark {
namespace {

using Type = JsonValue::Type;

// Gives null when the text parses to another kind, which is the signal for restore to move on to
// its next choice.
JsonValue* parseAs(Type type, const std::string& text) {
    JsonValue* value = JsonValue::parse(text);
    return value->getType() == type ? value : nullptr;
}

// A saved value of the wrong kind could take no further changes, so it counts as not saved.
JsonValue* restore(const std::string& key, Type type, const std::string& fresh = {}) {
    // Three choices in turn: the saved text, the fresh text, an empty value of the wanted kind.
    // The result therefore has the wanted kind whatever the store holds, and later code can push
    // or set on it without a check.
    const std::string saved = store().getString(key);
    if (JsonValue* value = parseAs(type, saved)) return value;
    // An empty text isn't reported, because resetGame leaves one behind on purpose.
    if (!saved.empty()) logFault("The saved value {} is damaged and starts afresh", key);
    JsonValue* value = parseAs(type, fresh);
    return value ? value : JsonValue::node(type);
}

}  // namespace

// Both orders fall back on hintOrdersText_ and answerOrdersText_, so those texts have to be in
// place before this runs. The other values start out empty.
void MainScene::restoreSavedGame() {
    bagItems_ = restore(roomKey(udName_, keys::kBagItems), Type::Array);
    storedSceneInfos_ = restore(roomKey(udName_, keys::kStoredSceneInfos), Type::Object);
    hadRequires_ = restore(roomKey(udName_, keys::kHadRequires), Type::Array);
    hadTriggers_ = restore(roomKey(udName_, keys::kHadTriggers), Type::Object);
    hintOrder_ = restore(roomKey(udName_, keys::kHintOrder), Type::Array, hintOrdersText_);
    answerOrder_ = restore(roomKey(udName_, keys::kAnswerOrder), Type::Array, answerOrdersText_);
    // Counted from the room's own text and not from answerOrder_, so a saved order of another
    // length doesn't change the total.
    totalHintCount_ = JsonValue::parse(answerOrdersText_)->size();
    currentAnswer_ = store().getString(roomKey(udName_, keys::kCurrentAnswer));
    currentHint_ = store().getString(roomKey(udName_, keys::kCurrentHint));
}

// Wipes the store only. The values in memory stay as they were, and a later save() would write
// them back, so the caller leaves the room straight afterwards. kGameState isn't touched: a room
// that was cleared once still counts as cleared.
void MainScene::resetGame() {
    // A script that still waits would write the old game back.
    fadingScripts_.clear();
    for (const std::string_view key :
         {keys::kBagItems, keys::kStoredSceneInfos, keys::kHadRequires, keys::kHadTriggers, keys::kHintOrder,
          keys::kAnswerOrder, keys::kCurrentAnswer, keys::kCurrentHint}) {
        store().setString(roomKey(udName_, key), "");
    }
    store().setFloat(roomKey(udName_, keys::kGameProgress), 0);
    store().setString(roomKey(udName_, keys::kCurrentScene), defaultScene_);
    store().setBool(roomKey(udName_, keys::kNewbie), true);
    store().flush();
}

// Writes the whole value under its key and flushes at once, so a change is stored as soon as it is
// made. Whoever changes one of the saved values in memory has to call this afterwards.
void MainScene::save(std::string_view key, JsonValue& value) {
    store().setString(roomKey(udName_, key), value.str());
    store().flush();
}

bool MainScene::hasRequire(const std::string& name) const {
    return std::ranges::any_of(hadRequires_->children(),
                               [&](const JsonValue* had) { return had->as_string() == name; });
}

// The item in use counts for as long as it is selected, without an entry in hadRequires_. The same
// name can therefore be met now and unmet after the player selects something else.
bool MainScene::isRequirementMet(const std::string& name) const {
    return name == usingItemName_ || hasRequire(name);
}

// Doesn't look for an earlier entry, so a name that is got twice is listed twice.
void MainScene::getRequire(const std::string& name) {
    hadRequires_->push(JsonValue::node(true, name));
    saveRequiresToFile();
}

void MainScene::deleteRequire(const std::string& name) {
    hadRequires_->pop(name);
    saveRequiresToFile();
}

void MainScene::saveRequiresToFile() {
    save(keys::kHadRequires, *hadRequires_);
}

// Counts as well as reads: each call raises the saved count by one and returns the new one, so
// call it once per event.
int MainScene::getTrigger(const std::string& name) {
    // The clamp comes before the addition, so a damaged count can neither overflow nor stay
    // negative: 2 becomes 3, -4 becomes 1, and INT_MAX stays INT_MAX.
    const int count = std::clamp(hadTriggers_->objectForKey(name)->as_int(), 0, INT_MAX - 1) + 1;
    hadTriggers_->set(name, create<JsonValue>(count));
    saveTriggersToFile();
    return count;
}

void MainScene::deleteTrigger(const std::string& name) {
    hadTriggers_->pop(hadTriggers_->objectForKey(name, false));
    saveTriggersToFile();
}

void MainScene::saveTriggersToFile() {
    save(keys::kHadTriggers, *hadTriggers_);
}

// The states are kept per scene, as node names with true or false. Hiding "door" in "hall" is
// stored as {"hall":{"door":false}}. The scene needn't be on screen, since only names are used
// here.
void MainScene::storeNodeStatusToFile(const std::string& sceneName, const std::string& nodeName,
                                      bool visible) {
    JsonValue* states = storedSceneInfos_->objectForKey(sceneName);
    if (states->getType() != Type::Object) states = JsonValue::node(Type::Object);
    states->set(nodeName, create<JsonValue>(visible));
    // A newly made object isn't part of storedSceneInfos_ yet, so without this line the first
    // state of a scene would be lost.
    storedSceneInfos_->set(sceneName, states);
    save(keys::kStoredSceneInfos, *storedSceneInfos_);
}

// Lays the saved visibility over what the scene file says. Nodes without a saved state keep the
// file's setting, and saved names that the scene doesn't have are skipped.
void MainScene::applyStoredStates(Node& node, const std::string& name) {
    const JsonValue* states = storedSceneInfos_->objectForKey(name);
    // The elements of anything else have no names, and would match an unnamed node.
    if (states->getType() != Type::Object) {
        // Null is the normal case of a scene for which nothing was ever stored, so it isn't
        // reported.
        if (!states->isNull())
            logFault("The saved node states of {} are not an object, and are ignored", name);
        return;
    }
    for (const JsonValue* state : states->children()) {
        if (Node* stored = find(&node, state->getName())) stored->setVisible(state->as_bool());
    }
}

}  // namespace vaultlark
