// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The checks of the fuzz targets. A broken invariant prints what was broken and with which
// values, then aborts, which libFuzzer records as a crash and saves the input for.
#define PX_FUZZ_CHECK(condition, ...)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "invariant broken: %s\n  ", #condition);                          \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fprintf(stderr, "\n");                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace FuzzInput {

// A text for printing in a failure message.
inline QByteArray printable(const QString &text)
{
    return text.toUtf8();
}

// Reads the input as a row of doubles, 8 bytes each in the machine's order, so that every bit
// pattern (NaN, infinities, subnormals, negative zero) is reachable. Missing bytes are zero.
class Doubles {
public:
    Doubles(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    double next()
    {
        unsigned char bytes[sizeof(double)] = {};
        for (std::size_t k = 0; k < sizeof bytes && m_pos < m_size; ++k)
            bytes[k] = m_data[m_pos++];
        double value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace FuzzInput
