#pragma once

#include "game/picture/BlockCache.h"
#include "game/picture/BoardTextLayout.h"
#include "game/picture/CellPictures.h"
#include "game/picture/PaintDamage.h"
#include "game/picture/TextStamp.h"
#include "game/rules/Figure.h"
#include "game/rules/GameEnums.h"
#include "game/rules/GameRules.h"
#include "graphics/Color.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <vector>

class TFont;
class TGradient;

// How the board is drawn, as its control's settings hold it.
struct TBoardLook {
    int BlockSize = 16;
    bool Gradient = true;
    bool Framed = true;
    bool HighlightPath = true;
    bool LandingShadow = false;
    bool ShapeMarks = false;
    TColor Separator = clGray;
    QString Score, Start, Paused, Over, Next; // the texts
};

// Composes the picture of a game: the background, the settled blocks, the falling and the next
// shape, the texts. It reads the rules and never changes them. The picture is drawn at the
// screen's own pixels, and what it keeps (the background, the board's blocks, the text font)
// is made for the ratio it last composed at.
class TBoardPainter {
  public:
    // The background and the font are the control's; they must outlive the painter.
    TBoardPainter(const TGameRules &rules, const TGradient &background, const TFont &font);
    TBoardPainter(const TBoardPainter &) = delete;
    TBoardPainter &operator=(const TBoardPainter &) = delete;

    // The look from now on; blocks drawn already keep theirs until RedrawBlocks.
    void SetLook(const TBoardLook &look);
    void RedrawBlocks() { cells_.RenderAll(); }
    // The background's gradient changed, or the control's size: drawn at the next use.
    void BackgroundChanged() { backgroundDue_ = true; }
    // The background is not of the size a control of `size` needs.
    bool BackgroundMisfits(QSize size) const;
    // The font changed: its face is made again when a text is next drawn.
    void FontChanged();
    // The texts are laid out again, in the language of the translators installed now.
    void LanguageChanged() { textLayout_.Forget(); }

    // Composes the picture of a control of `size` at `ratio` device pixels to its pixel and
    // returns the device pixels that may differ from what `picture` held. With `incremental`,
    // `picture` is the one the last incremental compose made, and while the base under it is
    // the same, only the pixels where something drawn over it changed are drawn anew.
    QRegion Compose(QImage &picture, QSize size, qreal ratio, bool incremental);
    // The background of a control of `size`, at the ratio last composed at.
    const QImage &BackgroundImage(QSize size);
    const TCellPictures &Cells() const { return cells_; }

  private:
    void RebuildBackground();
    void UseRatio(qreal ratio);
    int CellSize() const;
    int FrameWidth() const;
    TCellLook CellLook() const;
    const QImage &BoardLayer(QRect &changed);
    const QImage &PathBackground();
    qint64 ShownKey(int col, int row) const;
    QRect RedrawChangedCells();
    void PlanItems(TPaintDamage::TItems &items, const QImage &picture, bool inGame, bool layered);
    void DrawItem(TPaintDamage::TSlot slot, QImage &picture, const QRegion &clip, bool inGame);
    void ComposeUnlayered(QImage &picture, bool inGame);
    const TPlacedText *PlacedText(TPaintDamage::TSlot slot, bool inGame);
    TTextStamp &TextStampOf(TPaintDamage::TSlot slot);
    QRect PathRect(int pictureHeight) const;
    QPoint NextTopLeft() const;
    void DrawCells(QImage &picture, const QRect &clip) const;
    void DrawShapeBlocks(QImage &picture, const TFigure &figure, QPoint topLeft,
                         const QRegion &clip);
    void DrawText(QImage &picture, TTextStamp &stamp, const TPlacedText &placed);
    const QFont &TextFont();

    const TGameRules &rules_;
    const TGradient &background_;
    const TFont &font_;
    // The rules' state as the painting reads it.
    const TGameState &state_ = rules_.State();
    const TFigure &current_ = rules_.Current();
    const TFigure &next_ = rules_.Next();
    const int &gameScore_ = rules_.Score();
    const int &height_ = rules_.Height();
    const int &width_ = rules_.Width();
    TCellPictures cells_{rules_.Field()};
    TBoardLook look_;
    QSize size_; // the control's, in its own pixels
    QImage backgroundImage_; // at the screen's pixels, as the rest of what painting keeps
    QImage pathBackground_;  // the background lightened as under the falling shape's path
    int backgroundSerial_ = 0;
    int pathBackgroundSerial_ = -1; // the background it was made from
    bool backgroundDue_ = false;    // drawn at the next use
    struct TLayerKey {
        unsigned long long FieldRevision;
        int BackgroundSerial, BlockSize, Columns, Rows;
        bool operator==(const TLayerKey &) const = default;
    };
    QImage boardLayer_;
    TLayerKey boardLayerKey_{};
    std::vector<qint64> layerCells_; // [col * rows + row]: what the layer shows there, as ShownKey
    // Which base (the board layer in a game, else the background) the last incremental compose
    // drew on; while it stays, `damage_` tells what that compose drew over it.
    struct TComposed {
        bool Valid = false;
        TLayerKey Base{};
        bool InGame = false;
        QSize Size;
    } composed_;
    TPaintDamage damage_;
    TBlockCache blockCache_;
    // One for each place a text goes.
    struct {
        TTextStamp Score, Message, Next;
    } textStamps_;
    TBoardTextLayout textLayout_;
    QFont textFont_; // the font's Qt face and metrics, made once per change of the font
    int textFontSerial_ = 0;
    int textAscent_ = 0;
    bool textFontDue_ = true;
    // The ratio of device to control pixels that the background, the board's blocks and the
    // text font are made for.
    qreal ratio_ = 1;
};
