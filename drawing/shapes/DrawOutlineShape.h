#pragma once
#include "app/core/IObjectView.h"
#include "drawing/DrawColorObject.h"
#include "drawing/DrawSetSizeIF.h"

namespace TUML {

class CDrawBoxStr;

// The shapes whose size is that of an outline member and whose text lies
// in a text box: the standard eight handles and connection points on their
// rectangle, and their stored keys "Width", "Height", the text, the two
// alignment bytes and the font.
class CDrawOutlineShape : public CDrawColorObject, public IObjectView, public CDrawSetSizeIF {
 public:
  CDrawOutlineShape(const CDrawOutlineShape&) = default;
  CDrawOutlineShape& operator=(const CDrawOutlineShape&) = default;
  ~CDrawOutlineShape() override;

  int CnnPntCnt() const override { return 8; }
  TPoint CnnPnt(int index) const override;
  int ResizePntCnt() const override { return ResizePntCnt_Rect(); }
  TPoint ResizePnt(int index) const override { return ResizePnt_Rect(index); }
  ObjectResizePntType ResizePntType(int index) const override { return ResizePntType_Rect(index); }
  // Through SetLeft, SetTop, SetWidth and SetHeight, so the minimums hold.
  void DoResize(int index, int x, int y, int zoom) override;
  bool CanHierarchyChild() const override { return true; }
  // All five keys of the text are required; sizes go through the setters.
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

  AnsiString GetText() const;
  void SetText(const AnsiString& text);
  virtual const CDrawBoxStr& TextBox() const = 0;
  virtual CDrawBoxStr& TextBox() = 0;

  // How a shape keeps its text in its list.
  struct TTextKeys {
    const char* type;     // "ObjectType", also the class name in error texts
    const char* text;     // the key of the text
    bool textBeforeSize;  // written before "Width" and "Height"
    bool withStyle;       // the font with its "FontAttr" group
  };

 protected:
  explicit CDrawOutlineShape(const TTextKeys& keys) : keys_(&keys) {}

 private:
  const TTextKeys* keys_;
};

}  // namespace TUML
