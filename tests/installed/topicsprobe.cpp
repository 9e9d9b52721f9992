// SPDX-License-Identifier: MIT
// A probe loaded into the real program as a Qt generic plug-in (QT_QPA_GENERIC_PLUGINS), so that
// a test can see what its help window lists without changing the program: once the explorer
// window stands, it chooses "Search", reads the help window's list and writes what it found as
// JSON to the file named by PX_PROBE_OUTPUT, then chooses "Exit Application".
//
// It writes the program's working folder, the width a row's text has in the list and, for each
// row, its subject, the text the window shows when it is selected and the width the subject
// takes in the list's font, all in pixels.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int subjectWidth = 42; // the subject field of an entry

QWidget *topLevelHolding(const char *objectName)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (window->objectName() == QLatin1String(objectName)
            || window->findChild<QWidget *>(QLatin1String(objectName)))
            return window;
    }
    return nullptr;
}

QAction *action(QWidget *window, const char *objectName)
{
    return window ? window->findChild<QAction *>(QLatin1String(objectName)) : nullptr;
}

class TopicsProbe : public QObject {
public:
    TopicsProbe()
    {
        // The generic plug-ins are made while the application is; the windows come later.
        connect(&m_poll, &QTimer::timeout, this, &TopicsProbe::step);
        m_poll.start(50);
    }

private:
    void step()
    {
        QWidget *explorer = topLevelHolding("px");
        if (!explorer)
            return;
        auto *list = qobject_cast<QAbstractItemView *>([] {
            QWidget *help = topLevelHolding("lstHelp");
            return help ? help->findChild<QWidget *>(QStringLiteral("lstHelp")) : nullptr;
        }());
        if (!list) {
            if (!m_searched) {
                m_searched = true;
                if (QAction *search = action(explorer, "mnSearch"))
                    search->trigger();
            }
            return;
        }
        m_poll.stop();
        write(*list);
        // A message about the file would wait for its button.
        while (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        if (QAction *exit = action(explorer, "mnExit"))
            exit->trigger();
    }

    // Selects each row in turn, as the user would, and takes the text the window shows for it.
    static void write(QAbstractItemView &list)
    {
        const QFontMetrics metrics(list.font());
        const auto *shown
            = list.window()->findChild<QPlainTextEdit *>(QStringLiteral("txtHelpText"));
        QJsonArray rows;
        const QAbstractItemModel *model = list.model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            list.setCurrentIndex(index);
            QString subject = model->data(index).toString().left(subjectWidth);
            while (subject.endsWith(u' '))
                subject.chop(1);
            rows.append(QJsonObject {
                { QStringLiteral("subject"), subject },
                { QStringLiteral("text"), shown ? shown->toPlainText() : QString() },
                { QStringLiteral("subjectPixels"), metrics.horizontalAdvance(subject) },
            });
        }
        // A row's text stands inside the margins the style gives an item view's text.
        const int textMargin
            = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
        const QJsonObject found {
            { QStringLiteral("folder"), QDir::currentPath() },
            { QStringLiteral("rowPixels"), list.viewport()->width() - 2 * textMargin },
            { QStringLiteral("rows"), rows },
        };
        QFile out(qEnvironmentVariable("PX_PROBE_OUTPUT"));
        if (out.open(QIODevice::WriteOnly))
            out.write(QJsonDocument(found).toJson());
    }

    QTimer m_poll;
    bool m_searched = false;
};

class TopicsProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "topicsprobe.json")

public:
    QObject *create(const QString &key, const QString &) override
    {
        return key.compare(QLatin1String("pxtopicsprobe"), Qt::CaseInsensitive) == 0
            ? new TopicsProbe
            : nullptr;
    }
};

} // namespace

#include "topicsprobe.moc"
