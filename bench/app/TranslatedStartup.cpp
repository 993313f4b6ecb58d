// Start-up time to the first painted frame with a translation loaded against English. Each start
// is a process of its own that starts as the program does, its language taken from LANG and
// LANGUAGE as a player's desktop sets them, timed from just before its exec.
//   translated_startup [runs]         English, German and Japanese, alternating (default 15 each)
//   translated_startup child          one start in the language of the environment
#include "FirstFrame.h"

#include "app/dialogs/AppTitle.h"
#include "app/window/GameForm.h"
#include "app/window/Translations.h"
#include "graphics/FontFaces.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

int Child(int argc, char **argv) {
    QTemporaryDir dir; // no settings or score file: a first start
    QDir::setCurrent(dir.path());
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppTitle());
    RegisterFontFaces();
    const TTranslations translations;
    TGameForm form;
    TFirstFrame frame(form.kt, [&] {
        const long long first = MonotonicNs();
        std::printf("first_frame_ns=%lld cpu_ns=%lld language=%s\n", first, ProcessCpuNs(),
                    translations.Language().toUtf8().constData());
        std::fflush(stdout);
        QApplication::quit();
    });
    form.show();
    return QApplication::exec();
}

struct TLanguage {
    const char *name;
    const char *lang; // LANG and LANGUAGE of the start
    const char *language;
};

constexpr TLanguage kLanguages[] = {
    {"English", "en_US.UTF-8", "en_US"},
    {"German", "de_DE.UTF-8", "de"},
    {"Japanese", "ja_JP.UTF-8", "ja"},
};

struct TStart {
    double ms = -1;    // to the first frame; negative when it failed or did not take the language
    double cpuMs = -1; // of the child up to then
};

TStart StartOnce(const char *self, const TLanguage &language) {
    long long start = 0;
    const std::string text = ChildOutput(self, nullptr, start, [&language] {
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", language.lang, 1);
        setenv("LANGUAGE", language.language, 1);
    });
    long long first = 0, cpu = 0;
    char loaded[32] = "";
    const char *line = std::strstr(text.c_str(), "first_frame_ns=");
    if (line == nullptr || std::sscanf(line, "first_frame_ns=%lld cpu_ns=%lld language=%31s",
                                       &first, &cpu, loaded) < 2)
        return {};
    const std::string expected = language.language == std::string("en_US") ? "" : language.language;
    if (expected != loaded)
        return {};
    return {static_cast<double>(first - start) / 1e6, static_cast<double>(cpu) / 1e6};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Driver(const char *self, int runs) {
    constexpr size_t count = std::size(kLanguages);
    std::vector<double> ms[count], cpu[count];
    for (int i = 0; i < runs; ++i)
        for (size_t k = 0; k < count; ++k) {
            const TStart t = StartOnce(self, kLanguages[k]);
            if (t.ms < 0) {
                std::fprintf(stderr, "translated_startup: a %s start failed\n", kLanguages[k].name);
                return 1;
            }
            ms[k].push_back(t.ms);
            cpu[k].push_back(t.cpuMs);
        }
    for (size_t k = 0; k < count; ++k)
        std::printf("%-8s first frame: median %.1f ms (min %.1f, max %.1f), CPU to it %.1f ms\n",
                    kLanguages[k].name, Median(ms[k]),
                    *std::min_element(ms[k].begin(), ms[k].end()),
                    *std::max_element(ms[k].begin(), ms[k].end()), Median(cpu[k]));
    for (size_t k = 1; k < count; ++k)
        std::printf("%s against English: %+.1f ms, CPU %+.1f ms (goal within 5 ms); %d starts "
                    "each\n",
                    kLanguages[k].name, Median(ms[k]) - Median(ms[0]),
                    Median(cpu[k]) - Median(cpu[0]), runs);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc >= 2 && std::strcmp(argv[1], "child") == 0)
        return Child(argc, argv);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
    return Driver(argv[0], runs);
}
