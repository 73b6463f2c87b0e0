#pragma once
#include <mutex>
#include <stdexcept>

// A critical section: re-entrant on one thread, as the log calls itself while
// holding its lock.
class CCrtSec {
 public:
  CCrtSec() = default;
  CCrtSec(const CCrtSec&) = delete;
  CCrtSec& operator=(const CCrtSec&) = delete;

  void Enter() { m_Mutex.lock(); }
  void Leave() { m_Mutex.unlock(); }

 private:
  std::recursive_mutex m_Mutex;
};

// Scoped, counted lock: the destructor leaves the section as often as this
// object still holds it, so an exception passing through releases it.
template <class T>
class CSLock {
 public:
  CSLock(T& section, bool lockNow) : m_pSection(&section) {
    if (lockNow) {
      m_pSection->Enter();
      m_nCount = 1;
    }
  }
  CSLock(T* section, bool lockNow) : CSLock(*section, lockNow) {}
  CSLock(const CSLock&) = delete;
  CSLock& operator=(const CSLock&) = delete;
  ~CSLock() {
    while (m_nCount > 0) Unlock();
  }

  void Unlock() {
    if (m_nCount < 1) throw std::logic_error("CSLock::Unlock()");
    m_pSection->Leave();
    --m_nCount;
  }

 private:
  T* m_pSection;
  int m_nCount = 0;
};

using CCrtSecLock = CSLock<CCrtSec>;
