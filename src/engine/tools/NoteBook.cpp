/*
 * Turns touches into strokes on a render texture and keeps the picture as a PNG in the writable
 * folder. init() makes the surface and paints the earlier drawing onto it before touches are
 * listened to. A touch then sets a starting point, its moves paint through a scratch draw node,
 * and its end writes the file.
 */
#include "engine/tools/NoteBook.h"

#include "engine/Windows.h"
#include "stage/render/DrawNode.h"
#include "stage/render/RenderTexture.h"
#include "stage/services/Device.h"
#include "stage/services/Files.h"
#include "stage/widgets/Button.h"

namespace vaultlark {
namespace {

constexpr float kPenWidth = 2;
constexpr float kEraserRadius = 80;
constexpr FixedText kNotSaved{
    .en = "Your drawing could not be saved. Please check that the disk has free space and can be written to.",
    .zh = "无法保存笔记。请确认磁盘有剩余空间并且可以写入。",
    .ja = "メモを保存できませんでした。ディスクの空き容量と書き込み権限を確認してください。",
    .ko = "메모를 저장하지 못했습니다. 디스크의 여유 공간과 쓰기 권한을 확인해 주세요."};

std::string drawingPath() {
    return files().writablePath() + "notebookimg.png";
}

}  // namespace

NoteBook::NoteBook(Size size) : drawNode_(create<DrawNode>(kPenWidth)) {
    setContentSize(size);
}

// Defined here, where DrawNode is a complete type, so that the RefPtr member can release it; the
// header only declares the class.
NoteBook::~NoteBook() = default;

bool NoteBook::init() {
    Node* sheet = find(addSceneFile(*this, "NoteBook"), "item_panel");
    if (!sheet) return false;
    render_ = create<RenderTexture>(contentSize());
    render_->setAnchor({0.5F, 0.5F});
    render_->setPosition(contentSize().center());
    sheet->addChild(render_);
    restoreDrawing();

    listenToTouches([this](const Touch& touch) { follow(touch); });
    onTap(find<Button>(this, "btn_pen"), [this] { choose(DrawState::Pen); });
    onTap(find<Button>(this, "btn_eraser"), [this] { choose(DrawState::Eraser); });
    onTap(find<Button>(this, "btn_close"), [this] { removeFromParent(); });
    choose(DrawState::Pen);
    return true;
}

// A drawing from a screen of another shape is stretched, so that none of it is cut off and lost.
void NoteBook::restoreDrawing() {
    if (!files().isFile(drawingPath())) return;
    // The file is rewritten after strokes, so a cached picture could show an older drawing.
    auto* saved = create<Sprite>(pictures().uncachedFile(drawingPath()));
    saved->setAnchor({0, 0});
    saved->setContentSize(render_->contentSize());
    render_->paint(*saved);
}

// The player is told once for each run of failures.
void NoteBook::saveDrawing() {
    // The exchange yields the previous outcome while storing the new one. With outcomes saved,
    // failed, failed, saved, failed, the message appears at the second and the fifth.
    const bool wasSaved = std::exchange(isSaved_, render_->savePng(drawingPath()));
    if (wasSaved && !isSaved_) showMessageBox(byLanguage(kNotSaved), "");
}

// The chosen tool's button is the disabled one.
void NoteBook::choose(DrawState tool) {
    drawState_ = tool;
    if (auto* pen = find<Button>(this, "btn_pen")) pen->setEnabled(tool != DrawState::Pen);
    if (auto* eraser = find<Button>(this, "btn_eraser")) eraser->setEnabled(tool != DrawState::Eraser);
}

void NoteBook::follow(const Touch& touch) {
    const Vec2 point = convertToNode(touch.position);
    switch (touch.phase) {
        // Only notes where the stroke starts, so a touch without a move paints nothing, though its
        // end still saves.
        case TouchPhase::Began: lastPoint_ = point; break;
        case TouchPhase::Moved: strokeTo(point); break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: saveDrawing(); break;
    }
}

void NoteBook::strokeTo(Vec2 point) {
    if (drawState_ == DrawState::Pen) {
        drawNode_->setBlend(Blend::Normal);
        drawNode_->drawLine(lastPoint_, point, kBlack);
        // The next segment starts where this one ended, which keeps the line unbroken.
        lastPoint_ = point;
    } else {
        // Blended normally, a transparent dot would leave the drawing unchanged; replacing the
        // pixels is what erases them.
        drawNode_->setBlend(Blend::Replace);
        drawNode_->drawDot(point, kEraserRadius, kTransparent);
    }
    render_->paint(*drawNode_);
    // The strokes now live in the surface. Left in the node, they would be painted again with each
    // later move.
    drawNode_->clear();
}

}  // namespace vaultlark
