// Expanding general and parameter entities: replacement texts parsed where
// they are referenced, with recursion refused and nesting bounded.
#include <cwchar>
#include <string>

#include "xml/dom/CXmlDtd.h"
#include "xml/dom/CXmlParsedEntity.h"
#include "xml/grammar/CParseContent.h"
#include "xml/grammar/CParseName.h"
#include "xml/grammar/CParseS.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CommonFunc.h"

namespace zx {

namespace {

// The character of a predefined entity, or 0.
wchar_t PredefinedChar(const wchar_t* name, int length) {
  static const struct {
    const wchar_t* name;
    wchar_t c;
  } kEntities[] = {{L"amp", L'&'}, {L"lt", L'<'}, {L"gt", L'>'}, {L"quot", L'"'}, {L"apos", L'\''}};
  for (const auto& entity : kEntities) {
    // The length is compared first because name points into a longer text and has no NUL at its
    // end; "am" or "ampx" must not match "amp".
    if (static_cast<int>(std::wcslen(entity.name)) == length && std::wcsncmp(name, entity.name, length) == 0)
      return entity.c;
  }
  return 0;
}

// The key of a parameter entity among the open entities.
zelstr::CZelStrW ParameterKey(const zelstr::CZelStrW& name) { return zelstr::CZelStrW(L"%") + name; }

}  // namespace

// m_openEntities is a stack of the entities being expanded. Finding the name in it means the
// entity refers to itself, directly or through others, as in a, b, a. After true the caller must
// pop the name again; after false nothing was pushed and the problem is already reported.
bool CParse::OpenEntity(const zelstr::CZelStrW& name) {
  for (const zelstr::CZelStrW& open : m_openEntities) {
    if (open == name) {
      AddError(CParseError::ERR_BAD_REFERENCE);
      return false;
    }
  }
  if (static_cast<int>(m_openEntities.size()) >= kMaxEntityDepth) {
    AddRefusal(name);
    return false;
  }
  m_openEntities.push_back(name);
  return true;
}

bool CParse::InterpretEntityText(const zelstr::CZelStrW& name, const zelstr::CZelStrW& text,
                                 CAbstractExpression& production) {
  if (!OpenEntity(name)) return false;
  const bool ok = InterpretExternalText(text, production);
  // Popped whether or not the parse succeeded, otherwise a later reference to this entity would
  // look like recursion.
  m_openEntities.pop_back();
  return ok;
}

// Works in two phases: the text is parsed into content, then entity.m_content is built from it.
// InterpretEntityText closes the name after the first phase, so it is opened again for the second;
// a reference back to the entity is thus refused in both.
bool CParse::ParseInternalEntity(const zelstr::CZelStrW& name, const zelstr::CZelStrW& text,
                                 CXmlParsedEntity& entity) {
  CParseContent content;
  // Elements of the entity nest below the reference.
  const int elementDepth = m_elementDepth;
  m_elementDepth = m_buildDepth;
  const bool parsed = InterpretEntityText(name, text, content);
  // Restored before the result is tested, so the early return leaves the depth correct too.
  m_elementDepth = elementDepth;
  if (!parsed || !OpenEntity(name)) return false;
  const bool built = SetElementContentInfo(&entity.m_content, &content);
  m_openEntities.pop_back();
  return built;
}

// The file is parsed at the first reference and its content stored under the name, so later
// references get the stored content. After a failure nothing is stored, the result is null, and
// the next reference tries again.
const CXmlParsedEntity* CParse::ExternalEntityContent(const zelstr::CZelStrW& name) {
  if (const CXmlParsedEntity* pContent = m_pDtd->getExternalGEContent(name)) return pContent;
  if (!OpenEntity(name)) return nullptr;
  const CXmlDtdExternalID id = m_pDtd->getExternalGE(name);
  CXmlParsedEntity* pContent = ParseExtParsedEntityForFile(id.getSystemLiteral());
  m_openEntities.pop_back();
  if (pContent) m_pDtd->setExternalGE(name, id, pContent);
  return pContent;
}

bool CParse::ExpandAttValue(const zelstr::CZelStrW& value, int position, zelstr::CZelStrW& out) {
  // The references of the value itself already tell of most values that
  // would pass the bound: refused before anything is built.
  std::int64_t direct = 0;
  const wchar_t* s = value.c_str();
  for (const wchar_t* amp = std::wcschr(s, L'&'); amp; amp = std::wcschr(amp + 1, L'&')) {
    const wchar_t* semicolon = std::wcschr(amp, L';');
    if (!semicolon) break;
    // Counts each reference, not each entity: "&a;&a;" with a text of 100 units adds 200.
    // Character references and unknown names add nothing here. Only the first level is seen;
    // AppendAttValue charges nested references as it meets them.
    const auto entity = m_pDtd->m_internalGE.find(zelstr::CZelStrW(amp + 1, static_cast<int>(semicolon - amp - 1)));
    if (entity != m_pDtd->m_internalGE.end()) direct += entity->second.Length();
  }
  // This only compares. The sum is not added to m_expansion here, since AppendAttValue charges the
  // same references when it expands them.
  if (m_expansion + direct > kMaxEntityExpansion) {
    AddError(CParseError::ERR_UNSUPPORTED_FEATURE, position);
    return false;
  }
  std::wstring expanded;
  expanded.reserve(static_cast<std::size_t>(value.Length() + direct));
  if (!AppendAttValue(value, position, expanded)) return false;
  out = zelstr::CZelStrW(expanded.data(), static_cast<int>(expanded.size()));
  return true;
}

// Appends value to out and calls itself for the text of each internal entity. The position is
// passed down unchanged, so an error inside a replacement text is reported where the attribute
// value stands. After false, out may hold a partial result, which ExpandAttValue discards.
bool CParse::AppendAttValue(const zelstr::CZelStrW& value, int position, std::wstring& out) {
  const wchar_t* s = value.c_str();
  const int length = value.Length();
  for (int i = 0; i < length; ++i) {
    if (s[i] == L'<') {
      // Only a replacement text can bring one here.
      AddError(CParseError::ERR_UNEXPECTED_CHAR, position);
      return false;
    }
    if (s[i] != L'&') {
      // The run up to the next reference at once: values may be long.
      int runEnd = i + 1;
      while (runEnd < length && s[runEnd] != L'&' && s[runEnd] != L'<') ++runEnd;
      out.append(s + i, static_cast<std::size_t>(runEnd - i));
      // The loop's own increment then lands on the character that ended the run.
      i = runEnd - 1;
      continue;
    }
    const wchar_t* semicolon = std::wmemchr(s + i, L';', static_cast<std::size_t>(length - i));
    const int close = semicolon ? static_cast<int>(semicolon - s) : -1;
    // Refuses a "&" without a ";" and also the empty name in "&;".
    if (close < 0 || close == i + 1) {
      AddError(CParseError::ERR_BAD_REFERENCE, position);
      return false;
    }
    if (s[i + 1] == L'#') {
      const zelstr::CZelStrW c = ConvertNumToChar(value, i + 2, close - 1);
      // The character goes straight to out and is not scanned again, so "&#60;" yields a "<"
      // without meeting the check above. An invalid reference gives an empty text and adds
      // nothing.
      out.append(c.c_str(), static_cast<std::size_t>(c.Length()));
    } else if (const wchar_t c = PredefinedChar(s + i + 1, close - i - 1)) {
      out += c;
    } else {
      const zelstr::CZelStrW name(s + i + 1, close - i - 1);
      const auto entity = m_pDtd->m_internalGE.find(name);
      if (entity == m_pDtd->m_internalGE.end()) {
        // External and unparsed entities have no place in a value either.
        AddError(m_pDtd->m_externalGE.count(name) ? CParseError::ERR_BAD_REFERENCE : CParseError::ERR_UNDECLARED_ENTITY,
                 position);
        return false;
      }
      // The added 1 gives a reference to an empty text a cost as well, so long chains of such
      // references still use up the allowance.
      if (!ChargeExpansion(entity->second.Length() + 1)) {
        AddError(CParseError::ERR_UNSUPPORTED_FEATURE, position);
        return false;
      }
      if (!OpenEntity(name)) return false;
      const bool ok = AppendAttValue(entity->second, position, out);
      m_openEntities.pop_back();
      if (!ok) return false;
    }
    i = close;
  }
  return true;
}

void CParse::DeclareParameterEntity(const zelstr::CZelStrW& name, const zelstr::CZelStrW& text, bool external) {
  // The first declaration of a name wins, and a later one is ignored even if it is of the other
  // kind. The two maps therefore never share a name.
  if (m_internalPE.count(name) || m_externalPE.count(name)) return;
  (external ? m_externalPE : m_internalPE)[name] = text;
}

bool CParse::ParameterEntityText(const zelstr::CZelStrW& name, zelstr::CZelStrW& text) {
  const auto internal = m_internalPE.find(name);
  // Cleared first, so that an undeclared entity returns true with an empty text. False means that
  // the expansion was refused or the external text could not be read.
  text = zelstr::CZelStrW();
  if (internal != m_internalPE.end()) {
    text = internal->second;
    if (!ChargeExpansion(text.Length() + 1)) {
      AddRefusal(ParameterKey(name) + zelstr::CZelStrW(L";"));
      return false;
    }
    return true;
  }
  const auto external = m_externalPE.find(name);
  // An undeclared one stands for nothing; an external one is charged as it
  // is read.
  if (external == m_externalPE.end()) return true;
  if (!ReadExternalText(external->second, text)) return false;
  // Without its text declaration.
  if (MatchAt(text, 0, L"<?xml") && CParseS::Skip(text, 5) > 5) {
    const int close = FindFrom(text, 5, L"?>");
    // Cuts behind the two units of "?>". Without a closing "?>" the text stays whole.
    if (close >= 0) text = SubText(text, close + 2, text.Length());
  }
  return true;
}

bool CParse::ParseParameterEntity(const zelstr::CZelStrW& name, CAbstractExpression& production) {
  zelstr::CZelStrW text;
  // The text is fetched and charged before the entity is opened; if that fails, production is not
  // touched. The "%" in the key keeps a parameter entity apart from a general entity of the same
  // name.
  return ParameterEntityText(name, text) && InterpretEntityText(ParameterKey(name), text, production);
}

// Copies text to out and replaces parameter entity references, recursively. Outside a literal,
// quoted parts are copied unexpanded and each replacement gets a space on both sides: with b
// standing for X, "a%b;c" becomes "a X c". In a literal, quotes have no meaning and the result is
// "aXc".
bool CParse::ExpandParameterEntities(const zelstr::CZelStrW& text, bool inLiteral, std::wstring& out) {
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  wchar_t quote = 0;
  for (int i = 0; i < length; ++i) {
    const wchar_t c = s[i];
    // Only the character that opened a quoted part closes it; the other kind of quote inside is
    // plain text.
    if (!inLiteral && (c == L'"' || c == L'\'')) quote = quote == 0 ? c : quote == c ? 0 : quote;
    int nameEnd = i + 1;
    if (c == L'%' && quote == 0 && i + 1 < length &&
        (CParseName::IsLetter(s[i + 1]) || s[i + 1] == L'_' || s[i + 1] == L':')) {
      while (++nameEnd < length && CParseName::IsNameChar(s[nameEnd])) {
      }
    }
    // nameEnd is still i + 1 when no name follows the "%". Such a "%", or a name without its ";",
    // is copied like other text, one character at a time.
    if (c != L'%' || quote != 0 || nameEnd == i + 1 || nameEnd >= length || s[nameEnd] != L';') {
      out += c;
      continue;
    }
    const zelstr::CZelStrW name = SubText(text, i + 1, nameEnd);
    zelstr::CZelStrW replacement;
    if (!ParameterEntityText(name, replacement) || !OpenEntity(ParameterKey(name))) return false;
    if (!inLiteral) out += L' ';
    // The key stays open during this call, so an entity whose text leads back to itself is
    // refused. The call starts with its own quote state, and an open quote in the replacement does
    // not carry over to the text behind the reference.
    const bool ok = ExpandParameterEntities(replacement, inLiteral, out);
    m_openEntities.pop_back();
    if (!ok) return false;
    if (!inLiteral) out += L' ';
    // nameEnd is the index of the ";", and the loop's increment steps past it.
    i = nameEnd;
  }
  return true;
}

}  // namespace zx
