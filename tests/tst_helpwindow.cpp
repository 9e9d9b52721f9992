// SPDX-License-Identifier: MIT
#include "help/helptopics.h"
#include "help/helpwindow.h"
#include "ordinaryuser.h"
#include "ui/colours.h"

#include "tests/filedigest.h"
#include "tests/fixeddialogcheck.h"
#include "tests/topwindows.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

#include <QTest>

namespace {

// Drives the help window as a user would and compares its list, text box, menu and frame with
// expected values. init writes a small topics file into the working directory before a test, a
// test opens the window through openAndWait, and cleanup destroys it again. select clicks a row
// and rows reads the whole list; both go through m_help, so the window must exist before they are
// called. The window reads the file when it is constructed, so a test that needs other contents
// must change the file before opening. Several tests also compare digests of the file to show that
// using the window leaves it unchanged.
const QString fileName = QStringLiteral("pxhelp");

// Pads the subject with spaces to the fixed width of 42, so that the text of a record starts at
// index 42: "Axis" gets 38 spaces. A longer subject is not cut and would push its text out of
// place.
QString field(const QString &subject)
{
    return subject.leftJustified(42, u' ');
}

// A long text, so that the text box has something to scroll.
QString longText(const QString &word)
{
    // The words are joined by single spaces: "root" gives 200 * 4 + 199 = 999 characters.
    return QStringList(200, word).join(u' ');
}

bool writeLines(const QStringList &lines, bool append = false)
{
    QFile file(fileName);
    // Append keeps the records already there and adds after them; the other mode empties the file
    // first. The name is relative, so the current directory decides which file is meant.
    if (!file.open(append ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate)))
        return false;
    // Latin-1 writes one byte per character, so the subject field is 42 bytes wide in the file
    // too.
    for (const QString &line : lines)
        file.write(line.toLatin1() + "\r\n");
    return file.error() == QFile::NoError;
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameCaptionAndPlace();
    void readingLayout();
    void menuBar();
    void modeStaysUnavailableAndLayoutReturns();
    void selectionShowsText_data();
    void selectionShowsText();
    void typedTextIsNotKept();
    void firstKeyFromTheStart_data();
    void firstKeyFromTheStart();
    void clickOnTheSelectedRowBringsItsTextBack();
    void openingAgainChangesNothing();
    void closeDestroysAndNextOpeningRereads();
    void emptyList();
    void unreadableFileIsTold();
    void longLineAndManyRows();

private:
    bool openAndWait();
    // The helpers look the widgets up by object name on every call and keep no pointer, so they
    // stay right after the window is closed and opened anew. They dereference m_help, which must
    // not be null.
    QListView *list() const { return m_help->findChild<QListView *>("lstHelp"); }
    QPlainTextEdit *textBox() const { return m_help->findChild<QPlainTextEdit *>("txtHelpText"); }
    QAction *modeTitle() const { return m_help->findChild<QMenu *>("mnMode")->menuAction(); }
    bool select(int row);
    QStringList rows() const;

    // Does not own the window but turns null when it is destroyed, which is how the tests notice
    // that closing has destroyed it.
    QPointer<HelpWindow> m_help;
};

void TestHelpWindow::init()
{
    // A run that stopped halfway can leave the file without permissions, which on some platforms
    // prevents removing it. If there is no file, both calls fail without effect.
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(fileName);
    // The records are out of order and "graph" is in lower case, so only a sort that ignores case
    // gives Axis, Factors, graph, Roots, Vertex, Zeros as rows 0 to 5. A sort by character code
    // would put "graph" last. "Vertex" is the record with no text.
    QVERIFY(writeLines({ field("Zeros") + "Where the graph meets the x axis.",
        field("Axis") + "The line of symmetry, x = -b / 2a.", field("graph") + longText("parabola"),
        field("Vertex"), field("Roots") + longText("root"),
        field("Factors") + R"(a(x - x1)(x - x2), "factored", form)" }));
}

void TestHelpWindow::cleanup()
{
    // Null after a test that closed the window, and deleting null does nothing. A message box that
    // is still open goes with its parent window.
    delete m_help;
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner);
}

// Creates the window if m_help is null; if it is still alive, the same window is activated again.
// Waiting for activation matters because keyboard input and the resetting of the layout depend on
// it.
bool TestHelpWindow::openAndWait()
{
    TopWindows::open(m_help);
    return QTest::qWaitForWindowActive(m_help);
}

bool TestHelpWindow::select(int row)
{
    QListView *view = list();
    const QModelIndex index = view->model()->index(row, 0);
    // The list is only 60 pixels high. visualRect is in viewport coordinates, so without scrolling
    // first the click on a later row would fall outside the viewport and select nothing.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return view->selectionModel()->isSelected(index);
}

QStringList TestHelpWindow::rows() const
{
    QStringList shown;
    const QAbstractItemModel *model = list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, 0).data().toString();
    return shown;
}

void TestHelpWindow::frameCaptionAndPlace()
{
    QVERIFY(openAndWait());
    QCOMPARE(m_help->objectName(), QString("Help"));
    QCOMPARE(m_help->windowTitle(), QString("Help"));
    // The helper returns a description of the problem, so comparing it with an empty string prints
    // that description on failure.
    QCOMPARE(fixedDialogProblem(m_help), QString());

    QCOMPARE(m_help->frameGeometry(), QRect(71, 115, 320, 414));
    // Equal limits leave the user no room to resize the window.
    QCOMPARE(m_help->minimumSize(), m_help->maximumSize());
}

void TestHelpWindow::readingLayout()
{
    QVERIFY(openAndWait());
    QCOMPARE(list()->geometry(), QRect(6, 6, 160, 60));
    QCOMPARE(textBox()->geometry(), QRect(6, 70, 306, 300));
    const auto *label = m_help->findChild<QLabel *>("Label1");
    QCOMPARE(label->geometry(), QRect(176, 8, 129, 49));
    QCOMPARE(label->text(), QString("Select a help subject from the list at the left"));
    QVERIFY(label->wordWrap());
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::WindowText), Colours::windowText);

    // MS Sans Serif 9.75 point is 13 pixels, 8.25 point 11.
    for (const QWidget *regular :
        { static_cast<const QWidget *>(label), static_cast<const QWidget *>(textBox()) }) {
        // pixelSize is -1 for a font set in points, so this also requires that the size was set in
        // pixels.
        QCOMPARE(regular->font().pixelSize(), 13);
        QVERIFY(!regular->font().bold());
    }
    QCOMPARE(list()->font().pixelSize(), 11);
    QVERIFY(list()->font().bold());
    QCOMPARE(list()->palette().color(QPalette::Text), Colours::black);

    QCOMPARE(list()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(textBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(textBox()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!textBox()->isReadOnly());
}

void TestHelpWindow::menuBar()
{
    QVERIFY(openAndWait());
    const QList<QAction *> bar = m_help->menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar.at(0), modeTitle());
    QCOMPARE(bar.at(0)->text(), QString("Mode"));
    const auto *mode = m_help->findChild<QMenu *>("mnMode");
    QCOMPARE(mode->actions().size(), 2);
    QCOMPARE(mode->actions().at(0)->objectName(), QString("mnRead"));
    QCOMPARE(mode->actions().at(0)->text(), QString("Read"));
    QCOMPARE(mode->actions().at(1)->objectName(), QString("mnWrite"));
    QCOMPARE(mode->actions().at(1)->text(), QString("Write"));
    // "Close" is a command on the bar itself, not a menu.
    QCOMPARE(bar.at(1)->objectName(), QString("mnClose"));
    QCOMPARE(bar.at(1)->text(), QString("Close"));
    QVERIFY(!bar.at(1)->menu());
    QVERIFY(bar.at(1)->isEnabled());

    // Right after the opening the "Mode" title cannot be opened.
    QVERIFY(!modeTitle()->isEnabled());
    QTest::mouseClick(m_help->menuBar(), Qt::LeftButton, {},
        m_help->menuBar()->actionGeometry(modeTitle()).center());
    QVERIFY(!mode->isVisible());
}

void TestHelpWindow::modeStaysUnavailableAndLayoutReturns()
{
    QVERIFY(openAndWait());
    QVERIFY(select(1));
    const QString shown = textBox()->toPlainText();

    // Something sets the title available and shifts the list while another window is active.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    modeTitle()->setEnabled(true);
    list()->setGeometry(100, 100, 50, 20);

    // Becoming active is what disables the title and puts the list back. The changes had to be
    // made while the other window was active, or there would be no activation left to undo them.
    m_help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_help));
    QVERIFY(!modeTitle()->isEnabled());
    QCOMPARE(list()->geometry(), QRect(6, 6, 160, 60));
    QCOMPARE(m_help->frameGeometry(), QRect(71, 115, 320, 414));
    // The layout changes no content.
    QCOMPARE(list()->selectionModel()->selectedRows().value(0).row(), 1);
    QCOMPARE(textBox()->toPlainText(), shown);
}

void TestHelpWindow::selectionShowsText_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void TestHelpWindow::selectionShowsText()
{
    QFETCH(bool, byKeyboard);
    QVERIFY(openAndWait());
    // Sorted ignoring case; a row shows its subject field.
    QCOMPARE(rows(),
        (QStringList { field("Axis"), field("Factors"), field("graph"), field("Roots"),
            field("Vertex"), field("Zeros") }));
    QVERIFY(list()->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(textBox()->toPlainText(), QString());

    const auto pick = [&](int row) {
        if (byKeyboard) {
            list()->setFocus();
            // With nothing selected, the first Down selects the first row.
            const QModelIndexList selected = list()->selectionModel()->selectedRows();
            const int from = selected.isEmpty() ? -1 : selected.first().row();
            // One key press for each row between the selected one and the target. From no
            // selection, -1, to row 2 that is three Downs; from row 3 to row 1 it is two Ups. Only
            // one of the two loops runs.
            for (int r = from; r < row; ++r)
                QTest::keyClick(list(), Qt::Key_Down);
            for (int r = from; r > row; --r)
                QTest::keyClick(list(), Qt::Key_Up);
            return list()->selectionModel()->isSelected(list()->model()->index(row, 0));
        }
        return select(row);
    };

    QVERIFY(pick(2));
    QCOMPARE(textBox()->toPlainText(), longText("parabola"));
    QCOMPARE(textBox()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Read to the end of one text, the next one still starts at its first line.
    textBox()->verticalScrollBar()->setValue(textBox()->verticalScrollBar()->maximum());
    // Makes sure the box really was scrolled; otherwise the check for 0 after the next selection
    // would prove nothing.
    QVERIFY(textBox()->verticalScrollBar()->value() > 0);
    QVERIFY(pick(3));
    QCOMPARE(textBox()->toPlainText(), longText("root"));
    QCOMPARE(textBox()->verticalScrollBar()->value(), 0);
    QCOMPARE(textBox()->textCursor().position(), 0);

    // Commas and quotes are text like any other.
    QVERIFY(pick(1));
    QCOMPARE(textBox()->toPlainText(), QString(R"(a(x - x1)(x - x2), "factored", form)"));
    // A line of exactly 42 characters has no text.
    QVERIFY(pick(4));
    QCOMPARE(textBox()->toPlainText(), QString());
}

void TestHelpWindow::typedTextIsNotKept()
{
    // Compared again after the window is gone, so that a write made while closing would be noticed
    // as well.
    const QByteArray before = fileDigest(fileName);
    QVERIFY(openAndWait());
    QVERIFY(select(0));
    textBox()->setFocus();
    QTest::keyClicks(textBox(), "typed by the user");
    QVERIFY(textBox()->toPlainText().contains("typed by the user"));

    QVERIFY(select(5));
    QCOMPARE(textBox()->toPlainText(), QString("Where the graph meets the x axis."));
    QVERIFY(select(0));
    QCOMPARE(textBox()->toPlainText(), QString("The line of symmetry, x = -b / 2a."));
    m_help->findChild<QAction *>("mnClose")->trigger();
    // Tried repeatedly with events being processed, since the window may be destroyed only after
    // trigger has returned.
    QTRY_VERIFY(m_help.isNull());
    QCOMPARE(fileDigest(fileName), before);
}

void TestHelpWindow::firstKeyFromTheStart_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row"); // selected by the key
    QTest::addColumn<int>("rowAfterDown"); // selected by a Down that follows

    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 1;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 1;
    // End goes to the last of the six rows, index 5, so the Down that follows has nowhere to go
    // and the selection stays.
    QTest::newRow("End") << int(Qt::Key_End) << 5 << 5;
}

// The keyboard alone, in a window just opened: the first key selects a row as a list box's does,
// the first row for Down, and shows its text.
void TestHelpWindow::firstKeyFromTheStart()
{
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(int, rowAfterDown);
    // In the order of the sorted rows, not of the file; the empty entry at index 4 belongs to
    // "Vertex".
    const QStringList texts { "The line of symmetry, x = -b / 2a.",
        R"(a(x - x1)(x - x2), "factored", form)", longText("parabola"), longText("root"), "",
        "Where the graph meets the x axis." };
    QVERIFY(openAndWait());
    QCOMPARE(QApplication::focusWidget(), list());
    QVERIFY(list()->selectionModel()->selectedRows().isEmpty());

    // The key goes to whichever widget has the focus rather than straight to the list, so the test
    // also depends on the list having it from the start.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(list()->selectionModel()->selectedRows().value(0).row(), row);
    QCOMPARE(textBox()->toPlainText(), texts.at(row));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(list()->selectionModel()->selectedRows().value(0).row(), rowAfterDown);
    QCOMPARE(textBox()->toPlainText(), texts.at(rowAfterDown));
}

// A click on the subject that is already selected shows its text again, as it is in the file,
// after the user typed over it; from the start of a window just opened, by mouse alone.
void TestHelpWindow::clickOnTheSelectedRowBringsItsTextBack()
{
    const QByteArray before = fileDigest(fileName);
    QVERIFY(openAndWait());
    QVERIFY(select(0));
    QCOMPARE(textBox()->toPlainText(), QString("The line of symmetry, x = -b / 2a."));

    // The click lands in the middle of the box, below the short text, which gives the box the
    // focus and puts the cursor at the end; the typed characters are therefore appended.
    QTest::mouseClick(textBox()->viewport(), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), " typed");
    QCOMPARE(textBox()->toPlainText(), QString("The line of symmetry, x = -b / 2a. typed"));
    // Row 0 is selected already, so the selection does not change here; the text has to come back
    // because of the click itself.
    QVERIFY(select(0));
    QCOMPARE(textBox()->toPlainText(), QString("The line of symmetry, x = -b / 2a."));

    // And again, with the whole text typed away.
    textBox()->selectAll();
    QTest::keyClick(textBox(), Qt::Key_Delete);
    QCOMPARE(textBox()->toPlainText(), QString());
    QVERIFY(select(0));
    QCOMPARE(textBox()->toPlainText(), QString("The line of symmetry, x = -b / 2a."));
    m_help->findChild<QAction *>("mnClose")->trigger();
    QTRY_VERIFY(m_help.isNull());
    QCOMPARE(fileDigest(fileName), before);
}

void TestHelpWindow::openingAgainChangesNothing()
{
    QVERIFY(openAndWait());
    QVERIFY(select(2));
    // A plain pointer to compare with later, to tell the same window from a new one.
    HelpWindow *first = m_help;
    // Added while the window is open: reading the file again would give seven rows instead of six.
    QVERIFY(writeLines({ field("Added") + "later" }, true));

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(openAndWait());
    QCOMPARE(m_help.data(), first);
    QCOMPARE(TopWindows::all<HelpWindow>().size(), 1);
    // The file is not read again, and the selection and the text stay.
    QCOMPARE(rows().size(), 6);
    QCOMPARE(list()->selectionModel()->selectedRows().value(0).row(), 2);
    QCOMPARE(textBox()->toPlainText(), longText("parabola"));
}

void TestHelpWindow::closeDestroysAndNextOpeningRereads()
{
    QVERIFY(openAndWait());
    QVERIFY(select(2));
    QVERIFY(writeLines({ field("Added") + "later" }, true));
    m_help->findChild<QAction *>("mnClose")->trigger();
    QTRY_VERIFY(m_help.isNull());

    QVERIFY(openAndWait());
    QCOMPARE(rows().size(), 7);
    // Written last in the file but sorted first, as "Added" comes before "Axis".
    QCOMPARE(rows().first(), field("Added"));
    QVERIFY(list()->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(textBox()->toPlainText(), QString());
    QVERIFY(!modeTitle()->isEnabled());
    QCOMPARE(m_help->frameGeometry(), QRect(71, 115, 320, 414));
}

void TestHelpWindow::emptyList()
{
    // A missing file is not an error: opening the window creates it empty, shows an empty list and
    // brings no message.
    QVERIFY(QFile::remove(fileName));
    QVERIFY(openAndWait());
    QCOMPARE(list()->model()->rowCount(), 0);
    QCOMPARE(m_help->findChild<QLabel *>("Label1")->text(),
        QString("Select a help subject from the list at the left"));
    QCOMPARE(textBox()->toPlainText(), QString());
    QVERIFY(QFileInfo(fileName).isFile());
    QCOMPARE(QFileInfo(fileName).size(), 0);
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(textBox()->toPlainText(), QString());
    // Lets a message box that was only scheduled appear before its absence is checked.
    QCoreApplication::processEvents();
    QVERIFY(!m_help->findChild<QMessageBox *>());
}

void TestHelpWindow::unreadableFileIsTold()
{
    QVERIFY(QFile::setPermissions(fileName, {}));
    // Taking the digest needs read permission, so it is given for a moment and withdrawn again
    // before the window reads the file.
    const QByteArray before = [] {
        QFile::setPermissions(fileName, QFile::ReadOwner);
        const QByteArray sum = fileDigest(fileName);
        QFile::setPermissions(fileName, {});
        return sum;
    }();
    {
        // The block limits the lifetime of user to the trial opening and the construction of the
        // window; showing the window comes after it.
        OrdinaryUser user;
        if (!user.available())
            QSKIP(qPrintable(user.reason()));
        // Some users, such as root, can open a file that has no permissions. There would then be
        // no failure to report, so the test is skipped.
        if (QFile(fileName).open(QIODevice::ReadOnly))
            QSKIP("file permissions do not stop this user");
        m_help = new HelpWindow; // the file is read here
    }
    TopWindows::open(m_help);
    // Waits for the window to be exposed rather than active, because the message box may take the
    // activation.
    QVERIFY(QTest::qWaitForWindowExposed(m_help));
    QCOMPARE(list()->model()->rowCount(), 0);

    QMessageBox *box = nullptr;
    // box is assigned anew at each attempt, and the null test comes first so that isVisible is
    // called only on a box that was found.
    QTRY_VERIFY((box = m_help->findChild<QMessageBox *>()) && box->isVisible());
    QCOMPARE(box->parentWidget(), m_help.data());
    QCOMPARE(box->text(),
        QString("The help topics file \"pxhelp\" could not be read:\npermission denied."));
    // It does not block: the window was built and shown before it came.
    QVERIFY(m_help->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);

    // Told once: not again at the next activation.
    box->accept();
    QTRY_VERIFY(!m_help->findChild<QMessageBox *>());
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(openAndWait());
    // Gives a second message time to appear; checking at once could miss one that comes late.
    QTest::qWait(50);
    QVERIFY(!m_help->findChild<QMessageBox *>());

    QFile::setPermissions(fileName, QFile::ReadOwner);
    // The failed reading must not have replaced or emptied the file.
    QCOMPARE(fileDigest(fileName), before);
}

void TestHelpWindow::longLineAndManyRows()
{
    // 100,000 rows and a line of a million characters.
    QStringList lines;
    for (int i = 0; i < 100'000; ++i)
        lines << field("Topic " + QString::number(i)) + "text " + QString::number(i);
    const QString million = QString(1'000'000, u'x');
    // "zz Long" sorts after every "Topic", so it becomes the last row, index 100,000, although the
    // other topics are not in numeric order.
    lines << field("zz Long") + million;
    // Replaces the six records from init, which leaves 100,000 + 1 rows.
    QVERIFY(writeLines(lines));

    QVERIFY(openAndWait());
    QCOMPARE(list()->model()->rowCount(), 100'001);

    const QModelIndex last = list()->model()->index(100'000, 0);
    QCOMPARE(last.data().toString(), field("zz Long"));
    // A word of a million characters is wrapped (a hang would stop the test at its time limit),
    // and so is the next text, by its words again.
    QVERIFY(select(100'000));
    QCOMPARE(textBox()->toPlainText().size(), million.size());
    // Lets the pending layout and painting run while the long word is shown, before the next
    // selection replaces it.
    QCoreApplication::processEvents();
    QVERIFY(select(0));
    QCoreApplication::processEvents();
    // Checked after leaving the long word: whatever mode that text was shown with, an ordinary one
    // must be wrapped at its words.
    QCOMPARE(textBox()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
