// SPDX-License-Identifier: MIT
#include "help/helpwindow.h"

#include "help/helptopics.h"
#include "help/topiclistmodel.h"
#include "help/topiclistview.h"
#include "ui/colours.h"
#include "ui/fixeddialog.h"
#include "ui/fonts.h"
#include "ui/menubarkeys.h"
#include "ui/palettes.h"
#include "ui/twips.h"
#include "ui/windowplacement.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace {

// The window's place on the screen and its width, in twips, the same at every opening; its
// height comes from the reading layout.
constexpr int windowLeft = 1065;
constexpr int windowTop = 1725;
constexpr int windowWidth = 4800;
constexpr int heightBeforeLayout = 4995; // replaced by the reading layout before the first show

// The reading layout, in twips.
constexpr int listLeft = 90;
constexpr int listTop = 90;
constexpr int listHeight = 900;
constexpr int textGap = 60; // between the list and the text box
constexpr int textWidthMargin = 210; // the text box is this much narrower than the window
constexpr int textHeight = 4500;
constexpr int heightBelowText = 660; // the window's frame, title bar and menu bar

// The toolkit breaks a word too long for a line in a time that grows with the square of its
// length: a run of 100,000 characters without a blank takes seconds. Such a run is broken
// anywhere in any case, so a text holding one is wrapped anywhere throughout; every other
// text wraps at word boundaries.
QTextOption::WrapMode wrapModeFor(QStringView text)
{
    constexpr qsizetype longestWord = 1000;
    qsizetype run = 0;
    for (const QChar ch : text) {
        run = ch.isSpace() ? 0 : run + 1;
        if (run > longestWord)
            return QTextOption::WrapAnywhere;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QMainWindow(parent, FixedDialog::flags)
{
    FixedDialog::prepare(this, "Help");

    createMenus();
    createControls();
    setTexts();

    m_placement = WindowPlacement::place(this,
        QRect(Twips::point(windowLeft, windowTop), Twips::size(windowWidth, heightBeforeLayout)),
        WindowPlacement::Fixed);
    loadTopics();
    applyReadingLayout();
    m_topicList->setFocus();
}

void HelpWindow::createMenus()
{
    m_modeMenu = menuBar()->addMenu(QString());
    m_modeMenu->setObjectName(QStringLiteral("mnMode"));
    m_readAction = m_modeMenu->addAction(QString());
    m_readAction->setObjectName(QStringLiteral("mnRead"));
    m_writeAction = m_modeMenu->addAction(QString());
    m_writeAction->setObjectName(QStringLiteral("mnWrite"));
    // Unavailable from the start, so that not even the first moments before the activation
    // offer it.
    m_modeMenu->menuAction()->setEnabled(false);
    // The unavailable title shows in the window's palette's readable grey
    // (Colours::unavailableText); the menu, which never opens, takes the window's palette too.
    Palettes::fix(this);

    m_closeAction = FixedDialog::addCloseCommand(this, "mnClose");
    MenuBarKeys::install(this);
}

void HelpWindow::createControls()
{
    QWidget *client = FixedDialog::createClient(this);

    m_topicList = new TopicListView(client);
    m_topicList->setObjectName(QStringLiteral("lstHelp"));
    m_topicList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_topicList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A row shows its line from the first character and is clipped at the list's edge.
    m_topicList->setTextElideMode(Qt::ElideNone);
    m_topicList->setWordWrap(false);
    m_topicList->setUniformItemSizes(true);
    m_topicList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_topicList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_instruction = FixedDialog::createLabel(client, "Label1", QRect(2640, 120, 1935, 735));
    m_instruction->setFont(Fonts::sans(9.75, false));
    // The instruction is the list's label, which a screen reader reads with it.
    m_instruction->setBuddy(m_topicList);

    m_topicText = new QPlainTextEdit(client);
    m_topicText->setObjectName(QStringLiteral("txtHelpText"));
    m_topicText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_topicText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_topicText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_topicText->setTabChangesFocus(true);
}

// Every fixed text of the window, set once while it is built: the language is chosen at the
// program's start and never changes while a window is open.
void HelpWindow::setTexts()
{
    setWindowTitle(tr("Help"));
    m_modeMenu->setTitle(tr("Mode"));
    m_readAction->setText(tr("Read"));
    m_writeAction->setText(tr("Write"));
    m_closeAction->setText(tr("Close"));
    m_instruction->setText(tr("Select a help subject from the list at the left"));
    // For a screen reader, which has no place to tell them apart by.
    m_topicList->setAccessibleName(tr("Help subjects"));
    m_topicText->setAccessibleName(tr("Topic"));
}

void HelpWindow::loadTopics()
{
    HelpTopics::LoadResult topics = HelpTopics::load();
    m_problem = topics.problem;
    m_topics = new TopicListModel(topics.entries, this);
    m_topicList->setModel(m_topics);
    // An empty list looks empty; a screen reader says so when it reaches the list.
    if (m_topics->rowCount() == 0)
        m_topicList->setAccessibleDescription(tr("There are no topics."));
    // A list box's click: a new selection, by mouse or keyboard, and a click on the row that is
    // already selected, which brings its text back after the user typed over it.
    connect(m_topicList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &HelpWindow::topicChosen);
    connect(m_topicList, &QAbstractItemView::clicked, this, &HelpWindow::topicChosen);
}

void HelpWindow::applyReadingLayout()
{
    const int width = Twips::fromPixels(m_placement->outer().width());
    const QRect list(listLeft, listTop, width / 2, listHeight);
    m_topicList->setGeometry(Twips::rect(list.left(), list.top(), list.width(), list.height()));
    const QRect text(
        listLeft, list.top() + list.height() + textGap, width - textWidthMargin, textHeight);
    m_topicText->setGeometry(Twips::rect(text.left(), text.top(), text.width(), text.height()));
    setOuterSize(Twips::size(width, text.top() + text.height() + heightBelowText));

    QPalette listPalette = m_topicList->palette();
    listPalette.setColor(QPalette::Text, Colours::black);
    m_topicList->setPalette(listPalette);
    m_topicText->setFont(Fonts::sans(9.75, false));
}

void HelpWindow::setOuterSize(const QSize &outer)
{
    if (m_placement->outer().size() == outer)
        return;
    // Only the size changes: the window stays where it is, wherever the user moved it.
    const QPoint corner = isVisible() ? frameGeometry().topLeft() : m_placement->outer().topLeft();
    m_placement = WindowPlacement::place(this, QRect(corner, outer), WindowPlacement::Fixed);
}

bool HelpWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        windowActivated();
    return QMainWindow::event(event);
}

void HelpWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    // Told once the window stands on the screen, so that the message has it behind it.
    if (!m_problem.isEmpty())
        QMetaObject::invokeMethod(this, &HelpWindow::tellProblem, Qt::QueuedConnection);
}

void HelpWindow::windowActivated()
{
    applyReadingLayout();
    m_modeMenu->menuAction()->setEnabled(false);
}

void HelpWindow::topicChosen()
{
    const QModelIndexList selected = m_topicList->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    // The text stands untouched: so it does at the release of the click whose press selected
    // the row.
    if (row == m_shownRow && !m_topicText->document()->isModified())
        return;
    const QString text = HelpTopics::splitEntry(m_topics->entry(row)).text;
    // Emptied first, so that the old text is never laid out again in the new text's mode. The
    // new text shows from its first line: setting it puts the cursor and the view at its start.
    m_topicText->clear();
    m_topicText->setWordWrapMode(wrapModeFor(text));
    m_topicText->setPlainText(text);
    m_topicText->document()->setModified(false);
    m_shownRow = row;
}

void HelpWindow::tellProblem()
{
    auto *box
        = new QMessageBox(QMessageBox::Warning, windowTitle(), m_problem, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("problemMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
