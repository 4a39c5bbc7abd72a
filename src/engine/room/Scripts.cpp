// Where panel scripts enter the room, and where they wait for their fades.
#include "engine/MainScene.h"
#include "engine/script/ScriptRun.h"
#include "foundation/JsonValue.h"
#include "stage/actions/Actions.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

// Scripts come from downloaded files, and one run can start another.
constexpr int kMaxScriptDepth = 32;

}  // namespace

void MainScene::dealPanelJSON(JsonValue* script, Node* sceneNode, const std::string& sceneName,
                              Node* sender) {
    if (!script) return;
    if (scriptDepth_ >= kMaxScriptDepth) {
        logFault("{}: scripts are nested more than {} deep", sceneName, kMaxScriptDepth);
        return;
    }
    ++scriptDepth_;
    ScriptRun(*this, PanelScript(script), sceneNode, sceneName, sender).run();
    --scriptDepth_;
}

void MainScene::runScript(const std::string& text, Node* sceneNode, const std::string& sceneName,
                          Node* sender) {
    dealPanelJSON(JsonValue::parse(text), sceneNode, sceneName, sender);
}

void MainScene::runScriptOf(const Node* holder, Node* sceneNode, const std::string& sceneName, Node* sender) {
    if (holder) runScript(holder->customProperty(), sceneNode, sceneName, sender);
}

// What fades has been saved as gone already, so the rest of the script, which may give an item for it, has to
// run whatever happens to its scene. That is why the room itself holds the lock and keeps the time.
void MainScene::waitForFades(float seconds, Callback rest) {
    const int ticket = ++lastFadeTicket_;
    fadingScripts_.emplace(ticket, std::move(rest));
    lockInput(*this);
    runAction(act::after(seconds, [this, ticket] { onPanelFadeEnded(ticket); }));
}

void MainScene::onPanelFadeEnded(int ticket) {
    const auto waiting = fadingScripts_.extract(ticket);
    unlockInput();
    if (waiting) waiting.mapped()();
}

void MainScene::cutFadesShort() {
    while (!fadingScripts_.empty()) onPanelFadeEnded(fadingScripts_.begin()->first);
}

}  // namespace vaultlark
