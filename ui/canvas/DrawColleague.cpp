/*
 * Default reactions for colleagues: change notices do nothing, and the list of followed IDs comes
 * back empty.
 */
#include "ui/canvas/DrawColleague.h"

namespace TUML {

void CDrawColleague::OnChanged(CDrawColleague*, bool, void*) {}

void CDrawColleague::OnChangedID(CDrawColleague*, const AnsiString&, const AnsiString&, void*) {}

void CDrawColleague::Relationship(std::deque<AnsiString>& ids) const { ids.clear(); }

}  // namespace TUML
