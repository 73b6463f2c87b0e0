/*
 * Keeps errors in a deque in the order they are given, and counts, searches and edits them by
 * index. Bad indexes throw in Erase and Insert, while Find answers -1 for a negative start.
 */
#include "xml/parser/CParseErrorList.h"

#include <stdexcept>

namespace zx {

CParseErrorList::CParseErrorList() {}

CParseErrorList::CParseErrorList(const CParseErrorList& other) : m_list(other.m_list) {}

CParseErrorList& CParseErrorList::operator=(const CParseErrorList& other) {
  if (this != &other) m_list = other.m_list;
  return *this;
}

CParseErrorList::~CParseErrorList() {}

int CParseErrorList::GetCount(CParseError::eErrLevel level) const {
  int count = 0;
  for (const CParseError& error : m_list) {
    if (error.GetErrLevel() == level) ++count;
  }
  return count;
}

int CParseErrorList::Find(const CParseError& error, int start) const {
  if (start < 0) return -1;
  for (int i = start; i < GetCount(); ++i) {
    if (m_list[i] == error) return i;
  }
  return -1;
}

void CParseErrorList::Erase(int index) {
  if (index < 0 || index >= GetCount()) throw std::out_of_range("CParseErrorList::Erase()");
  m_list.erase(m_list.begin() + index);
}

void CParseErrorList::Insert(const CParseError& error, int index) {
  // Unlike in Erase, an index equal to the count is valid here, because begin() + count is the end
  // position, where an insertion appends. PushBack depends on that.
  if (index < 0 || index > GetCount()) throw std::out_of_range("CParseErrorList::Insert()");
  m_list.insert(m_list.begin() + index, error);
}

void CParseErrorList::PushBack(const CParseError& error) { Insert(error, GetCount()); }

}  // namespace zx
