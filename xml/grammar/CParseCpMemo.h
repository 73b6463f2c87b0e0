#pragma once
#include <unordered_map>

namespace zx {

class CParse;

// The content particles of one content model, each read once, by start
// position. A sequence and a choice tried at the same "(" begin with the same
// particle; without this, nested groups would double the work (and its
// errors) at every level.
class CParseCpMemo {
 public:
  CParseCpMemo() {}
  CParseCpMemo(const CParseCpMemo&) = delete;
  CParseCpMemo& operator=(const CParseCpMemo&) = delete;

  // The end of the content particle at start (start itself when none stands
  // there).
  int End(CParse& parser, int start);

 private:
  std::unordered_map<int, int> m_ends;
};

}  // namespace zx
