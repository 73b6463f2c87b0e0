/*
 * Reads a conditional section in two stages: the opening with its keyword, then a body whose
 * reader depends on that keyword. An included body goes through the subset declaration parser,
 * while an ignored one is only scanned for its matching end mark. Both body readers stop in front
 * of "]]>" and leave it to RequireSectionEnd to consume.
 */
#include "xml/grammar/CParseConditionalSect.h"

#include "xml/grammar/CParseChars.h"
#include "xml/grammar/CParseExtSubsetDecl.h"
#include "xml/grammar/CParsePEReference.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

namespace {

// The end of a section's body: "]]>" at p, else error 19 at the end of the
// text or 15 before it.
bool RequireSectionEnd(CParse& parser, int p, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, p, L"]]>")) {
    return FailAt(parser, p < text.Length() ? CParseError::ERR_UNEXPECTED_CHAR : CParseError::ERR_UNEXPECTED_END, p,
                  end);
  }
  end = p + 3;
  return true;
}

// The keyword at p, written out or as a parameter-entity reference; p moves
// past it. False after an error.
bool ReadKeyword(CParse& parser, int& p, zelstr::CZelStrW& keyword) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  // This is a prefix test: "INCLUDED" passes here, and the caller then fails at the "D", where it
  // wants blanks or "[".
  if (MatchAt(text, p, L"INCLUDE") || MatchAt(text, p, L"IGNORE")) {
    const int length = MatchAt(text, p, L"INCLUDE") ? 7 : 6;
    keyword = SubText(text, p, p + length);
    p += length;
    return true;
  }
  CParsePEReference reference;
  int referenceEnd = p;
  zelstr::CZelStrW replacement;
  if (!reference.Interpreter(parser, p, referenceEnd) || referenceEnd == p ||
      !parser.ParameterEntityText(reference.m_name, replacement))
    return false;
  // Blanks around the keyword are cut off; a blank at last - 1 shows by Skip moving to last. For "
  // IGNORE " first is 1 and last drops from 8 to 7, which leaves "IGNORE".
  const int first = CParseS::Skip(replacement, 0);
  int last = replacement.Length();
  while (last > first && CParseS::Skip(replacement, last - 1) == last) --last;
  keyword = SubText(replacement, first, last);
  p = referenceEnd;
  return true;
}

}  // namespace

bool CParseConditionalSect::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, L"<![")) {
    end = start;
    return true;
  }
  int p = CParseS::Skip(text, start + 3);
  zelstr::CZelStrW keyword;
  if (!ReadKeyword(parser, p, keyword)) return FailAt(parser, CParseError::ERR_UNEXPECTED_CHAR, p, end);
  const bool include = keyword == zelstr::CZelStrW(L"INCLUDE");
  // Only a replacement text can get here with another word, and p is already past the reference,
  // so the error is placed at start + 3, just after "<![".
  if (!include && !(keyword == zelstr::CZelStrW(L"IGNORE")))
    return FailAt(parser, CParseError::ERR_UNEXPECTED_CHAR, start + 3, end);
  p = CParseS::Skip(text, p);
  if (!MatchAt(text, p, L"[")) return FailAt(parser, CParseError::ERR_UNEXPECTED_CHAR, p, end);
  ++p;
  if (include) {
    CParseIncludeSect section;
    return section.Interpreter(parser, p, end);
  }
  CParseIgnoreSect section;
  return section.Interpreter(parser, p, end);
}

bool CParseIncludeSect::Interpreter(CParse& parser, int start, int& end) {
  CParseExtSubsetDecl declarations;
  int p = start;
  declarations.Interpreter(parser, start, p);
  return RequireSectionEnd(parser, p, end);
}

bool CParseIgnoreSect::Interpreter(CParse& parser, int start, int& end) {
  CParseIgnoreSectContents contents;
  int p = start;
  if (!contents.Interpreter(parser, start, p)) {
    end = p;
    return false;
  }
  return RequireSectionEnd(parser, p, end);
}

bool CParseIgnoreSectContents::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  // Counts the nested sections still open. In "a<![b]]>c]]>" the "]]>" at 5 brings depth back to 0
  // and the one at 9 ends the contents.
  int depth = 0;
  for (int p = start; p < length; ++p) {
    if (!CParseChars::IsChar(s[p])) return FailAt(parser, CParseError::ERR_UNEXPECTED_CHAR, p, end);
    if (MatchAt(text, p, L"<![")) {
      ++depth;
      // With the loop's own step this passes the whole three-character mark.
      p += 2;
    } else if (MatchAt(text, p, L"]]>")) {
      if (depth == 0) {
        end = p;
        return true;
      }
      --depth;
      p += 2;
    }
  }
  return FailAt(parser, CParseError::ERR_UNEXPECTED_END, length, end);
}

}  // namespace zx
