#pragma once
// A class diagram beside the project's association dictionaries, edited
// through its window as the user does: right clicks that pick from the
// screen's pop-up menu, drags of middle points, classes dropped from a tree
// through the layer's drag, Ctrl+Z and Ctrl+Y. What an edit changes is
// told by the diagram as its file holds it and by every association
// dictionary's XML.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

#include "DgmEditWorld.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/shapes/DrawClass.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "ui/docking/ZelTreeView.h"

namespace dgmmodel {

using dgmedit::Bytes;
using Lines = std::vector<std::string>;
using Figures = std::vector<std::unique_ptr<TUML::CDrawUMLBase>>;

inline std::vector<const TUML::CDrawUMLBase*> View(const Figures& figures) {
  std::vector<const TUML::CDrawUMLBase*> view;
  for (const auto& figure : figures) view.push_back(figure.get());
  return view;
}

// An association model: "start" kind "end" ("package::class" names).
struct TModel {
  const char* start;
  int kind;
  const char* end;
  const char* stereotype = "";
};

struct TDictionary {
  const char* name;
  std::vector<TModel> models;
};

inline TUML::CUmlAssociation Association(const TModel& m) {
  TUML::CUmlAssociation model;
  model._rerationshipKind = static_cast<std::int8_t>(m.kind);
  model._stereotype = m.stereotype;
  model._objectName[0] = m.start;
  model._objectName[1] = m.end;
  model.UpdateObjectName();
  return model;
}

inline std::unique_ptr<TUML::CDrawClass> Box(const char* id, const char* package, const char* name, int left, int top,
                                             int width = 8000, int height = 6000) {
  auto box = apptest::ClassShape(id, name, left);
  box->m_sPackageName = package;
  box->SetTop(top);
  box->SetWidth(width);
  box->SetHeight(height);
  return box;
}

// A line of the kind from the middle of one box to the middle of the other
// (free ends), through the middle points, drawn as line kind lk.
inline std::unique_ptr<TUML::CDrawCnctLine> Link(const char* id, const TUML::CDrawObject& from,
                                                 const TUML::CDrawObject& to, int kind,
                                                 std::vector<TPoint> middle = {},
                                                 TUML::CDrawCnctLine::LineKindType lk = TUML::CDrawCnctLine::lkAbout) {
  auto line = apptest::Figure<TUML::CDrawCnctLine>(id);
  line->SetLineKind(lk);
  line->SetRerationshipKind(static_cast<unsigned char>(kind));
  line->ChangeCnctPnt(0, TUML::CDrawCnctInfo(from.ID(), TPoint(from.Width() / 2, from.Height() / 2)));
  line->ChangeCnctPnt(1, TUML::CDrawCnctInfo(to.ID(), TPoint(to.Width() / 2, to.Height() / 2)));
  for (std::size_t i = 0; i < middle.size(); ++i) line->InsertMiddlePoint(static_cast<int>(i), middle[i]);
  return line;
}

// The diagram "図" of the figures (front-most first) in project "P" with
// the association dictionaries, open in its window.
class CModelWorld : public dgmedit::CEditWorld {
 public:
  CModelWorld(const std::vector<const TUML::CDrawUMLBase*>& figures, const std::vector<TDictionary>& dictionaries)
      : CModelWorld(Build(figures), Make(dictionaries)) {}

  // Every association dictionary of the project as its file holds it, in
  // the project's order.
  std::string Dictionaries() {
    std::string all;
    std::deque<AnsiString> names;
    w.app.Project("P")->GetContainer(TUML::g_UmlAssociationDictionaryClassName)->GetNameList(names);
    for (const AnsiString& name : names) {
      zelstr::CZelStrW xml;
      AnsiString error;
      TUML::CUmlAssociationDictionary* dictionary =
          w.app.GetAssociationDictionary(TUML::CPrjDataNameID("P", name));
      EXPECT_TRUE(dictionary->SaveToXML(xml, error)) << Bytes(error);
      all += Bytes(name) + ":\n" + Bytes(TUML::DocumentReading::Narrow(xml)) + "\n";
    }
    return all;
  }
  // The model names of a dictionary in its order.
  Lines Models(const char* dictionary) {
    std::deque<AnsiString> names;
    w.app.GetAssociationDictionary(TUML::CPrjDataNameID("P", dictionary))->_items.GetNameList(names);
    Lines out;
    for (const AnsiString& name : names) out.push_back(Bytes(name));
    return out;
  }
  std::string Snapshot() { return Document() + Dictionaries(); }
  // The undo steps done.
  int Steps() { return w.app.UndoRedoList().GetCurPos() + 1; }

  // A right press and release at the point (which selects what lies
  // there), then the pop-up: the item reached through the captions is the
  // user's pick. Messages go on to the world's answer.
  void PopupPick(const TPoint& at, const std::vector<std::string>& captions) {
    Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    popupItems.clear();
    const Vcl::TModalHook previous = Vcl::SetModalHook([&](Vcl::TModalRequest& request) {
      if (request.Kind != Vcl::TModalRequest::mkPopupMenu) return previous(request);
      Menus::TMenuItem* item = window->pumUMLScreen->GetItems();
      for (const std::string& caption : captions) {
        Menus::TMenuItem* next = nullptr;
        for (int i = 0; item && i < item->GetCount(); ++i)
          if (Bytes(item->GetItems(i)->GetCaption()) == caption) next = item->GetItems(i);
        item = next;
      }
      EXPECT_NE(item, nullptr) << captions.back();
      if (window->mitAddToDicParentItem)
        for (int i = 0; i < window->mitAddToDicParentItem->GetCount(); ++i) {
          Menus::TMenuItem* entry = window->mitAddToDicParentItem->GetItems(i);
          popupItems.push_back(Bytes(entry->GetName()) + "|" + Bytes(entry->GetCaption()) + "|" +
                               (entry->GetEnabled() ? "on" : "off"));
        }
      request.Item = item;
      return 1;
    });
    QWidget* image = Image();
    const QPoint p = At(at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, p, image->mapToGlobal(p));
    QCoreApplication::sendEvent(image, &event);
    Vcl::SetModalHook(previous);
    // The pick runs once the menu has closed.
    QCoreApplication::processEvents();
  }

  // The dictionary submenu as the last pop-up showed it: "name|caption|on".
  Lines popupItems;

 private:
  CModelWorld(const TUML::CUmlClassDgm& diagram, std::vector<std::unique_ptr<TUML::CUmlObject>> dictionaries)
      : dgmedit::CEditWorld(diagram, View(dictionaries)) {
    // Room for the drops: the screen as large as the scenario's.
    w.frame->SetBounds(0, 0, 1280, 1024);
    window->SetWindowState(Forms::wsMaximized);
    QCoreApplication::processEvents();
  }

  static std::vector<std::unique_ptr<TUML::CUmlObject>> Make(const std::vector<TDictionary>& dictionaries) {
    std::vector<std::unique_ptr<TUML::CUmlObject>> made;
    for (const TDictionary& d : dictionaries) {
      auto dictionary = std::make_unique<TUML::CUmlAssociationDictionary>();
      dictionary->SetName(d.name);
      for (const TModel& m : d.models) dictionary->_items.Add(Association(m));
      made.push_back(std::move(dictionary));
    }
    return made;
  }
  static std::vector<const TUML::CUmlObject*> View(const std::vector<std::unique_ptr<TUML::CUmlObject>>& documents) {
    std::vector<const TUML::CUmlObject*> view;
    for (const auto& document : documents) view.push_back(document.get());
    return view;
  }
};

// The drag of the source (a tree of classes, or any control) carried over
// the screen and let go at the point in the screen's client pixels. Given
// a widget, a left press at a point of it and a move past the threshold
// start the drag as the user's do; else it is started from code through the
// layer's drag. The layer finds the target under the pointer on the screen
// of the platform (800 by 600 pixels when offscreen): the point must lie on
// it. True when the drag ran.
inline bool DragOnto(dgmedit::CEditWorld& world, Controls::TControl* source, const TPoint& client,
                     QWidget* pressed = nullptr, QPoint pressAt = QPoint()) {
  // The keys go back where they went before: the scenarios mean them for
  // the screen.
  QWidget* focused = QApplication::focusWidget();
  QWidget* from = pressed ? pressed : source->Widget();
  const QPoint global = world.Image()->mapToGlobal(QPoint(client.x, client.y));
  const auto send = [from](QEvent::Type type, const QPoint& at, Qt::MouseButtons held) {
    QMouseEvent event(type, from->mapFromGlobal(at), at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &event);
  };
  if (pressed) {
    send(QEvent::MouseButtonPress, pressed->mapToGlobal(pressAt), Qt::LeftButton);
    send(QEvent::MouseMove, pressed->mapToGlobal(pressAt) + QPoint(10, 10), Qt::LeftButton);
  } else {
    source->BeginDrag(true);
  }
  const bool dragging = source->Dragging();
  send(QEvent::MouseMove, global - QPoint(7, 5), Qt::LeftButton);
  send(QEvent::MouseMove, global, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, global, Qt::NoButton);
  QCoreApplication::processEvents();
  if (focused) {
    QApplication::setActiveWindow(focused->window());
    focused->setFocus();
  }
  return dragging;
}

// A tree of class nodes on a form of its own beside the main window, and
// the class view's automatic-connector switch.
class CClassTree {
 public:
  explicit CClassTree(dgmedit::CEditWorld& world) : world_(world) {
    form_.SetBounds(1100, 0, 200, 300);
    tree = new TZelTreeView(&form_);
    tree->SetParent(&form_);
    tree->SetAlign(Controls::alClient);
    form_.Show();
    // The keys go on reaching the screen.
    QApplication::setActiveWindow(world.w.frame->Widget());
    world.screen->SetFocus();
    Classes::TComponent* classView = world.w.frame->FindComponent("frmClassView");
    EXPECT_NE(classView, nullptr);
    if (!classView) return;
    if (!(autoConnect = dynamic_cast<Actnlist::TAction*>(classView->FindComponent("actClassViewAutoCreateCnct")))) {
      autoConnect = new Actnlist::TAction(classView);
      autoConnect->SetName("actClassViewAutoCreateCnct");
    }
  }
  // A node whose StrValue is the text, under the parent when given.
  TTreeNode* Node(const char* caption, const char* value, TTreeNode* parent = nullptr) {
    auto* node = dynamic_cast<TZelTreeNode*>(parent ? tree->GetItems()->AddChild(parent, caption)
                                                    : tree->GetItems()->Add(nullptr, caption));
    EXPECT_NE(node, nullptr);
    node->SetStrValue(value);
    return node;
  }
  void Drop(TTreeNode* node, const TPoint& client) {
    tree->SetSelected(node);
    dgmmodel::DragOnto(world_, tree, client);
  }

  TZelTreeView* tree = nullptr;
  Actnlist::TAction* autoConnect = nullptr;

 private:
  dgmedit::CEditWorld& world_;
  Forms::TForm form_{nullptr};
};

// The edit made, then Ctrl+Z (the start again, byte for byte, diagram and
// dictionaries) and Ctrl+Y (the edit again).
inline void ExpectUndoAndRedo(CModelWorld& world, const std::string& start) {
  const std::string edited = world.Snapshot();
  EXPECT_TRUE(edited != start) << "the edit changed nothing";
  world.Undo();
  EXPECT_TRUE(dgmedit::SameDocument(world.Snapshot(), start));
  world.Redo();
  EXPECT_TRUE(dgmedit::SameDocument(world.Snapshot(), edited));
}

}  // namespace dgmmodel
