#include "support/UiFixture.h"

#include "platform/ShellOpen.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/shell/ChildWindows.h"
#include "ui/widgets/ProgramFont.h"
#include "ui/widgets/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace nm::test {

UiFixture::UiFixture(Linked linked) : m_folder(std::make_unique<TempProgramFolder>(linked))
{
    applyProgramFont(); // as the program does at start
    Prompts::setTestMode(true);
    setShellOpenHandler([](const QString &) { return QString(); });
    // A window built on its own works on the program's database, as in the frame.
    WindowRegistry::setStandInServices(programServices);
}

UiFixture::~UiFixture()
{
    WindowRegistry::setStandInServices({});
    setShellOpenHandler({});
    Prompts::setTestMode(false);
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QWidget *findNamed(QWidget *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    return root->findChild<QWidget *>(name);
}

} // namespace nm::test
