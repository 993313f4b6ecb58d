/*
 * Reads options from text and writes them back while keeping the player's own lines. Reading
 * splits the bytes into lines, hands names and values to Apply, which writes over the defaults,
 * and then has the bindings repaired as a whole. Writing turns the options into a list of names
 * and values and either prints that list or merges it into the old text. Both directions must
 * agree on names, value spelling, line length and file size, or a saved setting would not read
 * back.
 */
#include "options/OptionsFile.h"

#include "common/Exception.h"
#include "common/RegularFile.h"
#include "common/WholeFileSave.h"
#include "options/PadButtons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QStandardPaths>

#include <optional>
#include <vector>

namespace {

// No setting needs a longer line; a longer one is refused before it is looked at.
constexpr qsizetype kMaxLineLength = 200;

// An empty result means the text is no key, while 0 means the player asked for none. A sequence
// must hold exactly one key, so an empty value and a chord such as "A, B" are refused.
std::optional<TKey> KeyOf(const QByteArray &value) {
    if (value == "none")
        return 0;
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromUtf8(value), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return std::nullopt;
    return sequence[0].toCombined();
}

QByteArray KeyText(TKey key) {
    if (key == 0)
        return "none";
    return QKeySequence(QKeyCombination::fromCombined(key))
        .toString(QKeySequence::PortableText)
        .toUtf8();
}

std::optional<int> ButtonOf(const QByteArray &value) {
    if (value == "none")
        return kNoButton;
    for (std::size_t i = 0; i < kPadButtonNames.size(); ++i)
        if (value == QByteArrayView(kPadButtonNames[i].data(), kPadButtonNames[i].size()))
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<bool> SwitchOf(const QByteArray &value) {
    if (value == "on")
        return true;
    if (value == "off")
        return false;
    return std::nullopt;
}

std::optional<int> NumberOf(const QByteArray &value, int min, int max) {
    bool ok = false;
    const int number = value.toInt(&ok);
    // A number out of range is refused rather than pulled to the nearest bound: a rate of 61
    // leaves the rate as it was.
    if (!ok || number < min || number > max)
        return std::nullopt;
    return number;
}

// Sets what one "name = value" line names; false when the line means nothing here.
bool Apply(TOptions &options, const QByteArray &name, const QByteArray &value) {
    // Tries each command's three names: "turn" is the first key, "turn.2" the second, "turn.pad"
    // the button. The binding is written after its value has parsed, so a bad value leaves what
    // was there, and of two good lines with one name the later wins.
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const QByteArray command(kCommandNames[i].data(), kCommandNames[i].size());
        TBinding &binding = options.Bindings.Of(static_cast<TCommand>(i));
        if (name == command || name == command + ".2") {
            const std::optional<TKey> key = KeyOf(value);
            if (key)
                binding.Keys[name == command ? 0 : 1] = *key;
            return key.has_value();
        }
        if (name == command + ".pad") {
            const std::optional<int> button = ButtonOf(value);
            if (button)
                binding.PadButton = *button;
            return button.has_value();
        }
    }
    std::optional<int> number;
    std::optional<bool> on;
    // The value is parsed inside the condition, so a known name with a bad value falls through to
    // the last else just as an unknown name does.
    if (name == "repeat" && (value == "desktop" || value == "game"))
        options.Repeat.Own = value == "game";
    else if (name == "repeat.delay" &&
             (number = NumberOf(value, TKeyRepeat::kMinDelayMs, TKeyRepeat::kMaxDelayMs)))
        options.Repeat.DelayMs = *number;
    else if (name == "repeat.rate" &&
             (number = NumberOf(value, TKeyRepeat::kMinRate, TKeyRepeat::kMaxRate)))
        options.Repeat.Rate = *number;
    else if (name == "landing-shadow" && (on = SwitchOf(value)))
        options.LandingShadow = *on;
    else if (name == "shape-marks" && (on = SwitchOf(value)))
        options.ShapeMarks = *on;
    else
        return false;
    return true;
}

// Sets what the lines name, as they stand; the number of the first line not understood, 0 when
// all were.
int ReadLines(QByteArrayView bytes, TOptions &options) {
    int lineNumber = 0;
    int firstBad = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // Comments, blank lines and overlong lines count too, so the number matches what a text
        // editor shows.
        ++lineNumber;
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        if (line.size() > kMaxLineLength) {
            firstBad = firstBad != 0 ? firstBad : lineNumber;
            continue;
        }
        const QByteArray text = line.toByteArray().trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        // The first "=" divides the line, so "turn = Ctrl+=" still gives the value "Ctrl+="; a
        // line that starts with "=" has no name and is not understood.
        const qsizetype equals = text.indexOf('=');
        const bool understood = equals > 0 && Apply(options, text.left(equals).trimmed(),
                                                    text.mid(equals + 1).trimmed());
        if (!understood && firstBad == 0)
            firstBad = lineNumber;
    }
    return firstBad;
}

} // namespace

TOptionsRead ParseOptions(QByteArrayView bytes) {
    TOptionsRead read;
    if (bytes.size() > kMaxOptionsFileSize) {
        read.Problem = QCoreApplication::translate(
            "TOptionsFile", "The options file is too large to be read; the game uses the "
                            "default options.");
        return read;
    }
    const int firstBad = ReadLines(bytes, read.Options);
    if (firstBad != 0)
        read.Problem =
            QCoreApplication::translate(
                "TOptionsFile", "Line %1 of the options file could not be read; the game uses "
                                "the default for what it set.")
                .arg(firstBad);
    else if (!read.Options.Bindings.Repair())
        read.Problem = QCoreApplication::translate(
            "TOptionsFile", "The options file binds one key to two commands or leaves a "
                            "command without a key; the original keys stand there.");
    // A bad line has taken the one message there is room for, but the bindings still need repair:
    // the lines that were read may clash with each other or with defaults left standing.
    if (firstBad != 0)
        read.Options.Bindings.Repair();
    return read;
}

namespace {

struct TSetting {
    QByteArray Name;
    QByteArray Value;
};

// Every setting the file holds, in the order a new file lists them.
std::vector<TSetting> Settings(const TOptions &options) {
    // Names here must be ones Apply knows and values ones it parses, or a file just written would
    // be reported as unreadable.
    std::vector<TSetting> settings;
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const QByteArray command(kCommandNames[i].data(), kCommandNames[i].size());
        const TBinding &binding = options.Bindings.Of(static_cast<TCommand>(i));
        settings.push_back({command, KeyText(binding.Keys[0])});
        settings.push_back({command + ".2", KeyText(binding.Keys[1])});
        // The button is an index into the names, so it must be kNoButton or 0 to 14, as Repair
        // leaves it.
        const QByteArray button =
            binding.PadButton == kNoButton
                ? QByteArray("none")
                : QByteArray(kPadButtonNames[static_cast<std::size_t>(binding.PadButton)].data());
        settings.push_back({command + ".pad", button});
    }
    settings.push_back({"repeat", options.Repeat.Own ? "game" : "desktop"});
    settings.push_back({"repeat.delay", QByteArray::number(options.Repeat.DelayMs)});
    settings.push_back({"repeat.rate", QByteArray::number(options.Repeat.Rate)});
    settings.push_back({"landing-shadow", options.LandingShadow ? "on" : "off"});
    settings.push_back({"shape-marks", options.ShapeMarks ? "on" : "off"});
    return settings;
}

QByteArray LineOf(const TSetting &setting) {
    return setting.Name + " = " + setting.Value;
}

} // namespace

QByteArray FormatOptions(const TOptions &options) {
    QByteArray out = "# Dravex Brikon options: one \"name = value\" a line.\n";
    for (const TSetting &setting : Settings(options))
        out += LineOf(setting) + '\n';
    return out;
}

QByteArray UpdateOptions(QByteArrayView old, const TOptions &options) {
    if (old.isEmpty() || old.size() > kMaxOptionsFileSize)
        return FormatOptions(options); // nothing, or never read: nothing of it to keep
    const std::vector<TSetting> settings = Settings(options);
    QHash<QByteArray, std::size_t> index;
    for (std::size_t i = 0; i < settings.size(); ++i)
        index.insert(settings[i].Name, i);
    std::vector<bool> named(settings.size(), false);
    QByteArray out;
    qsizetype start = 0;
    while (start < old.size()) {
        qsizetype end = old.indexOf('\n', start);
        if (end < 0)
            end = old.size();
        QByteArray line = old.sliced(start, end - start).toByteArray();
        start = end + 1;
        const QByteArray text = line.trimmed();
        const qsizetype equals = text.indexOf('=');
        // Lines that ReadLines would skip or refuse for their length or shape are copied as they
        // are and do not count as naming a setting, so the setting is added at the end.
        if (line.size() <= kMaxLineLength && !text.startsWith('#') && equals > 0) {
            const auto found = index.constFind(text.left(equals).trimmed());
            if (found != index.cend()) {
                const TSetting &setting = settings[*found];
                // A name that occurs twice has both lines brought to the same value; otherwise the
                // later one, which wins on reading, could undo the change.
                named[*found] = true;
                // A line that already says the same stays as the player spelled it.
                if (text.mid(equals + 1).trimmed() != setting.Value)
                    line = LineOf(setting) + (line.endsWith('\r') ? "\r" : "");
            }
        }
        // Ends the last line too, so that settings added below start on a line of their own.
        out += line + '\n';
    }
    for (std::size_t i = 0; i < settings.size(); ++i)
        if (!named[i])
            out += LineOf(settings[i]) + '\n';
    // Read back only within the bound: a file grown past it would lose every setting.
    return out.size() > kMaxOptionsFileSize ? FormatOptions(options) : out;
}

bool KeyFitsOptionsFile(TKey key) {
    // Its line alone decides: the lines are read back without the repairs a whole file gets.
    TOptions written;
    // Finish is unbound by default, so finding the key there after reading proves that its line
    // carried it. FormatOptions writes the other bindings too, but a key they share does no harm,
    // as no repair is run.
    written.Bindings.Of(TCommand::Finish).Keys = {key, 0};
    TOptions read;
    return ReadLines(FormatOptions(written), read) == 0 &&
           read.Bindings.Of(TCommand::Finish).Keys[0] == key;
}

QString OptionsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/dravex-brikon/options");
}

TOptionsRead ReadOptionsFile(const QString &fileName) {
    TRegularFile opened(fileName);
    if (opened.Status() == TRegularFile::TStatus::Missing)
        return {};
    if (!opened.IsOpen())
        return {TOptions{},
                QCoreApplication::translate(
                    "TOptionsFile", "The options file could not be opened (%1); the game uses "
                                    "the default options.")
                    .arg(opened.ErrorString())};
    // One byte past the bound is enough for ParseOptions to see that the file is too large,
    // without loading the rest.
    return ParseOptions(opened.File().read(kMaxOptionsFileSize + 1));
}

void SaveOptionsFile(const QString &fileName, const TOptions &options) {
    // The player's comments and the lines of other versions stay: only the settings change.
    QByteArray bytes;
    // `old` lives no longer than this statement, so it is gone before the write below. A file that
    // is missing or cannot be opened gives nothing to merge, so the settings are written afresh.
    if (TRegularFile old(fileName); old.IsOpen())
        bytes = UpdateOptions(old.File().read(kMaxOptionsFileSize + 1), options);
    else
        bytes = FormatOptions(options);
    const auto cannotCreate = [&](const QString &why) {
        return Exception(QCoreApplication::translate("Files", "Cannot create file \"%1\". %2")
                             .arg(fileName, why));
    };
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        throw cannotCreate(QStringLiteral("Its folder cannot be made"));
    const TWholeFileSave saved = SaveWholeFile(fileName, bytes);
    if (saved.Failure == TWholeFileSave::TFailure::Create)
        throw cannotCreate(saved.Reason);
    if (!saved)
        throw Exception(QCoreApplication::translate("TOptionsFile",
                                                    "The options could not be written to \"%1\".")
                            .arg(fileName));
}
