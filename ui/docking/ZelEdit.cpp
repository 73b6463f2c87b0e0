/*
 * Stores text lines by index, growing the list on writes and refusing reads outside it.
 */
#include "ui/docking/ZelEdit.h"

#include "SysUtils.h"

namespace {

void CheckNotNegative(int index) {
  if (index < 0) throw Exception(AnsiString("TZelEdit:0以上の正の整数である必要があります"));
}

}  // namespace

TZelEdit::TZelEdit(Classes::TComponent* AOwner) : TZelLargeImageView(AOwner) {}

TZelEdit::~TZelEdit() = default;

AnsiString TZelEdit::GetLines(int index) const {
  CheckNotNegative(index);
  // The sign is checked first, because a negative index would turn into a huge one in the cast.
  if (static_cast<std::size_t>(index) >= m_lines.size())
    throw Exception(AnsiString("TZelEdit:インデックスの最大を超えています"));
  return m_lines[static_cast<std::size_t>(index)];
}

void TZelEdit::SetLines(int index, const AnsiString& text) {
  CheckNotNegative(index);
  // Writing index 3 to an empty list leaves four lines, 0 to 2 empty.
  if (static_cast<std::size_t>(index) >= m_lines.size()) m_lines.resize(static_cast<std::size_t>(index) + 1);
  m_lines[static_cast<std::size_t>(index)] = text;
}
