#pragma once
#include <array>

#include "drawing/DrawJustFitIF.h"
#include "drawing/DrawTextObjectImpl.h"
#include "drawing/shapes/DrawStoredBox.h"
#include "drawing/shapes/ViewFlags.h"
#include "model/PrjDataID.h"

namespace TUML {

class CUmlClassModel;

// The class box. It keeps only the names of its class, its own stereotype
// and what to show; every drawing and fitting looks the class model up again
// in the project's class dictionaries, so a changed class shows at once.
class CDrawClass : public CDrawStoredBox, public CDrawJustFitIF {
 public:
  static constexpr int MinWidth = 7000;

  CDrawClass();
  CDrawClass(const CDrawClass&) = default;
  CDrawClass& operator=(const CDrawClass&) = default;
  ~CDrawClass() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  int CnnPntCnt() const override { return 20; }
  TPoint CnnPnt(int index) const override { return SidePoint(index, "CDrawClass"); }
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;
  // Redraws the box when the change concerns its project and full name,
  // whatever the dictionary and whether the class was deleted.
  void OnChangeModel(const CPrjDataID* dictionary, const AnsiString& modelName, bool deleted) override;
  // Sizes the box to its titles and members; nothing for a null canvas.
  void JustFit(TCanvas* canvas) override;
  AnsiString GetKindName() const override;
  int GetKind() const override { return kindClass; }

  // Higher with a stereotype of the box's own; the model's does not count.
  int MinHeight() const override;
  int MinAttAreaHeight() const;
  int MinMtdAreaHeight() const;
  // The model shown: never null, an empty one when the class is not found.
  const CUmlClassModel& ClassModel();
  // The title lines as drawn and fitted: "<<stereotype>>" (empty for none)
  // and the name with its package prefix.
  AnsiString StereotypeLine();
  AnsiString NameLine();
  // The heights of the attribute area a and the operation area o out of the
  // body below the first separator, for nA attributes and nM operations.
  void SplitBody(int body, int nA, int nM, int& a, int& o) const;
  // "package::class", as the dictionaries key their models.
  AnsiString FullName() const;
  const CPrjDataNameID& PrjID() const { return m_PrjID; }
  const CDrawTextObjectImpl& TextFont() const { return m_Font; }
  CDrawTextObjectImpl& TextFont() { return m_Font; }

  // The package path relative to the screen's package: empty when equal,
  // the screen's package and "::" cut off its front.
  static AnsiString RelativePackage(const AnsiString& path, const CUmlScreenModel* screen);

  // Written directly by the application core; read when drawing, fitting
  // and saving.
  AnsiString m_sClassName;
  AnsiString m_sPackageName;
  AnsiString m_sStereotype;
  bool m_bViewPackage = true;
  bool m_bViewAttr = true;
  bool m_bViewAttrType = true;
  bool m_bViewOper = true;
  bool m_bViewOperArg = true;
  bool m_bViewOperRet = true;

 private:
  // Titles, separators and members; stops where the box has no more room.
  void DrawContents(TCanvas* canvas, const TPoint& origin, const TRect& area);
  void DrawSeparator(TCanvas* canvas, const TPoint& origin, const TRect& area, int y);
  std::array<CViewFlag, 6> ViewFlags();

  CPrjDataNameID m_PrjID;
  CDrawTextObjectImpl m_Font;
};

}  // namespace TUML
