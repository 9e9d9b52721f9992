// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <algorithm>

// A device that delivers its bytes in pieces of a given size, as a pipe or a slow disk may,
// and then ends or, as a disk does with a bad sector, fails.
class PieceDevice : public QIODevice {
public:
    explicit PieceDevice(const QByteArray &bytes, qint64 pieceSize = 7, bool failAtEnd = true)
        : m_bytes(bytes)
        , m_pieceSize(pieceSize)
        , m_failAtEnd(failAtEnd)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>({ maxSize, m_pieceSize, m_bytes.size() - m_pos });
        if (n <= 0) {
            if (!m_failAtEnd)
                return 0;
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        std::copy_n(m_bytes.constData() + m_pos, n, data);
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_pos = 0;
    qint64 m_pieceSize;
    bool m_failAtEnd;
};
