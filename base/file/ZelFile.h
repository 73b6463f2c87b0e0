#pragma once
#include <cstdint>

#include "base/file/FileAttributes.h"

namespace zelstr {
class CZelStr;
}

namespace zelfile {

// A file opened by a narrow (Shift-JIS) path. Failures are reported by the
// results and leave the reason in errno; only GetFileSize throws.
class CZelFile {
 public:
  // How CreateFileA opens the file. Writers lock the file for themselves and
  // readers share it among readers (advisory locks, between the users of
  // this class).
  enum CreateType : std::uint8_t {
    NewWrite = 0,       // write; create, failing when the file exists
    CreateWrite = 1,    // write; create or truncate
    ReadShared = 2,     // read; an existing regular file; other readers allowed
    TruncateWrite = 3,  // exactly as CreateWrite
    ExistingWrite = 4,  // write; the file must exist
    AppendWrite = 5,    // write; create when missing; positioned at the end
  };

  CZelFile() = default;
  virtual ~CZelFile();
  CZelFile(const CZelFile&) = delete;
  CZelFile& operator=(const CZelFile&) = delete;

  // Closes any open file, then opens by the mode. A file it creates is
  // read-only when the attributes hold FILE_ATTRIBUTE_READONLY (0 means
  // normal). True when a file is open afterwards.
  virtual bool CreateFileA(const char* path, CreateType type, std::uint32_t attributes = 0);
  // True when no file was open; otherwise the result of closing it.
  virtual bool Close();
  // Exactly size bytes (ReadEx repeatedly); false on a failure or an end of
  // file before that.
  virtual bool Read(void* buffer, int size);
  // One read: the bytes read (0 at the end of the file), -1 for a failure, a
  // negative size or a null buffer.
  virtual int ReadEx(void* buffer, int size);
  // The rest of the file up to its end, however large the file system says
  // it is (files under /proc say 0), in one string; rrTooLarge once more
  // than limit bytes come, rrFailed when a read fails.
  enum ReadResult { rrDone, rrFailed, rrTooLarge };
  ReadResult ReadToEnd(zelstr::CZelStr& bytes, std::uint64_t limit);
  // The path of the file that is open, links resolved: what was read, even
  // when the name was meanwhile made to point elsewhere.
  bool GetOpenedPath(zelstr::CZelStr& path) const;
  // Every byte, or false; false for a negative size or null data.
  virtual bool Write(const void* data, int size);

  // method is SEEK_SET, SEEK_CUR or SEEK_END (the Windows values). The
  // distance is split into a low part and an optional high part, which
  // receives the high part of the new position; the result is the low part
  // of the new position, 0xFFFFFFFF on failure.
  std::uint32_t SetFilePointer(std::int32_t distanceLow, std::int32_t* distanceHigh, int method);
  bool SetFilePointer(std::uint64_t distance, int method);
  bool GetFilePointer(std::uint64_t& position);
  bool SeekToTop();
  bool SeekToTail();

  // Throws std::runtime_error when the size cannot be read.
  std::uint64_t GetFileSize() const;
  // Any pointer may be null. The creation time is the birth time where the
  // file system keeps one, else the last write time; it cannot be set here.
  bool GetFileTime(FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite) const;
  bool SetFileTime(const FILETIME* creation, const FILETIME* lastAccess, const FILETIME* lastWrite);

  static bool Delete(const char* path);
  // True when a search for the path finds anything; wildcards in the last
  // component are honoured.
  static bool Exists(const char* path);
  // The attributes of the entry itself (a link is not followed).
  static bool GetFileAttr(const char* path, std::uint32_t& attributes);
  // Only FILE_ATTRIBUTE_READONLY takes effect: set, it removes every write
  // permission; clear, it gives the owner write permission.
  static bool SetFileAttr(const char* path, std::uint32_t attributes);
  static bool CanWrite(CreateType type);
  static bool CanRead(CreateType type);

 private:
  int m_nFd = -1;
};

}  // namespace zelfile
