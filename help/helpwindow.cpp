#include "help/helpwindow.h"

#include "help/helptopics.h"
#include "help/topiclistmodel.h"
#include "help/topiclistview.h"
#include "ui/colours.h"
#include "ui/fixeddialog.h"
#include "ui/fonts.h"
#include "ui/menubarkeys.h"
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
constexpr int designedHeight = 4995; // replaced by the reading layout before the first show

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

HELP::HELP(QWidget *parent)
    : QMainWindow(parent, FixedDialog::flags)
{
    FixedDialog::prepare(this, "Help");

    createMenus();
    createControls();
    retranslateUi();

    m_placement = WindowPlacement::place(this,
        QRect(Twips::point(windowLeft, windowTop), Twips::size(windowWidth, designedHeight)),
        WindowPlacement::Fixed);
    loadTopics();
    ApplyReadingLayout();
    lstHelp->setFocus();
}

void HELP::createMenus()
{
    mnMode = menuBar()->addMenu(QString());
    mnMode->setObjectName(QStringLiteral("mnMode"));
    mnRead = mnMode->addAction(QString());
    mnRead->setObjectName(QStringLiteral("mnRead"));
    mnWrite = mnMode->addAction(QString());
    mnWrite->setObjectName(QStringLiteral("mnWrite"));
    // Unavailable from the start, so that not even the first moments before the activation
    // offer it.
    mnMode->menuAction()->setEnabled(false);
    // Greyed as on the classic desktop, readable on the grey bar.
    QPalette barPalette = menuBar()->palette();
    barPalette.setColor(QPalette::Disabled, QPalette::ButtonText, Colours::midGrey);
    barPalette.setColor(QPalette::Disabled, QPalette::WindowText, Colours::midGrey);
    menuBar()->setPalette(barPalette);

    mnClose = menuBar()->addAction(QString());
    mnClose->setObjectName(QStringLiteral("mnClose"));
    connect(mnClose, &QAction::triggered, this, &HELP::mnClose_Click);
    MenuBarKeys::install(this);
}

void HELP::createControls()
{
    QWidget *client = FixedDialog::createClient(this);

    lstHelp = new TopicListView(client);
    lstHelp->setObjectName(QStringLiteral("lstHelp"));
    lstHelp->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHelp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A row shows its line from the first character and is clipped at the list's edge.
    lstHelp->setTextElideMode(Qt::ElideNone);
    lstHelp->setWordWrap(false);
    lstHelp->setUniformItemSizes(true);
    lstHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::rect(2640, 120, 1935, 735));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(Fonts::sans(9.75, false));
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, Colours::windowText);
    Label1->setPalette(labelPalette);

    txtHelpText = new QPlainTextEdit(client);
    txtHelpText->setObjectName(QStringLiteral("txtHelpText"));
    txtHelpText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtHelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelpText->setTabChangesFocus(true);
}

// Every fixed text of the window.
void HELP::retranslateUi()
{
    setWindowTitle(tr("Help"));
    mnMode->setTitle(tr("Mode"));
    mnRead->setText(tr("Read"));
    mnWrite->setText(tr("Write"));
    mnClose->setText(tr("Close"));
    Label1->setText(tr("Select a help subject from the list at the left"));
}

void HELP::loadTopics()
{
    HelpTopics::LoadResult topics = HelpTopics::LoadHelpTopics();
    m_problem = topics.problem;
    m_topics = new TopicListModel(topics.entries, this);
    lstHelp->setModel(m_topics);
    // A list box's click: a new selection, by mouse or keyboard, and a click on the row that is
    // already selected, which brings its text back after the user typed over it.
    connect(lstHelp->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &HELP::lstHelp_Click);
    connect(lstHelp, &QAbstractItemView::clicked, this, &HELP::lstHelp_Click);
}

void HELP::ApplyReadingLayout()
{
    const int width = Twips::fromPixels(m_placement->outer().width());
    const QRect list(listLeft, listTop, width / 2, listHeight);
    lstHelp->setGeometry(Twips::rect(list.left(), list.top(), list.width(), list.height()));
    const QRect text(
        listLeft, list.top() + list.height() + textGap, width - textWidthMargin, textHeight);
    txtHelpText->setGeometry(Twips::rect(text.left(), text.top(), text.width(), text.height()));
    setOuterSize(Twips::size(width, text.top() + text.height() + heightBelowText));

    QPalette listPalette = lstHelp->palette();
    listPalette.setColor(QPalette::Text, Colours::black);
    lstHelp->setPalette(listPalette);
    txtHelpText->setFont(Fonts::sans(9.75, false));
}

void HELP::setOuterSize(const QSize &outer)
{
    if (m_placement->outer().size() == outer)
        return;
    // Only the size changes: the window stays where it is, wherever the user moved it.
    const QPoint corner = isVisible() ? frameGeometry().topLeft() : m_placement->outer().topLeft();
    m_placement = WindowPlacement::place(this, QRect(corner, outer), WindowPlacement::Fixed);
}

bool HELP::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}

void HELP::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    // Told once the window stands on the screen, so that the message has it behind it.
    if (!m_problem.isEmpty())
        QMetaObject::invokeMethod(this, &HELP::tellProblem, Qt::QueuedConnection);
}

void HELP::Form_Activate()
{
    ApplyReadingLayout();
    mnMode->menuAction()->setEnabled(false);
}

void HELP::lstHelp_Click()
{
    const QModelIndexList selected = lstHelp->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    // The text stands untouched: so it does at the release of the click whose press selected
    // the row.
    if (row == m_shownRow && !txtHelpText->document()->isModified())
        return;
    const QString text = HelpTopics::SplitHelpEntry(m_topics->entry(row)).text;
    // Emptied first, so that the old text is never laid out again in the new text's mode. The
    // new text shows from its first line: setting it puts the cursor and the view at its start.
    txtHelpText->clear();
    txtHelpText->setWordWrapMode(wrapModeFor(text));
    txtHelpText->setPlainText(text);
    txtHelpText->document()->setModified(false);
    m_shownRow = row;
}

void HELP::mnClose_Click()
{
    close();
}

void HELP::tellProblem()
{
    auto *box
        = new QMessageBox(QMessageBox::Warning, windowTitle(), m_problem, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("problemMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
