#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CParseS.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CParseError.h"

// The steps that the declaration productions repeat: an item that must
// stand at a position, reported with its code where it was expected.
namespace zx {

// Adds the error at p, sets end to p and answers false: the way a production
// fails.
inline bool FailAt(CParse& parser, CParseError::eError code, int p, int& end) {
  parser.AddError(code, p);
  end = p;
  return false;
}

// Blanks that must stand at p: true with p after them, else error 10 at p.
inline bool RequireBlanks(CParse& parser, int& p) {
  const int after = CParseS::Skip(parser.GetSourceRef(), p);
  if (after == p) {
    parser.AddError(CParseError::ERR_NEED_SPACE, p);
    return false;
  }
  p = after;
  return true;
}

// A production that must match at p (a failure counts as missing): true with
// p after it, else the code's error at p.
template <class TProduction>
bool Require(CParse& parser, TProduction& production, int& p, CParseError::eError code) {
  int end = p;
  if (!production.Interpreter(parser, p, end) || end == p) {
    parser.AddError(code, p);
    return false;
  }
  p = end;
  return true;
}

// Runs the production at p: true with p after it when it matched; absence
// and failure leave p alone.
template <class TProduction>
bool TryAt(CParse& parser, TProduction& production, int& p) {
  int end = p;
  if (!production.Interpreter(parser, p, end) || end == p) return false;
  p = end;
  return true;
}

}  // namespace zx
