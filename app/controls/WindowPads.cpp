#include "app/controls/WindowPads.h"

#include "app/controls/PadKeys.h"
#include "input/PadInput.h"

#include <QGuiApplication>
#include <QWindow>

#include <utility>

TWindowPads::TWindowPads(const QWidget &window, std::function<TDravexBrikon *()> control,
                         std::function<const TKeyBindings &()> bindings,
                         std::function<void(TCommand)> passOn, QString devices)
    : devices_(std::move(devices)),
      keys_(std::make_unique<TPadKeys>(window, std::move(control), std::move(bindings),
                                       std::move(passOn))) {}

TWindowPads::~TWindowPads() = default;

void TWindowPads::Watch() {
    if (input_)
        return;
    input_ = std::make_unique<TPadInput>(*keys_, nullptr, devices_);
    // Activation and dialogs move the focus between windows; the pads' pace follows at once,
    // once the move is over (a dialog becomes modal after it takes the focus).
    TPadInput *input = input_.get();
    QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, input, [input] { input->Poll(); },
        Qt::QueuedConnection);
}

TPadInput &TWindowPads::Started() {
    Watch();
    input_->Start();
    return *input_;
}
