#pragma once

// The settings file: a window with its components and their stored properties, as a resource
// header followed by a binary component stream ("TPF0"). The stream is generic over Qt's
// meta-object data; a class takes part through these declarations:
//
// Stored properties. An object's stored properties are the Q_PROPERTYs declared by its own classes
// (those above the first class of its chain whose name begins with 'Q'; Qt's own properties,
// objectName included, are never stored), base class first, in declared order. Left out are
// properties with STORED false, properties without WRITE (except contained objects), and, at the
// moment of writing, those whose class declares Q_CLASSINFO("Stored.<Prop>", "<Method>") for a
// Q_INVOKABLE `bool <Method>() const` that returns false.
//
// Kinds, by declared type:
// - bool: tag 8 or 9.
// - integers of up to 32 bits (64-bit ones hold 32-bit values): tag 2, 3 or 4, the smallest that
//   holds the value; a 32-bit unsigned type is written by its bit pattern.
// - colours: an integer property marked Q_CLASSINFO("Type.<Prop>", "TColor") (Qt keeps no trace of
//   the alias TColor): tag 7 and the name where ColorToIdent has one, otherwise an integer.
// - Q_ENUM types: tag 7 and the value's name. Q_FLAG types are sets: tag 11, the names of the set
//   single-bit members, a 0 byte.
// - QString: tag 6 (ASCII up to 255 characters), 12 (longer ASCII) or 20 (anything else, UTF-8).
// - TNotifyEvent: tag 7 and the handler's name. Only events bound by name to a handler of the
//   window are written: a slot or Q_INVOKABLE `Name(QObject *)` declared by the window's own
//   classes. Reading binds with TNotifyEvent::Bind(window, name) and fails for any other name;
//   given TEventBindings, it also fails for any handler but the one they name for that event.
// - pointer to a QObject class with WRITE: a reference, tag 7 and the target's object name. It is
//   written only when the target is the window or one of its stored components and has a name, and
//   resolved after the whole stream, so it may name a later component.
// - pointer to a QObject class without WRITE: a contained object, which its owner creates and
//   never replaces. It has no entry of its own; its stored properties follow in its place, named
//   "<Prop>.<Sub>" ("Background.Angle"), at most 8 levels deep.
// Any other type of a stored property makes writing fail; reading treats it as unknown.
//
// Ranges. Q_CLASSINFO("Range.<Prop>", "<min>..<max>") bounds an integer property in the file: a
// value outside makes writing and reading fail ("Property value out of range"). It keeps a file
// from asking for what is costly to build, such as a picture far larger than any screen.
//
// Defaults. Q_CLASSINFO("Default.<Prop>", "<value>") declares a default: a decimal or 0x integer,
// True or False, an enumeration value's or colour's name, set members separated by commas (""
// is the empty set), or the text itself. A property with a default is written only when its value
// differs; one without is always written, except an empty text, an empty or outside reference and
// an event that is not bound to a handler. The reader sets only what the file holds, so a
// constructor must give every property its declared default; a text whose constructor value is
// not empty reads back as that value after it was saved empty, unless it declares a default.
//
// Components. The components of an object are its direct children, in child order, whose exact
// class name is registered in the TComponentClasses given to writer and reader, less the objects
// its contained-object properties point to. A holder whose class declares
// Q_CLASSINFO("Components", "<Method>") names them itself instead, in order, through a
// Q_INVOKABLE `QObjectList <Method>() const` (a window whose controls sit in a client area below
// its menu bar). Each is written after its holder's properties and is read back by the registered
// creator, which gets the holder: a menu item's sub-items stay its children, and the window owns
// everything it holds through Qt's parent chain (deleting the window deletes them all, also after
// a failed read). A creator must return an object of exactly that class whose parent is the
// holder, or, for a holder that names its components, one that has the holder among its
// ancestors and that the holder names. Nesting is limited to 32 levels.
//
// Names. The window takes the stream's window name. A component read from the file takes its
// stored name and, when the window declares a field of that name (a writable, STORED false
// pointer-to-QObject property of its own classes, such as `kt`), is assigned to it. A name is
// empty or an identifier (letters, digits and underscores, not starting with a digit), and
// names are unique among the window and its components.
//
// Sizes (StreamLimits.h). The reader refuses more than kMaxComponents components, a text of more
// than kMaxTextLength and a property of an object given twice; LoadWindowFile refuses a file of
// more than kMaxFileSize bytes, and one whose window could be written back larger than that (as
// large as LargestWindowResourceSize says, which nothing done while the program runs can pass),
// so every file that was read is written back readable. The writer refuses those components and
// texts, not the size.

#include "app/settings/ComponentClasses.h"
#include "app/settings/EventBindings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

// The whole file in memory: header and stream. Throws when a property cannot be stored or there
// are more components or longer texts than the reader takes.
QByteArray WriteWindowResource(QObject *window, const TComponentClasses &classes);

// The most that WriteWindowResource can give for `window` for as long as it holds the same
// components, names, texts and bound handlers, whatever the values of its other properties.
qsizetype LargestWindowResourceSize(QObject *window, const TComponentClasses &classes);

// Reads a whole file's bytes into `window`: sets its name and properties, creates its components.
// Throws "Invalid stream format" for a foreign header or signature; an unknown class or property,
// a value of the wrong kind, an unknown handler or one that `bindings` do not name for that event,
// a size beyond the bounds or a stream that ends early throws another error. What was created up
// to then stays owned by the window.
void ReadWindowResource(QByteArrayView bytes, QObject *window, const TComponentClasses &classes,
                        const TEventBindings *bindings = nullptr);

// Writes the file whole or not at all: a failed or interrupted save leaves any previous file as it
// was. Throws "Cannot create file \"%s\". %s" or "Stream write error".
void SaveWindowFile(const QString &fileName, QObject *window, const TComponentClasses &classes);

// Throws "Cannot open file \"%s\". %s" for a file it cannot open or that is not a regular file
// (never waiting on a pipe or device), "Stream read error" for one of more than kMaxFileSize
// bytes or whose window could be written back larger, otherwise as ReadWindowResource.
void LoadWindowFile(const QString &fileName, QObject *window, const TComponentClasses &classes,
                    const TEventBindings *bindings = nullptr);
