#pragma once
#include <cstdint>

#include "system/TObject.h"

namespace Classes {

enum TSeekOrigin { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

// A sequence of bytes with a position.
class TStream : public System::TObject {
 public:
  // Bytes actually read or written; fewer at the end of the data.
  virtual int Read(void* Buffer, int Count) = 0;
  virtual int Write(const void* Buffer, int Count) = 0;
  // The new position.
  virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;

  std::int64_t GetPosition() { return Seek(0, soFromCurrent); }
  void SetPosition(std::int64_t position) { Seek(position, soFromBeginning); }
  virtual std::int64_t GetSize();
  virtual void SetSize(std::int64_t size) = 0;

  // All or nothing: a short read throws EReadError, a short write EWriteError.
  void ReadBuffer(void* Buffer, int Count);
  void WriteBuffer(const void* Buffer, int Count);
  // Copies Count bytes from Source's position, or all of Source from its
  // start when Count is 0; the number copied.
  std::int64_t CopyFrom(TStream* Source, std::int64_t Count);
};

}  // namespace Classes

using Classes::soFromBeginning;
using Classes::soFromCurrent;
using Classes::soFromEnd;
using Classes::TSeekOrigin;
using Classes::TStream;
