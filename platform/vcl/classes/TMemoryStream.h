/*
 * Declares a stream held in memory as a vector and an integer position, so that its size is the
 * vector's length and is found without seeking.
 */
#pragma once
#include <vector>

#include "classes/TStream.h"
#include "system/AnsiString.h"

namespace Classes {

// A stream over a growable block of memory.
class TMemoryStream : public TStream {
 public:
  int Read(void* Buffer, int Count) override;
  int Write(const void* Buffer, int Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  std::int64_t GetSize() override { return static_cast<std::int64_t>(m_Data.size()); }
  void SetSize(std::int64_t size) override;

  // The bytes; valid until the size changes.
  void* GetMemory() { return m_Data.data(); }
  const void* GetMemory() const { return m_Data.data(); }
  void Clear();
  void LoadFromStream(TStream* Stream);
  void SaveToStream(TStream* Stream);
  void LoadFromFile(const AnsiString& FileName);
  void SaveToFile(const AnsiString& FileName);

 private:
  std::vector<char> m_Data;
  // Seek does not clamp it, so it may lie past the end; Read then returns 0.
  std::int64_t m_Position = 0;
};

}  // namespace Classes

using Classes::TMemoryStream;
