#pragma once
#include <deque>
#include <stdexcept>

#include "base/log/LogEntry.h"

namespace TUML {

// The indexed setters of the model lists: 0 <= i < count replaces member i,
// i == count appends, any other i writes one log entry (the format takes i
// and the count) and throws std::invalid_argument "引数が大きい" with the list
// unchanged.
template <class T>
void SetListMember(std::deque<T>& members, int i, const T& member, const char* function, const char* format) {
  const int count = static_cast<int>(members.size());
  if (i >= 0 && i < count) {
    members[static_cast<std::size_t>(i)] = member;
  } else if (i == count) {
    members.push_back(member);
  } else {
    zel::PutLogEntry(__FILE__, __LINE__, function, format, i, count);
    throw std::invalid_argument("引数が大きい");
  }
}

}  // namespace TUML
