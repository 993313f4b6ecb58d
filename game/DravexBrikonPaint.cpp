// The look of the control: the composed picture, the cached background and the size rule.
#include "game/DravexBrikon.h"

#include "game/BlockDrawing.h"
#include "graphics/Pixels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

void TDravexBrikon::Paint() {
    ++paintCount_;
    Compose(picture_);
    pictureStale_ = false;
    screenCurrent_ = false;
    repaint();
}

void TDravexBrikon::paintEvent(QPaintEvent *) {
    if (pictureStale_ || picture_.size() != size()) {
        Compose(picture_);
        pictureStale_ = false;
        screenCurrent_ = false;
    }
    // Converted only when shown: a hidden control composes without it.
    if (!screenCurrent_) {
        ConvertToRGB32(picture_, screen_);
        screenCurrent_ = true;
    }
    QPainter(this).drawImage(0, 0, screen_);
}

void TDravexBrikon::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    // Held at the size the board needs; while hidden, Qt takes the new size at once but only
    // tells of it at the next show, so the background is brought to it here either way.
    if (size() != SizeRule())
        resize(SizeRule());
    if (backgroundImage_.size() != size() || e->size() == size()) {
        RebuildBackground();
        pictureStale_ = true;
    }
}

void TDravexBrikon::UpdateTextFont() {
    textFont_ = font_->ToQFont();
    textAscent_ = QFontMetrics(textFont_).ascent();
}

void TDravexBrikon::BackgroundChanged() {
    RebuildBackground();
    Paint();
}

void TDravexBrikon::RebuildBackground() {
    if (backgroundImage_.size() != size())
        backgroundImage_ = QImage(size(), QImage::Format_BGR888);
    background_->Draw(backgroundImage_, rect());
}

void TDravexBrikon::Compose(QImage &picture) const {
    const int b = blockSize_;
    if (picture.size() != size() || picture.format() != QImage::Format_BGR888)
        picture = QImage(size(), QImage::Format_BGR888);
    if (picture.isNull())
        return;
    if (backgroundImage_.size() == picture.size())
        CopyImage24(picture, {0, 0}, backgroundImage_);
    else
        FillRect24(picture, picture.rect(), clBlack); // before the first size message

    if (highlightPath_ && current_.Active) {
        const int left = current_.X * b;
        const int right = (current_.X + FigureWidth(current_.Cells)) * b;
        ShiftRectColors(picture, QRect(left, 0, right - left, height()), 3);
    }

    const bool inGame = state_ == gsRunning || state_ == gsPaused;
    if (inGame) {
        for (int c = 0; c < width_; ++c)
            for (int r = 0; r < height_; ++r) {
                const TFieldCell &cell = field_.GetCell(c, r);
                if (cell.Filled)
                    CopyImage24(picture, {c * b, r * b}, cell.Image);
            }
        if (current_.Active)
            DrawShapeBlocks(picture, current_, current_.X * b, current_.Y * b);
    }

    QPainter text;
    BeginText(text, picture);
    if (!txtScore_.isEmpty())
        DrawText(text, {4, 2}, txtScore_ + QStringLiteral(": ") + QString::number(gameScore_));

    QString message;
    switch (state_) {
    case gsIdle:
        message = txtStart_;
        break;
    case gsPaused:
        message = txtPaused_;
        break;
    case gsOver:
        message = txtOver_;
        break;
    case gsRunning:
        break;
    }
    if (!message.isEmpty()) {
        const int textWidth = text.fontMetrics().horizontalAdvance(message);
        DrawText(text, {width() / 2 - textWidth / 2, height() / 2}, message);
    }
    text.end();

    if (!inGame)
        return;
    const int separatorX = width_ * b;
    FillRect24(picture, QRect(separatorX, 0, 1, picture.height()), ColorToRGB(separator_));
    if (!txtNext_.isEmpty()) {
        BeginText(text, picture);
        DrawText(text, {separatorX + 3, 2}, txtNext_);
        text.end();
    }
    if (next_.Active)
        DrawShapeBlocks(picture, next_, separatorX + 3, 18);
}

// The filled cells of a shape, its matrix's top-left corner at (left, top).
void TDravexBrikon::DrawShapeBlocks(QImage &picture, const TFigure &figure, int left,
                                    int top) const {
    const int b = blockSize_;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const TFigCell &cell = figure.Cells[i][j];
            if (cell.Filled)
                DrawBlock(picture, left + i * b, top + j * b, left + (i + 1) * b, top + (j + 1) * b,
                          cell.Color, gradient_, framedBlock_, cell.Angle);
        }
}

void TDravexBrikon::BeginText(QPainter &painter, QImage &picture) const {
    painter.begin(&picture);
    painter.setFont(textFont_);
    const TColor color = ColorToRGB(font_->Color());
    painter.setPen(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
}

// Places the text by its top-left corner; Qt places it by its baseline.
void TDravexBrikon::DrawText(QPainter &painter, QPoint topLeft, const QString &text) const {
    if (!text.isEmpty())
        painter.drawText(topLeft + QPoint(0, textAscent_), text);
}
