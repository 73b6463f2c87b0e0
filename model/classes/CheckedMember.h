#pragma once
#include <deque>
#include <stdexcept>

namespace TUML {

// Member i of a model list; any i outside the list throws std::out_of_range
// "invalid deque<T> subscript" before anything is touched.
template <class T>
void CheckMemberIndex(const std::deque<T>& members, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= members.size()) throw std::out_of_range("invalid deque<T> subscript");
}

template <class T>
const T& CheckedMember(const std::deque<T>& members, int i) {
  CheckMemberIndex(members, i);
  return members[static_cast<std::size_t>(i)];
}

// Removes member i; the later ones move down by one.
template <class T>
void EraseMember(std::deque<T>& members, int i) {
  CheckMemberIndex(members, i);
  members.erase(members.begin() + i);
}

}  // namespace TUML
