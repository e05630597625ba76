#pragma once

#include <QByteArray>
#include <QString>

namespace nm::test {

// The bytes of a file, empty when it cannot be read.
QByteArray fileBytes(const QString &path);

} // namespace nm::test
