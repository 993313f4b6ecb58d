// The reference of startup_memory: a bare Qt window with a menu bar, in a program that links Qt
// and nothing else, so that what the game maps beyond Qt counts against the game.
//   startup_bare child bare        one start; prints its figures as startup_memory's children do
#include "FirstFrame.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>

namespace {

// How long the window stays after its first frame, as the game's start runs on.
constexpr int kRunMs = 3000;

// What any small Qt game starts with: a window, a menu bar with a few menus, a painted area.
int BareChild(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu("File");
    file->addAction("New Game");
    file->addAction("Exit");
    QMenu *settings = window.menuBar()->addMenu("Settings");
    for (const char *name : {"Speed", "Block size", "Play sounds"})
        settings->addAction(name)->setCheckable(true);
    window.menuBar()->addAction("About");
    auto *area = new QWidget(&window);
    area->setFixedSize(230, 352);
    area->setAutoFillBackground(true);
    area->setPalette(QPalette(Qt::black));
    window.setCentralWidget(area);
    long long first = 0, cpu = 0;
    TFirstFrame frame(area, [&] {
        first = MonotonicNs();
        cpu = ProcessCpuNs();
        QTimer::singleShot(kRunMs, [&] {
            std::printf("first_frame_ns=%lld peak_kib=%lld cpu_ns=%lld sdl=%d\n", first,
                        PeakResidentKiB(), cpu, SdlMapped() ? 1 : 0);
            std::fflush(stdout);
            QApplication::quit();
        });
    });
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv) {
    return BareChild(argc, argv);
}
