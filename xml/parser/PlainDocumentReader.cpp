#include "xml/parser/PlainDocumentReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "xml/dom/CXmlCDSect.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/grammar/CParseChars.h"
#include "xml/grammar/CParseName.h"
#include "xml/grammar/CParseS.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CParseCache.h"
#include "xml/parser/CommonFunc.h"

namespace zx {

namespace {

// Inline: the texts compared (names, short values) are a few units long,
// shorter than a call to the library's comparison takes to set up. Texts of
// two kinds of units (a wide name against UTF-16 units) go four units at a
// time.
template <class A, class B>
bool SameUnits(const A* a, const B* b, int length) {
  if constexpr (std::is_same_v<A, B>) {
    constexpr int kStep = static_cast<int>(sizeof(std::uint64_t) / sizeof(A));
    int i = 0;
    for (; i + kStep <= length; i += kStep) {
      std::uint64_t x, y;
      std::memcpy(&x, a + i, sizeof x);
      std::memcpy(&y, b + i, sizeof y);
      if (x != y) return false;
    }
    for (; i < length; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  } else if constexpr (std::is_same_v<A, char16_t>) {
    return SameUnits(b, a, length);
  } else {
    static_assert(std::is_same_v<A, wchar_t> && std::is_same_v<B, char16_t>);
    int i = 0;
#ifdef __SSE2__
    // Names are compared by the million: four UTF-16 units widened and
    // compared with four wide ones at once, the last four maybe again.
    if (length >= 4) {
      const auto same4 = [a, b](int at) {
        const __m128i units = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + at));
        const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_unpacklo_epi16(units, _mm_setzero_si128()), wide)) == 0xFFFF;
      };
      for (; i + 4 < length; i += 4) {
        if (!same4(i)) return false;
      }
      return same4(length - 4);
    }
#endif
    for (; i < length; ++i) {
      if (static_cast<std::uint32_t>(a[i]) != static_cast<std::uint32_t>(b[i])) return false;
    }
    return true;
  }
}

bool IsSurrogate(std::uint32_t unit) { return unit - 0xD800u < 0x800u; }

// UTF-16 units as the wide text that their decoding and then the reading of
// line ends make of them: a pair is one character, an unpaired surrogate
// U+FFFD, CR LF and a lone CR LF. Answers the characters written to out,
// which has room for length.
int WidenUnits(const char16_t* units, int length, wchar_t* out) {
  int n = 0;
  for (int i = 0; i < length; ++i) {
    const std::uint32_t unit = units[i];
    if (!IsSurrogate(unit) && unit != 0x0D) {
      out[n++] = static_cast<wchar_t>(unit);
    } else if (unit == 0x0D) {
      out[n++] = L'\n';
      if (i + 1 < length && units[i + 1] == 0x0A) ++i;
    } else if (unit <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      out[n++] = static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      out[n++] = static_cast<wchar_t>(0xFFFD);
    }
  }
  return n;
}

// Short texts recur (names, small values, indentation): equal ones share one
// buffer. A slot holds the last text of its hash, so the table never grows.
// With a cache, the texts are the cache's, shared with the trees that the
// grammar reader and the tree builders make.
class CTextPool {
 public:
  CTextPool(std::uint32_t slots, CParseCache<zelstr::CZelStrW>* pCache = nullptr)
      : m_mask(slots - 1), m_pCache(pCache), m_slots(slots) {}

  // Stores the text in target: wide text, or UTF-16 units that are each a
  // character (no surrogate).
  template <class Unit>
  void Assign(zelstr::CZelStrW& target, const Unit* text, int length) {
    if (length > kLongest) {
      target = Make(text, length);
      return;
    }
    zelstr::CZelStrW& slot = m_slots[Hash(text, length) & m_mask];
    if (slot.Length() != length || !SameUnits(slot.c_str(), text, length)) slot = Make(text, length);
    target = slot;
  }

 private:
  template <class Unit>
  zelstr::CZelStrW Make(const Unit* text, int length) {
    if constexpr (std::is_same_v<Unit, wchar_t>) {
      return m_pCache ? m_pCache->Get(text, length) : zelstr::CZelStrW(text, length);
    } else {
      wchar_t shortText[kLongest];
      if (length <= kLongest) {
        std::copy(text, text + length, shortText);
        return Make(shortText, length);
      }
      const std::wstring wide(text, text + length);
      return Make(wide.data(), length);
    }
  }

  // Eight bytes per step: the multiplications form one chain, which the
  // hash of every name and value waits for.
  template <class Unit>
  static std::uint32_t Hash(const Unit* text, int length) {
    constexpr std::uint64_t kFactor = 0x9E3779B97F4A7C15ull;
    constexpr int kStep = static_cast<int>(sizeof(std::uint64_t) / sizeof(Unit));
    std::uint64_t hash = static_cast<std::uint64_t>(length);
    int i = 0;
    for (; i + kStep <= length; i += kStep) {
      std::uint64_t units;
      std::memcpy(&units, text + i, sizeof units);
      hash = (hash ^ units) * kFactor;
    }
    for (; i < length; ++i) hash = (hash ^ static_cast<std::uint32_t>(text[i])) * kFactor;
    // The last units went only into the high half: folded down and mixed
    // once more, every unit reaches the low bits the slot is taken from.
    hash = (hash ^ (hash >> 32)) * kFactor;
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
  }

  static constexpr int kLongest = 32;
  std::uint32_t m_mask;
  CParseCache<zelstr::CZelStrW>* m_pCache;
  std::vector<zelstr::CZelStrW> m_slots;
};

// The pools of a thread outlive one reading: a project opens many small
// documents, whose texts mostly recur, and a pool is costly to set up.
struct CPools {
  CTextPool elementNames{256, &ElementNameCache()};
  CTextPool attributeNames{256, &AttributeNameCache()};
  CTextPool texts{4096};
};

CPools& ThreadPools() {
  thread_local CPools pools;
  return pools;
}

// Which ASCII characters may start and continue a name, taken from the
// grammar's own tests so that both readers agree.
struct CAsciiNameChars {
  CAsciiNameChars() {
    for (wchar_t c = 0; c < 128; ++c) {
      start[c] = CParseName::IsLetter(c) || c == L'_' || c == L':';
      follow[c] = CParseName::IsNameChar(c);
    }
  }
  bool start[128];
  bool follow[128];
};

const CAsciiNameChars& AsciiNameChars() {
  static const CAsciiNameChars chars;
  return chars;
}

// Names are few and recur: the last one met with each first unit (a few
// units share a place) is compared before a name is scanned and pooled.
class CRecentNames {
 public:
  zelstr::CZelStrW& Of(wchar_t first) { return m_names[static_cast<std::uint32_t>(first) % kPlaces]; }
  const zelstr::CZelStrW& Of(wchar_t first) const { return m_names[static_cast<std::uint32_t>(first) % kPlaces]; }

 private:
  static constexpr std::uint32_t kPlaces = 64;
  zelstr::CZelStrW m_names[kPlaces];
};

// Reads wide text, already normalised, or the UTF-16 units of a text as if
// they were decoded and normalised: a surrogate, alone or in a pair, is
// (part of) a character, never of a name; what the tree keeps is widened.
template <class Unit>
class CPlainReader {
 public:
  CPlainReader(const Unit* text, int length, CXmlDocument& doc)
      : m_s(text), m_n(length), m_doc(doc), m_names(AsciiNameChars()) {}

  bool Read() { return Declaration() && Body(); }
  // A document without a declaration.
  bool ReadBody() { return Body(); }
  // Whether a character reference gave a CR or LF.
  bool ReferencedLineEnd() const { return m_referencedLineEnd; }

 private:
  static constexpr bool kUtf16 = std::is_same_v<Unit, char16_t>;
  static_assert(kUtf16 || std::is_same_v<Unit, wchar_t>);

  bool Body() {
    if (!Misc()) return false;
    if (!At(L'<') || !Element(m_doc.m_root)) return false;
    while (!m_open.empty()) {
      if (!Content()) return false;
    }
    return Misc() && m_p == m_n;
  }

  // An element being read: its children wait in m_pending from first on.
  struct COpen {
    CXmlElement* element;
    std::size_t first;
  };
  // An attribute of the tag being read: where its name lies in the text,
  // and its value there or, expanded, in m_expanded.
  struct CAtt {
    int name, nameLength;
    int value, valueLength;
    bool expanded;
    // Plain units that widen to other characters (a surrogate or a CR).
    bool widenedOtherwise;
    // The recent name it was found to be, while no recent name changes.
    const zelstr::CZelStrW* known;
  };

  bool At(wchar_t c) const { return m_p < m_n && static_cast<wchar_t>(m_s[m_p]) == c; }
  bool Match(int at, const wchar_t* literal, int length) const {
    return at <= m_n - length && SameUnits(m_s + at, literal, length);
  }
  int SkipSpace(int at) const {
    while (at < m_n && CParseS::IsSpace(m_s[at])) ++at;
    return at;
  }
  // No name character is a surrogate or lies beyond U+FFFF: a unit is
  // judged as the character it would be alone.
  bool NameStart(Unit c) const {
    return static_cast<std::uint32_t>(c) < 128 ? m_names.start[c]
                                               : CParseName::IsLetter(c) || c == L'_' || c == L':';
  }
  bool NameChar(Unit c) const {
    return static_cast<std::uint32_t>(c) < 128 ? m_names.follow[c] : CParseName::IsNameChar(c);
  }
  // Whether the unit is (part of) a character: a pair decodes to one beyond
  // U+FFFF, an unpaired surrogate to U+FFFD.
  static bool IsChar(Unit c) { return CParseChars::IsChar(c) || (kUtf16 && IsSurrogate(c)); }
  static const Unit* Find(const Unit* from, std::size_t length, Unit c) {
    return std::char_traits<Unit>::find(from, length, c);
  }
  // The units from to to as the tree keeps them; where they are wide
  // already, themselves.
  const wchar_t* Wide(int from, int to, int& length) {
    if constexpr (kUtf16) {
      if (m_wide.size() < static_cast<std::size_t>(to - from)) m_wide.resize(static_cast<std::size_t>(to - from));
      length = WidenUnits(m_s + from, to - from, m_wide.data());
      return m_wide.data();
    } else {
      length = to - from;
      return m_s + from;
    }
  }
  void AppendWide(std::wstring& out, int from, int to) {
    if constexpr (kUtf16) {
      const std::size_t at = out.size();
      out.resize(at + static_cast<std::size_t>(to - from));
      out.resize(at + static_cast<std::size_t>(WidenUnits(m_s + from, to - from, &out[at])));
    } else {
      out.append(m_s + from, m_s + to);
    }
  }
  // Whether the units from to to are other than the characters they make:
  // a surrogate, or a CR, which becomes LF.
  bool WidenedOtherwise(int from, int to) const {
    unsigned other = 0;
    for (int i = from; i < to; ++i) other |= IsSurrogate(m_s[i]) | (m_s[i] == 0x0D);
    return other != 0;
  }
  void AssignText(CTextPool& pool, zelstr::CZelStrW& target, int from, int to) {
    AssignText(pool, target, from, to, kUtf16 && WidenedOtherwise(from, to));
  }
  // The same where it is known whether the units widen to other characters.
  void AssignText(CTextPool& pool, zelstr::CZelStrW& target, int from, int to, bool widenedOtherwise) {
    if (!widenedOtherwise) {
      pool.Assign(target, m_s + from, to - from);
      return;
    }
    int length;
    const wchar_t* text = Wide(from, to, length);
    pool.Assign(target, text, length);
  }
  // The first unit from at on that is not plainly a character of a value
  // quoted by quote: not below U+0020, no surrogate, none of quote, '&' and
  // '<'. At most that far: the caller looks at the units from there one by one.
  int SkipPlainUnits(int at, Unit quote) const {
#ifdef __SSE2__
    if constexpr (kUtf16) {
      // Eight units at a time; with the sign bit flipped, [U+0020, U+D800)
      // is one range of signed numbers.
      const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
      const __m128i low = _mm_set1_epi16(static_cast<short>(0x20 - 1 - 0x8000));
      const __m128i high = _mm_set1_epi16(static_cast<short>(0xD800 - 0x8000));
      const __m128i quotes = _mm_set1_epi16(static_cast<short>(quote));
      const __m128i amps = _mm_set1_epi16(static_cast<short>(u'&'));
      const __m128i lts = _mm_set1_epi16(static_cast<short>(u'<'));
      while (at + 8 <= m_n) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_s + at));
        const __m128i flipped = _mm_xor_si128(units, flip);
        const __m128i inRange = _mm_and_si128(_mm_cmpgt_epi16(flipped, low), _mm_cmplt_epi16(flipped, high));
        const __m128i marked = _mm_or_si128(_mm_cmpeq_epi16(units, quotes),
                                            _mm_or_si128(_mm_cmpeq_epi16(units, amps), _mm_cmpeq_epi16(units, lts)));
        const unsigned plain = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(marked, inRange)));
        if (plain != 0xFFFF) return at + __builtin_ctz(~plain) / 2;
        at += 8;
      }
    }
#endif
    static_cast<void>(quote);
    return at;
  }
  // The end of the name at at, at itself when none starts there.
  int NameEnd(int at) const {
    if (at >= m_n || !NameStart(m_s[at])) return at;
    ++at;
    while (at < m_n && NameChar(m_s[at])) ++at;
    return at;
  }
  // The end of the name at at, as NameEnd finds it; first tried against
  // the recent name of its first unit, which saves scanning it. known is
  // that name where it was the one.
  int NameEnd(const CRecentNames& recent, int at, const zelstr::CZelStrW*& known) const {
    known = nullptr;
    if (at < m_n) {
      const zelstr::CZelStrW& name = recent.Of(m_s[at]);
      const int end = at + name.Length();
      if (name.Length() > 0 && end <= m_n && SameUnits(name.c_str(), m_s + at, name.Length()) &&
          (end == m_n || !NameChar(m_s[end]))) {
        known = &name;
        return end;
      }
    }
    return NameEnd(at);
  }
  // Stores the name from at to end in target: the recent name of its first
  // unit when it is that one, else the pool's text, which becomes recent.
  // Answers whether a recent name was replaced.
  bool AssignName(CRecentNames& recent, CTextPool& pool, zelstr::CZelStrW& target, int at, int end) {
    zelstr::CZelStrW& name = recent.Of(m_s[at]);
    // No name character is a surrogate or a CR: a name's units are its characters.
    const bool replaced = name.Length() != end - at || !SameUnits(name.c_str(), m_s + at, end - at);
    if (replaced) pool.Assign(name, m_s + at, end - at);
    target = name;
    return replaced;
  }
  bool AllChars(int from, int to) const {
    for (int i = from; i < to; ++i) {
      if (!IsChar(m_s[i])) return false;
    }
    return true;
  }
  bool SameText(const zelstr::CZelStrW& a, int from, int to) const {
    return a.Length() == to - from && SameUnits(a.c_str(), m_s + from, to - from);
  }

  // version, then optionally encoding and standalone, each with its kind of
  // value written out plainly.
  bool Declaration() {
    if (!Match(0, L"<?xml", 5) || m_n < 6 || !CParseS::IsSpace(m_s[5])) return true;
    m_p = SkipSpace(5);
    int from, to;
    if (!DeclValue(L"version", from, to) || !SameText(zelstr::CZelStrW(L"1.0"), from, to)) return false;
    AssignText(m_pool, m_doc.m_version, from, to);
    int next = SkipSpace(m_p);
    if (next > m_p && Match(next, L"encoding", 8)) {
      m_p = next;
      if (!DeclValue(L"encoding", from, to) || !IsEncodingName(from, to)) return false;
      AssignText(m_pool, m_doc.m_encoding, from, to);
      next = SkipSpace(m_p);
    }
    if (next > m_p && Match(next, L"standalone", 10)) {
      m_p = next;
      if (!DeclValue(L"standalone", from, to) ||
          !(SameText(zelstr::CZelStrW(L"yes"), from, to) || SameText(zelstr::CZelStrW(L"no"), from, to)))
        return false;
      AssignText(m_pool, m_doc.m_standalone, from, to);
      next = SkipSpace(m_p);
    }
    if (!Match(next, L"?>", 2)) return false;
    m_p = next + 2;
    return true;
  }

  // name S? = S? quoted value at m_p: the value's bounds.
  bool DeclValue(const wchar_t* name, int& from, int& to) {
    const int nameEnd = NameEnd(m_p);
    if (!SameText(zelstr::CZelStrW(name), m_p, nameEnd)) return false;
    int p = SkipSpace(nameEnd);
    if (p >= m_n || m_s[p] != L'=') return false;
    p = SkipSpace(p + 1);
    if (p >= m_n || (m_s[p] != L'"' && m_s[p] != L'\'')) return false;
    const Unit* close = Find(m_s + p + 1, static_cast<std::size_t>(m_n - p - 1), m_s[p]);
    if (!close) return false;
    from = p + 1;
    to = static_cast<int>(close - m_s);
    m_p = to + 1;
    return true;
  }

  bool IsEncodingName(int from, int to) const {
    const auto letter = [](Unit c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); };
    if (from == to || !letter(m_s[from])) return false;
    for (int i = from + 1; i < to; ++i) {
      const Unit c = m_s[i];
      if (!letter(c) && !(c >= L'0' && c <= L'9') && c != L'.' && c != L'_' && c != L'-') return false;
    }
    return true;
  }

  // White space, comments and processing instructions.
  bool Misc() {
    for (;;) {
      m_p = SkipSpace(m_p);
      if (Match(m_p, L"<!--", 4)) {
        if (!Comment()) return false;
      } else if (Match(m_p, L"<?", 2)) {
        if (!ProcessingInstruction()) return false;
      } else {
        return true;
      }
    }
  }

  // The first "--" after the opening must be the closing "-->".
  bool Comment() {
    const int from = m_p + 4;
    int h = from;
    while (h + 1 < m_n && !(m_s[h] == L'-' && m_s[h + 1] == L'-')) ++h;
    if (h + 2 >= m_n || m_s[h + 1] != L'-' || m_s[h + 2] != L'>' || !AllChars(from, h)) return false;
    m_p = h + 3;
    return true;
  }

  bool ProcessingInstruction() {
    const int target = m_p + 2;
    int close = target;
    while (close + 1 < m_n && !(m_s[close] == L'?' && m_s[close + 1] == L'>')) ++close;
    if (close + 1 >= m_n) return false;
    const int targetEnd = NameEnd(target);
    if (targetEnd == target) return false;
    if (targetEnd - target == 3 && std::towlower(m_s[target]) == L'x' && std::towlower(m_s[target + 1]) == L'm' &&
        std::towlower(m_s[target + 2]) == L'l')
      return false;
    if (targetEnd != close && !CParseS::IsSpace(m_s[targetEnd])) return false;
    if (!AllChars(targetEnd, close)) return false;
    m_p = close + 2;
    return true;
  }

  // A tag at m_p ("<" seen) read into element; a start tag opens it.
  bool Element(CXmlElement& element) {
    if (m_open.size() >= static_cast<std::size_t>(CParse::kMaxElementDepth)) return false;
    const zelstr::CZelStrW* known;
    const int nameEnd = NameEnd(m_recentElementNames, m_p + 1, known);
    if (nameEnd == m_p + 1) return false;
    if (known)
      element.m_name = *known;
    else
      AssignName(m_recentElementNames, m_elementNames, element.m_name, m_p + 1, nameEnd);
    m_p = nameEnd;
    m_atts.clear();
    m_expanded.clear();
    for (;;) {
      const int afterSpace = SkipSpace(m_p);
      if (afterSpace == m_p || afterSpace >= m_n || !NameStart(m_s[afterSpace])) {
        m_p = afterSpace;
        break;
      }
      m_p = afterSpace;
      if (!Attribute()) return false;
    }
    if (!m_atts.empty()) {
      if (HasRepeatedName()) return false;
      const unsigned count = static_cast<unsigned>(m_atts.size());
      // A lone attribute takes the element's own cleared slot as it is.
      if (count == 1)
        element.m_attList.emplace_back();
      else
        element.m_attList.resize(count, CXmlAttribute(nullptr));
      CXmlAttribute* attributes = &element.m_attList[0];
      bool replaced = false;
      for (unsigned i = 0; i < count; ++i) {
        CXmlAttribute& attribute = attributes[i];
        const CAtt& att = m_atts[i];
        if (att.known && !replaced)
          attribute.m_name = *att.known;
        else
          replaced |= AssignName(m_recentAttributeNames, m_attributeNames, attribute.m_name, att.name,
                                 att.name + att.nameLength);
        if (att.expanded)
          m_pool.Assign(attribute.m_value, m_expanded.data() + att.value, att.valueLength);
        else
          AssignText(m_pool, attribute.m_value, att.value, att.value + att.valueLength, att.widenedOtherwise);
        attribute.m_pParent = &element;
      }
    }
    if (Match(m_p, L"/>", 2)) {
      m_p += 2;
      return true;
    }
    if (!At(L'>')) return false;
    ++m_p;
    m_open.push_back(COpen{&element, m_pending.size()});
    return true;
  }

  // name S? = S? quoted value, its references expanded.
  bool Attribute() {
    const zelstr::CZelStrW* known;
    const int nameEnd = NameEnd(m_recentAttributeNames, m_p, known);
    int p = SkipSpace(nameEnd);
    if (p >= m_n || m_s[p] != L'=') return false;
    p = SkipSpace(p + 1);
    if (p >= m_n || (m_s[p] != L'"' && m_s[p] != L'\'')) return false;
    const Unit quote = m_s[p];
    const int from = p + 1;
    // Most values are plain: one pass finds their end, and whether their
    // units widen to other characters.
    int plainEnd = SkipPlainUnits(from, quote);
    unsigned other = 0;
    while (plainEnd < m_n) {
      const Unit c = m_s[plainEnd];
      if (c == quote || c == L'&' || c == L'<' || !IsChar(c)) break;
      if constexpr (kUtf16) other |= IsSurrogate(c) | (c == 0x0D);
      ++plainEnd;
    }
    if (plainEnd < m_n && m_s[plainEnd] == quote) {
      m_atts.push_back(CAtt{m_p, nameEnd - m_p, from, plainEnd - from, false, other != 0, known});
      m_p = plainEnd + 1;
      return true;
    }
    const Unit* close = Find(m_s + plainEnd, static_cast<std::size_t>(m_n - plainEnd), quote);
    if (!close) return false;
    const int to = static_cast<int>(close - m_s);
    // Expanded behind the tag's other expanded values, plain runs at once.
    const std::size_t value = m_expanded.size();
    AppendWide(m_expanded, from, plainEnd);
    for (int i = plainEnd; i < to;) {
      if (m_s[i] == L'&') {
        wchar_t expanded;
        if (!Reference(i, expanded)) return false;
        m_expanded += expanded;
        continue;
      }
      const int run = i;
      while (i < to && m_s[i] != L'&' && m_s[i] != L'<' && IsChar(m_s[i])) ++i;
      if (i == run) return false;
      AppendWide(m_expanded, run, i);
    }
    const int length = static_cast<int>(m_expanded.size() - value);
    m_atts.push_back(CAtt{m_p, nameEnd - m_p, static_cast<int>(value), length, true, false, known});
    m_p = to + 1;
    return true;
  }

  bool SameName(const CAtt& a, const CAtt& b) const {
    return a.nameLength == b.nameLength && SameUnits(m_s + a.name, m_s + b.name, a.nameLength);
  }

  bool HasRepeatedName() const {
    const std::size_t count = m_atts.size();
    if (count <= 16) {
      for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
          if (SameName(m_atts[i], m_atts[j])) return true;
        }
      }
      return false;
    }
    std::unordered_set<std::basic_string_view<Unit>> names;
    for (const CAtt& att : m_atts) {
      if (!names.emplace(m_s + att.name, static_cast<std::size_t>(att.nameLength)).second) return true;
    }
    return false;
  }

  // A character reference or a predefined entity at at ("&" seen): its
  // character; at moves past it.
  bool Reference(int& at, wchar_t& c) {
    if (at + 1 < m_n && m_s[at + 1] == L'#') {
      const bool hex = at + 2 < m_n && m_s[at + 2] == L'x';
      const int digits = at + (hex ? 3 : 2);
      int p = digits;
      while (p < m_n && ((m_s[p] >= L'0' && m_s[p] <= L'9') ||
                         (hex && ((m_s[p] >= L'a' && m_s[p] <= L'f') || (m_s[p] >= L'A' && m_s[p] <= L'F')))))
        ++p;
      if (p == digits || p >= m_n || m_s[p] != L';' || !CharRefCodePoint(m_s, at + 2, p - 1, c)) return false;
      m_referencedLineEnd |= c == L'\n' || c == L'\r';
      at = p + 1;
      return true;
    }
    static const struct {
      const wchar_t* name;
      int length;
      wchar_t c;
    } kPredefined[] = {{L"amp", 3, L'&'}, {L"lt", 2, L'<'}, {L"gt", 2, L'>'}, {L"quot", 4, L'"'}, {L"apos", 4, L'\''}};
    const int nameEnd = NameEnd(at + 1);
    if (nameEnd >= m_n || m_s[nameEnd] != L';') return false;
    for (const auto& entity : kPredefined) {
      if (nameEnd - at - 1 == entity.length && Match(at + 1, entity.name, entity.length)) {
        c = entity.c;
        at = nameEnd + 1;
        return true;
      }
    }
    return false;
  }

  template <class T>
  T* AddChild(T* pNode) {
    m_pending.emplace_back(pNode);
    return pNode;
  }
  void AddWideText(const wchar_t* text, int length) { m_pool.Assign(AddChild(new CXmlCData(nullptr))->m_text, text, length); }
  void AddText(int from, int to) { AssignText(m_pool, AddChild(new CXmlCData(nullptr))->m_text, from, to); }

  // The content of the innermost open element up to its next markup, which
  // is read too.
  bool Content() {
    const int from = m_p;
    int p = from;
    while (p < m_n && m_s[p] != L'<' && m_s[p] != L'&') {
      const Unit c = m_s[p];
      if (!IsChar(c) || (c == L']' && Match(p, L"]]>", 3))) return false;
      ++p;
    }
    if (p > from) AddText(from, p);
    m_p = p;
    if (p >= m_n) return false;
    if (m_s[p] == L'&') return References();
    if (Match(p, L"</", 2)) return EndTag();
    if (Match(p, L"<!--", 4)) return Comment();
    if (Match(p, L"<?", 2)) return ProcessingInstruction();
    if (Match(p, L"<![CDATA[", 9)) {
      const int dataFrom = p + 9;
      int close = dataFrom;
      while (close + 2 < m_n && !(m_s[close] == L']' && m_s[close + 1] == L']' && m_s[close + 2] == L'>')) ++close;
      if (close + 2 >= m_n || !AllChars(dataFrom, close)) return false;
      int length;
      const wchar_t* text = Wide(dataFrom, close, length);
      AddChild(new CXmlCDSect(nullptr))->m_text = zelstr::CZelStrW(text, length);
      m_p = close + 3;
      return true;
    }
    return Element(*AddChild(new CXmlElement(nullptr)));
  }

  // A predefined entity is a text node of its own; a run of character
  // references joins the text just before it.
  bool References() {
    wchar_t c;
    if (m_s[m_p + 1] != L'#') {
      if (!Reference(m_p, c)) return false;
      m_expansion += CParse::kExpansionPerNode + 1;
      if (m_expansion > CParse::kMaxEntityExpansion) return false;
      AddWideText(&c, 1);
      return true;
    }
    std::wstring run;
    do {
      if (!Reference(m_p, c)) return false;
      run += c;
    } while (Match(m_p, L"&#", 2));
    const std::size_t first = m_open.back().first;
    CXmlBaseObject* pLast = m_pending.size() > first ? m_pending.back().get() : nullptr;
    if (pLast && pLast->GetClassType() == xctCData) {
      CXmlCData* pData = static_cast<CXmlCData*>(pLast);
      pData->m_text = pData->m_text + zelstr::CZelStrW(run.data(), static_cast<int>(run.size()));
    } else {
      AddWideText(run.data(), static_cast<int>(run.size()));
    }
    return true;
  }

  // "</" name S? ">" closing the innermost element, which takes its
  // children in one block.
  bool EndTag() {
    const COpen open = m_open.back();
    // The open element's name, and no name character after it.
    const zelstr::CZelStrW& name = open.element->m_name;
    const int nameEnd = m_p + 2 + name.Length();
    if (nameEnd > m_n || !SameUnits(name.c_str(), m_s + m_p + 2, name.Length()) ||
        (nameEnd < m_n && NameChar(m_s[nameEnd])))
      return false;
    const int p = SkipSpace(nameEnd);
    if (p >= m_n || m_s[p] != L'>') return false;
    m_p = p + 1;
    CXmlListContainer& list = open.element->m_childList;
    const std::size_t count = m_pending.size() - open.first;
    if (count > 0) {
      list.m_list.resize(static_cast<unsigned>(count), nullptr);
      for (std::size_t i = 0; i < count; ++i) {
        CXmlBaseObject* pNode = m_pending[open.first + i].release();
        pNode->m_pParent = &list;
        list.m_list[static_cast<unsigned>(i)] = pNode;
      }
      m_pending.resize(open.first);
    }
    m_open.pop_back();
    return true;
  }

  const Unit* m_s;
  const int m_n;
  int m_p = 0;
  CXmlDocument& m_doc;
  const CAsciiNameChars& m_names;
  CPools& m_pools = ThreadPools();
  CTextPool& m_elementNames = m_pools.elementNames;
  CTextPool& m_attributeNames = m_pools.attributeNames;
  CTextPool& m_pool = m_pools.texts;
  CRecentNames m_recentElementNames;
  CRecentNames m_recentAttributeNames;
  std::vector<COpen> m_open;
  std::vector<std::unique_ptr<CXmlBaseObject>> m_pending;
  std::vector<CAtt> m_atts;
  // The values of the tag's attributes that held references, expanded,
  // one after the other.
  std::wstring m_expanded;
  // Room for a text widened from UTF-16 units.
  std::vector<wchar_t> m_wide;
  std::int64_t m_expansion = 0;
  bool m_referencedLineEnd = false;
};

}  // namespace

bool ReadPlainDocument(const zelstr::CZelStrW& text, CXmlDocument& doc) {
  CPlainReader<wchar_t> reader(text.c_str(), text.Length(), doc);
  return reader.Read();
}

bool ReadPlainUtf16Body(const char16_t* units, int length, CXmlDocument& doc, bool& referencedLineEnd) {
  CPlainReader<char16_t> reader(units, length, doc);
  const bool read = reader.ReadBody();
  referencedLineEnd = reader.ReferencedLineEnd();
  return read;
}

}  // namespace zx
