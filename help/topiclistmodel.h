// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The rows of the help-topics list: one row per entry, read-only, in the order given. A row
// shows its entry from the first character up to the end of the subject field: the list is
// too narrow for more, and a row clipped at the list's edge would otherwise let the start of
// a topic's text peek out after a short subject in a narrow font. Handing the view only the
// field also keeps a line of a million characters cheap to draw. The model does not sort; the
// entries arrive sorted. A screen reader reads a row as its subject followed by its text.
class TopicListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit TopicListModel(const QStringList &entries, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The whole entry of a row, as read from the file.
    QString entry(int row) const { return m_entries.value(row); }

private:
    QString accessibleText(int row) const;

    QStringList m_entries;
};
