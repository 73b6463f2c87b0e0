/*
 * Keeps tagged values under unique names in an ordered map. The writable index creates what it
 * does not find, while the const index and Remove throw for an absent name, so callers that must
 * not create an entry ask IsExists first.
 */
#include "ui/property/TaggedValueList.h"

#include <stdexcept>

namespace TUML {

CTaggedValueList::CTaggedValueList() = default;

CTaggedValueList::CTaggedValueList(const CTaggedValueList& other) = default;

CTaggedValueList& CTaggedValueList::operator=(const CTaggedValueList& other) = default;

CTaggedValueList::~CTaggedValueList() = default;

CTaggedValue& CTaggedValueList::operator[](const AnsiString& name) { return m_values[name]; }

const CTaggedValue& CTaggedValueList::operator[](const AnsiString& name) const {
  // find instead of the map's own index, which would insert the missing name.
  const auto found = m_values.find(name);
  if (found == m_values.end())
    throw std::invalid_argument("CTaggedValueList::operator [] : キーが存在しません");
  return found->second;
}

bool CTaggedValueList::IsExists(const AnsiString& name) const { return m_values.count(name) != 0; }

void CTaggedValueList::Remove(const AnsiString& name) {
  if (m_values.erase(name) == 0) throw std::invalid_argument("CTaggedValueList::Remove : キーが存在しない");
}

}  // namespace TUML
