#pragma once

#include "TempProgramFolder.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>

namespace nm::test {

// A window test's world: a temporary program folder and settings store, and
// message boxes that are recorded instead of shown.
class UiFixture {
public:
    explicit UiFixture(Linked linked = Linked::Nothing);
    ~UiFixture();
    TempProgramFolder &folder() { return *m_folder; }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
};

// Writes bytes to a file, making its folder; fails the test when it could not.
void writeAll(const QString &path, const QByteArray &bytes);

// The widget with this object name below root (root itself included), or null.
QWidget *findNamed(QWidget *root, const QString &name);
template <class T> T *findNamed(QWidget *root, const QString &name)
{
    return qobject_cast<T *>(findNamed(root, name));
}

} // namespace nm::test
