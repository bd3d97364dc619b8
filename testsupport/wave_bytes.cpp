#include "testsupport/wave_bytes.h"

#include <cstring>

namespace {

template <class T>
void Append(std::string* bytes, const T& value) {
  bytes->append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::string MakeWaveBytes(const WaveShape& shape) {
  const WORD blockAlign = WORD(shape.channels * shape.bitsPerSample / 8);
  const DWORD dataBytes = DWORD(shape.frames * blockAlign);
  PCMWAVEFORMAT format{shape.formatTag, shape.channels, shape.samplesPerSecond,
                       shape.samplesPerSecond * blockAlign, blockAlign, shape.bitsPerSample};
  std::string bytes;
  RiffHeader riff{{'R', 'I', 'F', 'F'}, DWORD(4 + 8 + sizeof format + 8 + dataBytes), {'W', 'A', 'V', 'E'}};
  Append(&bytes, riff);
  Append(&bytes, RiffChunkHeader{{'f', 'm', 't', ' '}, DWORD(sizeof format)});
  Append(&bytes, format);
  Append(&bytes, RiffChunkHeader{{'d', 'a', 't', 'a'}, dataBytes});
  for (DWORD i = 0; i < dataBytes; ++i) bytes.push_back(char((i * 7) & 0xFF));
  return bytes;
}
