#include "help/topiclistmodel.h"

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
    return {};
}

Qt::ItemFlags TopicListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
