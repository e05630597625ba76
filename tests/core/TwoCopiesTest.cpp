// Two copies of the program on one program folder: each holds the database,
// the settings and the web-link list as it read them. A write never puts a
// stale copy over the other's change: the database refuses and is read
// again, the settings and the link list merge the one change into the file.

#include "DrawFileBuilder.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "drawdb/WebLinks.h"
#include "shell/SettingsStore.h"
#include "shell/TextFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace nm;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

DrawRecord drawOf(int first)
{
    return test::makeDraw({first, 11, 22, 33, 40, 45}, 7, QStringLiteral("Sat"), QStringLiteral("06/03/04"));
}

// What copy B does to the database: its change, and whether it shows in the file.
struct CopyWrite {
    const char *name;
    std::function<QString(DrawModel &)> write;
    std::function<bool(const DrawFile::ParseResult &)> shows;
};

const CopyWrite kWrites[] = {
    {"Add", [](DrawModel &b) { return b.append(drawOf(2)); },
     [](const DrawFile::ParseResult &f) { return f.records.contains(drawOf(2)); }},
    {"Edit",
     [](DrawModel &b) {
         const QString refused = b.replace(1, drawOf(3));
         return refused.isEmpty() ? b.save() : refused;
     },
     [](const DrawFile::ParseResult &f) { return f.records.value(0) == drawOf(3); }},
    {"Delete",
     [](DrawModel &b) {
         const QString refused = b.remove(2);
         return refused.isEmpty() ? b.save() : refused;
     },
     [](const DrawFile::ParseResult &f) { return f.records.size() == 3 - 1 + 1; }},
};

class TwoCopies : public ::testing::TestWithParam<CopyWrite> {
protected:
    test::TempProgramFolder folder;
    QString path = folder.path(QStringLiteral("DataBases/UK-Shared.dat"));
};

} // namespace

TEST_P(TwoCopies, NoDrawIsLostWhenBothWrite)
{
    ASSERT_TRUE(test::writeDrawFile(path, test::syntheticDraws(3)));
    DrawModel a, b;
    ASSERT_EQ(a.open(path), QString());
    ASSERT_EQ(b.open(path), QString());
    ASSERT_EQ(a.append(drawOf(1)), QString());
    const QByteArray afterA = bytesOf(path);

    // B still holds the file as it was: its write is refused, nothing written.
    const QString refused = GetParam().write(b);
    EXPECT_TRUE(refused.startsWith(QStringLiteral("The database UK-Shared.dat was changed by another program")))
        << refused.toStdString();
    EXPECT_TRUE(b.fileChangedElsewhere());
    EXPECT_EQ(bytesOf(path), afterA);

    // Read again, B's change goes in beside A's draw.
    ASSERT_EQ(b.reload(), QString());
    EXPECT_EQ(b.count(), 4);
    ASSERT_EQ(GetParam().write(b), QString());
    const DrawFile::ParseResult file = DrawFile::parse(bytesOf(path));
    EXPECT_TRUE(file.records.contains(drawOf(1)));
    EXPECT_TRUE(GetParam().shows(file));

    // And A, now behind B, is refused in turn.
    EXPECT_FALSE(a.append(drawOf(4)).isEmpty());
    EXPECT_TRUE(a.fileChangedElsewhere());
}

INSTANTIATE_TEST_SUITE_P(Database, TwoCopies, ::testing::ValuesIn(kWrites),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TwoCopiesOfTheDatabase, AChangeOfTheSameSizeAndTimeIsFoundByItsContent)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("DataBases/UK-Shared.dat"));
    ASSERT_TRUE(test::writeDrawFile(path, {drawOf(1), drawOf(2)}));
    DrawModel model;
    ASSERT_EQ(model.open(path), QString());
    const QDateTime modified = QFileInfo(path).lastModified();
    ASSERT_TRUE(test::writeDrawFile(path, {drawOf(1), drawOf(3)}));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(path).lastModified(), modified);
    EXPECT_FALSE(model.append(drawOf(4)).isEmpty());
    EXPECT_TRUE(model.fileChangedElsewhere());
    EXPECT_EQ(DrawFile::parse(bytesOf(path)).records, (QVector<DrawRecord>{drawOf(1), drawOf(3)}));
}

TEST(TwoCopiesOfTheDatabase, ARemovedFileIsNotWrittenAgainFromMemory)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("DataBases/UK-Shared.dat"));
    ASSERT_TRUE(test::writeDrawFile(path, {drawOf(1)}));
    DrawModel model;
    ASSERT_EQ(model.open(path), QString());
    ASSERT_TRUE(QFile::remove(path));
    model.remove(1);
    EXPECT_FALSE(model.save().isEmpty());
    EXPECT_TRUE(model.fileChangedElsewhere());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(TwoCopiesOfTheSettings, EachChangeIsMergedIntoTheFile)
{
    test::TempProgramFolder folder;
    const QString file = folder.settings().filePath();
    const QString app = QStringLiteral("Quorvale"), section = QStringLiteral("Data");
    ASSERT_TRUE(folder.settings().set(app, section, QStringLiteral("Start"), QStringLiteral("1")));
    SettingsStore a(file), b(file);
    ASSERT_TRUE(a.set(app, section, QStringLiteral("FromA"), QStringLiteral("a")));
    ASSERT_TRUE(b.set(app, section, QStringLiteral("FromB"), QStringLiteral("b")));
    ASSERT_TRUE(a.set(app, section, QStringLiteral("Start"), QStringLiteral("2")));
    const SettingsStore onDisk(file);
    EXPECT_EQ(onDisk.get(app, section, QStringLiteral("FromA")), QStringLiteral("a"));
    EXPECT_EQ(onDisk.get(app, section, QStringLiteral("FromB")), QStringLiteral("b"));
    EXPECT_EQ(onDisk.get(app, section, QStringLiteral("Start")), QStringLiteral("2"));
    // Each copy holds what it wrote last: B sees A's first key, A sees B's.
    EXPECT_EQ(b.get(app, section, QStringLiteral("FromA")), QStringLiteral("a"));
    EXPECT_EQ(a.get(app, section, QStringLiteral("FromB")), QStringLiteral("b"));
}

TEST(TwoCopiesOfTheWebLinks, AnAddOrARemoveKeepsTheOtherCopysLinks)
{
    test::TempProgramFolder folder;
    const QString file = folder.path(QStringLiteral("WebSites.txt"));
    ASSERT_EQ(WebLinks::save(file, {QStringLiteral("A(http://a.example)")}), QString());
    // Both copies show the list of one link; copy A adds one.
    ASSERT_EQ(WebLinks::add(file, QStringLiteral("B(http://b.example)")).error, QString());
    // Copy B adds its own: A's stays.
    const WebLinks::LoadResult added = WebLinks::add(file, QStringLiteral("C(http://c.example)"));
    ASSERT_EQ(added.error, QString());
    const QStringList three{QStringLiteral("A(http://a.example)"), QStringLiteral("B(http://b.example)"),
                            QStringLiteral("C(http://c.example)")};
    EXPECT_EQ(added.entries, three);
    EXPECT_EQ(WebLinks::load(file).entries, three);
    // B removes the first link; A's addition stays.
    const WebLinks::LoadResult removed = WebLinks::remove(file, QStringLiteral("A(http://a.example)"));
    ASSERT_EQ(removed.error, QString());
    EXPECT_EQ(WebLinks::load(file).entries, three.mid(1));
    // A link already gone writes nothing.
    const QByteArray before = bytesOf(file);
    EXPECT_EQ(WebLinks::remove(file, QStringLiteral("A(http://a.example)")).entries, three.mid(1));
    EXPECT_EQ(bytesOf(file), before);
}

TEST(LeftoverTemporaryFiles, StaleOnesOfTheProgramsNamingGoAtTheNextWrite)
{
    test::TempProgramFolder folder;
    const QString dir = folder.path(QStringLiteral("DataBases"));
    const QDateTime old = QDateTime::currentDateTime().addSecs(-kStaleTemporarySeconds - 60);
    const auto make = [&](const QString &name, const QDateTime &when) {
        QFile f(dir + u'/' + name);
        if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1 || !f.flush())
            return false;
        return !when.isValid() || f.setFileTime(when, QFileDevice::FileModificationTime);
    };
    const QStringList stale{QStringLiteral("UK.dat.Ab3xYz"), QStringLiteral("UK.dat.bak.q9W2e1"),
                            QStringLiteral("UK.dat.k2Lm9P.part"), QStringLiteral("Reports UK.dat.rpt.XYZ123")};
    const QStringList kept{QStringLiteral("UK.dat.Fr3sh1"),      // written to a moment ago
                           QStringLiteral("UK.dat.backup"),      // a name the user gave
                           QStringLiteral("notes.Ab3xYz"),       // not named after one of the program's files
                           QStringLiteral("UK.dat.Ab3xYz.old"), QStringLiteral("UK.dat.Ab3x")};
    for (const QString &name : stale)
        ASSERT_TRUE(make(name, old)) << name.toStdString();
    for (const QString &name : kept)
        ASSERT_TRUE(make(name, name == kept.front() ? QDateTime() : old)) << name.toStdString();

    ASSERT_EQ(WriteFileBytes(dir + QStringLiteral("/UK.dat"), "draws"), QString());
    QStringList left = QDir(dir).entryList(QDir::Files);
    for (const QString &name : stale)
        EXPECT_FALSE(left.contains(name)) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(left.contains(name)) << name.toStdString();
}
