/*
 * Synthesises the two interface sounds in memory instead of reading files. soundBytes picks a
 * click or a blip from the name, generates 22050 Hz samples from a sine oscillator shaped by an
 * envelope, and wav wraps them in a 44-byte RIFF header.
 */
#include "Sounds.h"

#include <QtEndian>
#include <cmath>

namespace numlab::datapack {

namespace {

// The RIFF size 36 + dataBytes counts everything after its own first eight bytes; samples follow
// as little-endian 16-bit words.
QByteArray wav(const std::vector<qint16>& samples, int rate)
{
    QByteArray out;
    auto u32 = [&out](quint32 v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); };
    auto u16 = [&out](quint16 v) { char b[2]; qToLittleEndian(v, b); out.append(b, 2); };
    const quint32 dataBytes = static_cast<quint32>(samples.size() * 2);
    out.append("RIFF");
    u32(36 + dataBytes);
    out.append("WAVEfmt ");
    u32(16);
    u16(1);        // PCM
    u16(1);        // mono
    u32(rate);
    u32(rate * 2); // bytes per second
    u16(2);        // block align
    u16(16);       // bits per sample
    out.append("data");
    u32(dataBytes);
    for (qint16 s : samples)
        u16(static_cast<quint16>(s));
    return out;
}

} // namespace

QByteArray soundBytes(const QString& relativeName)
{
    const int rate = 22050;
    std::vector<qint16> samples;
    // Any name containing Click, in any case, gives the click; every other name gives the blip.
    const bool click = relativeName.contains(QStringLiteral("Click"), Qt::CaseInsensitive);
    // Click: 35 ms of a falling 1.4 kHz tone; Enter: 70 ms blip rising 700 -> 1000 Hz.
    const double seconds = click ? 0.035 : 0.07;
    // 22050 * 0.035 truncates to 771 samples for the click, and 22050 * 0.07 to 1543 for the blip.
    const int n = static_cast<int>(rate * seconds);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double freq = click ? 1400.0 - 600.0 * t : 700.0 + 300.0 * t;
        // Phase is accumulated per sample rather than computed as freq * time, so the frequency
        // sweep has no jumps.
        phase += 2 * M_PI * freq / rate;
        // A 3 ms linear ramp (about 66 samples) avoids a step at the start.
        const double attack = std::min(1.0, i / (rate * 0.003));
        const double envelope = attack * (click ? std::exp(-6 * t) : std::sin(M_PI * t));
        // A peak of 9000 stays well inside the 16-bit range.
        samples.push_back(static_cast<qint16>(std::sin(phase) * envelope * 9000));
    }
    return wav(samples, rate);
}

} // namespace numlab::datapack
