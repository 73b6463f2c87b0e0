#pragma once
#include "drawing/DrawTextObjectImpl.h"
#include "drawing/shapes/DrawStoredBox.h"

namespace TUML {

// The package: a folder of a tab and a body with the package's name in the
// tab or centred in the body. The screen may make it the hierarchy parent
// of the shapes placed in it.
class CDrawPackage : public CDrawStoredBox {
 public:
  static constexpr int MinWidth = 7000;
  static constexpr int MinHeight = 5000;
  static constexpr int MinTabWidth = 3500;

  CDrawPackage();
  CDrawPackage(const CDrawPackage&) = default;
  CDrawPackage& operator=(const CDrawPackage&) = default;
  ~CDrawPackage() override;

  // Also keeps the tab's size for hit tests.
  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  // In the tab as last drawn, or in the body below it; before the first
  // drawing the whole box is body.
  bool HitTest(int x, int y) override;
  int CnnPntCnt() const override { return 20; }
  TPoint CnnPnt(int index) const override { return SidePoint(index, "CDrawPackage"); }
  bool CanHierarchyParent() const override { return true; }
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;
  AnsiString GetKindName() const override;
  int GetKind() const override { return kindPackage; }

  int TabWidth() const { return m_iTabWidth; }
  int TabHeight() const { return m_iTabHeight; }
  const CDrawTextObjectImpl& TextFont() const { return m_Font; }
  CDrawTextObjectImpl& TextFont() { return m_Font; }

  AnsiString m_sPackageName;
  // The name in the tab (true) or in the body.
  bool m_bViewPackagePos = true;

 private:
  CDrawTextObjectImpl m_Font;
  int m_iTabHeight = 0;
  int m_iTabWidth = 0;
};

}  // namespace TUML
