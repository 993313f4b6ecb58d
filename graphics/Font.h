#pragma once

#include "common/NotifyEvent.h"
#include "graphics/Color.h"

#include <QFont>
#include <QObject>
#include <QString>

// Text attributes that a component keeps and stores: face, height, style and colour, with a
// change notification. Height is in pixels; a negative height gives the height of the
// characters without leading, a positive one that of the whole cell.
class TFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(TFontCharset Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(TFontStyles Style READ Style WRITE SetStyle)
    Q_CLASSINFO("Type.Color", "TColor")

  public:
    // Kept for the stored description; text is drawn in Unicode whatever it says.
    enum TFontCharset { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2 };
    Q_ENUM(TFontCharset)
    enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    explicit TFont(QObject *owner = nullptr) : QObject(owner) {}

    TFontCharset Charset() const { return charset_; }
    TColor Color() const { return color_; }
    int Height() const { return height_; }
    QString Name() const { return name_; }
    TFontStyles Style() const { return style_; }
    void SetCharset(TFontCharset charset);
    void SetColor(TColor color);
    void SetHeight(int height);
    void SetName(const QString &name);
    void SetStyle(TFontStyles style);

    // Called after every change that alters something.
    TNotifyEvent OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }

    // The Qt font to draw with; a face this system lacks falls back to its default face.
    QFont ToQFont() const;

  private:
    void Changed() { onChange_(this); }

    TFontCharset charset_ = DEFAULT_CHARSET;
    TColor color_ = clWindowText;
    int height_ = -11;
    QString name_ = QStringLiteral("Tahoma");
    TFontStyles style_;
    TNotifyEvent onChange_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TFont::TFontStyles)
