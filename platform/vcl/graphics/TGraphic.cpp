/*
 * File access opens a stream on the named file and hands it to the derived picture's own stream
 * methods.
 */
#include "graphics/TGraphic.h"

#include "classes/TFileStream.h"

namespace Graphics {

void TGraphic::LoadFromFile(const AnsiString& FileName) {
  Classes::TFileStream file(FileName, Classes::fmOpenRead);
  LoadFromStream(&file);
}

void TGraphic::SaveToFile(const AnsiString& FileName) {
  Classes::TFileStream file(FileName, Classes::fmCreate);
  SaveToStream(&file);
}

// Setting the flag also fires OnChange, even when already set; clearing it is silent.
void TGraphic::SetModified(bool modified) {
  if (modified)
    Changed();
  else
    m_Modified = false;
}

void TGraphic::Changed() {
  m_Modified = true;
  if (OnChange) OnChange(this);
}

}  // namespace Graphics
