#pragma once
#include <deque>

#include "xml/parser/CParseError.h"

namespace zx {

// The errors of one parse, in the order they were added.
class CParseErrorList {
 public:
  CParseErrorList();
  CParseErrorList(const CParseErrorList& other);
  CParseErrorList& operator=(const CParseErrorList& other);
  virtual ~CParseErrorList();

  // Entries of all levels; callers treat any entry as failure.
  int GetCount() const { return static_cast<int>(m_list.size()); }
  // Entries of exactly that level.
  int GetCount(CParseError::eErrLevel level) const;
  // std::out_of_range outside 0..count-1.
  CParseError GetAt(int index) const { return m_list.at(index); }
  // Index of the first equal entry at or after start, -1 when none.
  int Find(const CParseError& error, int start) const;
  void Erase(int index);
  // Inserts before index; index == count appends.
  void Insert(const CParseError& error, int index);
  void PushBack(const CParseError& error);

 private:
  std::deque<CParseError> m_list;
};

}  // namespace zx
