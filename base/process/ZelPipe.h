#pragma once
#include <cstdint>

namespace zel {

// Descriptor value of a pipe end that is not open.
constexpr int InvalidHandle = -1;

// Closes a pipe end if it is open and marks it not open.
void CloseEnd(int& fd);

// An anonymous pipe that owns its two descriptors. A copy duplicates both
// ends, so every copy closes only its own; this is how a pipe is handed to a
// worker thread.
class CZelPipe {
 public:
  CZelPipe() = default;
  CZelPipe(const CZelPipe& other);
  CZelPipe& operator=(const CZelPipe& other);
  virtual ~CZelPipe();

  // Makes a new pipe, closing any ends held before. Non-inheritable ends are
  // closed on exec. The suggested size is not used: Linux pipes keep their
  // own capacity. Throws std::runtime_error when the system refuses.
  void Create(int inheritable, std::uint32_t size);

  int m_hRead = InvalidHandle;
  int m_hWrite = InvalidHandle;
};

}  // namespace zel
