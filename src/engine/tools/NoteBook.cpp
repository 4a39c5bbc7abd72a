#include "engine/tools/NoteBook.h"

#include "engine/Windows.h"
#include "stage/render/DrawNode.h"
#include "stage/render/RenderTexture.h"
#include "stage/services/Files.h"
#include "stage/widgets/Button.h"

namespace vaultlark {
namespace {

constexpr float kPenWidth = 2;
constexpr float kEraserRadius = 80;

std::string drawingPath() {
    return files().writablePath() + "notebookimg.png";
}

}  // namespace

NoteBook::NoteBook(Size size) : drawNode_(create<DrawNode>(kPenWidth)) {
    setContentSize(size);
}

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
    auto* saved = create<Sprite>(pictures().uncachedFile(drawingPath()));
    saved->setAnchor({0, 0});
    saved->setContentSize(render_->contentSize());
    render_->paint(*saved);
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
        case TouchPhase::Began: lastPoint_ = point; break;
        case TouchPhase::Moved: strokeTo(point); break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: render_->savePng(drawingPath()); break;
    }
}

void NoteBook::strokeTo(Vec2 point) {
    if (drawState_ == DrawState::Pen) {
        drawNode_->setBlend(Blend::Normal);
        drawNode_->drawLine(lastPoint_, point, kBlack);
        lastPoint_ = point;
    } else {
        drawNode_->setBlend(Blend::Replace);
        drawNode_->drawDot(point, kEraserRadius, kTransparent);
    }
    render_->paint(*drawNode_);
    drawNode_->clear();
}

}  // namespace vaultlark
