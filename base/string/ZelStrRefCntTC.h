#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

#include "base/refcnt/BaseRefCnt.h"

namespace zelstr {

// One shared text buffer. The text is always followed by a NUL unit and may
// contain NUL units itself.
template <typename T>
class CZelStrRefCntTC : public CBaseRefCnt {
 public:
  CZelStrRefCntTC() = default;
  // The text up to its first NUL.
  explicit CZelStrRefCntTC(const T* text) : m_Str(text) {}
  // Exactly n units, NUL units included.
  CZelStrRefCntTC(const T* text, std::size_t n) : m_Str(text, n) {}
  ~CZelStrRefCntTC() noexcept(false) override {
    if (RefCount() > 0)
      throw std::runtime_error("CZelStrRefCntTC<T>::~CZelStrRefCntTC() 参照カウンタエラー");
  }

  std::basic_string<T>& Text() { return m_Str; }
  const std::basic_string<T>& Text() const { return m_Str; }

  // Shortens the text to the part before its first NUL unit.
  void CutAtNul() {
    const auto nul = m_Str.find(T(0));
    if (nul != std::basic_string<T>::npos) m_Str.resize(nul);
  }

 private:
  std::basic_string<T> m_Str;
};

}  // namespace zelstr
