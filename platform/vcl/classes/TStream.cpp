/*
 * Derives the size, exact transfers and copying from the virtual Read, Write and Seek, so that a
 * descendant need not write them again.
 */
#include "classes/TStream.h"

#include <algorithm>
#include <vector>

#include "classes/ClassesErrors.h"

namespace Classes {

std::int64_t TStream::GetSize() {
  const std::int64_t position = Seek(0, soFromCurrent);
  const std::int64_t size = Seek(0, soFromEnd);
  // Measuring moved the position to the end, so it is put back for the caller.
  Seek(position, soFromBeginning);
  return size;
}

void TStream::ReadBuffer(void* Buffer, int Count) {
  if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError(AnsiString("Stream read error"));
}

void TStream::WriteBuffer(const void* Buffer, int Count) {
  if (Count != 0 && Write(Buffer, Count) != Count)
    throw EWriteError(AnsiString("Stream write error"));
}

std::int64_t TStream::CopyFrom(TStream* Source, std::int64_t Count) {
  if (Count == 0) {
    Source->SetPosition(0);
    Count = Source->GetSize();
  }
  // Chunks hold at most 61440 bytes: copying 100000 takes one of 61440 and one of 38560.
  std::vector<char> buffer(static_cast<std::size_t>(std::min<std::int64_t>(Count, 0xF000)));
  std::int64_t left = Count;
  while (left > 0) {
    const int chunk = static_cast<int>(std::min<std::int64_t>(left, buffer.size()));
    Source->ReadBuffer(buffer.data(), chunk);
    WriteBuffer(buffer.data(), chunk);
    left -= chunk;
  }
  return Count;
}

}  // namespace Classes
