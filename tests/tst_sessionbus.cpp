/*
 * Checks the SessionBus functions against real files, real X properties and the process's real
 * environment. initTestCase() has to run first, because it puts the server's name in m_display,
 * which announce() and the lookups use. announce() holds its connection in m_announcer, so the
 * selection stays owned while the code under test is given only a display name and a selection
 * name. Qt Test calls cleanup() after every test row, which ends that row's announcement. The last
 * test joins the pieces: machine identity, user name, selection and environment together decide
 * whether DBUS_SESSION_BUS_ADDRESS is changed.
 */
#include "app/sessionbus.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

// Finding the session bus that dbus-launch announced on an X display. The test runs an X
// server of its own and announces buses on it as dbus-launch does: a window that carries the
// address in a property and owns the user's and machine's selection.
class TestSessionBus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void machineIdIsTheFirstValidFile_data();
    void machineIdIsTheFirstValidFile();
    void announcedAddressIsRead_data();
    void announcedAddressIsRead();
    void nothingAnnouncedFindsNothing();
    void adoptedOnlyWhereLibdbusWouldAutolaunch_data();
    void adoptedOnlyWhereLibdbusWouldAutolaunch();

private:
    // How announce() writes the property. StringWithZero counts a final zero byte as part of the
    // value, Cardinal stores the same bytes as 32-bit items, and None leaves the property off
    // although the selection is still owned.
    enum class Value { String, StringWithZero, Cardinal, None };
    // Announces address under the selection; the announcement lasts while the connection is
    // open, as dbus-launch's lasts while it runs.
    void announce(const QByteArray &selection, const QByteArray &address, Value value);

    QProcess m_server;
    // In the form ":99", ready for xcb_connect() and for DISPLAY.
    QByteArray m_display;
    // Closing the connection is what withdraws an announcement: the server then destroys the
    // client's window, and the selection loses its owner.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_announcer { nullptr,
        &xcb_disconnect };
};

namespace {

// Creates the atom if the server does not know the name yet, and waits for the reply. A failed
// request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t *c, const QByteArray &name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c,
        xcb_intern_atom(c, false, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// 32 digits with letters in both cases, so the rows also show that an identity is accepted and
// returned without a change of case.
const QByteArray validId = "0123456789abcdef0123456789ABCDEF";

} // namespace

// The display number arrives on descriptor 1, the standard output that QProcess reads. With
// -noreset the server keeps its state when the last client leaves, which happens between rows.
void TestSessionBus::initTestCase()
{
    // -displayfd: the server picks a free display and reports its number when it is ready.
    m_server.start(QStringLiteral(PX_XVFB),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
            QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("320x200x24") });
    QVERIFY2(m_server.waitForStarted(), "the X server Xvfb (package xvfb) is needed");
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine(), 20000);
    // The line "99\n" becomes ":99"; an empty line would leave the bare colon that the next check
    // rejects.
    m_display = ':' + m_server.readLine().trimmed();
    QVERIFY(m_display.size() > 1);
}

void TestSessionBus::cleanupTestCase()
{
    // The client goes before its server, so the connection is closed while the other end still
    // runs.
    m_announcer.reset();
    m_server.terminate();
    m_server.waitForFinished();
}

void TestSessionBus::cleanup()
{
    // Runs after failed rows too, so a row that expects to find nothing does not meet the previous
    // row's owner.
    m_announcer.reset();
}

// The selection is taken last, after the window has its property. The server handles one
// connection's requests in order, so whoever sees the owner can already read the address.
void TestSessionBus::announce(const QByteArray &selection, const QByteArray &address, Value value)
{
    m_announcer.reset(xcb_connect(m_display.constData(), nullptr));
    xcb_connection_t *c = m_announcer.get();
    // xcb_connect() does not return null on failure; the error has to be asked of the connection
    // object.
    QVERIFY(!xcb_connection_has_error(c));
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    // The window is never mapped. An input-only window must have depth and border width zero,
    // which the first XCB_COPY_FROM_PARENT and the 0 after the size provide.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, -20, -20, 10, 10, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const QByteArray data = value == Value::StringWithZero ? address + '\0' : address;
    if (value != Value::None) {
        // The length counts items of the given format, not bytes: "abcdefgh" as Cardinal is 8 / 4
        // = 2 items of 32 bits, and as String 8 items of 8 bits. An empty address still creates
        // the property, with length 0.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_DBUS_SESSION_BUS_ADDRESS"),
            value == Value::Cardinal ? XCB_ATOM_CARDINAL : XCB_ATOM_STRING,
            value == Value::Cardinal ? 32 : 8,
            static_cast<uint32_t>(value == Value::Cardinal ? data.size() / 4 : data.size()),
            data.constData());
    }
    xcb_set_selection_owner(c, window, atom(c, selection), XCB_CURRENT_TIME);
    // Waiting for a reply sends the buffered requests and proves that the server has handled them.
    // Otherwise a lookup on another connection could come before the selection has its owner.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // a round trip
}

void TestSessionBus::machineIdIsTheFirstValidFile_data()
{
    QTest::addColumn<QByteArrayList>("contents"); // one file each; "-" is a missing file
    QTest::addColumn<QByteArray>("expected"); // empty: none

    // The second file differs in its first digit only, so an answer taken from the wrong file
    // shows.
    QTest::newRow("first") << QByteArrayList { validId + '\n', "f" + validId.mid(1) + '\n' }
                           << validId;
    QTest::newRow("without a line break") << QByteArrayList { validId } << validId;
    QTest::newRow("trailing blanks") << QByteArrayList { validId + " \t\r\n" } << validId;
    QTest::newRow("first missing") << QByteArrayList { "-", validId + '\n' } << validId;
    QTest::newRow("first empty") << QByteArrayList { "", validId } << validId;
    // 31 digits here and 33 in the next row, one to either side of the required 32.
    QTest::newRow("too short") << QByteArrayList { validId.left(31) + '\n' } << QByteArray();
    QTest::newRow("too long") << QByteArrayList { validId + "0\n" } << QByteArray();
    QTest::newRow("not hexadecimal")
        << QByteArrayList { "g" + validId.mid(1) + '\n', "-" } << QByteArray();
    // The first line is empty, and the valid identity after it must not be searched for.
    QTest::newRow("only on the second line")
        << QByteArrayList { '\n' + validId + '\n' } << QByteArray();
    QTest::newRow("none") << QByteArrayList { "-", "-" } << QByteArray();
}

void TestSessionBus::machineIdIsTheFirstValidFile()
{
    QFETCH(QByteArrayList, contents);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QList<QByteArray> paths;
    for (qsizetype i = 0; i < contents.size(); ++i) {
        // A missing file still gets its path in the list; only its creation is skipped.
        paths.append(QFile::encodeName(dir.filePath(QString::number(i))));
        if (contents[i] == "-")
            continue;
        // The file object ends with each pass of the loop, which closes the file and writes its
        // contents out before machineId() reads it.
        QFile file(QFile::decodeName(paths.last()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents[i]);
    }
    // A braced list has its length fixed in the source, so one and two paths need separate calls.
    // The rows therefore hold one or two files.
    const std::optional<std::string> id = paths.size() == 1
        ? SessionBus::machineId({ paths[0].constData() })
        : SessionBus::machineId({ paths[0].constData(), paths[1].constData() });
    QCOMPARE(QByteArray(id.value_or(std::string()).c_str()), expected);
}

void TestSessionBus::announcedAddressIsRead_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("expected"); // empty: none

    const QByteArray address = "unix:path=/tmp/dbus-AbC123,guid=0123456789abcdef0123456789abcdef";
    QTest::newRow("string") << int(Value::String) << address << address;
    QTest::newRow("string with its zero") << int(Value::StringWithZero) << address << address;
    QTest::newRow("escaped path") << int(Value::String) << QByteArray("unix:path=/tmp/a%20b")
                                  << QByteArray("unix:path=/tmp/a%20b");
    // The address is passed but not written, so this row has an owner without the property.
    QTest::newRow("no address") << int(Value::None) << address << QByteArray();
    QTest::newRow("not a string") << int(Value::Cardinal) << QByteArray("abcdefgh") << QByteArray();
    QTest::newRow("empty") << int(Value::String) << QByteArray() << QByteArray();
    // A forbidden character voids the whole value; the part before it is not returned. The escaped
    // row above shows that %20 is accepted and stays encoded.
    QTest::newRow("a line break") << int(Value::String) << QByteArray("unix:path=/tmp/x\nrm")
                                  << QByteArray();
    QTest::newRow("a blank") << int(Value::String) << QByteArray("unix:path=/tmp/a b")
                             << QByteArray();
}

void TestSessionBus::announcedAddressIsRead()
{
    QFETCH(int, value);
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, expected);

    const std::string selection = SessionBus::announcementSelection("student", validId.constData());
    // The user's name comes before the machine identity, whose letters keep their case.
    QCOMPARE(selection.c_str(), "_DBUS_SESSION_BUS_SELECTION_student_" + validId);
    announce(QByteArray(selection.c_str()), address, Value(value));
    const std::optional<std::string> found
        = SessionBus::announcedAddress(m_display.constData(), selection);
    QCOMPARE(QByteArray(found.value_or(std::string()).c_str()), expected);
}

void TestSessionBus::nothingAnnouncedFindsNothing()
{
    // Neither the selection's name nor the property's has ever been made on a fresh server
    // for this user; then another user's announcement must not be taken either.
    const std::string mine = SessionBus::announcementSelection("nobody-here", validId.constData());
    QVERIFY(!SessionBus::announcedAddress(m_display.constData(), mine));
    announce(
        "_DBUS_SESSION_BUS_SELECTION_someone_" + validId, "unix:path=/tmp/theirs", Value::String);
    QVERIFY(!SessionBus::announcedAddress(m_display.constData(), mine));
    QVERIFY(!SessionBus::announcedAddress(":99999", mine)); // no such display
}

void TestSessionBus::adoptedOnlyWhereLibdbusWouldAutolaunch_data()
{
    QTest::addColumn<QByteArray>("present"); // DBUS_SESSION_BUS_ADDRESS before; "-": unset
    QTest::addColumn<bool>("display");
    QTest::addColumn<bool>("userBusSocket");
    QTest::addColumn<bool>("adopted");

    QTest::newRow("no address") << QByteArray("-") << true << false << true;
    // A variable that is set but empty counts as given and is left alone, unlike an unset one.
    QTest::newRow("empty address") << QByteArray("") << true << false << false;
    QTest::newRow("address given") << QByteArray("unix:path=/tmp/given") << true << false << false;
    QTest::newRow("no display") << QByteArray("-") << false << false << false;
    QTest::newRow("per-user bus") << QByteArray("-") << true << true << false;
}

// Builds the surroundings first, then changes the environment, calls adoptAnnouncedBus() once, and
// restores the environment before comparing.
void TestSessionBus::adoptedOnlyWhereLibdbusWouldAutolaunch()
{
    QFETCH(QByteArray, present);
    QFETCH(bool, display);
    QFETCH(bool, userBusSocket);
    QFETCH(bool, adopted);

    // The announcement the program would look for: this user's, on this machine.
    const std::optional<std::string> machine = SessionBus::machineId();
    const QByteArray announced = "unix:path=/tmp/announced-bus";
    // Without a machine identity there is no selection name to announce under, and every row then
    // expects the variable unchanged.
    if (machine) {
        passwd *entry = getpwuid(getuid());
        QVERIFY(entry);
        announce(QByteArray(SessionBus::announcementSelection(entry->pw_name, *machine).c_str()),
            announced, Value::String);
    }

    QTemporaryDir runtimeDir;
    QVERIFY(runtimeDir.isValid());
    // A listening socket of this user's where libdbus looks for the per-user bus.
    const int userBus = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(userBus >= 0);
    // Closes the socket on every way out, including a failed check below.
    const auto closeUserBus = qScopeGuard([userBus] { close(userBus); });
    // Without this step the socket stays unbound, and the runtime directory holds no file named
    // "bus".
    if (userBusSocket) {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(runtimeDir.filePath(QStringLiteral("bus")));
        // Strictly less, so that at least one zero of the cleared structure remains after the path
        // as its terminator.
        QVERIFY(std::size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        QVERIFY(bind(userBus, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(listen(userBus, 1) == 0);
    }

    const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // qgetenv() gives an empty array for both an unset and an empty variable, so whether it was
    // set is kept separately.
    const bool hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedDisplay = qgetenv("DISPLAY");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    if (present == "-")
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", present);
    if (display)
        qputenv("DISPLAY", m_display);
    else
        qunsetenv("DISPLAY");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));

    SessionBus::adoptAnnouncedBus();
    // Both results are taken before the restore below overwrites them. The restore in turn
    // precedes the comparisons, because a failing QCOMPARE returns at once and would leave the
    // changed environment to later rows.
    const QByteArray after = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const bool setAfter = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");

    if (hadAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DISPLAY", savedDisplay);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);

    if (adopted && machine) {
        QCOMPARE(after, announced);
    } else {
        // Left as it was; without a machine identity nothing can be looked up either.
        QCOMPARE(setAfter, present != "-");
        if (present != "-")
            QCOMPARE(after, present);
    }
}

// Makes a QCoreApplication, enough for QProcess and the timed wait, so the test program needs no
// display itself.
QTEST_GUILESS_MAIN(TestSessionBus)
#include "tst_sessionbus.moc"
