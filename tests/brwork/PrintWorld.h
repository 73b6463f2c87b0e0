#pragma once
// Printing as the program runs it: the real main window with the program's
// own windows and print dialog, a made-up printer that prints into a PDF
// file, and project "P" in files: the class diagram "クラス図" (Class.kwd:
// three classes and a line) and the use case diagram "ユースケース図"
// (Use.kwd: an actor and a text box).
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AppFolder.h"
#include "AppWindowsTestSupport.h"
#include "ModelTestSupport.h"
#include "ProjectFileText.h"
#include "drawing/DrawBoxStr.h"
#include "drawing/shapes/DrawActor.h"
#include "drawing/shapes/DrawClass.h"
#include "forms/main/FrmMain.h"
#include "main/ProgramWindows.h"
#include "model/UmlClassDgm.h"
#include "model/UmlUseCaseDgm.h"
#include "tests/support/ModalScript.h"
#include "tests/support/PrinterDoubles.h"
#include "tests/support/TempFolder.h"

namespace printworld {

using modeltest::Bytes;

const TUML::CPrjDataID kClassDgm("P", "クラス図", "CUmlClassDgm");
const TUML::CPrjDataID kUseCaseDgm("P", "ユースケース図", "CUmlUseCaseDgm");

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Where the files a test prints go: "print/" of ZEL_E2E_OUT when set, else
// a temporary folder.
class COutFolder {
 public:
  COutFolder() {
    if (const char* out = std::getenv("ZEL_E2E_OUT"); out && *out) {
      m_Path = std::string(out) + "/print";
      std::filesystem::create_directories(m_Path);
    } else {
      m_Path = m_Temp.Path();
    }
  }
  std::string operator/(const std::string& name) const { return m_Path + "/" + name; }

 private:
  testsupport::TempFolder m_Temp;
  std::string m_Path;
};

class CPrintWorld {
 public:
  using TPrinters = std::function<std::vector<testsupport::TDoublePrinter>(const std::string& pdf)>;
  // A PDF printer "PDF" printing into Pdf().
  static std::vector<testsupport::TDoublePrinter> PdfPrinter(const std::string& pdf) {
    return {testsupport::PdfPrinter("PDF", pdf)};
  }

  // The printers given the world's PDF file; none is a machine without any.
  explicit CPrintWorld(const TPrinters& printers = PdfPrinter) : printerScope(printers(Pdf())) {
    g_UmlApp = &app;
    TfrmMain::UseToolWindows(&windows);
    Application->CreateForm(frame);
    frame->Arguments.clear();
    frame->SetBounds(0, 0, 1000, 700);
    frame->Show();
    QCoreApplication::processEvents();
    windows.CreatePrintDialog(Application);
  }
  ~CPrintWorld() {
    delete frmPrint;
    while (frame->MDIChildCount() > 0) delete frame->MDIChildren(frame->MDIChildCount() - 1);
    delete frame;
    TfrmMain::UseToolWindows(nullptr);
    g_UmlApp = nullptr;
  }
  CPrintWorld(const CPrintWorld&) = delete;
  CPrintWorld& operator=(const CPrintWorld&) = delete;

  std::string Pdf() const { return out / "print.pdf"; }

  // Writes project "P" and opens it.
  void OpenProject() {
    const std::string folder = project.Path();
    apptest::CDiagramBuilder<TUML::CUmlClassDgm> classes("クラス図");
    classes.Add(*apptest::ClassShape("A", "受注", 1000));
    classes.Add(*apptest::ClassShape("B", "顧客", 60000));
    classes.Add(*apptest::ClassShape("C", "明細", 120000));
    classes.Add(*apptest::Line("L", "A", "B"));
    Save(classes.diagram, folder + "/Class.kwd");
    apptest::CDiagramBuilder<TUML::CUmlUseCaseDgm> useCases("ユースケース図");
    auto actor = apptest::Figure<TUML::CDrawActor>("U", 2000);
    actor->SetTop(2000);
    useCases.Add(*actor);
    auto text = apptest::Figure<TUML::CDrawBoxStr>("T", 12000);
    text->SetTop(3000);
    text->SetWidth(16000);
    text->SetHeight(4000);
    text->SetText("注文を受ける");
    useCases.Add(*text);
    Save(useCases.diagram, folder + "/Use.kwd");
    const std::string entries = prjtext::Entry("ClassDgm", "Class.kwd") + prjtext::Entry("UseCaseDgm", "Use.kwd");
    std::ofstream(folder + "/P.kwp", std::ios::binary) << prjtext::ProjectFile("P", entries);
    AnsiString name;
    ASSERT_TRUE(app.OpenProject((folder + "/P.kwp").c_str(), name));
  }
  // The diagram as its file would hold it now; the document keeps its own
  // file name.
  std::string Saved(const TUML::CPrjDataID& id) {
    const std::string path = project / "saved.kwd";
    std::unique_ptr<TUML::CUmlObject> copy(app.GetUmlDgm(id)->Clone());
    AnsiString error;
    EXPECT_TRUE(copy->SaveToFile(path.c_str(), error, false)) << Bytes(error);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Execute(const char* action) { return frame->FindAction(action)->Execute(); }

  COutFolder out;
  testsupport::TPrinterDoublesScope printerScope;
  testsupport::TempFolder project;
  apptest::CAppFolder folder;
  apptest::CWindowsTestApp app{folder.Path().c_str()};
  brwork::CProgramWindows windows;
  TfrmMain* frame = nullptr;

 private:
  static void Save(TUML::CUmlDgmBase& diagram, const std::string& path) {
    AnsiString error;
    ASSERT_TRUE(diagram.SaveToFile(path.c_str(), error, false)) << Bytes(error);
  }
};

// Answers the forms with Work (the dialog's own buttons close it) and the
// message boxes with OK, noting their texts; previews with Preview.
class CPrintUser {
 public:
  CPrintUser()
      : m_Script([this](Vcl::TModalRequest& request) -> int {
          if (request.Kind == Vcl::TModalRequest::mkForm) {
            auto* form = dynamic_cast<Forms::TForm*>(request.Source);
            Forms.push_back(Bytes(form->GetName()));
            if (Work) Work(*form);
            return static_cast<int>(Controls::mrCancel);
          }
          if (request.Kind == Vcl::TModalRequest::mkPrintPreview) {
            PreviewPages.push_back(request.Pages);
            return Preview;
          }
          Messages.push_back(Bytes(request.Text));
          return static_cast<int>(Controls::mrOk);
        }) {}

  std::function<void(Forms::TForm& form)> Work;
  // mrOk prints from the preview.
  int Preview = Controls::mrCancel;
  std::vector<std::string> Forms;
  std::vector<std::string> Messages;
  std::vector<int> PreviewPages;

 private:
  testsupport::TModalScript m_Script;
};

}  // namespace printworld
