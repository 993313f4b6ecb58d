/*
 * Turns a replay into bytes and back, and refuses bytes that are not a well-formed replay. The
 * layout is a magic, a version, a header with name, scores, board, seed, start settings and step
 * count, then the events, then a CRC-32 of everything before it. TWriter and TReader are mirror
 * images and must change together, as must EncodeReplay and DecodeReplay, since the header's
 * fields carry no tags. Decoding checks size, magic, version and checksum before it looks at the
 * content, and returns either a replay or one line saying why not.
 */
#include "replay/ReplayFormat.h"

#include <array>

namespace {

constexpr std::array<char, 4> kMagic{'D', 'B', 'R', 'P'};

// Event codes: a byte below 0x80 is a run of (byte + 1) steps.
constexpr std::uint8_t kMaxRun = 0x80;
// Step has no code here: runs stand for it, so the action numbered 1 gets 0x80 and the one
// numbered 7 gets 0x86, just below kSeed.
constexpr std::uint8_t kFirstAction = 0x80; // Left .. Finish, in TPlayAction's order
constexpr std::uint8_t kSeed = 0x87;
constexpr std::uint8_t kFirstSetting = 0x88; // + TPlaySetting

} // namespace

namespace {

// The checksum of every byte value, so that a byte costs one look-up instead of eight shifts.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i;
        // Eight shifts, one per bit: 0u - (crc & 1u) is all ones when the low bit is set and 0
        // when not, so the polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        table[i] = crc;
    }
    return table;
}();

} // namespace

std::uint32_t ReplayChecksum(QByteArrayView bytes) {
    // Starting from all ones makes leading zero bytes count; with a start of 0 they would leave
    // the checksum at 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes)
        crc = (crc >> 8) ^ kCrcTable[(crc ^ static_cast<std::uint8_t>(c)) & 0xFFu];
    return ~crc;
}

namespace {

class TWriter {
  public:
    void Byte(std::uint8_t b) { out_.append(static_cast<char>(b)); }
    void Fixed64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Seven bits a byte, lowest first, the top bit telling that more follow: 300 becomes 0xAC
    // 0x02, and values below 128 take one byte.
    void Unsigned(std::uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<std::uint8_t>(v));
    }
    // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3.
    void Signed(std::int64_t v) {
        Unsigned((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
    }
    QByteArray &Bytes() { return out_; }

  private:
    QByteArray out_;
};

// Reads within the bytes it was given; the first failure sticks and every later read gives 0.
class TReader {
  public:
    explicit TReader(QByteArrayView bytes) : bytes_(bytes) {}

    bool Failed() const { return failed_; }
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    std::uint8_t Byte() {
        if (AtEnd()) {
            failed_ = true;
            return 0;
        }
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }
    std::uint64_t Fixed64() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return v;
    }
    std::uint64_t Unsigned() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = Byte();
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0)
                return v;
        }
        failed_ = true; // longer than any 64-bit number
        return 0;
    }
    std::int64_t Signed() {
        const std::uint64_t u = Unsigned();
        return static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
    }
    QByteArrayView Take(std::uint64_t n) {
        // Compared as unsigned before the cast: a huge n would turn negative as a qsizetype and
        // pass a signed test.
        if (n > static_cast<std::uint64_t>(bytes_.size() - pos_)) {
            failed_ = true;
            pos_ = bytes_.size();
            return {};
        }
        const QByteArrayView part = bytes_.sliced(pos_, static_cast<qsizetype>(n));
        pos_ += static_cast<qsizetype>(n);
        return part;
    }

  private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

// Steps are gathered into runs of up to 128: 300 in a row become 0x7F, 0x7F, 0x2B, that is 128,
// 128 and 44. Other events take one code byte each, followed by a value where they have one.
void WriteEvents(TWriter &w, const std::vector<TPlayEvent> &events) {
    std::size_t i = 0;
    while (i < events.size()) {
        const TPlayEvent &e = events[i];
        if (e.Action == TPlayAction::Step) {
            int run = 1;
            while (run < kMaxRun && i + run < events.size() &&
                   events[i + run].Action == TPlayAction::Step)
                ++run;
            w.Byte(static_cast<std::uint8_t>(run - 1));
            i += run;
            continue;
        }
        switch (e.Action) {
        case TPlayAction::Seed:
            w.Byte(kSeed);
            w.Fixed64(static_cast<std::uint64_t>(e.Value));
            break;
        case TPlayAction::Setting:
            w.Byte(static_cast<std::uint8_t>(kFirstSetting + static_cast<int>(e.Setting)));
            w.Signed(e.Value);
            break;
        default:
            w.Byte(static_cast<std::uint8_t>(kFirstAction + static_cast<int>(e.Action) - 1));
            break;
        }
        ++i;
    }
}

bool ValidInt32(std::int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}

// Returns the reason for refusal, or an empty string when the events are good. The reader must
// hold the bytes up to the checksum and no further, because the end of the bytes is the end of the
// events.
QString ReadEvents(TReader &r, std::int64_t declaredSteps, std::vector<TPlayEvent> &events) {
    std::int64_t steps = 0;
    int actsSinceStep = 0;
    while (!r.AtEnd()) {
        if (static_cast<std::int64_t>(events.size()) >= ReplayLimits::kMaxEvents)
            return QStringLiteral("more events than a replay may hold");
        const std::uint8_t code = r.Byte();
        if (code < kMaxRun) {
            steps += code + 1;
            // Tested before the insert, so a few bytes cannot make the list grow past the declared
            // count, which the caller has bounded.
            if (steps > declaredSteps)
                return QStringLiteral("more steps than its header declares");
            // Code 0 is one step, 0x7F is 128; a default TPlayEvent has to be a Step for this to
            // be right.
            events.insert(events.end(), code + 1, TPlayEvent{});
            actsSinceStep = 0;
            continue;
        }
        // Settings count as well as keys, and a run of steps starts the count anew.
        if (++actsSinceStep > kPlayMaxActsBetweenSteps)
            return QStringLiteral("more keys between two steps than a player can press");
        if (code < kSeed) {
            events.push_back({static_cast<TPlayAction>(code - kFirstAction + 1)});
        } else if (code == kSeed) {
            return QStringLiteral("a reseed, which no game records");
        } else if (code < kFirstSetting + kPlaySettingCount) {
            const auto setting = static_cast<TPlaySetting>(code - kFirstSetting);
            const std::int64_t value = r.Signed();
            if (!SettingInRange(setting, value))
                return QStringLiteral("a setting out of its range");
            events.push_back({TPlayAction::Setting, setting, value});
        } else {
            return QStringLiteral("an unknown event (code %1)").arg(code);
        }
        if (r.Failed())
            return QStringLiteral("it is cut short");
    }
    if (steps != declaredSteps)
        return QStringLiteral("fewer steps than its header declares");
    return {};
}

} // namespace

QByteArray EncodeReplay(const TReplay &replay) {
    TWriter w;
    for (char c : kMagic)
        w.Byte(static_cast<std::uint8_t>(c));
    w.Unsigned(ReplayLimits::kVersion);
    w.Fixed64(replay.GameId);
    // Cut to what DecodeReplay accepts, and before its size is written, so that the size matches
    // the bytes that follow.
    const QByteArray name = replay.Name.left(ReplayLimits::kMaxName);
    w.Unsigned(static_cast<std::uint64_t>(name.size()));
    w.Bytes().append(name);
    w.Signed(replay.Score);
    w.Signed(replay.Lines);
    w.Unsigned(static_cast<std::uint64_t>(replay.Start.Width));
    w.Unsigned(static_cast<std::uint64_t>(replay.Start.Height));
    w.Fixed64(replay.Start.Seed);
    for (std::int64_t setting : replay.Start.Settings)
        w.Signed(setting);
    w.Unsigned(static_cast<std::uint64_t>(replay.StepCount()));
    WriteEvents(w, replay.Events);
    // Taken before its own four bytes are added, as the reader leaves them out too.
    const std::uint32_t crc = ReplayChecksum(w.Bytes());
    for (int i = 0; i < 4; ++i)
        w.Byte(static_cast<std::uint8_t>(crc >> (8 * i)));
    return w.Bytes();
}

TReplayRead DecodeReplay(QByteArrayView bytes) {
    auto refuse = [](const QString &why) {
        return TReplayRead{std::nullopt, QStringLiteral("Not a replay: %1.").arg(why)};
    };
    if (bytes.size() > ReplayLimits::kMaxBytes)
        return refuse(QStringLiteral("larger than %1 KiB").arg(ReplayLimits::kMaxBytes / 1024));
    if (bytes.size() < 5 || !bytes.startsWith(QByteArrayView(kMagic.data(), kMagic.size())))
        return refuse(QStringLiteral("it does not begin as a replay does"));
    // The version is read before the checksum is looked at, so a replay in a newer format is named
    // as such even if its end is laid out differently.
    TReader head(bytes.sliced(kMagic.size()));
    const std::uint64_t version = head.Unsigned();
    if (head.Failed())
        return refuse(QStringLiteral("it is cut short"));
    if (version > static_cast<std::uint64_t>(ReplayLimits::kVersion))
        return {std::nullopt,
                QStringLiteral("This replay was made by a newer version of the game (format %1; "
                               "this one reads format %2 and older). Update the game to watch "
                               "it.")
                    .arg(QString::number(version), QString::number(ReplayLimits::kVersion))};
    if (version == 0)
        return refuse(QStringLiteral("format 0 does not exist"));
    // Magic, a one-byte version and the checksum come to 9 bytes; with as few as 5, the body would
    // be shorter than the magic cut off it below.
    if (bytes.size() < static_cast<qsizetype>(kMagic.size()) + 1 + 4)
        return refuse(QStringLiteral("it is cut short"));
    const QByteArrayView body = bytes.first(bytes.size() - 4);
    std::uint32_t stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[body.size() + i]))
                  << (8 * i);
    if (ReplayChecksum(body) != stored)
        return refuse(QStringLiteral("it is damaged or cut short (its checksum does not match)"));

    TReader r(body.sliced(kMagic.size()));
    r.Unsigned(); // the version, read above
    TReplay replay;
    replay.GameId = r.Fixed64();
    const std::uint64_t nameSize = r.Unsigned();
    if (nameSize > ReplayLimits::kMaxName)
        return refuse(QStringLiteral("its name is too long"));
    replay.Name = r.Take(nameSize).toByteArray();
    const std::int64_t score = r.Signed();
    const std::int64_t lines = r.Signed();
    const std::uint64_t width = r.Unsigned();
    const std::uint64_t height = r.Unsigned();
    replay.Start.Seed = r.Fixed64();
    for (std::int64_t &setting : replay.Start.Settings)
        setting = r.Signed();
    const std::uint64_t steps = r.Unsigned();
    // One test covers the reads above, since a failed reader still gives values but keeps its
    // flag; none of them is relied on before this but the name's size, which was bounded first.
    if (r.Failed())
        return refuse(QStringLiteral("it is cut short"));
    if (!ValidInt32(score) || !ValidInt32(lines))
        return refuse(QStringLiteral("its score is out of range"));
    replay.Score = static_cast<std::int32_t>(score);
    replay.Lines = static_cast<std::int32_t>(lines);
    const auto boardFits = [](std::uint64_t cells) {
        return cells >= kPlayMinBoard && cells <= kPlayMaxBoard;
    };
    if (!boardFits(width) || !boardFits(height))
        return refuse(QStringLiteral("its board is not %1 to %2 cells each way")
                          .arg(QString::number(kPlayMinBoard), QString::number(kPlayMaxBoard)));
    replay.Start.Width = static_cast<int>(width);
    replay.Start.Height = static_cast<int>(height);
    for (int i = 0; i < kStartSettingCount; ++i)
        if (!SettingInRange(static_cast<TPlaySetting>(i), replay.Start.Settings[i]))
            return refuse(QStringLiteral("a setting out of its range"));
    // Must come before ReadEvents, which takes this count as its limit and as a signed number.
    if (steps > static_cast<std::uint64_t>(ReplayLimits::kMaxSteps))
        return refuse(QStringLiteral("it claims %1 steps, more than the %2 a replay may hold")
                          .arg(QString::number(steps), QString::number(ReplayLimits::kMaxSteps)));
    const QString error = ReadEvents(r, static_cast<std::int64_t>(steps), replay.Events);
    if (!error.isEmpty())
        return refuse(error);
    return {std::move(replay), {}};
}
