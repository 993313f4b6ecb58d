// The reference of game_vs_bare_cpu.sh: a window that links Qt alone and repaints a picture of the
// game's size at the game's rate, as the game's control does at each step.
//   bare_repaint WIDTH HEIGHT INTERVAL_MS
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class TRepainting : public QWidget {
  public:
    TRepainting(QSize size, int intervalMs) {
        setWindowTitle(QStringLiteral("Bare repaint"));
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
        timer_.start();
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }

  private:
    // The picture is made once, at the screen's pixels as the game makes its own: the reference
    // pays only for the repaint itself.
    void Step() {
        const qreal ratio = devicePixelRatioF();
        const QSize device = size() * ratio;
        if (picture_.size() != device) {
            picture_ = QImage(device, QImage::Format_RGB32);
            picture_.fill(QColor(40, 60, 90));
            picture_.setDevicePixelRatio(ratio);
        }
        repaint();
    }

    QTimer timer_;
    QImage picture_;
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bare_repaint WIDTH HEIGHT INTERVAL_MS\n");
        return 2;
    }
    TRepainting window(QSize(std::atoi(argv[1]), std::atoi(argv[2])), std::atoi(argv[3]));
    window.show();
    return QApplication::exec();
}
