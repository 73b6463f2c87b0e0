#pragma once
// The records of an enhanced metafile as the tests read them back.
#include <QtCore/QByteArray>

#include <cstdint>
#include <vector>

#include "graphics/TMetafile.h"

namespace testsupport {

// Type and the 32-bit words after the size.
struct EmfRecord {
  std::uint32_t type;
  std::vector<std::int32_t> words;
};

inline std::vector<EmfRecord> EmfRecords(const Graphics::TMetafile& metafile) {
  const QByteArray& bytes = metafile.GetData();
  const auto word = [&](int at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  std::vector<EmfRecord> records;
  for (int at = 0; at + 8 <= bytes.size();) {
    const std::uint32_t size = word(at + 4);
    if (size < 8 || at + static_cast<int>(size) > bytes.size()) break;
    EmfRecord r{word(at), {}};
    for (std::uint32_t i = 8; i + 4 <= size; i += 4) r.words.push_back(static_cast<std::int32_t>(word(at + i)));
    records.push_back(r);
    at += static_cast<int>(size);
  }
  return records;
}

}  // namespace testsupport
