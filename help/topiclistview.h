// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>

// The help-topics list: a list view that takes the keyboard as a list box does. While no row is
// selected, the row with the focus frame (the first one, once the list has the focus) is where
// the keyboard starts: Up or Down selects that row rather than moving past it, and a key that
// leaves the frame where it is, such as Home on the first row, selects it. A screen reader is
// then told of the row as if the focus had just moved to it.
class TopicListView : public QListView {
    Q_OBJECT

public:
    explicit TopicListView(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void tellFocusedRow();
};
