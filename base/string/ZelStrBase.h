#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

template <typename T>
class CZelStringBuffer;

#include "base/string/ShiftJis.h"
#include "base/string/Ucs4.h"
#include "base/string/ZelStrRefCntTC.h"

namespace zelstr {

// Copy-on-write string handle over a shared buffer: copies share, a change
// first makes the buffer private. Narrow text (char) is Shift-JIS, wide text
// (wchar_t) is UTF-32. Positions and lengths count units from 0; a search
// that finds nothing answers -1.
template <typename T>
class CZelStrBase {
  static_assert(sizeof(T) == 1 || sizeof(T) == 4,
                "narrow Shift-JIS or UTF-32 wide text only");

 public:
  using Buffer = CZelStrRefCntTC<T>;

  // The shared empty buffer: no allocation.
  CZelStrBase() : m_pBuf(GetEmptyBuffer()) {}
  // The text up to its first NUL; text must not be null.
  CZelStrBase(const T* text) : m_pBuf(MakeBuffer(text, std::char_traits<T>::length(text))) {}
  // Exactly n units, NUL units included.
  CZelStrBase(const T* text, int n) : m_pBuf(MakeBuffer(text, CheckedLength(n))) {}
  // A text of length 1 (also for c = 0).
  explicit CZelStrBase(T c) : m_pBuf(Buffer::Create(&c, 1, 1)) {}
  CZelStrBase(const CZelStrBase& other) : m_pBuf(other.m_pBuf) { m_pBuf->Hold(); }
  // Units start..end of s, both included. A negative start counts as 0; a
  // negative end or one at or past the last unit counts as the last unit.
  CZelStrBase(const CZelStrBase& s, int start, int end) : m_pBuf(nullptr) {
    const int len = s.Length();
    if (end < 0 || end >= len) end = len - 1;
    if (start < 0) start = 0;
    if (start > end + 1) throw std::out_of_range("CZelStrBase<T>::CZelStrBase()");
    m_pBuf = MakeBuffer(s.c_str() + start, static_cast<std::size_t>(end + 1 - start));
  }
  // Not virtual: a text is one pointer, and trees hold texts by the million.
  ~CZelStrBase() { m_pBuf->Drop(); }

  CZelStrBase& operator=(const CZelStrBase& other) {
    if (other.m_pBuf != m_pBuf) {
      other.m_pBuf->Hold();
      m_pBuf->Drop();
      m_pBuf = other.m_pBuf;
    }
    return *this;
  }

  // A text whose buffer is never freed and whose copies count no reference:
  // for the few fixed names that trees copy by the million. Each call makes
  // a buffer that lasts to the end of the process.
  static CZelStrBase Permanent(const T* text) {
    CZelStrBase made;
    made.m_pBuf = Buffer::CreatePermanent(text, std::char_traits<T>::length(text));
    return made;
  }

  const T* c_str() const { return m_pBuf->Data(); }
  int Length() const { return static_cast<int>(m_pBuf->Size()); }

  // Writable text (followed by its NUL); valid until the next change.
  T* GetBuffer() {
    Unshare();
    return m_pBuf->Data();
  }

  // Cuts or extends (with NUL units) to n units; 0 takes the empty buffer.
  CZelStrBase& SetLength(int n) {
    if (n == Length()) return *this;
    if (n == 0) {
      Buffer* empty = GetEmptyBuffer();
      m_pBuf->Drop();
      m_pBuf = empty;
      return *this;
    }
    const std::size_t size = CheckedLength(n);
    const std::size_t old = m_pBuf->Size();
    Reserve(size, size);
    if (size > old) std::char_traits<T>::assign(m_pBuf->Data() + old, size - old, T(0));
    m_pBuf->SetSize(size);
    return *this;
  }

  // Makes the text n units long (n > 0) for the caller to fill: units past
  // the old length are left unset, so a reader pays no pass to zero them.
  // A longer text later cut by SetLength keeps its room.
  T* SetLengthUnfilled(int n) {
    const std::size_t size = CheckedLength(n);
    if (size == 0) throw std::length_error("CZelStrBase<T>::SetLengthUnfilled()");
    Reserve(size, size);
    m_pBuf->SetSize(size);
    return m_pBuf->Data();
  }

  // Position of the first occurrence of pattern at or after start; -1 when
  // pattern is empty or absent. Narrow matches begin on a character boundary.
  int Pos(const CZelStrBase& pattern, int start = 0) const {
    CheckPos(start, "CZelStrBase<T>::Pos()");
    if (pattern.Length() == 0) return -1;
    const T* text = c_str();
    const T* hit;
    if constexpr (sizeof(T) == 1)
      hit = sjis::StrStr(text + start, pattern.c_str());
    else
      hit = __ucs4str(text + start, Length() - start, pattern.c_str(), pattern.Length());
    return hit ? static_cast<int>(hit - text) : -1;
  }

  // Position of the first unit of the last character; -1 when empty.
  int LastChar() const {
    const int len = Length();
    if (len == 0) return -1;
    if constexpr (sizeof(T) == 1) {
      if (sjis::IsTrailAt(c_str(), static_cast<std::size_t>(len), static_cast<std::size_t>(len - 1)))
        return len - 2;
    }
    return len - 1;
  }

  // strncmp of the text from pos with other from otherPos over at most count
  // characters; a negative count compares up to the end of other.
  int Strncmp(int pos, const CZelStrBase& other, int otherPos, int count) const {
    return Compare(pos, other, otherPos, count, false);
  }
  int Strnicmp(int pos, const CZelStrBase& other, int otherPos, int count) const {
    return Compare(pos, other, otherPos, count, true);
  }

  // Upper-cases the ASCII letters; double-byte characters are left alone.
  CZelStrBase& Upper() {
    if (Length() == 0) return *this;
    T* text = GetBuffer();
    if constexpr (sizeof(T) == 1)
      sjis::Upper(text, static_cast<std::size_t>(Length()));
    else
      __ucs4upr(text, Length());
    return *this;
  }

  // Replaces units start..end (both included) by text; end = start - 1
  // inserts before start.
  CZelStrBase& Replace(int start, int end, const CZelStrBase& text) {
    if (start < 0 || start > end + 1 || end + 1 > Length())
      throw std::out_of_range("CZelStrBase<T>::Replace()");
    const CZelStrBase keep(text);  // text may be this very string
    const std::size_t len = m_pBuf->Size(), cut = static_cast<std::size_t>(end + 1 - start);
    const std::size_t put = keep.m_pBuf->Size(), tail = len - static_cast<std::size_t>(end + 1);
    const std::size_t size = len - cut + put;
    // The whole old text stays until its tail has moved; a growing text gets
    // room for more, as ReplaceAll may grow it again.
    Reserve(std::max(size, len), size > len ? std::max(size, len + len / 2) : len);
    T* data = m_pBuf->Data();
    std::char_traits<T>::move(data + start + put, data + end + 1, tail);
    std::char_traits<T>::copy(data + start, keep.c_str(), put);
    m_pBuf->SetSize(size);
    return *this;
  }

  // Replaces every occurrence of from by to, left to right; the inserted
  // text is never searched again.
  CZelStrBase& ReplaceAll(const CZelStrBase& from, const CZelStrBase& to) {
    const int toLen = to.Length();
    int pos = 0;
    for (;;) {
      const int found = Pos(from, pos);
      if (found < 0) break;
      Replace(found, found + from.Length() - 1, to);
      pos = found + toLen;
    }
    return *this;
  }

  // Rewrites every line end (CR LF, lone CR, lone LF) as lineEnd, which is
  // CR, a text starting with LF, or CR LF; anything else throws
  // std::invalid_argument and leaves the text alone.
  void ConvRetCode(const T* lineEnd);

 protected:
  // Keeps the text before its first NUL unit.
  void CutAtNul() {
    if (std::char_traits<T>::length(c_str()) == m_pBuf->Size()) return;
    Unshare();
    m_pBuf->CutAtNul();
  }

  // A buffer shared with other strings is copied whole, NUL units included.
  void Unshare() {
    if (m_pBuf->RefCount() > 1) Reserve(m_pBuf->Size(), m_pBuf->Size());
  }

  // Makes the buffer this string's own with room for at least size units,
  // keeping the text (up to size units of it). A new buffer gets room for
  // capacity units.
  void Reserve(std::size_t size, std::size_t capacity) {
    if (m_pBuf->RefCount() == 1 && size <= m_pBuf->Capacity()) return;
    const std::size_t keep = std::min(size, m_pBuf->Size());
    Buffer* copy = Buffer::Create(m_pBuf->Data(), keep, std::max(size, capacity));
    m_pBuf->Drop();
    m_pBuf = copy;
  }

  // Appends n units, doubling the buffer when it is full so that many small
  // appends move the text only a few times; a buffer of this string alone
  // grows in place where the allocator can.
  void AppendUnits(const T* text, std::size_t n) {
    if (n == 0) return;
    const std::size_t len = m_pBuf->Size();
    if (n > 0x7FFFFFFF - len) throw std::length_error("CZelStrBase<T>::AppendUnits()");
    if (m_pBuf->RefCount() > 1 || len + n > m_pBuf->Capacity()) {
      const std::size_t grown = std::max<std::size_t>(std::min<std::size_t>(2 * len + 16, 0x7FFFFFFF), len + n);
      const std::less<const T*> before;
      const bool inside = !before(text, c_str()) && !before(c_str() + len, text);
      if (m_pBuf->RefCount() > 1 || inside) {
        const CZelStrBase keep(*this);  // text may lie in this very buffer
        Reserve(len + n, grown);
        std::char_traits<T>::copy(m_pBuf->Data() + len, text, n);
        m_pBuf->SetSize(len + n);
        return;
      }
      m_pBuf = Buffer::Grow(m_pBuf, grown);
    }
    std::char_traits<T>::copy(m_pBuf->Data() + len, text, n);
    m_pBuf->SetSize(len + n);
  }

  // The permanent empty buffer of T.
  static Buffer* GetEmptyBuffer();

  // Order of the texts unit by unit as unsigned values, a proper prefix
  // first: -1, 0 or 1.
  static int CompareUnits(const CZelStrBase& a, const CZelStrBase& b) {
    using U = std::make_unsigned_t<T>;
    const T* x = a.c_str();
    const T* y = b.c_str();
    const std::size_t xSize = a.m_pBuf->Size(), ySize = b.m_pBuf->Size();
    const std::size_t n = std::min(xSize, ySize);
    for (std::size_t i = 0; i < n; ++i) {
      if (x[i] != y[i]) return static_cast<U>(x[i]) < static_cast<U>(y[i]) ? -1 : 1;
    }
    return xSize < ySize ? -1 : (xSize > ySize ? 1 : 0);
  }

  // Joins two texts into one buffer sized once.
  template <typename S>
  static S Concat(const S& a, const S& b) {
    S result;
    const int la = a.Length(), lb = b.Length();
    if (la + static_cast<long long>(lb) > 0x7FFFFFFF) throw std::length_error("CZelStrBase<T>::operator+");
    if (la + lb == 0) return result;
    const std::size_t size = static_cast<std::size_t>(la) + static_cast<std::size_t>(lb);
    result.Reserve(size, size);
    T* dst = result.m_pBuf->Data();
    std::char_traits<T>::copy(dst, a.c_str(), static_cast<std::size_t>(la));
    std::char_traits<T>::copy(dst + la, b.c_str(), static_cast<std::size_t>(lb));
    result.m_pBuf->SetSize(size);
    return result;
  }

  // The writer's buffer appends straight into its string.
  template <typename>
  friend class ::CZelStringBuffer;

 private:
  static std::size_t CheckedLength(int n) {
    if (n < 0) throw std::length_error("CZelStrBase<T>: negative length");
    return static_cast<std::size_t>(n);
  }
  // Empty texts share the empty buffer.
  static Buffer* MakeBuffer(const T* text, std::size_t n) {
    return n == 0 ? GetEmptyBuffer() : Buffer::Create(text, n, n);
  }
  void CheckPos(int pos, const char* what) const {
    if (pos < 0 || pos > Length()) throw std::out_of_range(what);
  }
  int Compare(int pos, const CZelStrBase& other, int otherPos, int count, bool noCase) const;

  Buffer* m_pBuf;
};

template <typename T>
int CZelStrBase<T>::Compare(int pos, const CZelStrBase& other, int otherPos, int count,
                            bool noCase) const {
  CheckPos(pos, noCase ? "CZelStrBase<T>::Strnicmp()" : "CZelStrBase<T>::Strncmp()");
  other.CheckPos(otherPos, noCase ? "CZelStrBase<T>::Strnicmp()" : "CZelStrBase<T>::Strncmp()");
  const T* a = c_str() + pos;
  const T* b = other.c_str() + otherPos;
  if constexpr (sizeof(T) == 1) {
    // Counted in characters: "up to the end of other" is its character count.
    const std::size_t n = count < 0 ? sjis::CharCount(b) : static_cast<std::size_t>(count);
    return noCase ? sjis::Nicmp(a, b, n) : sjis::Ncmp(a, b, n);
  } else {
    const int otherRest = other.Length() - otherPos;
    const int n = count < 0 ? otherRest : count;
    const int aLen = std::min(n, Length() - pos);
    const int bLen = std::min(n, otherRest);
    return noCase ? __ucs4strnicmp(a, aLen, b, bLen) : __ucs4strncmp(a, aLen, b, bLen);
  }
}

template <typename T>
void CZelStrBase<T>::ConvRetCode(const T* lineEnd) {
  constexpr T CR = T('\r'), LF = T('\n');
  const std::size_t endLen = std::char_traits<T>::length(lineEnd);
  const bool oneUnit = (endLen == 1 && lineEnd[0] == CR) || (endLen >= 1 && lineEnd[0] == LF);
  if (!oneUnit && !(endLen == 2 && lineEnd[0] == CR && lineEnd[1] == LF))
    throw std::invalid_argument("CZelStrBase<T>::ConvRetCode");
  const int len = Length();
  if (len == 0) return;

  if (oneUnit) {
    T* text = GetBuffer();
    int w = 0;
    for (int r = 0; r < len; ++r) {
      if (text[r] == CR) {
        if (r + 1 < len && text[r + 1] == LF) ++r;
        text[w++] = lineEnd[0];
      } else if (text[r] == LF) {
        text[w++] = lineEnd[0];
      } else {
        text[w++] = text[r];
      }
    }
    SetLength(w);
    return;
  }

  // CR LF: count the lone line ends, grow once and rewrite from the back.
  const T* src = c_str();
  int lone = 0;
  for (int i = 0; i < len; ++i) {
    if (src[i] == CR && !(i + 1 < len && src[i + 1] == LF)) ++lone;
    if (src[i] == LF && !(i > 0 && src[i - 1] == CR)) ++lone;
  }
  if (lone == 0) return;
  SetLength(len + lone);
  T* text = GetBuffer();
  int w = len + lone - 1;
  for (int r = len - 1; r >= 0 && w > r; --r) {
    if (text[r] == LF) {
      text[w--] = LF;
      text[w--] = CR;
      if (r > 0 && text[r - 1] == CR) --r;
    } else if (text[r] == CR) {
      text[w--] = LF;
      text[w--] = CR;
    } else {
      text[w--] = text[r];
    }
  }
}

template <>
CZelStrRefCntTC<char>* CZelStrBase<char>::GetEmptyBuffer();
template <>
CZelStrRefCntTC<wchar_t>* CZelStrBase<wchar_t>::GetEmptyBuffer();

}  // namespace zelstr
