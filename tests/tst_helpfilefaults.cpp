// SPDX-License-Identifier: MIT
// Faults of the help-topics file "pxhelp", met by the real help window in the working directory:
// whatever stands under that name, the window opens, the program goes on handling events, the
// list shows what could be read, the user is told of what could not, and nothing of that name
// (file, folder or link, nor the folder around it) is changed by so much as a time stamp.

#include "help/helpwindow.h"
#include "ordinaryuser.h"
#include "tests/filedigest.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

const QString fileName = QStringLiteral("pxhelp");

QByteArray line(const QByteArray &subject, const QByteArray &text)
{
    return subject.leftJustified(42, ' ') + text + "\r\n";
}

QString field(const QString &subject)
{
    return subject.leftJustified(42, u' ');
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size()
        && file.flush();
}

// Everything that would show that something was touched: of the name itself, not followed
// (kind, permissions, size, times of change, inode, where a link points), of what it leads to
// (the same and the bytes), and of a folder its entries.
struct Fingerprint {
    struct Stat {
        bool exists = false;
        mode_t mode = 0;
        off_t size = 0;
        qint64 modified = 0; // ns
        qint64 changed = 0; // ns, the inode's change time: any chmod or write moves it
        ino_t inode = 0;
        bool operator==(const Stat &) const = default;
    };
    Stat name;
    Stat target;
    QString linkTarget;
    QByteArray digest;
    QStringList entries;
    bool operator==(const Fingerprint &) const = default;
};

Fingerprint::Stat statOf(const QString &path, bool follow)
{
    struct stat s = {};
    const QByteArray encoded = QFile::encodeName(path);
    Fingerprint::Stat out;
    if ((follow ? stat(encoded.constData(), &s) : lstat(encoded.constData(), &s)) != 0)
        return out;
    out.exists = true;
    out.mode = s.st_mode;
    out.size = s.st_size;
    out.modified = qint64(s.st_mtim.tv_sec) * 1'000'000'000 + s.st_mtim.tv_nsec;
    out.changed = qint64(s.st_ctim.tv_sec) * 1'000'000'000 + s.st_ctim.tv_nsec;
    out.inode = s.st_ino;
    return out;
}

Fingerprint fingerprint(const QString &path)
{
    Fingerprint print;
    print.name = statOf(path, false);
    print.target = statOf(path, true);
    print.linkTarget = QFileInfo(path).symLinkTarget();
    if (S_ISREG(print.target.mode))
        print.digest = fileDigest(path);
    if (S_ISDIR(print.target.mode))
        print.entries = QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    return print;
}

QString describe(const Fingerprint::Stat &s)
{
    return QStringLiteral("mode %1 size %2 mtime %3 ctime %4 inode %5")
        .arg(s.mode, 0, 8)
        .arg(s.size)
        .arg(s.modified)
        .arg(s.changed)
        .arg(s.inode);
}

QString describe(const Fingerprint &p)
{
    return QStringLiteral("[%1; link \"%2\" to %3; digest %4; entries %5]")
        .arg(describe(p.name), p.linkTarget, describe(p.target),
            QString::fromLatin1(p.digest.toHex().left(16)), p.entries.join(u','));
}

} // namespace

class TestHelpFileFaults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowOpensAndTouchesNothing_data();
    void windowOpensAndTouchesNothing();

private:
    // Each case has a folder of its own in the scratch directory and works in it.
    QString m_home;
    QString m_case;
};

void TestHelpFileFaults::init()
{
    m_home = QDir::currentPath();
    m_case = QDir(m_home).filePath(QStringLiteral("case"));
    QDir(m_case).removeRecursively();
    QVERIFY(QDir(m_home).mkdir(QStringLiteral("case")));
    QVERIFY(QDir::setCurrent(m_case));
}

// The case's folder goes, with whatever was made in it (the 100 MB file too).
void TestHelpFileFaults::cleanup()
{
    QDir::setCurrent(m_home);
    QFile::setPermissions(m_case, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(QDir(m_case).filePath(fileName), QFile::ReadOwner | QFile::WriteOwner);
    QDir(m_case).removeRecursively();
}

void TestHelpFileFaults::windowOpensAndTouchesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstRow"); // as the list shows it
    QTest::addColumn<QString>("message"); // told once, or empty

    const QString cannot = QStringLiteral("The help topics file \"pxhelp\" could not be read:\n");
    QTest::newRow("missing: created empty") << "missing" << 0 << QString() << QString();
    QTest::newRow("empty") << "empty" << 0 << QString() << QString();
    QTest::newRow("a folder of that name")
        << "folder" << 0 << QString() << cannot + "a folder of that name is in its place.";
    QTest::newRow("no read permission")
        << "unreadable" << 0 << QString() << cannot + "permission denied.";
    QTest::newRow("missing in a read-only folder")
        << "read-only folder" << 0 << QString()
        << "The help topics file \"pxhelp\" is missing and could not be created:\npermission "
           "denied.";
    // A link to a file is read through, as the file itself would be; it is never written.
    QTest::newRow("link to a file") << "link" << 2 << field("Axis") << QString();
    QTest::newRow("dangling link") << "dangling link" << 0 << QString()
                                   << cannot + "it is a link to a file that does not exist.";
    QTest::newRow("100 MB") << "100 MB" << 1'000'000 << field("Topic 0000000") << QString();
    // Not UTF-8, so code page 1252: 0xE9 is é, 0x80 the euro sign.
    QTest::newRow("invalid UTF-8")
        << "invalid UTF-8" << 2 << field(QString::fromUtf8("Caf\u00e9")) << QString();
    QTest::newRow("NUL bytes") << "NUL bytes" << 2 << field(QStringLiteral("Ax") + QChar(0) + "is")
                               << QString();
    QTest::newRow("a line of a million characters")
        << "million" << 1 << field(QString(42, u'x')) << QString();
}

void TestHelpFileFaults::windowOpensAndTouchesNothing()
{
    QFETCH(QString, kind);
    QFETCH(int, rows);
    QFETCH(QString, firstRow);
    QFETCH(QString, message);

    bool asOrdinaryUser = false;
    const QString target = QStringLiteral("shared-help");
    if (kind == "empty") {
        QVERIFY(writeFile(fileName, {}));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(fileName));
    } else if (kind == "unreadable") {
        QVERIFY(writeFile(fileName, line("Axis", "The line of symmetry.")));
        QVERIFY(QFile::setPermissions(fileName, {}));
        asOrdinaryUser = true;
    } else if (kind == "read-only folder") {
        QVERIFY(QFile::setPermissions(m_case,
            QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther));
        asOrdinaryUser = true;
    } else if (kind == "link") {
        QVERIFY(writeFile(target, line("Roots", "Where y = 0.") + line("Axis", "x = -b / 2a.")));
        QVERIFY(QFile::link(target, fileName));
    } else if (kind == "dangling link") {
        QVERIFY(QFile::link(target, fileName));
    } else if (kind == "100 MB") {
        // A million lines of a hundred bytes, in no order; the first subject sorts first.
        QElapsedTimer made;
        made.start();
        QByteArray bytes;
        bytes.reserve(100'000'000);
        QRandomGenerator random(7);
        for (int i = 0; i < 1'000'000; ++i) {
            const QByteArray subject
                = "Topic " + QByteArray::number(random.bounded(10'000'000)).rightJustified(7, '0');
            bytes += line(subject, QByteArray(56, char('a' + i % 26)));
        }
        bytes.replace(0, 42, QByteArray("Topic 0000000").leftJustified(42, ' '));
        QCOMPARE(bytes.size(), 100'000'000);
        QVERIFY(writeFile(fileName, bytes));
        qInfo("100 MB written in %lld ms", made.elapsed());
    } else if (kind == "invalid UTF-8") {
        QVERIFY(writeFile(fileName, line("Caf\xE9", "cost \x80 3") + line("Zoom", "\xFF\xFE")));
    } else if (kind == "NUL bytes") {
        QVERIFY(writeFile(
            fileName, line(QByteArray("Ax\0is", 5), QByteArray("a\0b", 3)) + line("Roots", "\0")));
    } else if (kind == "million") {
        QVERIFY(writeFile(fileName, QByteArray(1'000'000, 'x') + "\r\n"));
    } else {
        QCOMPARE(kind, QStringLiteral("missing"));
    }
    const Fingerprint before = fingerprint(fileName);
    const Fingerprint targetBefore = fingerprint(target);
    const Fingerprint folderBefore = fingerprint(m_case);

    QElapsedTimer timer;
    timer.start();
    QPointer<HelpWindow> help;
    if (asOrdinaryUser) {
        OrdinaryUser user;
        if (!user.available())
            QSKIP(qPrintable(user.reason()));
        // The fault must be real for this user, not a pass for another reason.
        if (kind == "unreadable" && QFile(fileName).open(QIODevice::ReadOnly))
            QSKIP("file permissions do not stop this user");
        if (kind == "read-only folder" && QFile(QStringLiteral("probe")).open(QIODevice::WriteOnly))
            QSKIP("folder permissions do not stop this user");
        help = new HelpWindow; // the file is read here
    } else {
        help = new HelpWindow;
    }
    const qint64 readIn = timer.elapsed();
    help->show();
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    qInfo("%s: the window stood after %lld ms (read in %lld ms)", qPrintable(kind), timer.elapsed(),
        readIn);

    // The event loop still runs.
    bool handled = false;
    QTimer::singleShot(0, help, [&handled] { handled = true; });
    QTRY_VERIFY(handled);

    const QAbstractItemModel *list = help->findChild<QListView *>("lstHelp")->model();
    QCOMPARE(list->rowCount(), rows);
    if (rows > 0)
        QCOMPARE(list->index(0, 0).data().toString(), firstRow);

    if (message.isEmpty()) {
        QTest::qWait(20);
        QVERIFY(!help->findChild<QMessageBox *>());
    } else {
        QTRY_COMPARE(help->findChildren<QMessageBox *>().size(), 1);
        QMessageBox *box = help->findChild<QMessageBox *>();
        QCOMPARE(box->text(), message);
        box->accept();
    }
    help->findChild<QAction *>("mnClose")->trigger();
    QTRY_VERIFY(help.isNull());

    if (kind == "missing") {
        const QFileInfo created(fileName);
        QVERIFY(created.isFile() && !created.isSymLink());
        QCOMPARE(created.size(), 0);
        QCOMPARE(
            QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { fileName });
        return;
    }
    const Fingerprint after = fingerprint(fileName);
    QVERIFY2(after == before, qPrintable(describe(before) + " / " + describe(after)));
    QVERIFY2(fingerprint(target) == targetBefore, qPrintable(describe(fingerprint(target))));
    QVERIFY2(fingerprint(m_case) == folderBefore, qPrintable(describe(fingerprint(m_case))));
    if (kind == "dangling link")
        QVERIFY(!QFileInfo::exists(target));
}

QTEST_MAIN(TestHelpFileFaults)
#include "tst_helpfilefaults.moc"
