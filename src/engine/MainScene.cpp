// The room's life: initialisation, entering and leaving the stage, and its plain properties.
#include "engine/MainScene.h"

#include "engine/LocalStringsManager.h"
#include "engine/SettingsKeys.h"
#include "engine/Windows.h"
#include "engine/tools/CapturePanel.h"
#include "engine/tools/NoteBook.h"
#include "foundation/JsonValue.h"
#include "stage/services/Log.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

// The capture panel's shutter has the same name as the button that opens the panel.
Button* findCameraButton(Node& node, const Node* capturePanel) {
    // Leaves out the panel with everything below it, so its shutter can't be found. A null panel
    // excludes nothing.
    if (&node == capturePanel) return nullptr;
    // The search goes no deeper below a node of this name. If that node isn't a Button the result
    // is null, and the search goes on with its siblings.
    if (node.name() == "btn_camera") return dynamic_cast<Button*>(&node);
    for (Node* child : node.children()) {
        if (Button* button = findCameraButton(*child, capturePanel)) return button;
    }
    return nullptr;
}

}  // namespace

MainScene::MainScene() = default;

MainScene::~MainScene() = default;

Scene* MainScene::createScene(const std::string& appName) {
    auto* room = create<MainScene>();
    if (room) room->setAppName(appName);
    return sceneWith(room);
}

bool MainScene::init() {
    // Must come first: it fills the strings that the following lines parse and the name that the
    // saved scene's key is built from.
    setupStaticVars();
    LocalStringsManager::getInstance()->init(localStringsText_);
    itemSettings_ = JsonValue::parse(itemSettingsText_);
    haPicInfo_ = JsonValue::parse(haPicsText_);
    // Starts empty with each room object, and must exist before rememberInput or rememberedInput
    // is called, as neither checks for null.
    pwdInputs_ = JsonValue::node(JsonValue::Type::Object);
    restoreSavedGame();
    if (!buildInterface()) {
        logFault(
            "Room {}: main_scene.csb with its ui_node, scene_panel and item_panel, and ItemListCell.csb "
            "with its content, are required",
            udName_);
        return false;
    }
    // The key contains the room's name, so each room finds its own scene. Without a saved one the
    // default scene opens.
    const std::string saved = store().getString(roomKey(udName_, keys::kCurrentScene));
    // A saved scene that no longer loads would leave the player before an empty screen.
    if (saved.empty() || !changeScene(saved)) changeScene(defaultScene_);
    return true;
}

// Only ui_node, scene_panel and the bag are required, and a missing one ends the setup with false.
// Tips, preview and note panel may be absent. The room node is in place before init shows the
// first scene.
bool MainScene::buildInterface() {
    Node* root = addSceneFile(*this, "main_scene");
    Node* ui = find(root, "ui_node");
    roomNode_ = findChild<Layout>(root, "scene_panel");
    if (!ui || !roomNode_) return false;
    ui->setContentSize(contentSize());
    roomNode_->setContentSize(contentSize());
    if (!buildBag(*ui)) return false;

    tipsText_ = find<Text>(root, "tips_text");
    previewPanel_ = findChild<Layout>(root, "preview_panel");
    onTap(find<Button>(previewPanel_, "btn_close"), [this] { hide(previewPanel_); });
    wireMenu(*root, *ui);
    wireTools(*ui);
    wireHelp(*root, *ui);
    startOpeningDialog(*root);
    return true;
}

void MainScene::wireTools(Node& ui) {
    onTap(find<Button>(&ui, "btn_note"), [this] { onNoteTouched(); });

    // Without a note panel there is no capture panel either, and the camera button stays unwired;
    // the note button above works all the same.
    noteNode_ = find<Layout>(&ui, "note_panel");
    if (!noteNode_) return;
    auto* captures = create<CapturePanel>(*this, *noteNode_);
    // The tap handler below captures a bare pointer, so the capture panel has to live as long as
    // the button can be tapped.
    keep(captures);
    onTap(findCameraButton(ui, noteNode_), [captures] { captures->onCameraTouched(); });
}

// The notebook becomes a child of the room itself rather than of the room node, and is as large as
// the whole room.
void MainScene::onNoteTouched() {
    hideAds();
    addChild(create<NoteBook>(contentSize()));
}

void MainScene::onEnter() {
    addHintLocalPush();
}

void MainScene::onExit() {
    cutFadesShort();
}

// Part of the key for the saved scene, so under another name an earlier save isn't found.
void MainScene::setS_UDName(std::string name) {
    udName_ = std::move(name);
}
void MainScene::setS_DefaultScene(std::string name) {
    defaultScene_ = std::move(name);
}
// Read once, in init: a later change alters this string but not the installed table. The same
// holds for the item settings and the picture infos.
void MainScene::setS_LocalStrings(std::string text) {
    localStringsText_ = std::move(text);
}
void MainScene::setS_ItemSettings(std::string text) {
    itemSettingsText_ = std::move(text);
}
void MainScene::setS_HintOrders(std::string text) {
    hintOrdersText_ = std::move(text);
}
void MainScene::setS_AnswerOrders(std::string text) {
    answerOrdersText_ = std::move(text);
}
void MainScene::setS_HaPics(std::string text) {
    haPicsText_ = std::move(text);
}
// The member is a RefPtr, so the room shares ownership of the object instead of copying it.
void MainScene::setStartInfos(JsonValue* infos) {
    startInfos_ = infos;
}
void MainScene::setAppName(std::string name) {
    appName_ = std::move(name);
}
void MainScene::setIconName(std::string name) {
    iconName_ = std::move(name);
}
void MainScene::setItemPoping(bool open) {
    itemPoping_ = open;
}
void MainScene::setTempPWD(std::string input) {
    tempPwd_ = std::move(input);
}
void MainScene::setTempPWD2(std::string input) {
    tempPwd2_ = std::move(input);
}
void MainScene::setTempPWD3(std::string input) {
    tempPwd3_ = std::move(input);
}
// An empty result can mean that nothing was remembered or that an empty input was.
std::string MainScene::rememberedInput(const std::string& sceneName) const {
    const JsonValue* remembered = pwdInputs_->objectForKey(sceneName, false);
    return remembered ? remembered->as_string() : "";
}

void MainScene::rememberInput(const std::string& sceneName, const std::string& input) {
    pwdInputs_->set(sceneName, JsonValue::node(true, input));
}

void MainScene::setMultiPassWordTS(bool open) {
    multiPassWordTs_ = open;
}
// Holds a reference to the new object and lets go of the previous one; null just lets go.
void MainScene::setTempInfos(JsonValue* infos) {
    tempInfos_ = infos;
}
void MainScene::setStopTouchMoveCheck(bool stop) {
    stopTouchMoveCheck_ = stop;
}

}  // namespace vaultlark
