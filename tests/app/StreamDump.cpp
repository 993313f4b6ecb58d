/*
 * Turns the bytes of a settings file into indented text that a test can compare. DumpSettingsFile
 * steps over the header and checks the signature, then DumpObject walks the tree of objects and
 * formats their values through ValueText. All share one reader, so the order of the reads is the
 * file's layout.
 */
#include "StreamDump.h"

#include "app/settings/ValueReader.h"
#include "common/Exception.h"

namespace {

QString ValueText(const TStreamValue &value) {
    if (const auto *number = std::get_if<std::int32_t>(&value))
        return QString::number(*number);
    if (const auto *flag = std::get_if<bool>(&value))
        return *flag ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto *ident = std::get_if<TIdent>(&value))
        return QString::fromUtf8(ident->name);
    if (const auto *text = std::get_if<QString>(&value))
        return '\'' + *text + '\'';
    QStringList members;
    for (const QByteArray &name : std::get<TSetMembers>(value).names)
        members.append(QString::fromUtf8(name));
    return '[' + members.join(QStringLiteral(", ")) + ']';
}

void DumpObject(TValueReader &in, QByteArray className, const QString &indent, QString &out) {
    QByteArray name = in.ReadShortString();
    out += indent + "object " + QString::fromUtf8(name) + ": " + QString::fromUtf8(className) +
           '\n';
    // An empty name ends the properties, a second one the children; both must be consumed, or the
    // parent would read on from the wrong byte.
    for (QByteArray path = in.ReadShortString(); !path.isEmpty(); path = in.ReadShortString())
        out += indent + "  " + QString::fromUtf8(path) + " = " + ValueText(in.ReadValue()) + '\n';
    // The child's class name is read here, so DumpObject begins at the object's own name.
    for (QByteArray child = in.ReadShortString(); !child.isEmpty(); child = in.ReadShortString())
        DumpObject(in, child, indent + "  ", out);
    out += indent + "end\n";
}

} // namespace

QString DumpSettingsFile(QByteArrayView file) {
    try {
        TValueReader in(file);
        in.ReadBytes(3);
        // Consumes the closing zero too.
        while (in.ReadByte() != 0) {
        }
        in.ReadBytes(6);
        if (in.ReadBytes(4) != QByteArrayView("TPF0"))
            return QStringLiteral("bad file");
        QString out;
        DumpObject(in, in.ReadShortString(), QString(), out);
        return out;
    } catch (const Exception &) {
        return QStringLiteral("bad file");
    }
}
