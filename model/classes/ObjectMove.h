#pragma once
#include <deque>
#include <utility>

namespace TUML {

// Moving a member past the members of other visibilities to the nearest one
// of its own: the two swap places and the new index is returned. The first
// member up and the last one down stay where they are, also in an empty
// list; an index outside the list otherwise throws std::out_of_range.
template <class T>
int ObjectMoveUp1(std::deque<T>& members, int i) {
  if (i == 0) return 0;
  const auto sign = members.at(static_cast<std::size_t>(i))._visibility;
  for (int j = i - 1; j >= 0; --j) {
    if (members[static_cast<std::size_t>(j)]._visibility == sign) {
      std::swap(members[static_cast<std::size_t>(j)], members[static_cast<std::size_t>(i)]);
      return j;
    }
  }
  return i;
}

template <class T>
int ObjectMoveDown1(std::deque<T>& members, int i) {
  const int count = static_cast<int>(members.size());
  if (i == count - 1) return i;
  const auto sign = members.at(static_cast<std::size_t>(i))._visibility;
  for (int j = i + 1; j < count; ++j) {
    if (members[static_cast<std::size_t>(j)]._visibility == sign) {
      std::swap(members[static_cast<std::size_t>(j)], members[static_cast<std::size_t>(i)]);
      return j;
    }
  }
  return i;
}

}  // namespace TUML
