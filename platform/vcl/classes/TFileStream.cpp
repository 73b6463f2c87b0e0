/*
 * Implements the stream over a POSIX file descriptor that the object owns from a successful open
 * until its destructor. Reads and writes repeat the system call until the count is met, the file
 * ends or an error occurs, and return the bytes moved. Opening and resizing report failure by
 * exceptions that carry the system's error text.
 */
#include "classes/TFileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "bridge/QtText.h"
#include "classes/ClassesErrors.h"

namespace Classes {
namespace {

// Reads errno, so it must be called before another system call can change it.
AnsiString ErrorText(const char* what, const AnsiString& fileName) {
  const std::string text = std::string(what) + fileName.c_str() + ". " + std::strerror(errno);
  return AnsiString(text.c_str());
}

}  // namespace

TFileStream::TFileStream(const AnsiString& FileName, unsigned short Mode) : m_FileName(FileName) {
  const QByteArray path = Vcl::ToFileName(FileName);
  // Compared whole, before the masking below: the low two bits of 0xFFFF are 3, which matches no
  // access mode.
  if (Mode == fmCreate) {
    m_Fd = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_Fd < 0) throw EFCreateError(ErrorText("Cannot create file ", FileName));
    return;
  }
  int flags = O_RDONLY;
  // The low two bits select the access and the sharing bits drop out: fmOpenReadWrite |
  // fmShareDenyNone is 0x42, and 0x42 & 3 is 2.
  if ((Mode & 3) == fmOpenWrite) flags = O_WRONLY;
  if ((Mode & 3) == fmOpenReadWrite) flags = O_RDWR;
  m_Fd = ::open(path.constData(), flags | O_CLOEXEC);
  if (m_Fd < 0) throw EFOpenError(ErrorText("Cannot open file ", FileName));
}

TFileStream::~TFileStream() {
  if (m_Fd >= 0) ::close(m_Fd);
}

int TFileStream::Read(void* Buffer, int Count) {
  if (Count <= 0) return 0;
  int done = 0;
  while (done < Count) {
    const ssize_t n = ::read(m_Fd, static_cast<char*>(Buffer) + done, static_cast<std::size_t>(Count - done));
    // A signal interrupted the call before any byte moved, so it is tried again.
    if (n < 0 && errno == EINTR) continue;
    // An error ends the loop like the end of the file does; the caller sees only a count shorter
    // than it asked for.
    if (n <= 0) break;
    done += static_cast<int>(n);
  }
  return done;
}

int TFileStream::Write(const void* Buffer, int Count) {
  if (Count <= 0) return 0;
  int done = 0;
  while (done < Count) {
    const ssize_t n =
        ::write(m_Fd, static_cast<const char*>(Buffer) + done, static_cast<std::size_t>(Count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<int>(n);
  }
  return done;
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  const int whence = Origin == soFromBeginning ? SEEK_SET : Origin == soFromCurrent ? SEEK_CUR : SEEK_END;
  // A failed seek returns lseek's -1 to the caller and does not throw.
  return static_cast<std::int64_t>(::lseek(m_Fd, static_cast<off_t>(Offset), whence));
}

void TFileStream::SetSize(std::int64_t size) {
  const std::int64_t position = GetPosition();
  if (::ftruncate(m_Fd, static_cast<off_t>(size)) != 0)
    throw EStreamError(ErrorText("Cannot resize file ", m_FileName));
  // ftruncate leaves the file offset alone. After shrinking to 40 bytes with the position at 100,
  // this moves it back to 40.
  if (position > size) Seek(size, soFromBeginning);
}

}  // namespace Classes
