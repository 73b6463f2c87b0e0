#include "ui/property/ZelGridShown.h"

namespace {

bool Same(const TZelGridShown::TLook& a, const TZelGridShown::TLook& b) {
  return a.rect == b.rect && a.state == b.state && a.kind == b.kind && a.content == b.content;
}

}  // namespace

std::vector<TRect> TZelGridShown::Take(const std::string& frame, const TRect& whole, TLooks now) {
  std::vector<TRect> changed;
  if (!m_Known || frame != m_Frame) {
    changed.push_back(whole);
  } else {
    for (const auto& [cell, look] : now) {
      const auto was = m_Looks.find(cell);
      if (was == m_Looks.end()) {
        changed.push_back(look.rect);
      } else if (!Same(was->second, look)) {
        changed.push_back(was->second.rect);
        changed.push_back(look.rect);
      }
    }
    for (const auto& [cell, look] : m_Looks)
      if (now.find(cell) == now.end()) changed.push_back(look.rect);
  }
  m_Known = true;
  m_Frame = frame;
  m_Looks = std::move(now);
  return changed;
}
