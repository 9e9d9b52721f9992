// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

// What a window says to a screen reader without moving the keyboard focus: the results of a
// change, an explanation that opens, where the focus went.
//
// Qt 6.4 has no announcement event, and Orca 43 speaks no change of a name or a description
// (Qt sends the object instead of the new text with the event). Orca does speak a notification
// that is shown, so the announcer is an empty widget in the role of a notification, one pixel
// in a corner of its parent, transparent for the mouse and never focused: to say a text it is
// hidden, given the text as its name and shown again. Orca starts it with the word
// "notification".
//
// Texts announced in quick succession, as a held key steps a coefficient, are said once: the
// announcement waits until no newer one has come for a moment (settleMilliseconds), and the
// newest replaces what was waiting. Nothing is done while no screen reader listens.
class Announcer : public QWidget {
    Q_OBJECT

public:
    static constexpr int settleMilliseconds = 250;

    explicit Announcer(QWidget *parent);

    void announce(const QString &text);

signals:
    // The text has just been handed to the screen reader.
    void announced(const QString &text);

private:
    void sayPending();

    QTimer m_timer;
    QString m_pending;
};
