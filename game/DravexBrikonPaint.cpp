// The look of the control: the composed picture, the cached background and the size rule.
// The picture is drawn at the screen's own pixels: every length below is in device pixels.
#include "game/DravexBrikon.h"

#include "game/BlockDrawing.h"
#include "game/BoardTextLayout.h"
#include "game/BoardTexts.h"
#include "game/LandingShadow.h"
#include "game/ShapeMarks.h"
#include "game/TextStamp.h"
#include "graphics/DirectPaint.h"
#include "graphics/PixelRatio.h"
#include "graphics/Pixels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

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

// The control's pixels covering `device` pixels at `ratio`.
QRegion LogicalRegion(const QRegion &device, qreal ratio) {
    if (ratio == 1)
        return device;
    QRegion logical;
    for (const QRect &r : device) {
        const int left = static_cast<int>(std::floor(r.left() / ratio));
        const int top = static_cast<int>(std::floor(r.top() / ratio));
        const int right = static_cast<int>(std::ceil((r.right() + 1) / ratio));
        const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) / ratio));
        logical += QRect(left, top, right - left, bottom - top);
    }
    return logical;
}

} // namespace

void TDravexBrikon::Paint() {
    if (paintsHeld_) {
        paintDue_ = true;
        return;
    }
    ++paintCount_;
    // Hidden, as while the window is built, the picture waits for the paint event of the show.
    if (!isVisible()) {
        pictureStale_ = true;
        return;
    }
    const QRegion changed = ComposeChanges(picture_, devicePixelRatioF(), true);
    pictureStale_ = false;
    if (changed.isEmpty())
        return;
    screenCurrent_ = false;
    repaint(LogicalRegion(changed, picture_.devicePixelRatio()));
}

void TDravexBrikon::HoldPaints(bool hold) {
    paintsHeld_ = hold;
    if (!hold && std::exchange(paintDue_, false))
        Paint();
}

void TDravexBrikon::paintEvent(QPaintEvent *) {
    // A window moved to a screen of another ratio gets here with the picture of the old one.
    if (pictureStale_ || !PictureFits(devicePixelRatioF())) {
        const QRegion changed = ComposeChanges(picture_, devicePixelRatioF(), true);
        pictureStale_ = false;
        screenCurrent_ = false;
        // Only the event's region is drawn now; the rest of what changed, at the next paint.
        update(LogicalRegion(changed, picture_.devicePixelRatio()));
    }
    QPainter painter(this);
    if (PaintDirect(painter, {0, 0}, picture_))
        return;
    // Converted only when shown this way: a hidden control composes without it.
    if (!screenCurrent_) {
        ConvertToRGB32(picture_, screen_);
        screen_.setDevicePixelRatio(picture_.devicePixelRatio());
        screenCurrent_ = true;
    }
    painter.drawImage(0, 0, screen_);
}

bool TDravexBrikon::PictureFits(qreal ratio) const {
    ratio = PictureRatio(ratio);
    return picture_.devicePixelRatio() == ratio && picture_.size() == DeviceSize(size(), ratio);
}

// What painting keeps is made again for a new ratio: a block at ratio 2 is drawn at twice the
// size, not enlarged.
void TDravexBrikon::UseRatio(qreal ratio) {
    ratio = PictureRatio(ratio);
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    UpdateTextFont();
    if (!backgroundImage_.isNull())
        backgroundDue_ = true;
    field_.RenderAll();
}

int TDravexBrikon::CellSize() const {
    return DeviceBlockSize(blockSize_, ratio_);
}

int TDravexBrikon::FrameWidth() const {
    return DeviceLineWidth(ratio_);
}

void TDravexBrikon::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    // Held at the size the board needs; while hidden, Qt takes the new size at once but only
    // tells of it at the next show, so the background is brought to it here either way.
    if (size() != SizeRule())
        resize(SizeRule());
    if (backgroundImage_.size() != DeviceSize(size(), ratio_) || e->size() == size()) {
        backgroundDue_ = true;
        pictureStale_ = true;
    }
}

// Made when a text is drawn: the window sets the font and learns its ratio before that, and
// each face or size measured on the way would load a font engine of its own.
void TDravexBrikon::UpdateTextFont() {
    textFontDue_ = true;
}

const QFont &TDravexBrikon::TextFont() {
    if (std::exchange(textFontDue_, false)) {
        textFont_ = BoardTextFont(*font_, ratio_);
        textAscent_ = QFontMetrics(textFont_).ascent();
    }
    return textFont_;
}

// The gradient is drawn when a picture needs it, once for any number of changes before that, and
// at the size the control then has.
void TDravexBrikon::BackgroundChanged() {
    backgroundDue_ = true;
    Paint();
}

const QImage &TDravexBrikon::BackgroundImage() {
    if (backgroundDue_)
        RebuildBackground();
    return backgroundImage_;
}

void TDravexBrikon::RebuildBackground() {
    const QSize size = DeviceSize(this->size(), ratio_);
    if (backgroundImage_.size() != size)
        backgroundImage_ = QImage(size, QImage::Format_BGR888);
    background_->Draw(backgroundImage_, backgroundImage_.rect());
    pathBackgroundDue_ = true;
    ++backgroundSerial_;
    backgroundDue_ = false;
}

// The falling shape's path, lightened, is cut from this at every paint; made at the first, as
// the start screen shows no path.
const QImage &TDravexBrikon::PathBackground() {
    if (std::exchange(pathBackgroundDue_, false)) {
        pathBackground_ = backgroundImage_.copy();
        ShiftRectColors(pathBackground_, pathBackground_.rect(), kPathLightening);
    }
    return pathBackground_;
}

void TDravexBrikon::Compose(QImage &picture, qreal ratio) {
    ComposeChanges(picture, ratio, false);
}

// Composes the picture and returns the device pixels that may differ from what it held. With
// `incremental`, `picture` is the one the last incremental compose made, and while the base
// under it is the same only what that compose drew over the base is put back and drawn anew.
QRegion TDravexBrikon::ComposeChanges(QImage &picture, qreal ratio, bool incremental) {
    UseRatio(ratio);
    if (backgroundDue_)
        RebuildBackground();
    const QSize size = DeviceSize(this->size(), ratio_);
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
    const bool inGame = state_ == gsRunning || state_ == gsPaused;
    const bool layered = backgroundImage_.size() == picture.size();
    const QImage *base = !layered ? nullptr : inGame ? &BoardLayer() : &backgroundImage_;
    const TLayerKey baseKey{inGame ? field_.Revision() : 0, backgroundSerial_, CellSize(), width_,
                            height_};
    whole = whole || base == nullptr || !composed_.Valid || composed_.Base != baseKey ||
            composed_.InGame != inGame || composed_.Size != size;
    QRegion previous;
    if (whole) {
        composed_.Valid = false;
    } else {
        previous = composed_.Overlays;
        for (const QRect &r : previous)
            CopyRect24(picture, *base, r);
    }
    overlays_ = QRegion();
    ComposeBoard(picture, inGame, whole ? base : nullptr);
    const int b = CellSize();
    // Under the falling shape, which covers it once the two meet.
    if (inGame && current_.Active && landingShadow_) {
        DrawShapeOutline(picture, current_.Cells, current_.X * b, rules_.LandingY() * b, b,
                         OutlineWidth(b));
        overlays_ += CellsRect(current_.Cells, current_.X * b, rules_.LandingY() * b, b);
    }
    if (inGame && current_.Active)
        DrawShapeBlocks(picture, current_, current_.X * b, current_.Y * b);
    ComposeTexts(picture, inGame);
    picture.setDevicePixelRatio(ratio_);
    const QRegion overlays = overlays_ & picture.rect();
    overlays_ = QRegion();
    if (!incremental)
        return picture.rect();
    composed_ = {base != nullptr, baseKey, inGame, size, overlays};
    return whole ? QRegion(picture.rect()) : previous + overlays;
}

// The background, the falling shape's path lightened on it, and the settled blocks; with no
// `base`, only the path: the rest of the picture holds the base already.
void TDravexBrikon::ComposeBoard(QImage &picture, bool inGame, const QImage *base) {
    const int b = CellSize();
    const int pathLeft = current_.X;
    const int pathRight = current_.X + FigureWidth(current_.Cells);
    const bool path = highlightPath_ && current_.Active;
    const QRect pathRect(pathLeft * b, 0, (pathRight - pathLeft) * b, picture.height());

    if (backgroundImage_.size() != picture.size()) { // before the first size message
        FillRect24(picture, picture.rect(), clBlack);
        if (path)
            ShiftRectColors(picture, pathRect, kPathLightening);
        if (inGame)
            DrawCells(picture, 0, width_);
        return;
    }
    if (base != nullptr)
        CopyImage24(picture, {0, 0}, *base);
    if (!path)
        return;
    overlays_ += pathRect;
    CopyRect24(picture, PathBackground(), pathRect);
    if (inGame)
        DrawCells(picture, pathLeft, pathRight);
}

// The background with the settled blocks on it, redrawn only when either has changed: between
// two landings only the falling shape moves.
const QImage &TDravexBrikon::BoardLayer() {
    const TLayerKey key{field_.Revision(), backgroundSerial_, CellSize(), width_, height_};
    if (key != boardLayerKey_ || boardLayer_.size() != backgroundImage_.size()) {
        if (boardLayer_.size() != backgroundImage_.size())
            boardLayer_ = QImage(backgroundImage_.size(), QImage::Format_BGR888);
        CopyImage24(boardLayer_, {0, 0}, backgroundImage_);
        DrawCells(boardLayer_, 0, width_);
        boardLayerKey_ = key;
    }
    return boardLayer_;
}

// The settled blocks of the columns first..last-1 that lie on the board.
void TDravexBrikon::DrawCells(QImage &picture, int first, int last) const {
    const int b = CellSize();
    for (int c = std::max(first, 0); c < std::min(last, width_); ++c)
        for (int r = 0; r < height_; ++r) {
            const TFieldCell &cell = field_.GetCell(c, r);
            if (cell.Filled)
                CopyImage24(picture, {c * b, r * b}, cell.Image);
        }
}

void TDravexBrikon::ComposeTexts(QImage &picture, bool inGame) {
    const int separatorX = width_ * CellSize();
    TBoardTextLayout &places = textLayout_;
    places.Use(TextFont(), picture.width(), picture.height(), separatorX, ratio_);
    DrawText(picture, textStamps_.Score, places.ScoreLine(txtScore_, gameScore_));
    switch (state_) {
    case gsIdle:
        DrawText(picture, textStamps_.Message, places.Message(txtStart_));
        break;
    case gsPaused:
        DrawText(picture, textStamps_.Message, places.MessageOverBoard(txtPaused_));
        break;
    case gsOver:
        DrawText(picture, textStamps_.Message, places.Message(txtOver_));
        break;
    case gsRunning:
        break;
    }

    if (!inGame)
        return;
    // The side panel takes what is left of the picture's width: at 1.25 the 70 pixels of the
    // default panel are 87.5 device pixels, and the picture's 288 leave it 88.
    const QRect separator(separatorX, 0, DeviceLineWidth(ratio_), picture.height());
    FillRect24(picture, separator, ColorToRGB(separator_));
    overlays_ += separator;
    if (!txtNext_.isEmpty())
        DrawText(picture, textStamps_.Next, places.NextLabel(txtNext_));
    if (next_.Active)
        DrawShapeBlocks(picture, next_, separatorX + DevicePixels(3, ratio_),
                        DevicePixels(18, ratio_));
}

// The filled cells of a shape, its matrix's top-left corner at (left, top).
void TDravexBrikon::DrawShapeBlocks(QImage &picture, const TFigure &figure, int left, int top) {
    const int b = CellSize(), frame = FrameWidth();
    overlays_ += CellsRect(figure.Cells, left, top, b);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const TFigCell &cell = figure.Cells[i][j];
            if (!cell.Filled)
                continue;
            const QRect block(left + i * b, top + j * b, b, b);
            const int mark = shapeMarks_ ? cell.Kind : -1;
            // A frame takes its colours from the corners drawn, so a cut block is drawn in place.
            if (picture.rect().contains(block))
                CopyImage24(picture, block.topLeft(),
                            blockCache_.Get(b, cell.Color, gradient_, framedBlock_, cell.Angle,
                                            frame, mark));
            else
                DrawBlock(picture, block.left(), block.top(), block.right() + 1, block.bottom() + 1,
                          cell.Color, gradient_, framedBlock_, cell.Angle, frame);
        }
}

// Places the text by its top-left corner; Qt places it by its baseline.
void TDravexBrikon::DrawText(QImage &picture, TTextStamp &stamp, const TPlacedText &placed) {
    const TColor color = ColorToRGB(font_->Color());
    const QFont &font = TextFont(); // before its ascent is read
    overlays_ += stamp.Draw(picture, placed.Text, placed.TopLeft, font, textAscent_,
               QColor(RedOf(color), GreenOf(color), BlueOf(color)));
}
