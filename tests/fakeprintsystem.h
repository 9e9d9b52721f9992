// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Stand-ins for the print system's lpstat and lp, made by the test in a folder of their own
// that becomes the whole PATH while the fixture lives, so no real print queue is ever reached.
// lpstat answers with the given lines; lp records its arguments, waits while a file "hold"
// lies in the folder, then writes the given error line, notes that it ran to its end and ends
// with the given status. The
// scripts name every program by its full path, as PATH holds nothing else.
class FakePrintSystem {
public:
    // With no lpstat answer given, the folder holds neither program: no print system's tools.
    explicit FakePrintSystem(
        const QByteArray &lpstatAnswer = {}, const QByteArray &lpError = {}, int lpStatus = 0)
        : m_path(qgetenv("PATH"))
    {
        if (!lpstatAnswer.isNull()) {
            write("lpstat", "#!/bin/sh\nprintf '" + lpstatAnswer + "'\n");
            write("lp",
                "#!/bin/sh\n"
                "dir=$(/usr/bin/dirname \"$0\")\n"
                "printf '%s\\n' \"$@\" > \"$dir/arguments\"\n"
                "n=0\n"
                "while [ -e \"$dir/hold\" ] && [ $n -lt 1200 ]; do /bin/sleep 0.05; n=$((n+1)); "
                "done\n"
                "printf '%s' '"
                    + lpError + "' >&2\n" + ": > \"$dir/finished\"\n" + "exit "
                    + QByteArray::number(lpStatus) + "\n");
        }
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }

    ~FakePrintSystem() { qputenv("PATH", m_path); }

    // lp waits from now on until release().
    void hold() { QFile(file("hold")).open(QIODevice::WriteOnly); }
    void release() { QFile::remove(file("hold")); }
    bool lpRan() const { return QFile::exists(file("arguments")); }
    bool lpFinished() const { return QFile::exists(file("finished")); }

    QStringList lpArguments() const
    {
        QFile arguments(file("arguments"));
        if (!arguments.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(arguments.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString file(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    void write(const char *name, const QByteArray &script)
    {
        QFile program(file(name));
        program.open(QIODevice::WriteOnly);
        program.write(script);
        program.close();
        program.setPermissions(
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QTemporaryDir m_dir;
    QByteArray m_path;
};
