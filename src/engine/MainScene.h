// The room engine: one object for each running room, and the base of every room class.
// Its operations are spread over the files of room/, one for each concern.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "stage/scene/Node.h"

namespace vaultlark {

class ItemStrip;
class JsonValue;
class Layout;
class PanelScript;
class Text;
class Widget;

class MainScene : public Layer {
public:
    MainScene();
    ~MainScene() override;

    // A new scene that holds a new room without data of its own, under that display name; none when the room
    // can't start. Rooms are made by their own classes: this is for trying out a folder of scene files.
    static Scene* createScene(const std::string& appName);

    // Fails, with a log line, when the shared interface files are missing.
    bool init() override;
    // Wipes the saved game but not the cleared state. The caller then leaves the room.
    void resetGame();

    // Hooks. An override calls the base version.

    // Hands over the room's data strings and start infos. Runs first, before any node exists.
    virtual void setupStaticVars() {}
    // Brings a scene, pop-up or mini-game that has just been shown to life.
    virtual void dealClickAbledNodes(Node* node, const std::string& name);
    virtual void dealCodePanel(Widget* panel, const std::string& sceneName, Node* sceneNode);
    // These three give the new node, or none when its scene file doesn't load.
    virtual Node* changeScene(const std::string& name);
    virtual Node* popNode(const std::string& name);
    virtual Node* initMiniGame(const std::string& name);
    virtual void closeRoot(Node* popup, const std::string& name);

    // Runs each time a node of that name is shown, in the order of registration, before the node is wired.
    void whenShown(const std::string& name, std::function<void(Node&)> callback);
    // Runs each time the mini-game of that name opens, once it is wired: this is where a room's game starts.
    void whenGameOpened(const std::string& name, std::function<void(Node&)> callback);
    // The newest pop-up or mini-game, else the scene.
    Node* topNode() const;
    // Ends that timer of the node at the start of the next scene change, whether its scene loads or not: a
    // game that the change takes away must not go on for the frame in which it still shows.
    void endAtSceneChange(Node& node, std::string timerKey);

    // The input lock: one flag, owned by the node that took it last and released when that node leaves.
    // While it is held, tappable nodes and the bag ignore taps, and scripts neither change scene nor close.

    bool getAnimating() const { return lockOwner_ != nullptr; }
    void lockInput(Node& owner);
    void unlockInput();

    // Timelines of the scene file `sceneName`, played on `target`.

    // Plays the animation once (the whole timeline, when the name is empty), then goes on. It goes on at once
    // when the target, the file or the animation is missing, and never when the target leaves half-way.
    void playAnimation(Node* target, const std::string& sceneName, const std::string& animation,
                       const Callback& then = {});
    // The same, with the input locked on the target's behalf until just before `then`.
    void playAnimationLocked(Node* target, const std::string& sceneName, const std::string& animation,
                             const Callback& then = {});
    static void loopTimeline(Node* target, const std::string& sceneName);

    // Panel scripts. The nodes that a script names are looked up below `sceneNode`.

    void dealPanelJSON(JsonValue* script, Node* sceneNode, const std::string& sceneName,
                       Node* sender = nullptr);
    void runScript(const std::string& text, Node* sceneNode, const std::string& sceneName,
                   Node* sender = nullptr);
    // Runs the custom property of `holder`, if there is one.
    void runScriptOf(const Node* holder, Node* sceneNode, const std::string& sceneName,
                     Node* sender = nullptr);
    void showTips(const std::string& key);

    // Progress. Every change is saved at once.

    // Whether the requirement has been recorded.
    bool hasRequire(const std::string& name) const;
    // What a script's gate asks: recorded, or the name of the selected item.
    bool isRequirementMet(const std::string& name) const;
    void getRequire(const std::string& name);
    void deleteRequire(const std::string& name);
    void saveRequiresToFile();
    // Counts the trigger once more and gives the new count.
    int getTrigger(const std::string& name);
    void deleteTrigger(const std::string& name);
    void saveTriggersToFile();
    void storeNodeStatusToFile(const std::string& sceneName, const std::string& nodeName, bool visible);

    // The bag

    // Picks the item up.
    void getItem(const std::string& name, bool showPreview);
    // Selects the item.
    void useItem(const std::string& name);
    void deleteItem(const std::string& name);
    void showPreviewPanel(const std::string& name);
    void saveItemInfosToFile();

    // Hints

    void popHintNode();
    void showHints();
    void showAnswers();
    // Takes solved steps' hint and answer ids off the offer, and saves the progress.
    void spendHints(const std::vector<std::string>& ids);
    void addHintLocalPush();

    // The room's data, set in `setupStaticVars`. All but the two names are JSON texts.

    const std::string& getS_UDName() const { return udName_; }
    void setS_UDName(std::string name);
    const std::string& getS_DefaultScene() const { return defaultScene_; }
    void setS_DefaultScene(std::string name);
    const std::string& getS_LocalStrings() const { return localStringsText_; }
    void setS_LocalStrings(std::string text);
    const std::string& getS_ItemSettings() const { return itemSettingsText_; }
    void setS_ItemSettings(std::string text);
    const std::string& getS_HintOrders() const { return hintOrdersText_; }
    void setS_HintOrders(std::string text);
    const std::string& getS_AnswerOrders() const { return answerOrdersText_; }
    void setS_AnswerOrders(std::string text);
    const std::string& getS_HaPics() const { return haPicsText_; }
    void setS_HaPics(std::string text);
    // The info numbers that the opening dialog has still to tell.
    JsonValue* getStartInfos() const { return startInfos_; }
    void setStartInfos(JsonValue* infos);
    // For a room that has no story to tell: it starts without the opening dialog.
    void leaveOutOpeningDialog() { tellsOpening_ = false; }

    // How the lobby shows the room.

    const std::string& getAppName() const { return appName_; }
    void setAppName(std::string name);
    const std::string& getIconName() const { return iconName_; }
    void setIconName(std::string name);

    // The saved game

    JsonValue* getBagItems() const { return bagItems_; }
    JsonValue* getHadRequires() const { return hadRequires_; }
    JsonValue* getHadTriggers() const { return hadTriggers_; }
    JsonValue* getStoredSceneInfos() const { return storedSceneInfos_; }
    JsonValue* getHintOrder() const { return hintOrder_; }
    JsonValue* getAnswerOrder() const { return answerOrder_; }
    const std::string& getCurrentHint() const { return currentHint_; }
    const std::string& getCurrentAnswer() const { return currentAnswer_; }
    std::size_t getTotalHintCount() const { return totalHintCount_; }

    // State that lasts as long as the room object

    // The selected item; empty when none is.
    const std::string& getUsingItemName() const { return usingItemName_; }
    // Whether an item's pop-up is open.
    bool getItemPoping() const { return itemPoping_; }
    void setItemPoping(bool open);
    // The inputs of "code_panel" (and of mini-games), "code_panel_ex" and "code_panel_ex1".
    const std::string& getTempPWD() const { return tempPwd_; }
    void setTempPWD(std::string input);
    const std::string& getTempPWD2() const { return tempPwd2_; }
    void setTempPWD2(std::string input);
    const std::string& getTempPWD3() const { return tempPwd3_; }
    void setTempPWD3(std::string input);
    // An object from a scene's name to the input that its lock was left with.
    JsonValue* getPwdInputs() const { return pwdInputs_; }
    // One entry of it; empty when there is none.
    std::string rememberedInput(const std::string& sceneName) const;
    void rememberInput(const std::string& sceneName, const std::string& input);
    // False for a second after a lock with several passwords has accepted one.
    bool getMultiPassWordTS() const { return multiPassWordTs_; }
    void setMultiPassWordTS(bool open);
    // Scratch values for room classes. The mini-game's is a new object at each opening.
    JsonValue* getMiniGameData() const { return miniGameData_; }
    JsonValue* getTempInfos() const { return tempInfos_; }
    void setTempInfos(JsonValue* infos);
    bool getStopTouchMoveCheck() const { return stopTouchMoveCheck_; }
    void setStopTouchMoveCheck(bool stop);

    // Parts of the interface. All but the room node, which holds the scene and its pop-ups, may be absent.

    Layout* getRoomNode() const { return roomNode_; }
    Text* getTipsText() const { return tipsText_; }
    Layout* getPreviewPanel() const { return previewPanel_; }
    Layout* getNoteNode() const { return noteNode_; }
    Node* getHintNode() const { return hintNode_; }

protected:
    // The first half of `popNode`: the pop-up shows, loops if its name says so and can be closed, but is not
    // wired.
    Node* openPopup(const std::string& name);

    void onEnter() override;
    void onExit() override;

private:
    friend class ScriptRun;

    void restoreSavedGame();
    void save(std::string_view key, JsonValue& value);
    bool buildInterface();
    bool buildBag(Node& ui);
    void wireMenu(Node& root, Node& ui);
    void onHomeTouched();
    void onHomeConfirmTouched();
    void onRoomResetConfirmTouched();
    void prepareToLeave();
    void wireTools(Node& ui);
    void onNoteTouched();
    void wireHelp(Node& root, Node& ui);
    void startOpeningDialog(Node& root);

    bool holds(const Node* node) const;
    Node* openWindow(const std::string& name);
    void closeWindow(Node& window);
    void onPopCloseTouched(Node& popup);
    void retireAllBut(const Node& scene);
    void wireEndScene(Node& scene);
    void onEndNextTouched();
    void applyStoredStates(Node& node, const std::string& name);
    void wireClickPanel(Layout* panel, Node& node, const std::string& name);

    void waitForFades(float seconds, Callback rest);
    void onPanelFadeEnded(int ticket);
    void cutFadesShort();

    PanelScript rulesOf(const std::string& item) const;
    void onBagCellTouched(const std::string& item);
    bool combineWithSelected(const std::string& item);
    void openItemPopup(const std::string& name);

    void onHintButtonTouched();
    bool buildHintNode();
    void showNextPage(JsonValue& order, std::string& current, std::string_view key, std::string_view list);

    std::string udName_;
    std::string defaultScene_ = "s00";
    std::string localStringsText_;
    std::string itemSettingsText_;
    std::string hintOrdersText_;
    std::string answerOrdersText_;
    std::string haPicsText_;
    std::string appName_;
    std::string iconName_;
    RefPtr<JsonValue> startInfos_;
    bool tellsOpening_ = true;
    RefPtr<JsonValue> itemSettings_;
    RefPtr<JsonValue> haPicInfo_;
    std::multimap<std::string, std::function<void(Node&)>> shownCases_;
    std::multimap<std::string, std::function<void(Node&)>> gameCases_;

    RefPtr<JsonValue> bagItems_;
    RefPtr<JsonValue> hadRequires_;
    RefPtr<JsonValue> hadTriggers_;
    RefPtr<JsonValue> storedSceneInfos_;
    RefPtr<JsonValue> hintOrder_;
    RefPtr<JsonValue> answerOrder_;
    std::string currentHint_;
    std::string currentAnswer_;
    std::size_t totalHintCount_ = 100;

    const Node* lockOwner_ = nullptr;
    int scriptDepth_ = 0;
    // The rests of the scripts that wait for their fades, by ticket.
    std::map<int, Callback> fadingScripts_;
    int lastFadeTicket_ = 0;
    std::string usingItemName_;
    bool itemPoping_ = false;
    std::vector<std::pair<WeakPtr<Node>, std::string>> sceneChangeTimers_;
    WeakPtr<Node> itemPopup_;
    std::string tempPwd_;
    std::string tempPwd2_;
    std::string tempPwd3_;
    RefPtr<JsonValue> pwdInputs_;
    bool multiPassWordTs_ = true;
    RefPtr<JsonValue> miniGameData_;
    RefPtr<JsonValue> tempInfos_;
    bool stopTouchMoveCheck_ = false;

    // Owned by the node tree.
    Layout* roomNode_ = nullptr;
    Text* tipsText_ = nullptr;
    Layout* previewPanel_ = nullptr;
    Layout* noteNode_ = nullptr;
    Node* hintNode_ = nullptr;
    ItemStrip* itemStrip_ = nullptr;
};

}  // namespace vaultlark
