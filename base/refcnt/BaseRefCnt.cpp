#include "base/refcnt/BaseRefCnt.h"

#include <exception>
#include <limits>

CBaseRefCnt::~CBaseRefCnt() noexcept(false) = default;

void CBaseRefCnt::AddRef() {
  std::int32_t count = m_Count.load(std::memory_order_relaxed);
  do {
    if (count == std::numeric_limits<std::int32_t>::max()) throw std::exception();
  } while (!m_Count.compare_exchange_weak(count, count + 1, std::memory_order_relaxed));
}

void CBaseRefCnt::Release() {
  if (m_Count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}
