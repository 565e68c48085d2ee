#pragma once
#include <QByteArray>
#include <QString>

namespace numlab::datapack {

// A short 16-bit PCM mono WAV: a soft click for Click.wav, a blip for Enter.wav.
QByteArray soundBytes(const QString& relativeName);

} // namespace numlab::datapack
