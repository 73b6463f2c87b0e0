#pragma once
// What the tests of the class edit dialog, its member tree and the member
// dialog share: members with every field set, a class holding some, the
// text a member writes (equal texts: equal members) and a dump of a tree.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ComCtrls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "Menus.h"
#include "dialogs/MessageBoxFlags.h"
#include "model/classes/TextItemWriter.h"
#include "model/classes/UmlClassModel.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalScript.h"
#include "tests/support/MouseInput.h"
#include "ui/docking/ZelTreeView.h"

namespace editclasstest {

// The bytes of a text, as the Shift-JIS literals of the tests are.
inline std::string Text(const AnsiString& text) {
  return std::string(text.c_str(), static_cast<std::size_t>(text.Length()));
}

// What write puts into an element of that name, as a file would hold it.
inline std::string WrittenText(const wchar_t* name, const std::function<void(TUML::ClassItem::IItemWriter&)>& write) {
  zx::TXmlStrBuf buf;
  TUML::ClassItem::CTextItemWriter writer(buf);
  const zelstr::CZelStrW element(name);
  writer.Open(element);
  write(writer);
  writer.Close();
  const zelstr::CZelStr text(buf.ToString());
  return std::string(text.c_str(), static_cast<std::size_t>(text.Length()));
}

// The member with every field.
template <class TMember>
std::string MemberText(const TMember& member) {
  return WrittenText(L"dpdData", [&](TUML::ClassItem::IItemWriter& writer) { member.ToXML(writer); });
}

// The class with its members.
inline std::string ClassText(const TUML::CUmlClassModel& model) {
  return WrittenText(L"ModelData", [&](TUML::ClassItem::IItemWriter& writer) { model.WriteItem(writer); });
}

inline TUML::CUmlClassModelMethod Method(const char* name, const char* sign) {
  TUML::CUmlClassModelMethod method;
  method._name = name;
  method.SetVisibility(sign);
  return method;
}

inline TUML::CUmlClassModelAttribute Attribute(const char* name, const char* sign, const char* type = "") {
  TUML::CUmlClassModelAttribute attribute;
  attribute._name = name;
  attribute._type = type;
  attribute.SetVisibility(sign);
  return attribute;
}

inline TUML::CUmlClassModelTypedef Typedef(const char* oldType, const char* newType, const char* sign) {
  TUML::CUmlClassModelTypedef typedefModel;
  typedefModel._oldType = oldType;
  typedefModel._newType = newType;
  typedefModel.SetVisibility(sign);
  return typedefModel;
}

// Every field set, none at its default.
inline TUML::CUmlClassModelMethod FullMethod() {
  TUML::CUmlClassModelMethod method = Method("描画", "#");
  method._retType = "bool";
  method._pureVirtual = method._virtual = true;
  method._const = method._volatile = method._explicit = method._classScope = true;
  method._exception = "std::bad_alloc";
  method._comment._comment = "一行の説明";
  method._comment._multiComment = "一行目\r\n二行目";
  TUML::CUmlClassModelMethodArg arg;
  arg._name = "scale";
  arg._type = "double";
  arg._initValue = "1.0";
  arg.SetIOKind("inout");
  method.SetArg(0, arg);
  arg._name = "名前";
  arg._type = "const char*";
  arg._initValue = "";
  arg.SetIOKind("out");
  method.SetArg(1, arg);
  return method;
}

inline TUML::CUmlClassModelAttribute FullAttribute() {
  TUML::CUmlClassModelAttribute attribute = Attribute("個数", "~", "int");
  attribute._initValue = "0";
  attribute._multiplicity[0] = "0";
  attribute._multiplicity[1] = "*";
  attribute._virtual = attribute._classScope = attribute._volatile = attribute._mutable = true;
  attribute._comment._comment = "数";
  attribute._comment._multiComment = "複数行\r\nの説明";
  return attribute;
}

inline TUML::CUmlClassModelTypedef FullTypedef() {
  TUML::CUmlClassModelTypedef typedefModel = Typedef("std::vector<int>", "整数列", "-");
  typedefModel._comment._comment = "別名";
  typedefModel._comment._multiComment = "a\r\nb";
  return typedefModel;
}

// geo::Shape with operations A "+", B "-", C "+", attributes count "-" and
// size "+", and a typedef "#".
inline TUML::CUmlClassModel SampleClass() {
  TUML::CUmlClassModel model;
  model.SetPackageName("geo");
  model.SetClassName("Shape");
  model._methods = {Method("A", "+"), Method("B", "-"), Method("C", "+")};
  model._attributes = {Attribute("count", "-", "int"), Attribute("size", "+", "double")};
  model._typedefs = {Typedef("int", "Id", "#")};
  return model;
}

// One line per node in absolute order: level, text, image, index, kind.
inline std::string TreeLines(TZelTreeView& tree) {
  std::string lines;
  TTreeNodes& nodes = *tree.GetItems();
  for (int i = 0; i < nodes.GetCount(); ++i) {
    auto* node = static_cast<TZelTreeNode*>(nodes.GetItem(i));
    lines += std::to_string(node->GetLevel()) + " " + node->GetText().c_str() + " " +
             std::to_string(node->GetImageIndex()) + " " + std::to_string(node->GetIntValue()) + "/" +
             std::to_string(node->GetDwordValue()) + "\n";
  }
  return lines;
}

inline std::string SelectedText(TZelTreeView& tree) {
  return tree.GetSelected() ? tree.GetSelected()->GetText().c_str() : "none";
}

// The user in front of the modal windows: each form shown runs the next
// step (which acts on the form and answers as the hook does), every message
// box is read and answered OK, and a popup menu picks what pick names.
class CDialogScript {
 public:
  using Step = std::function<int(Forms::TForm&)>;
  explicit CDialogScript(std::vector<Step> steps = {}) : m_steps(std::move(steps)) {}
  ~CDialogScript() { EXPECT_EQ(m_steps.size(), m_next) << "steps left over"; }

  void Add(Step step) { m_steps.push_back(std::move(step)); }

  std::vector<std::string> messages;
  std::vector<std::string> captions;
  std::function<System::TObject*(Menus::TPopupMenu&)> pick;

 private:
  int Answer(Vcl::TModalRequest& request) {
    switch (request.Kind) {
      case Vcl::TModalRequest::mkMessage:
        messages.push_back(request.Text.c_str());
        return IDOK;
      case Vcl::TModalRequest::mkPopupMenu:
        request.Item = pick ? pick(*static_cast<Menus::TPopupMenu*>(request.Source)) : nullptr;
        return 0;
      case Vcl::TModalRequest::mkForm: {
        captions.push_back(request.Caption.c_str());
        auto* form = dynamic_cast<Forms::TForm*>(request.Source);
        if (!form || m_next >= m_steps.size()) {
          ADD_FAILURE() << "a form nobody expected: " << request.Caption.c_str();
          return mrCancel;
        }
        return m_steps[m_next++](*form);
      }
      default:
        ADD_FAILURE() << "an unexpected dialog";
        return mrCancel;
    }
  }

  std::vector<Step> m_steps;
  std::size_t m_next = 0;
  testsupport::TModalScript m_script{[this](Vcl::TModalRequest& request) { return Answer(request); }};
};

// A click in the middle of a control, as the user's mouse gives it.
inline void ClickOn(Controls::TControl* control) {
  QWidget* widget = control->Widget();
  testsupport::Click(widget, widget->rect().center());
  QCoreApplication::processEvents();
}

// A click on the tab of a page control's page.
inline void ClickTab(Comctrls::TPageControl* pages, int index) {
  QTabBar* tabs = pages->TabBar();
  testsupport::Click(tabs, tabs->tabRect(index).center());
  QCoreApplication::processEvents();
}

using testsupport::KeyToFocus;

inline void TypeToFocus(const char* ascii) {
  for (const char* c = ascii; *c; ++c) {
    const int key = (*c >= 'a' && *c <= 'z')   ? Qt::Key_A + (*c - 'a')
                    : (*c >= 'A' && *c <= 'Z') ? Qt::Key_A + (*c - 'A')
                                               : *c;
    KeyToFocus(key, QString(QLatin1Char(*c)));
  }
}

}  // namespace editclasstest
