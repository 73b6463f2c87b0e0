#pragma once
#include "classes/NotifyEvent.h"
#include "classes/TPersistent.h"
#include "classes/Types.h"
#include "system/AnsiString.h"

namespace Classes {
class TStream;
}

namespace Graphics {

class TCanvas;

// A picture that knows its size, draws itself on a canvas and is kept in a
// file or stream: the base of bitmaps, JPEG images and metafiles.
class TGraphic : public Classes::TPersistent {
 public:
  virtual int GetWidth() const = 0;
  virtual void SetWidth(int width) = 0;
  virtual int GetHeight() const = 0;
  virtual void SetHeight(int height) = 0;
  virtual bool GetEmpty() const = 0;

  virtual void LoadFromStream(Classes::TStream* Stream) = 0;
  virtual void SaveToStream(Classes::TStream* Stream) = 0;
  void LoadFromFile(const AnsiString& FileName);
  void SaveToFile(const AnsiString& FileName);

  bool GetModified() const { return m_Modified; }
  void SetModified(bool modified);

  Classes::TNotifyEvent OnChange;

 protected:
  friend class TCanvas;
  // Paints the picture into Rect of Canvas, stretching it; Rect is in the
  // canvas's device pixels (the canvas has mapped it).
  virtual void Draw(TCanvas* Canvas, const TRect& Rect) = 0;
  // Marks the picture modified and fires OnChange.
  virtual void Changed();

 private:
  bool m_Modified = false;
};

}  // namespace Graphics

using Graphics::TGraphic;
