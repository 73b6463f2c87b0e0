#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "app/core/IObjectView.h"
#include "drawing/CnctLabelSizes.h"
#include "drawing/DrawColorObject.h"
#include "drawing/DrawLabelIF.h"
#include "drawing/DrawTextObjectImpl.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlAssociationIF.h"
#include "ui/canvas/DrawCnctIF.h"

namespace TUML {

class CDrawCnctLabelIF;
class CDrawCnctLineImplBase;

// The line that joins two figures: the relationship it stands for (kind
// 0-8, name, stereotype, visibility, a multiplicity and a role per end,
// template-argument values), six labels for those texts, and one owned
// routing that holds the ends, the middle points and the drawn route. Every
// connection operation goes to the routing. The figures at its ends are
// known by their IDs only.
class CDrawCnctLine : public CDrawColorObject,
                      public CDrawCnctIF,
                      public CDrawLabelIF,
                      public IObjectView,
                      public CUmlAssociationIF {
 public:
  // How the line is routed; the routing class of each kind is fixed.
  enum LineKindType : std::uint8_t { lkShortest = 0, lkSmart = 1, lkBreak = 2, lkAbout = 3 };

  // Kind 0 and Shortest routing, empty data, six empty labels.
  CDrawCnctLine();
  // Everything a restore sets, the routing of the same class included.
  CDrawCnctLine(const CDrawCnctLine& other);
  CDrawCnctLine& operator=(const CDrawCnctLine&) = delete;
  ~CDrawCnctLine() override;

  // The display text of a relationship kind; std::invalid_argument outside 0-8.
  static AnsiString RerationshipKindString(int kind);

  // Replaces the routing by a copy of other's, of exactly its class.
  void CopyCnctIF(const CDrawCnctLine& other);

  // The route in the line's colours when it meets area, then the six
  // labels around it, framed in green while the line is selected.
  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  // The route and the labels around it as this canvas measures them: the
  // labels lie within their largest extents of the route.
  TRect PaintBounds(TCanvas* canvas, int zoom) override;
  // Near the bounds where the routing's painted rectangle holds the points.
  MarksPlace PaintBoundsMarks() const override;
  // The route cut into strips along its segments, the labels and the
  // marks; the whole plane while the labels' sizes on that canvas are not
  // known for the texts, font and zoom of now.
  void PaintedParts(const TCanvas* canvas, int zoom, std::vector<TRect>& out) const override;
  // The whole coordinate range: the screen never leaves the line out.
  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  void SetLeft(int left) override;
  void SetTop(int top) override;
  // On the route or on a label.
  bool HitTest(int x, int y) override;
  // A line moves only with its ends.
  bool CanMove() const override { return false; }
  bool HasCnnPnt() const override;
  int CnnPntCnt() const override;
  TPoint CnnPnt(int index) const override;
  int HitTestCnnPnt(int x, int y, int zoom) const override;
  // Figures answer 0; switching into About routing relies on that.
  std::uint8_t CnnPntStyle() const override { return 1; }
  int ResizePntCnt() const override;
  TPoint ResizePnt(int index) const override;
  ObjectResizePntType ResizePntType(int index) const override;
  void DoResize(int index, int x, int y, int zoom) override;
  void DoResizeEx(int index, CDrawObject* target, CDrawCnctInfo& end, int zoom) override;
  void SelectResizePnt(int index) override;

  // The base list, then the figures at end 0 and end 1 (empty for an open end).
  void Relationship(std::deque<AnsiString>& ids) const override;
  void OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID, void* data) override;
  void OnChanged(CDrawColleague* changed, bool deleted, void* data) override;

  void ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) override;
  bool CnctPnt(int pntID, CDrawCnctInfo* out) const override;
  void DeleteCnctPnt(int pntID) override;
  void DeleteDrawObject(const AnsiString& objID) override;
  void DeleteCnctPntAll() override;
  int CountPntID() const override;
  int FirstPntID() const override;
  int NextPntID(int pntID) const override;
  void SetMiddlePoint(int index, const TPoint& point) override;
  TPoint MiddlePoint(int index) const override;
  int MiddlePointCount() const override;
  void InsertMiddlePoint(int index, const TPoint& point) override;
  void DeleteMiddlePoint(int index) override;

  // "コネクタ", 14.
  AnsiString GetKindName() const override;
  int GetKind() const override;

  // Name, stereotype, kind, visibility, multiplicities, roles and template
  // arguments into the model, its object name renamed from its end names;
  // std::invalid_argument for null.
  void SetToAssociationModel(CUmlAssociation* model) override;
  // The same data taken from the model.
  void SetFromAssociationModel(const CUmlAssociation* model) override;

  // The association model the line stands for when both ends lie on class
  // boxes of a screen: "start.kind.end" from the ends' full class names.
  bool MakeAssociationModelName(AnsiString& name, AnsiString* startName = nullptr,
                                AnsiString* endName = nullptr) override;
  // A copy of that model from the project's association dictionaries; false
  // when there is none. std::invalid_argument for null.
  bool AssociationModel(CUmlAssociation* out);
  // Redraws the line when the changed model is the one it stands for; a
  // deletion, or the name turning up in another dictionary, makes the next
  // lookup search the dictionaries again.
  void OnChangeModel(const CPrjDataID* dictionary, const AnsiString& modelName, bool deleted) override;

  // Sets the end arrow and line type of the kind; outside 0-8 it is logged
  // and throws std::invalid_argument, the line unchanged.
  void SetRerationshipKind(unsigned char kind);
  // A new routing of the kind with the ends carried over (middle points are
  // not); ends on figures become centre positions entering About routing
  // and connection point 0 leaving it. The same kind changes nothing;
  // outside 0-3 it is logged and throws std::invalid_argument.
  void SetLineKind(unsigned char kind);
  // Applies every end again, so that it follows its figure; only on a screen.
  void UpdateCnctPnt();

  std::uint8_t RerationshipKind() const { return rerationshipKind_; }
  LineKindType LineKind() const { return lineKind_; }
  AnsiString AssociationName() const { return associationName_; }
  void SetAssociationName(const AnsiString& name) {
    associationName_ = name;
    ++labelRevision_;
  }
  AnsiString Stereotype() const { return stereotype_; }
  void SetStereotype(const AnsiString& stereotype) {
    stereotype_ = stereotype;
    ++labelRevision_;
  }
  AnsiString Visibility() const { return visibility_; }
  // Stored as given.
  void SetVisibility(const AnsiString& visibility) { visibility_ = visibility; }
  // End 0 the start, 1 the end; which 0 the lower, 1 the upper bound.
  // Indices outside throw std::out_of_range.
  AnsiString Multiplicity(int end, int which) const;
  void SetMultiplicity(int end, int which, const AnsiString& text);
  AnsiString Role(int end) const;
  void SetRole(int end, const AnsiString& role);
  const std::deque<AnsiString>& TemplateArgs() const { return templateArgs_; }
  // Replaces value i, or appends for i == count; any other i is logged and
  // throws std::invalid_argument.
  void SetTemplateArg(int i, const AnsiString& value);
  // Given to every label when the line is drawn. Asked for to be changed,
  // the labels are measured again.
  const CDrawTextObjectImpl& LabelFont() const { return labelFont_; }
  CDrawTextObjectImpl& LabelFont() {
    ++labelRevision_;
    return labelFont_;
  }
  // A label moved by the user.
  void SetLabelOffset(int index, const TPoint& offset) override;
  // The routing, still owned by the line.
  CDrawCnctLineImplBase* Impl() const { return impl_.get(); }

  // Saving and restoring (DrawCnctLineSaving.cpp), inside the guard.
  bool OnSaveInstance(TZelPropertyDataList* list) override;
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  // Labels as inner objects (DrawCnctLineDrawing.cpp): the first label in
  // the order 0, 5, 1, 2, 3, 4 holding the point, or -1; dragging one only
  // moves its offset.
  int HitTestInnerObject(int x, int y, int zoom) const override;
  void MoveInnerObject(int index, int zoom, int dx, int dy) override;
  TPoint InnerObjectCurrentPosition(int index) const override;
  // The route, its handle marks unless figureOnly, and the labels with text.
  TRect FitRect(int zoom, bool figureOnly) const override;
  // The side (0 top, 1 right, 2 bottom, 3 left) of the figure at the end
  // next to p, ties at a corner settled by the line's direction; for an
  // open end or a missing figure, p itself and the right side.
  void EndLabelSide(const TPoint& p, double angle, int end, TPoint* outPoint, int* outSide) const;

 private:
  // A new routing of the kind whose parent is this line.
  std::unique_ptr<CDrawCnctLineImplBase> MakeImpl(LineKindType kind);
  void ApplyArrow();
  // Labels (DrawCnctLineLabels.cpp). The six texts and the line's font into the labels.
  void FillLabels();
  // The labels' sizes as the canvas measures them at the screen's zoom, their
  // offsets, and how far they reach from their anchors, kept for the
  // screen's canvases.
  void LabelSizes(TCanvas* canvas, CUmlScreenModel* screen, int zoom, CCnctLabelSizes::Sizes* sizes,
                  CCnctLabelSizes::Offsets* offsets, TSize* reach);
  // The labels with a text as they lie now with the sizes last painted (any
  // false when none has a text); false when those sizes are not known.
  bool PlacedLabelsRect(TRect& out, bool& any) const;
  // Where each label of these sizes lies around the route, offsets aside.
  void PlaceLabels(const CDrawCnctLabelIF& anchors, const CCnctLabelSizes::Sizes& sizes,
                   std::array<TPoint, CCnctLabelSizes::kLabels>& at) const;

  std::unique_ptr<CDrawCnctLineImplBase> impl_;
  std::uint8_t rerationshipKind_ = 0;
  LineKindType lineKind_ = lkShortest;
  AnsiString associationName_;
  AnsiString stereotype_;
  AnsiString visibility_;
  std::array<AnsiString, 4> multiplicity_;
  std::array<AnsiString, 2> role_;
  std::deque<AnsiString> templateArgs_;
  CDrawTextObjectImpl labelFont_;
  // Project of the diagram and the dictionary that held the model at the
  // last lookup; a cache, never saved and not copied.
  CPrjDataNameID associationLink_;
  // Counts the changes of what the labels show, their font and offsets:
  // each calls for measuring them again.
  std::uint32_t labelRevision_ = 0;
  // The labels' sizes on the screen's canvas; a cache, never saved and not copied.
  CCnctLabelSizes labelSizes_;
};

}  // namespace TUML
