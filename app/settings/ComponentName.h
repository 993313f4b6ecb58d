#pragma once

#include <QByteArrayView>

// A name the file may give an object: empty, or a letter or underscore followed by letters,
// digits and underscores. Anything else throws "\"<name>\" is not a valid component name".
void RequireComponentName(QByteArrayView name);
