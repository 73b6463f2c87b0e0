// Element content: groups of content particles, nested to any depth.
#include "xml/grammar/CParseChildren.h"
#include "xml/grammar/CParseChoice.h"
#include "xml/grammar/CParseCp.h"
#include "xml/grammar/CParseCpMemo.h"
#include "xml/grammar/CParseName.h"
#include "xml/grammar/CParseSeq.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

namespace {

// Takes one mark at most and skips no blanks before it: in "a *" the "*" stays unread.
int SkipQuantifier(const zelstr::CZelStrW& text, int p) {
  if (p < text.Length()) {
    const wchar_t c = text.c_str()[p];
    if (c == L'?' || c == L'*' || c == L'+') return p + 1;
  }
  return p;
}

// A group at start read as a sequence, else as a choice: its end, or start.
int ReadGroup(CParse& parser, int start, CParseCpMemo& memo) {
  // Both attempts share memo. For "(a|b)" the sequence reads "a", meets "|" and gives way without
  // an error; the choice then takes the end of "a" from memo and goes on to "b".
  int end = start;
  CParseSeq seq;
  if (seq.Interpreter(parser, start, end, memo) && end != start) return end;
  CParseChoice choice;
  if (choice.Interpreter(parser, start, end, memo) && end != start) return end;
  return start;
}

// The particle required after "(", "," or "|": true with p after it, else
// error 60 at p.
bool RequireParticle(CParse& parser, int& p, CParseCpMemo& memo) {
  // Blanks are skipped in the caller's p, so after a failure the caller's end is the position the
  // error names.
  p = CParseS::Skip(parser.GetSourceRef(), p);
  const int end = memo.End(parser, p);
  if (end == p) {
    parser.AddError(CParseError::ERR_NO_CONTENTSPEC, p);
    return false;
  }
  p = end;
  return true;
}

}  // namespace

int CParseCpMemo::End(CParse& parser, int start) {
  const auto known = m_ends.find(start);
  if (known != m_ends.end()) return known->second;
  // Nested groups make Read add to this same map, which may rehash it, so the result waits in end
  // and is stored by a fresh lookup. A particle that is absent is stored too, with end equal to
  // start, and is not tried again.
  const int end = CParseCp::Read(parser, start, *this);
  m_ends[start] = end;
  return end;
}

int CParseCp::Read(CParse& parser, int start, CParseCpMemo& memo) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  int p = start;
  CParseName name;
  if (!TryAt(parser, name, p)) {
    // EnterElement limits the nesting and may refuse, which counts as no particle. Once it has
    // accepted, LeaveElement must follow on both outcomes of ReadGroup.
    if (!MatchAt(text, start, L"(") || !parser.EnterElement(start)) return start;
    p = ReadGroup(parser, start, memo);
    parser.LeaveElement();
    if (p == start) return start;
  }
  return SkipQuantifier(text, p);
}

bool CParseCp::Interpreter(CParse& parser, int start, int& end, CParseCpMemo& memo) {
  end = memo.End(parser, start);
  return true;
}

bool CParseCp::Interpreter(CParse& parser, int start, int& end) {
  CParseCpMemo memo;
  return Interpreter(parser, start, end, memo);
}

bool CParseChildren::Interpreter(CParse& parser, int start, int& end) {
  // The memo's keys are bare positions with no link to a text, so it must not outlive this one
  // model.
  CParseCpMemo memo;
  const int p = ReadGroup(parser, start, memo);
  end = p == start ? start : SkipQuantifier(parser.GetSourceRef(), p);
  return true;
}

bool CParseSeq::Interpreter(CParse& parser, int start, int& end, CParseCpMemo& memo) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, L"(")) {
    end = start;
    return true;
  }
  int p = start + 1;
  if (!RequireParticle(parser, p, memo)) {
    end = p;
    return false;
  }
  for (int count = 1;; ++count) {
    p = CParseS::Skip(text, p);
    if (!MatchAt(text, p, L",")) {
      // Only a "|" after the first particle leaves the group to the choice. "(a)" is accepted as a
      // sequence of one, while "(a,b|c)" fails at the "|" at position 4.
      if (count == 1 && MatchAt(text, p, L"|")) {
        end = start;
        return true;
      }
      break;
    }
    ++p;
    if (!RequireParticle(parser, p, memo)) {
      end = p;
      return false;
    }
  }
  if (!MatchAt(text, p, L")")) return FailAt(parser, CParseError::ERR_NO_CLOSE_PAREN, p, end);
  end = p + 1;
  return true;
}

bool CParseSeq::Interpreter(CParse& parser, int start, int& end) {
  CParseCpMemo memo;
  return Interpreter(parser, start, end, memo);
}

bool CParseChoice::Interpreter(CParse& parser, int start, int& end, CParseCpMemo& memo) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, L"(")) {
    end = start;
    return true;
  }
  int p = start + 1;
  if (!RequireParticle(parser, p, memo)) {
    end = p;
    return false;
  }
  for (;;) {
    p = CParseS::Skip(text, p);
    // Separators cannot be mixed: "(a|b,c)" leaves the loop at the "," and fails there for want of
    // ")".
    if (!MatchAt(text, p, L"|")) break;
    ++p;
    if (!RequireParticle(parser, p, memo)) {
      end = p;
      return false;
    }
  }
  if (!MatchAt(text, p, L")")) return FailAt(parser, CParseError::ERR_NO_CLOSE_PAREN, p, end);
  end = p + 1;
  return true;
}

bool CParseChoice::Interpreter(CParse& parser, int start, int& end) {
  CParseCpMemo memo;
  return Interpreter(parser, start, end, memo);
}

}  // namespace zx
