/*
 * Keeps a stream's bytes in one vector, with a separate position that reads and writes advance.
 * Reads stop at the end of the data, while writes grow it as needed. Loading and saving move the
 * whole block in one call, and the file variants open a TFileStream and pass it to the stream
 * variants.
 */
#include "classes/TMemoryStream.h"

#include <algorithm>
#include <cstring>

#include "classes/TFileStream.h"

namespace Classes {

int TMemoryStream::Read(void* Buffer, int Count) {
  if (Count <= 0 || m_Position >= GetSize()) return 0;
  const int n = static_cast<int>(std::min<std::int64_t>(Count, GetSize() - m_Position));
  std::memcpy(Buffer, m_Data.data() + m_Position, static_cast<std::size_t>(n));
  m_Position += n;
  return n;
}

int TMemoryStream::Write(const void* Buffer, int Count) {
  if (Count <= 0 || m_Position < 0) return 0;
  const std::int64_t end = m_Position + Count;
  // A position past the end leaves a gap that resize fills with zero bytes: writing 2 bytes at
  // position 5 of a 3-byte stream makes it 7 long, with bytes 3 and 4 zero.
  if (end > GetSize()) m_Data.resize(static_cast<std::size_t>(end));
  std::memcpy(m_Data.data() + m_Position, Buffer, static_cast<std::size_t>(Count));
  m_Position = end;
  return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  switch (Origin) {
    case soFromBeginning: m_Position = Offset; break;
    case soFromCurrent: m_Position += Offset; break;
    case soFromEnd: m_Position = GetSize() + Offset; break;
  }
  return m_Position;
}

void TMemoryStream::SetSize(std::int64_t size) {
  m_Data.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
  // Shrinking pulls the position back to the new end; growing leaves it alone.
  m_Position = std::min(m_Position, GetSize());
}

void TMemoryStream::Clear() {
  m_Data.clear();
  m_Position = 0;
}

void TMemoryStream::LoadFromStream(TStream* Stream) {
  Stream->SetPosition(0);
  const std::int64_t size = Stream->GetSize();
  SetSize(size);
  if (size > 0) Stream->ReadBuffer(m_Data.data(), static_cast<int>(size));
  m_Position = 0;
}

void TMemoryStream::SaveToStream(TStream* Stream) {
  if (!m_Data.empty()) Stream->WriteBuffer(m_Data.data(), static_cast<int>(m_Data.size()));
}

void TMemoryStream::LoadFromFile(const AnsiString& FileName) {
  TFileStream file(FileName, fmOpenRead);
  LoadFromStream(&file);
}

void TMemoryStream::SaveToFile(const AnsiString& FileName) {
  TFileStream file(FileName, fmCreate);
  SaveToStream(&file);
}

}  // namespace Classes
