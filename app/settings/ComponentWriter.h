#pragma once

#include "app/settings/ComponentClasses.h"
#include "app/settings/PublishedProperties.h"
#include "app/settings/StreamValue.h"
#include "app/settings/ValueWriter.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

// Writes a window and its components as a component stream (rules in WindowFile.h).
class TComponentWriter {
  public:
    // Now: the values as they are. Largest: the stream as large as the window can make it without
    // changing what it holds (its components, their names, texts and bound handlers): every
    // integer, colour, Boolean, enumeration, set and reference present, each in its longest form.
    enum class TValues { Now, Largest };

    TComponentWriter(QObject *window, const TComponentClasses &classes,
                     TValues values = TValues::Now)
        : window_(window), classes_(classes), values_(values) {}

    // The signature and the window object with everything inside it.
    QByteArray Write();

  private:
    void CollectComponents(QObject *holder, int depth, QSet<QByteArray> &names);
    void WriteObject(QObject *object);
    void WriteProperties(QObject *object, const QByteArray &prefix, int depth);
    void WriteProperty(QObject *object, const TPublishedProperty &property, const QByteArray &path,
                       int depth);
    std::optional<TStreamValue> ValueToWrite(QObject *object,
                                             const TPublishedProperty &property) const;
    std::optional<TStreamValue> LargestValue(QObject *object,
                                             const TPublishedProperty &property) const;

    QObject *window_;
    const TComponentClasses &classes_;
    TValues values_;
    QByteArray longestName_; // among the window and its components
    QSet<const QObject *> components_;
    TValueWriter out_;
    QString objectName_; // of the object being written, for messages
};
