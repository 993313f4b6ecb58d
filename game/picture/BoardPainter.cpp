// Every length below is in device pixels.
#include "game/picture/BoardPainter.h"

#include "game/picture/BlockDrawing.h"
#include "game/picture/BoardTextLayout.h"
#include "game/picture/BoardTexts.h"
#include "game/picture/LandingShadow.h"
#include "game/picture/ShapeMarks.h"
#include "game/picture/TextStamp.h"
#include "graphics/Font.h"
#include "graphics/Gradient.h"
#include "graphics/PixelRatio.h"
#include "graphics/Pixels.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// How much the falling shape's path lightens the background, in percent.
constexpr int kPathLightening = 3;

// The smallest rectangle holding a shape's filled cells, its matrix's top-left corner at
// (left, top); what the shape's blocks and its outline draw stays inside it.
QRect CellsRect(const TFigCells &cells, int left, int top, int b) {
    QRect rect;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (cells[i][j].Filled)
                rect |= QRect(left + i * b, top + j * b, b, b);
    return rect;
}

} // namespace

TBoardPainter::TBoardPainter(const TGameRules &rules, const TGradient &background,
                             const TFont &font)
    : rules_(rules), background_(background), font_(font) {
    cells_.SetLook(CellLook());
}

void TBoardPainter::SetLook(const TBoardLook &look) {
    look_ = look;
    cells_.SetLook(CellLook());
}

// What painting keeps is made again for a new ratio: a block at ratio 2 is drawn at twice the
// size, not enlarged.
void TBoardPainter::UseRatio(qreal ratio) {
    ratio = PictureRatio(ratio);
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    FontChanged();
    if (!backgroundImage_.isNull())
        backgroundDue_ = true;
    cells_.SetLook(CellLook());
    cells_.RenderAll();
}

int TBoardPainter::CellSize() const {
    return DeviceBlockSize(look_.BlockSize, ratio_);
}

int TBoardPainter::FrameWidth() const {
    return DeviceLineWidth(ratio_);
}

TCellLook TBoardPainter::CellLook() const {
    return {CellSize(), FrameWidth(), look_.Gradient, look_.Framed, look_.ShapeMarks};
}

// Made when a text is drawn: the window sets the font and learns its ratio before that, and
// each face or size measured on the way would load a font engine of its own.
void TBoardPainter::FontChanged() {
    textFontDue_ = true;
    ++textFontSerial_;
}

const QFont &TBoardPainter::TextFont() {
    if (std::exchange(textFontDue_, false)) {
        textFont_ = BoardTextFont(font_, ratio_);
        textAscent_ = QFontMetrics(textFont_).ascent();
    }
    return textFont_;
}

bool TBoardPainter::BackgroundMisfits(QSize size) const {
    return backgroundImage_.size() != DeviceSize(size, ratio_);
}

// The gradient is drawn when a picture needs it, once for any number of changes before that, and
// at the size the control then has.
const QImage &TBoardPainter::BackgroundImage(QSize size) {
    size_ = size;
    if (backgroundDue_)
        RebuildBackground();
    return backgroundImage_;
}

void TBoardPainter::RebuildBackground() {
    const QSize size = DeviceSize(size_, ratio_);
    if (backgroundImage_.size() != size)
        backgroundImage_ = QImage(size, QImage::Format_BGR888);
    background_.Draw(backgroundImage_, backgroundImage_.rect());
    ++backgroundSerial_;
    backgroundDue_ = false;
}

// While the base under the picture is the same, only the pixels where something drawn over it
// changed are put back and drawn anew; anything else draws it all.
QRegion TBoardPainter::Compose(QImage &picture, QSize controlSize, qreal ratio,
                               bool incremental) {
    size_ = controlSize;
    UseRatio(ratio);
    if (backgroundDue_)
        RebuildBackground();
    const QSize size = DeviceSize(size_, ratio_);
    bool whole = !incremental;
    if (picture.size() != size || picture.format() != QImage::Format_BGR888) {
        picture = QImage(size, QImage::Format_BGR888);
        whole = true;
    }
    if (picture.isNull()) {
        composed_.Valid = false;
        return {};
    }
    // Drawn on in device pixels; a painter would scale by the ratio.
    picture.setDevicePixelRatio(1);
    const bool inGame = rules_.InGame();
    const bool layered = backgroundImage_.size() == picture.size();
    const TLayerKey layerBefore = boardLayerKey_;
    QRect boardChanged;
    const QImage *base =
        !layered ? nullptr : inGame ? &BoardLayer(boardChanged) : &backgroundImage_;
    const TLayerKey baseKey{inGame ? cells_.Revision() : 0, backgroundSerial_, CellSize(), width_,
                            height_};
    whole = whole || base == nullptr || !composed_.Valid || composed_.InGame != inGame ||
            composed_.Size != size;
    // The cells the layer drew again are what changed since the picture, if the picture showed
    // the layer as it was just before.
    if (!whole && composed_.Base != baseKey)
        whole = !inGame || composed_.Base != layerBefore || boardChanged == picture.rect();

    TPaintDamage::TItems items;
    PlanItems(items, picture, inGame, layered);
    QRegion dirty;
    if (incremental) {
        if (whole)
            damage_.Forget();
        dirty = damage_.Dirty(items, boardChanged, picture.rect());
        composed_ = {base != nullptr, baseKey, inGame, size};
    } else {
        dirty = picture.rect();
    }
    if (base == nullptr) {
        ComposeUnlayered(picture, inGame);
    } else {
        for (const QRect &r : dirty)
            CopyRect24(picture, *base, r);
    }
    for (int s = 0; s < TPaintDamage::SlotCount; ++s) {
        const TPaintDamage::TItem &item = items[s];
        if (dirty.intersects(item.Rect))
            DrawItem(static_cast<TPaintDamage::TSlot>(s), picture,
                     item.Clippable ? dirty & item.Rect : QRegion(item.Rect), inGame);
    }
    picture.setDevicePixelRatio(ratio_);
    return dirty;
}

namespace {

// Appends the bytes of each value to `key`.
template <class... T> void AddToKey(QByteArray &key, const T &...values) {
    (key.append(reinterpret_cast<const char *>(&values), sizeof values), ...);
}

void AddToKey(QByteArray &key, const TFigCells &cells) {
    for (const auto &column : cells)
        for (const TFigCell &cell : column)
            AddToKey(key, cell.Filled, cell.Color, cell.Angle, cell.Kind);
}

} // namespace

QRect TBoardPainter::PathRect(int pictureHeight) const {
    const int b = CellSize();
    return {current_.X * b, 0, FigureWidth(current_.Cells) * b, pictureHeight};
}

QPoint TBoardPainter::NextTopLeft() const {
    return {width_ * CellSize() + DevicePixels(3, ratio_), DevicePixels(18, ratio_)};
}

// Where each thing drawn over the base goes and what it shows, before anything is drawn.
void TBoardPainter::PlanItems(TPaintDamage::TItems &items, const QImage &picture, bool inGame,
                              bool layered) {
    using D = TPaintDamage;
    const int b = CellSize();
    QByteArray look;
    AddToKey(look, b, FrameWidth(), look_.Gradient, look_.Framed, look_.ShapeMarks);
    const auto shape = [&](D::TItem &item, const TFigure &figure, QPoint topLeft) {
        item.Rect = CellsRect(figure.Cells, topLeft.x(), topLeft.y(), b);
        item.Key = look;
        AddToKey(item.Key, figure.Cells);
        // A frame cut by the picture's edge is drawn in place, whole.
        item.Clippable = picture.rect().contains(item.Rect);
    };
    // Before the first size message the path is drawn with the rest, straight on the picture.
    if (layered && look_.HighlightPath && current_.Active)
        items[D::Path] = {PathRect(picture.height()), {}, true};
    if (inGame && current_.Active && look_.LandingShadow) {
        shape(items[D::Outline], current_, {current_.X * b, rules_.LandingY() * b});
        items[D::Outline].Clippable = false; // each line's colour comes from what it covers
    }
    if (inGame && current_.Active)
        shape(items[D::Shape], current_, {current_.X * b, current_.Y * b});
    textLayout_.Use(TextFont(), picture.width(), picture.height(), width_ * CellSize(), ratio_);
    const TColor color = font_.Color();
    for (D::TSlot slot : {D::Score, D::Message, D::NextLabel}) {
        const TPlacedText *placed = PlacedText(slot, inGame);
        if (placed == nullptr)
            continue;
        D::TItem &item = items[slot];
        item.Rect = TextStampOf(slot).Area(placed->Text, placed->TopLeft, textFont_, textAscent_,
                                           picture.size());
        AddToKey(item.Key, textFontSerial_, color, placed->TopLeft);
        item.Key.append(reinterpret_cast<const char *>(placed->Text.utf16()),
                        placed->Text.size() * qsizetype(sizeof(char16_t)));
    }
    if (!inGame)
        return;
    // The side panel takes what is left of the picture's width: at 1.25 the 70 pixels of the
    // default panel are 87.5 device pixels, and the picture's 288 leave it 88.
    items[D::Separator].Rect = QRect(width_ * b, 0, DeviceLineWidth(ratio_), picture.height());
    AddToKey(items[D::Separator].Key, look_.Separator);
    items[D::Separator].Clippable = true;
    if (next_.Active)
        shape(items[D::Next], next_, NextTopLeft());
}

const TPlacedText *TBoardPainter::PlacedText(TPaintDamage::TSlot slot, bool inGame) {
    switch (slot) {
    case TPaintDamage::Score:
        return &textLayout_.ScoreLine(look_.Score, gameScore_);
    case TPaintDamage::Message:
        switch (state_) {
        case gsIdle:
            return &textLayout_.Message(look_.Start);
        case gsPaused:
            return &textLayout_.MessageOverBoard(look_.Paused);
        case gsOver:
            return &textLayout_.Message(look_.Over);
        case gsRunning:
            return nullptr;
        }
        return nullptr;
    case TPaintDamage::NextLabel:
        return inGame && !look_.Next.isEmpty() ? &textLayout_.NextLabel(look_.Next) : nullptr;
    default:
        return nullptr;
    }
}

TTextStamp &TBoardPainter::TextStampOf(TPaintDamage::TSlot slot) {
    return slot == TPaintDamage::Score     ? textStamps_.Score
           : slot == TPaintDamage::Message ? textStamps_.Message
                                           : textStamps_.Next;
}

// Draws one planned item, only within `clip` where it can be cut.
void TBoardPainter::DrawItem(TPaintDamage::TSlot slot, QImage &picture, const QRegion &clip,
                             bool inGame) {
    const int b = CellSize();
    switch (slot) {
    case TPaintDamage::Path:
        for (const QRect &r : clip) {
            CopyRect24(picture, PathBackground(), r);
            if (inGame)
                DrawCells(picture, r);
        }
        break;
    case TPaintDamage::Outline:
        DrawShapeOutline(picture, current_.Cells, current_.X * b, rules_.LandingY() * b, b,
                         OutlineWidth(b));
        break;
    case TPaintDamage::Shape:
        DrawShapeBlocks(picture, current_, {current_.X * b, current_.Y * b}, clip);
        break;
    case TPaintDamage::Score:
    case TPaintDamage::Message:
    case TPaintDamage::NextLabel:
        if (const TPlacedText *placed = PlacedText(slot, inGame))
            DrawText(picture, TextStampOf(slot), *placed);
        break;
    case TPaintDamage::Separator:
        for (const QRect &r : clip)
            FillRect24(picture, r, ColorToRGB(look_.Separator));
        break;
    case TPaintDamage::Next:
        DrawShapeBlocks(picture, next_, NextTopLeft(), clip);
        break;
    case TPaintDamage::SlotCount:
        break;
    }
}

// Before the first size message, with no background yet: black, the path lightened on it, and
// the settled blocks.
void TBoardPainter::ComposeUnlayered(QImage &picture, bool inGame) {
    FillRect24(picture, picture.rect(), clBlack);
    if (look_.HighlightPath && current_.Active)
        ShiftRectColors(picture, PathRect(picture.height()), kPathLightening);
    if (inGame)
        DrawCells(picture, picture.rect());
}

// The background with the settled blocks on it, drawn again only where either has changed:
// between two landings only the falling shape moves, and a landing or the rows it removes
// change a few cells. `changed` gets the pixels drawn again.
// The falling shape's path, lightened, is cut from this at every paint. Made at its first use
// after the background changed: the start screen, and a game without the path, never need it.
const QImage &TBoardPainter::PathBackground() {
    if (pathBackgroundSerial_ != backgroundSerial_ ||
        pathBackground_.size() != backgroundImage_.size()) {
        if (pathBackground_.size() != backgroundImage_.size()) {
            pathBackground_ = QImage(); // not two at once
            pathBackground_ = QImage(backgroundImage_.size(), QImage::Format_BGR888);
        }
        CopyImage24(pathBackground_, {0, 0}, backgroundImage_);
        ShiftRectColors(pathBackground_, pathBackground_.rect(), kPathLightening);
        pathBackgroundSerial_ = backgroundSerial_;
    }
    return pathBackground_;
}

const QImage &TBoardPainter::BoardLayer(QRect &changed) {
    const TLayerKey key{cells_.Revision(), backgroundSerial_, CellSize(), width_, height_};
    changed = QRect();
    const bool fits = boardLayer_.size() == backgroundImage_.size() &&
                      layerCells_.size() == static_cast<std::size_t>(width_ * height_);
    if (key == boardLayerKey_ && fits)
        return boardLayer_;
    TLayerKey sameLook = boardLayerKey_;
    sameLook.FieldRevision = key.FieldRevision;
    if (fits && sameLook == key) {
        changed = RedrawChangedCells();
    } else {
        if (boardLayer_.size() != backgroundImage_.size())
            boardLayer_ = QImage(backgroundImage_.size(), QImage::Format_BGR888);
        CopyImage24(boardLayer_, {0, 0}, backgroundImage_);
        DrawCells(boardLayer_, boardLayer_.rect());
        layerCells_.assign(static_cast<std::size_t>(width_ * height_), 0);
        for (int c = 0; c < width_; ++c)
            for (int r = 0; r < height_; ++r)
                layerCells_[static_cast<std::size_t>(c * height_ + r)] = ShownKey(c, r);
        changed = boardLayer_.rect();
    }
    boardLayerKey_ = key;
    return boardLayer_;
}

// An image's key changes with every write into it and moves with it when cells swap images,
// so a cell whose key is the one the layer drew there still looks as drawn.
qint64 TBoardPainter::ShownKey(int col, int row) const {
    const TFieldCell &cell = cells_.GetCell(col, row);
    return cell.Filled ? cell.Image.cacheKey() : 0;
}

// Within the smallest rectangle of cells holding every change, the layer is drawn as a whole:
// the removed rows move most cells of a band, and copying rows of pixels beats cell by cell.
QRect TBoardPainter::RedrawChangedCells() {
    QRect cells;
    for (int c = 0; c < width_; ++c)
        for (int r = 0; r < height_; ++r) {
            qint64 &shown = layerCells_[static_cast<std::size_t>(c * height_ + r)];
            const qint64 now = ShownKey(c, r);
            if (now != shown) {
                shown = now;
                cells |= QRect(c, r, 1, 1);
            }
        }
    if (cells.isEmpty())
        return {};
    const int b = CellSize();
    const QRect pixels(cells.left() * b, cells.top() * b, cells.width() * b, cells.height() * b);
    CopyRect24(boardLayer_, backgroundImage_, pixels);
    DrawCells(boardLayer_, pixels);
    return pixels & boardLayer_.rect();
}

// The settled blocks on the board within `clip`.
void TBoardPainter::DrawCells(QImage &picture, const QRect &clip) const {
    const int b = CellSize();
    if (b <= 0 || clip.isEmpty())
        return;
    const int lastColumn = std::min(clip.right() / b, width_ - 1);
    const int lastRow = std::min(clip.bottom() / b, height_ - 1);
    for (int c = std::max(clip.left() / b, 0); c <= lastColumn; ++c)
        for (int r = std::max(clip.top() / b, 0); r <= lastRow; ++r) {
            const TFieldCell &cell = cells_.GetCell(c, r);
            if (cell.Filled)
                CopyImage24(picture, {c * b, r * b}, cell.Image, clip);
        }
}

// The filled cells of a shape, its matrix's top-left corner at `topLeft`, within `clip`.
void TBoardPainter::DrawShapeBlocks(QImage &picture, const TFigure &figure, QPoint topLeft,
                                    const QRegion &clip) {
    const int b = CellSize(), frame = FrameWidth();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const TFigCell &cell = figure.Cells[i][j];
            if (!cell.Filled)
                continue;
            const QRect block(topLeft.x() + i * b, topLeft.y() + j * b, b, b);
            if (!clip.intersects(block))
                continue;
            const int mark = look_.ShapeMarks ? cell.Kind : -1;
            // A frame takes its colours from the corners drawn, so a cut block is drawn in place.
            if (!picture.rect().contains(block)) {
                DrawBlock(picture, block.left(), block.top(), block.right() + 1, block.bottom() + 1,
                          cell.Color, look_.Gradient, look_.Framed, cell.Angle, frame);
                continue;
            }
            const QImage &image =
                blockCache_.Get(b, cell.Color, look_.Gradient, look_.Framed, cell.Angle, frame, mark);
            for (const QRect &r : clip)
                CopyImage24(picture, block.topLeft(), image, r);
        }
}

// Places the text by its top-left corner; Qt places it by its baseline.
void TBoardPainter::DrawText(QImage &picture, TTextStamp &stamp, const TPlacedText &placed) {
    const TColor color = ColorToRGB(font_.Color());
    const QFont &font = TextFont(); // before its ascent is read
    stamp.Draw(picture, placed.Text, placed.TopLeft, font, textAscent_,
               QColor(RedOf(color), GreenOf(color), BlueOf(color)));
}
