// SPDX-License-Identifier: MIT
#include "help/topiclistmodel.h"

#include "explorer/spokenmath.h"
#include "help/helptopics.h"

TopicListModel::TopicListModel(const QStringList &entries, QObject *parent)
    : QAbstractListModel(parent)
    , m_entries(entries)
{
}

int TopicListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant TopicListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return HelpTopics::subjectField(m_entries.at(index.row())).toString();
    if (role == Qt::AccessibleTextRole)
        return accessibleText(index.row());
    return {};
}

Qt::ItemFlags TopicListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

// A screen reader reads a row with its topic, so that choosing a subject by the keyboard says
// its text; the subject without the blanks that fill its field, the mathematics in words.
QString TopicListModel::accessibleText(int row) const
{
    const HelpTopics::Entry entry = HelpTopics::splitEntry(m_entries.at(row));
    const QString subject = entry.subject.trimmed();
    const QString text = entry.text.trimmed();
    return SpokenMath::words(text.isEmpty() ? subject : subject + QStringLiteral(". ") + text);
}
