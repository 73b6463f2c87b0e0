#pragma once
#include "classes/TStream.h"
#include "system/AnsiString.h"

namespace Classes {

// Open modes of TFileStream; the sharing flags are accepted and not enforced.
enum : unsigned short {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFFFF,
};

// A stream over a file named in Shift-JIS. Opening fails with EFOpenError,
// creating with EFCreateError.
class TFileStream : public TStream {
 public:
  TFileStream(const AnsiString& FileName, unsigned short Mode);
  ~TFileStream() override;

  int Read(void* Buffer, int Count) override;
  int Write(const void* Buffer, int Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  void SetSize(std::int64_t size) override;
  AnsiString GetFileName() const { return m_FileName; }

 private:
  int m_Fd = -1;
  AnsiString m_FileName;
};

}  // namespace Classes

using Classes::fmCreate;
using Classes::fmOpenRead;
using Classes::fmOpenReadWrite;
using Classes::fmOpenWrite;
using Classes::fmShareDenyNone;
using Classes::fmShareDenyWrite;
using Classes::fmShareExclusive;
using Classes::TFileStream;
