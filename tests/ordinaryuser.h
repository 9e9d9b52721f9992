// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

// While it lives, the test process checks file access as an ordinary user would: permissions
// stop nothing for root, so a root test switches its effective user and group to "nobody"
// (keeping root as the saved user, to switch back at the end). An ordinary user stays as it
// is. available() is false, with a reason, when no such switch can be made.
class OrdinaryUser {
public:
    OrdinaryUser()
    {
        if (geteuid() != 0)
            return;
        const passwd *nobody = getpwnam("nobody");
        if (!nobody || nobody->pw_uid == 0) {
            m_reason = QStringLiteral("no user \"nobody\" to read the file as");
            return;
        }
        m_groups = getgroups(int(sizeof m_savedGroups / sizeof *m_savedGroups), m_savedGroups);
        if (m_groups < 0) {
            m_reason = QStringLiteral("cannot read the groups of the root user");
            return;
        }
        const gid_t group = nobody->pw_gid;
        if (setgroups(1, &group) != 0 || setegid(group) != 0 || seteuid(nobody->pw_uid) != 0) {
            restore();
            m_reason = QStringLiteral("cannot switch to the user \"nobody\"");
            return;
        }
    }

    ~OrdinaryUser() { restore(); }

    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    bool available() const { return m_reason.isEmpty(); }
    QString reason() const { return m_reason; }

private:
    void restore()
    {
        if (m_groups < 0)
            return;
        bool back = seteuid(0) == 0;
        back = setegid(0) == 0 && back;
        back = setgroups(size_t(m_groups), m_savedGroups) == 0 && back;
        m_groups = -1;
        if (!back)
            qFatal("cannot switch back to the root user");
    }

    gid_t m_savedGroups[64] = {};
    int m_groups = -1;
    QString m_reason;
};
