#pragma once
// What every fuzz target shares: the libFuzzer entry point and a small reader
// that takes choices and texts from the front of the input.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace numlab::fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_bytes(reinterpret_cast<const char*>(data), qsizetype(size)) {}

    // One byte as a choice below count (0 when the input is used up).
    int choice(int count)
    {
        if (m_pos >= m_bytes.size() || count <= 0)
            return 0;
        return static_cast<unsigned char>(m_bytes.at(m_pos++)) % count;
    }
    // Bytes up to the next zero byte (or to the end).
    QByteArray chunk()
    {
        qsizetype end = m_bytes.indexOf('\0', m_pos);
        if (end < 0)
            end = m_bytes.size();
        const QByteArray out = m_bytes.mid(m_pos, end - m_pos);
        m_pos = std::min(end + 1, m_bytes.size());
        return out;
    }
    // The rest of the input.
    QByteArray rest()
    {
        const QByteArray out = m_bytes.mid(m_pos);
        m_pos = m_bytes.size();
        return out;
    }
    // A chunk as the text a pupil could type (UTF-8, invalid bytes replaced).
    QString text() { return QString::fromUtf8(chunk()); }

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

// A check that holds for every input; a failure aborts, so the fuzzer keeps
// the input that broke it.
void require(bool condition, const char* what);

} // namespace numlab::fuzz
