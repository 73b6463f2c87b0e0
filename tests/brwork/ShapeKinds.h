/*
 * Gives tests one table of shape kinds, so that a single loop can build, copy and save them
 * without knowing their classes. Each row holds functions that make a new shape on every call and
 * hand it over as a pointer to the common base. The Configure overloads fill in what rows have in
 * common: position, colours, comment and parent, then font and alignment. Saved turns a shape into
 * text, which lets tests compare two shapes of any kind by their stored values.
 */
#pragma once
// The shapes of use case and activity diagrams and the annotations, one
// row a kind: a
// shape of the kind as the tests configure it (every value off its
// default) and a default one, for tables that treat them all alike.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FigureTestSupport.h"
#include "drawing/shapes/DrawingObjectsActivity.h"
#include "drawing/shapes/DrawingObjectsUseCase.h"
#include "graphics/TFont.h"

namespace shapetest {

// The functions return shapes that the caller owns, so a test may change one without touching the
// table or another test's shape.
struct TShapeKind {
  std::string type;
  std::function<std::unique_ptr<TUML::CDrawUMLBase>()> configured;
  std::function<std::unique_ptr<TUML::CDrawUMLBase>()> blank;
  // The argument must be of the row's own kind; see Copy for what happens otherwise.
  std::function<std::unique_ptr<TUML::CDrawUMLBase>(const TUML::CDrawUMLBase&)> copy;
  // Empty for kinds that add no keys, such as CDrawDecision. Font keys are not listed here, as
  // kFont holds them.
  std::vector<std::string> required;  // the shape's own keys, after the base's
};

// The base data every configured shape carries.
inline void Configure(TUML::CDrawColorObject& shape, const char* id) {
  // Rows call this first and then set what differs, so a later call can replace a value given
  // here, as the swimlane does with its parent.
  shape.SetID(id);
  shape.SetLeft(1200);
  // Negative, so that the sign has to survive saving as well.
  shape.SetTop(-340);
  shape.SetInnerColor(TColor(0x00C0FFFF));
  shape.SetOuterColor(TColor(0x00800000));
  shape.comment_ = "一行目\r\n二行目";
  // The ID that the CDrawActorBox row gives its shape.
  shape.hierarchyParentID_ = "境界①";
}

inline void Configure(TUML::CDrawTextObjectImpl& holder, bool bold) {
  // The font is changed in place and stays with the holder, so there is nothing to set back or
  // free.
  TFont* font = holder.Font();
  font->SetName("Noto Serif CJK JP");
  font->SetSize(14);
  font->SetColor(TColor(0x000000FF));
  // Sets bold and underline together. With false the style keeps the value the shape was built
  // with; the memo and the text area are the rows that pass true.
  if (bold) font->SetStyle(TFontStyles() << fsBold << fsUnderline);
}

// For texts that also have an alignment. It passes the font on to the overload above; shapes
// without this interface, such as CDrawActivity and the two signals, call that overload directly.
inline void Configure(TUML::CDrawTextObjectIF& text, std::int8_t alignH, std::int8_t alignV, bool bold) {
  Configure(text.TextFont(), bold);
  text.SetAlignH(alignH);
  text.SetAlignV(alignV);
}

template <class T>
std::unique_ptr<TUML::CDrawUMLBase> Blank() {
  // Stored in the table as a plain function for each type, which is why the result is the base
  // pointer and not one to T.
  return std::make_unique<T>();
}

template <class T>
std::unique_ptr<TUML::CDrawUMLBase> Copy(const TUML::CDrawUMLBase& shape) {
  // Uses T's own copy constructor, so nothing of the derived class is cut off. A shape of another
  // kind makes the cast throw std::bad_cast.
  return std::make_unique<T>(dynamic_cast<const T&>(shape));
}

// The shape's list as SaveInstance writes it, schema attached.
inline std::string Saved(TUML::CDrawUMLBase& shape) {
  // A missing list is recorded as a failure, and the empty text then keeps the caller from reading
  // through a null handle.
  const TUML::CDrawSerializeIF::TPropertyListHandle list = shape.SaveInstance();
  EXPECT_NE(nullptr, list.Get());
  return list.Get() ? figuretest::Text(*list.Get()) : std::string();
}

inline const std::vector<TShapeKind>& ShapeKinds() {
  // Built on the first call and kept for the rest of the program, so references to rows stay
  // valid. ShapeKindTest compares the rows by position, so their order matters.
  static const std::vector<TShapeKind> kinds = {
      {"CDrawActor",
       [] {
         auto a = std::make_unique<TUML::CDrawActor>();
         Configure(*a, "アクター①");
         a->SetWidth(7000);
         a->SetHeight(15000);
         a->SetName("利用者①");
         Configure(a->NameLabel(), 0, 1, false);
         // The pointer must be moved, since a unique_ptr cannot be copied into one for the base
         // class.
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(a));
       },
       Blank<TUML::CDrawActor>,
       Copy<TUML::CDrawActor>,
       {"Width", "Height", "ActorName"}},
      {"CDrawService",
       [] {
         auto u = std::make_unique<TUML::CDrawService>();
         Configure(*u, "ユースケース①");
         u->SetSize(15000, 8000);
         u->SetText("注文を受ける");
         Configure(u->NameBox(), 0, 0, false);
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(u));
       },
       Blank<TUML::CDrawService>,
       Copy<TUML::CDrawService>,
       {"Width", "Height", "ServiceName"}},
      {"CDrawActorBox",
       [] {
         auto b = std::make_unique<TUML::CDrawActorBox>();
         Configure(*b, "境界①");
         // SetBounds takes the position too, so 1200 and -340 are repeated to keep what Configure
         // has set.
         b->SetBounds(1200, -340, 30000, 20000);
         b->SetText("受注システム");
         Configure(b->TextBox(), 1, 2, false);
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(b));
       },
       Blank<TUML::CDrawActorBox>,
       Copy<TUML::CDrawActorBox>,
       {"Width", "Height", "ActorBoxName", "AlignHolizon", "AlignVertical"}},
      {"CDrawMemo",
       [] {
         auto m = std::make_unique<TUML::CDrawMemo>();
         Configure(*m, "メモ①");
         m->SetWidth(12000);
         m->SetHeight(7000);
         // Holds a line break and a character outside ASCII, which both have to survive saving.
         m->SetText("一行目\r\n二行目～");
         Configure(m->TextBox(), 2, 1, true);
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(m));
       },
       Blank<TUML::CDrawMemo>,
       Copy<TUML::CDrawMemo>,
       {"Width", "Height", "MemoContent", "AlignHolizon", "AlignVertical"}},
      {"CDrawTextArea",
       [] {
         auto t = std::make_unique<TUML::CDrawTextArea>();
         Configure(*t, "テキスト①");
         t->SetBounds(1200, -340, 9000, 6000);
         t->SetText("自由な文");
         Configure(t->TextBox(), 1, 1, true);
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(t));
       },
       Blank<TUML::CDrawTextArea>,
       Copy<TUML::CDrawTextArea>,
       {"Width", "Height", "Text", "AlignHolizon", "AlignVertical"}},
      {"CDrawLine",
       [] {
         auto l = std::make_unique<TUML::CDrawLine>();
         Configure(*l, "直線①");
         // The start repeats the position from Configure. A line has no text, so no font is
         // configured.
         l->SetStartPoint(1200, -340);
         l->SetEndPoint(9000, 4000);
         l->SetEndArrowType(1);
         l->SetLineType(1);
         l->SetLineWidth(2);
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(l));
       },
       Blank<TUML::CDrawLine>,
       Copy<TUML::CDrawLine>,
       {"StartArrow", "EndArrow"}},
      {"CDrawActivity",
       [] {
         auto a = std::make_unique<TUML::CDrawActivity>();
         Configure(*a, "活動①");
         a->SetWidth(12000);
         a->SetHeight(6000);
         // The ampersand has to be escaped in the saved XML.
         a->SetText("注文を&処理する");
         Configure(a->TextFont(), false);
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(a));
       },
       Blank<TUML::CDrawActivity>,
       Copy<TUML::CDrawActivity>,
       {"Width", "Height", "ActivityName"}},
      {"CDrawDecision",
       [] {
         auto d = std::make_unique<TUML::CDrawDecision>();
         Configure(*d, "分岐①");
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(d));
       },
       Blank<TUML::CDrawDecision>,
       Copy<TUML::CDrawDecision>,
       {}},
      {"CDrawStart",
       [] {
         auto n = std::make_unique<TUML::CDrawStart>();
         Configure(*n, "開始①");
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(n));
       },
       Blank<TUML::CDrawStart>,
       Copy<TUML::CDrawStart>,
       {}},
      {"CDrawEnd",
       [] {
         auto n = std::make_unique<TUML::CDrawEnd>();
         Configure(*n, "終了①");
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(n));
       },
       Blank<TUML::CDrawEnd>,
       Copy<TUML::CDrawEnd>,
       {}},
      {"CDrawSwimlane",
       [] {
         auto l = std::make_unique<TUML::CDrawSwimlane>();
         Configure(*l, "レーン①");
         // Clears the parent from Configure, because a swimlane cannot be a child in the
         // hierarchy.
         l->hierarchyParentID_ = "";
         l->SetBounds(1200, -340, 25000, 40000);
         l->SetText("営業部");
         Configure(l->TextBox(), 2, 1, false);
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(l));
       },
       Blank<TUML::CDrawSwimlane>,
       Copy<TUML::CDrawSwimlane>,
       {"Width", "Height", "SwimlaneName", "AlignHolizon", "AlignVertical"}},
      {"CDrawSyncBarH",
       [] {
         auto b = std::make_unique<TUML::CDrawSyncBarH>();
         Configure(*b, "同期①");
         // The one row with the lock set, so the table covers both states.
         b->locked_ = true;
         // A horizontal bar stores a width and no height; the vertical bar below is the reverse.
         b->SetWidth(9000);
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(b));
       },
       Blank<TUML::CDrawSyncBarH>,
       Copy<TUML::CDrawSyncBarH>,
       {"Width"}},
      {"CDrawSyncBarV",
       [] {
         auto b = std::make_unique<TUML::CDrawSyncBarV>();
         Configure(*b, "同期②");
         b->SetHeight(12000);
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(b));
       },
       Blank<TUML::CDrawSyncBarV>,
       Copy<TUML::CDrawSyncBarV>,
       {"Height"}},
      {"CDrawSendSig",
       [] {
         // The signals store their name before the size, while shapes such as the actor store it
         // after. The keys in the row follow that order.
         auto g = std::make_unique<TUML::CDrawSendSig>();
         Configure(*g, "送信①");
         g->SetWidth(9000);
         g->SetHeight(5000);
         g->SetText("発注を送る");
         Configure(g->TextFont(), false);
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(g));
       },
       Blank<TUML::CDrawSendSig>,
       Copy<TUML::CDrawSendSig>,
       {"SignalName", "Width", "Height"}},
      {"CDrawRecvSig",
       [] {
         auto g = std::make_unique<TUML::CDrawRecvSig>();
         Configure(*g, "受信①");
         g->SetWidth(8000);
         g->SetHeight(6000);
         g->SetText("入金を待つ");
         Configure(g->TextFont(), false);
         return std::unique_ptr<TUML::CDrawUMLBase>(std::move(g));
       },
       Blank<TUML::CDrawRecvSig>,
       Copy<TUML::CDrawRecvSig>,
       {"SignalName", "Width", "Height"}},
  };
  return kinds;
}

// The keys every shape stores first, and those of its font group.
inline const std::vector<std::string> kBase = {"ObjectID", "ObjectType", "x", "y", "Selected", "Locked",
                                               "CnnPntDrawFlag", "Comment", "HierarchyParentID",
                                               "InnerColorRGB", "OuterColorRGB"};
// Font is the group and the other three are its members. They stand in one flat list, in the order
// in which they appear in the saved text.
inline const std::vector<std::string> kFont = {"Font", "FontName", "FontSize", "FontColor"};

// The lists one after the other.
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  // Keeps order and duplicates, and no parts give an empty list. Joining kBase, one key and kFont
  // gives 11 + 1 + 4 = 16 names.
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace shapetest
