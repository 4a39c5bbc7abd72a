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
    surface_ = create<RenderTexture>(contentSize());
    surface_->setAnchor({0.5F, 0.5F});
    surface_->setPosition(contentSize().center());
    sheet->addChild(surface_);
    restoreDrawing();

    listenToTouches([this](const Touch& touch) { follow(touch); });
    onTap(find<Button>(this, "btn_pen"), [this] { choose(Tool::Pen); });
    onTap(find<Button>(this, "btn_eraser"), [this] { choose(Tool::Eraser); });
    onTap(find<Button>(this, "btn_close"), [this] { removeFromParent(); });
    choose(Tool::Pen);
    return true;
}

// A drawing from a screen of another shape is stretched, so that none of it is cut off and lost.
void NoteBook::restoreDrawing() {
    if (!files().isFile(drawingPath())) return;
    auto* saved = create<Sprite>(pictures().uncachedFile(drawingPath()));
    saved->setAnchor({0, 0});
    saved->setContentSize(surface_->contentSize());
    surface_->paint(*saved);
}

// The chosen tool's button is the disabled one.
void NoteBook::choose(Tool tool) {
    tool_ = tool;
    if (auto* pen = find<Button>(this, "btn_pen")) pen->setEnabled(tool != Tool::Pen);
    if (auto* eraser = find<Button>(this, "btn_eraser")) eraser->setEnabled(tool != Tool::Eraser);
}

void NoteBook::follow(const Touch& touch) {
    const Vec2 point = convertToNode(touch.position);
    switch (touch.phase) {
        case TouchPhase::Began: lastPoint_ = point; break;
        case TouchPhase::Moved: strokeTo(point); break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: surface_->savePng(drawingPath()); break;
    }
}

void NoteBook::strokeTo(Vec2 point) {
    if (tool_ == Tool::Pen) {
        drawNode_->setBlend(Blend::Normal);
        drawNode_->drawLine(lastPoint_, point, kBlack);
        lastPoint_ = point;
    } else {
        drawNode_->setBlend(Blend::Replace);
        drawNode_->drawDot(point, kEraserRadius, kTransparent);
    }
    surface_->paint(*drawNode_);
    drawNode_->clear();
}

}  // namespace vaultlark
