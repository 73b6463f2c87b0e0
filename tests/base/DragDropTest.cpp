/*
 * Checks both sides of drag and drop between Qt and a Windows-style interface of format numbers,
 * effect bits and a notification block. On the receiving side, Qt events are sent to a real
 * widget; the registered target turns them into codes and a block, and the dispatcher calls the
 * handlers of Dropper, which log them. The effect a handler writes into the block during over
 * decides the drop action given back to Qt. On the supplying side, a data object offers its
 * formats first and asks Supplier for the content when a reader wants it.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtWidgets/QWidget>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/dragdrop/DropTypes.h"
#include "base/dragdrop/ZelDataObject.h"
#include "base/dragdrop/ZelDnDDropEvent.h"
#include "base/dragdrop/ZelDnDGetEvent.h"
#include "base/dragdrop/ZelDropData.h"
#include "base/dragdrop/ZelDropSource.h"
#include "base/dragdrop/ZelDropTarget.h"
#include "bridge/QtApplication.h"

namespace {

using Log = std::vector<std::string>;
using FileList = std::vector<zelstr::CZelStr>;

// A drop dispatcher as the program derives one: it writes down the calls
// and accepts what acceptEffect says during over.
class Dropper : public CZelDnDDropEvent {
 public:
  // The calls in order, as short words with the format number: "enter 15" is an enter with
  // CF_HDROP, "over 1" an over with CF_TEXT, and 0 means no usable format.
  Log log;
  FileList files;
  // What OnDragOver answers. Tests change it to steer the negotiation.
  std::uint32_t acceptEffect = DROPEFFECT_COPY | DROPEFFECT_LINK;
  void* lastKey = nullptr;
  QWidget* under = nullptr;
  // The block as the last handler saw it (its pointers are stale
  // afterwards), and its data's file names.
  _IDROPTARGET_NOTIFY seen;
  FileList seenFiles;
  // The address of the block itself, so that a test can look at it after the handlers have
  // returned.
  _IDROPTARGET_NOTIFY* block = nullptr;
  bool throwInDrop = false;

 protected:
  void OnDragEnter(void* key, _IDROPTARGET_NOTIFY* n) override {
    // Enter takes the format from the block; over gets it as an argument, because the block's
    // cfFormat is 0 by then.
    Note(key, n, "enter " + std::to_string(n->cfFormat));
  }
  void OnDragOver(void* key, _IDROPTARGET_NOTIFY* n, QWidget* window, std::uint32_t format) override {
    under = window;
    Note(key, n, "over " + std::to_string(format));
    // The handler's answer: the target reads the accepted effects from the block after this call.
    n->dwEffect = acceptEffect;
  }
  void OnDragLeave(void* key, _IDROPTARGET_NOTIFY* n) override { Note(key, n, "leave"); }
  void OnDropText(void* key, const char* text) override {
    lastKey = key;
    log.push_back(std::string("text ") + text);
  }
  void OnDropHDrop(void* key, const FileList& names) override {
    lastKey = key;
    files = names;
    log.push_back("files " + std::to_string(names.size()));
    // Thrown after the call is logged, so a test can tell that the handler was reached.
    if (throwInDrop) throw std::runtime_error("開けない");
  }

 private:
  void Note(void* key, _IDROPTARGET_NOTIFY* n, const std::string& what) {
    lastKey = key;
    // A copy by value, since the target goes on using the block for later events.
    seen = *n;
    block = n;
    // The names are copied while hData is still valid; a block without data gives an empty list,
    // which also clears the names of the previous call.
    seenFiles = n->hData ? n->hData->files : FileList{};
    log.push_back(what);
  }
};

// The caller owns the result.
QMimeData* Files(const std::vector<QString>& paths) {
  auto* mime = new QMimeData;
  QList<QUrl> urls;
  // A colon marks the text as a full URL, otherwise it is a local path. A local path containing a
  // colon therefore cannot be tested with this helper.
  for (const QString& path : paths) urls.push_back(path.contains(QLatin1Char(':')) ? QUrl(path) : QUrl::fromLocalFile(path));
  mime->setUrls(urls);
  return mime;
}

class DropTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is created.
    Vcl::EnsureQtApplication();
    window = std::make_unique<QWidget>();
    window->setGeometry(50, 60, 200, 100);
    window->show();
  }
  void Register(const CZelDropFormats& formats) {
    // The window's address serves as the key that the handlers receive. The callback refers to the
    // fixture, so the target must not outlive it.
    target = CZelDropTarget::Regist(
        window.get(), [this](std::uint32_t code, _IDROPTARGET_NOTIFY* n) { dropper.DoEvent(window.get(), code, n); },
        formats);
    // ASSERT leaves just this helper; the calling test goes on with a null target.
    ASSERT_TRUE(target);
  }
  // One drag over the window from enter to drop; answers the drop event's
  // action, or IgnoreAction when it was refused.
  // keys choose the action Qt proposes.
  Qt::DropAction DragAndDrop(const QMimeData* data, Qt::DropActions allowed,
                             Qt::KeyboardModifiers keys = Qt::NoModifier) {
    // sendEvent delivers at once, so the handlers have run when it returns. The three events have
    // different positions, all inside the window.
    QDragEnterEvent enter(QPoint(10, 20), allowed, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(window.get(), &enter);
    QDragMoveEvent move(QPoint(11, 21), allowed, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(window.get(), &move);
    // No button is passed, because a drop happens when the button has been released.
    QDropEvent drop(QPointF(12, 22), allowed, data, Qt::NoButton, keys);
    QCoreApplication::sendEvent(window.get(), &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
  }
  std::unique_ptr<QWidget> window;
  Dropper dropper;
  // Declared last and so destroyed first, while the window and the dropper its callback uses still
  // exist.
  std::unique_ptr<CZelDropTarget> target;
};

TEST_F(DropTargetTest, DroppedFilesArriveAsShiftJisPaths) {
  Register({CF_HDROP});
  std::unique_ptr<QMimeData> data(Files({QStringLiteral("/tmp/設計/図.kwp"), QStringLiteral("/home/u/b.KWP")}));
  // Qt offers three actions and the program accepts copy and link; without modifier keys copy is
  // the outcome.
  EXPECT_EQ(DragAndDrop(data.get(), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction), Qt::CopyAction);
  EXPECT_EQ(dropper.log, (Log{"enter 15", "over 15", "files 2"}));
  EXPECT_EQ(dropper.files, (FileList{"/tmp/設計/図.kwp", "/home/u/b.KWP"}));
  EXPECT_EQ(dropper.lastKey, window.get());
}

TEST_F(DropTargetTest, TheBlockTellsWhereAndWithWhatTheDragIs) {
  Register({CF_HDROP});
  std::unique_ptr<QMimeData> data(Files({QStringLiteral("/tmp/a")}));
  QDragEnterEvent enter(QPoint(10, 20), Qt::CopyAction, data.get(), Qt::LeftButton,
                        Qt::ControlModifier | Qt::ShiftModifier);
  QCoreApplication::sendEvent(window.get(), &enter);
  // The block gives screen coordinates, while the event has them relative to the window.
  const QPoint screen = window->mapToGlobal(QPoint(10, 20));
  EXPECT_EQ(dropper.seen.grfKeyState, MK_LBUTTON | MK_CONTROL | MK_SHIFT);
  EXPECT_EQ(dropper.seen.pDataObj, data.get());
  // The pointer is merely compared with null here; the names were copied during the call.
  EXPECT_NE(dropper.seen.hData, nullptr);
  EXPECT_EQ(dropper.seenFiles, FileList{"/tmp/a"});
  ASSERT_NE(dropper.seen.pt, nullptr);
  EXPECT_EQ(*dropper.seen.pt, TPoint(screen.x(), screen.y()));
  // Over carries no data; the window under the cursor is found.
  QDragMoveEvent move(QPoint(30, 40), Qt::CopyAction, data.get(), Qt::RightButton, Qt::AltModifier);
  QCoreApplication::sendEvent(window.get(), &move);
  EXPECT_EQ(dropper.seen.grfKeyState, MK_RBUTTON | MK_ALT);
  // The block's format is empty during over, although the handler is still told 15 through its
  // argument.
  EXPECT_EQ(dropper.seen.cfFormat, 0u);
  EXPECT_EQ(dropper.seen.pDataObj, nullptr);
  EXPECT_EQ(dropper.under, window.get());
  // Leave carries nothing, and keeps the effect.
  QDragLeaveEvent leave;
  QCoreApplication::sendEvent(window.get(), &leave);
  EXPECT_EQ(dropper.log.back(), "leave");
  EXPECT_EQ(dropper.seen.pt, nullptr);
  EXPECT_EQ(dropper.seen.grfKeyState, 0u);
  EXPECT_EQ(dropper.seen.cfFormat, 0u);
  EXPECT_EQ(dropper.seen.pDataObj, nullptr);
  // Leave clears the other fields but keeps the effect that the last over wrote.
  EXPECT_EQ(dropper.seen.dwEffect, DROPEFFECT_COPY | DROPEFFECT_LINK);
}

TEST_F(DropTargetTest, TheFirstOfferedFormatInTheTargetsOrderIsChosen) {
  // The order of this list decides, not the order in the data: text is named first, so it wins
  // although files are offered as well.
  Register({CF_TEXT, CF_HDROP});
  std::unique_ptr<QMimeData> both(Files({QStringLiteral("/tmp/a")}));
  both->setText(QStringLiteral("クラス図"));
  DragAndDrop(both.get(), Qt::CopyAction);
  EXPECT_EQ(dropper.log, (Log{"enter 1", "over 1", "text クラス図"}));
  // Qt reads URLs as text too; a file list alone is no text here.
  dropper.log.clear();
  std::unique_ptr<QMimeData> files(Files({QStringLiteral("/tmp/a")}));
  DragAndDrop(files.get(), Qt::CopyAction);
  EXPECT_EQ(dropper.log, (Log{"enter 15", "over 15", "files 1"}));
}

TEST_F(DropTargetTest, ADragWithoutTheTargetsFormatsDropsAsALeave) {
  Register({CF_HDROP});
  auto text = std::make_unique<QMimeData>();
  text->setText(QStringLiteral("text"));
  // The program accepts nothing without files.
  dropper.acceptEffect = DROPEFFECT_NONE;
  // Enter and over still arrive, with format 0. The effect is none, so the drop is refused and the
  // program sees a leave in place of a drop.
  EXPECT_EQ(DragAndDrop(text.get(), Qt::CopyAction), Qt::IgnoreAction);
  EXPECT_EQ(dropper.log, (Log{"enter 0", "over 0", "leave"}));
  // URLs that are not local files are no file list.
  dropper.log.clear();
  std::unique_ptr<QMimeData> web(Files({QStringLiteral("https://example.org/a.kwp")}));
  DragAndDrop(web.get(), Qt::CopyAction);
  EXPECT_EQ(dropper.log, (Log{"enter 0", "over 0", "leave"}));
}

TEST_F(DropTargetTest, NamesThatCannotBeReadAreLeftOutInOrder) {
  Register({CF_HDROP});
  // The second entry is not a local file, and the emoji in the third has no Shift-JIS code. Both
  // are dropped, and the others keep their order.
  std::unique_ptr<QMimeData> data(Files({QStringLiteral("/tmp/1"), QStringLiteral("https://example.org/x"),
                                         QString::fromUtf16(u"/tmp/\U0001F600"), QStringLiteral("/tmp/3")}));
  DragAndDrop(data.get(), Qt::CopyAction);
  EXPECT_EQ(dropper.files, (FileList{"/tmp/1", "/tmp/3"}));
}

TEST_F(DropTargetTest, TheEffectIsNegotiatedAndMoveWinsOverCopy) {
  Register({CF_HDROP});
  std::unique_ptr<QMimeData> data(Files({QStringLiteral("/tmp/a")}));
  // The result must be both allowed by the source and accepted by the program. In the first row
  // copy and move qualify and move wins, which also narrows the block to move. In the fourth,
  // Shift asks for move, but link is the one effect both sides share. In the fifth nothing is
  // shared, so the drop is refused and the block keeps the accepted effects.
  const struct {
    Qt::DropActions allowed;
    Qt::KeyboardModifiers keys;  // what the user asks for
    std::uint32_t accepted;      // what the program accepts
    Qt::DropAction result;
    // The effect left in the block after the whole drag, not just after over.
    std::uint32_t blockAfter;
  } cases[] = {
      {Qt::CopyAction | Qt::MoveAction, Qt::NoModifier, DROPEFFECT_COPY | DROPEFFECT_MOVE, Qt::MoveAction,
       DROPEFFECT_MOVE},
      {Qt::CopyAction | Qt::LinkAction, Qt::ControlModifier | Qt::ShiftModifier, DROPEFFECT_COPY | DROPEFFECT_LINK,
       Qt::LinkAction, DROPEFFECT_COPY | DROPEFFECT_LINK},
      {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::NoModifier, DROPEFFECT_COPY | DROPEFFECT_LINK,
       Qt::CopyAction, DROPEFFECT_COPY | DROPEFFECT_LINK},
      {Qt::MoveAction | Qt::LinkAction, Qt::ShiftModifier, DROPEFFECT_COPY | DROPEFFECT_LINK, Qt::LinkAction,
       DROPEFFECT_COPY | DROPEFFECT_LINK},
      {Qt::MoveAction, Qt::NoModifier, DROPEFFECT_COPY | DROPEFFECT_LINK, Qt::IgnoreAction,
       DROPEFFECT_COPY | DROPEFFECT_LINK},
      {Qt::CopyAction, Qt::NoModifier, DROPEFFECT_NONE, Qt::IgnoreAction, DROPEFFECT_NONE},
  };
  for (const auto& c : cases) {
    dropper.acceptEffect = c.accepted;
    // The same target serves all rows, so a row also shows that the effect left by the one before
    // does not leak into it.
    EXPECT_EQ(DragAndDrop(data.get(), c.allowed, c.keys), c.result) << c.accepted;
    // The block is the target's own, kept from one event to the next.
    EXPECT_EQ(dropper.block->dwEffect, c.blockAfter) << c.accepted;
  }
}

TEST_F(DropTargetTest, AnOverWithoutEnterHasNoFormat) {
  // The dispatcher is called directly here, without a target or a Qt event.
  _IDROPTARGET_NOTIFY block;
  const TPoint point(0, 0);
  block.pt = &point;
  int otherKey = 0;
  // The format is remembered from enter. No enter was sent for this key, so over reports 0.
  dropper.DoEvent(&otherKey, deOver, &block);
  EXPECT_EQ(dropper.log, Log{"over 0"});
  // Unknown codes and a missing block call nothing.
  dropper.DoEvent(&otherKey, 7, &block);
  dropper.DoEvent(&otherKey, deDrop, nullptr);
  EXPECT_EQ(dropper.log, Log{"over 0"});
}

TEST_F(DropTargetTest, NothingAHandlerThrowsLeavesTheDispatcher) {
  Register({CF_HDROP});
  dropper.throwInDrop = true;
  std::unique_ptr<QMimeData> data(Files({QStringLiteral("/tmp/a")}));
  // The exception from the drop handler is swallowed, and the source is still told that the copy
  // took place.
  EXPECT_EQ(DragAndDrop(data.get(), Qt::CopyAction), Qt::CopyAction);
  EXPECT_EQ(dropper.log.back(), "files 1");
}

TEST_F(DropTargetTest, AfterRevokeTheWindowGetsItsDragsAgain) {
  Register({CF_HDROP});
  // Registering switched acceptDrops on; Revoke has to switch it off again.
  EXPECT_TRUE(window->acceptDrops());
  target->Revoke();
  EXPECT_FALSE(window->acceptDrops());
  std::unique_ptr<QMimeData> data(Files({QStringLiteral("/tmp/a")}));
  DragAndDrop(data.get(), Qt::CopyAction);
  EXPECT_TRUE(dropper.log.empty());
  // A missing window or callback gives a null target, not an exception.
  EXPECT_EQ(CZelDropTarget::Regist(nullptr, [](std::uint32_t, _IDROPTARGET_NOTIFY*) {}, {CF_HDROP}), nullptr);
  EXPECT_EQ(CZelDropTarget::Regist(window.get(), nullptr, {CF_HDROP}), nullptr);
}

// A data supplier as the program derives one.
class Supplier : public CZelDnDGetEvent {
 public:
  Log log;
  // Makes the text handler throw after it has logged its call.
  bool fail = false;

 protected:
  void OnDropText(void*, zelstr::CZelStr& text) override {
    log.push_back("text");
    if (fail) throw std::runtime_error("no");
    text = "関連";
  }
  void OnDropHDrop(void*, FileList& files) override {
    log.push_back("files");
    files = {"/tmp/図.kwd", "/tmp/b"};
  }
};

TEST(DataObjectTest, DataIsAskedForOnlyWhenWanted) {
  Vcl::EnsureQtApplication();
  Supplier supplier;
  int key = 0;
  // The format of each request for data, in order, to show when the content is really fetched.
  std::vector<std::uint32_t> requests;
  // The callback holds references to the locals above and runs when a reader asks for data, so
  // they must outlive the data object.
  auto data = CZelDataObject::CreateInstance(
      [&](std::uint32_t format, std::unique_ptr<CZelDropData>* out) {
        requests.push_back(format);
        supplier.DoEvent(&key, format, out);
      },
      {CF_HDROP, 2, CF_TEXT});
  ASSERT_TRUE(data);
  // A format Qt cannot carry is not offered.
  EXPECT_EQ(data->formats(), (QStringList{QStringLiteral("text/uri-list"), QStringLiteral("text/plain")}));
  EXPECT_TRUE(data->hasUrls());
  EXPECT_FALSE(data->hasImage());
  // The questions so far were answered from the list of formats alone, without fetching anything.
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(data->urls(), (QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/図.kwd")),
                                       QUrl::fromLocalFile(QStringLiteral("/tmp/b"))}));
  EXPECT_EQ(data->text(), QStringLiteral("関連"));
  EXPECT_TRUE(data->data(QStringLiteral("image/png")).isEmpty());
  // One request for the URLs and one for the text. The image type was not offered, so asking for
  // it returned nothing and reached no callback.
  EXPECT_EQ(requests, (std::vector<std::uint32_t>{CF_HDROP, CF_TEXT}));
  // Without data from the window, none for the target.
  supplier.fail = true;
  auto textOnly = CZelDataObject::CreateInstance(
      [&](std::uint32_t format, std::unique_ptr<CZelDropData>* out) { supplier.DoEvent(&key, format, out); }, {CF_TEXT});
  // The text is still announced, because the list of formats says so; the failure shows when it is
  // fetched, as an empty string.
  EXPECT_TRUE(textOnly->hasText());
  EXPECT_TRUE(textOnly->text().isEmpty());
}

TEST(DataObjectTest, TheSupplierBuildsTextAndFileListsOnly) {
  Supplier supplier;
  // The same pointer is passed to all three calls: a call that yields nothing must clear the
  // result of the one before.
  std::unique_ptr<CZelDropData> out;
  // The key is passed through to the handlers, which ignore it here, so null will do.
  supplier.DoEvent(nullptr, CF_HDROP, &out);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->format, CF_HDROP);
  EXPECT_EQ(out->files, (FileList{"/tmp/図.kwd", "/tmp/b"}));
  supplier.DoEvent(nullptr, 2, &out);
  EXPECT_FALSE(out);
  supplier.fail = true;
  supplier.DoEvent(nullptr, CF_TEXT, &out);
  EXPECT_FALSE(out);
  // Format 2 reached no handler. The failing text request did, since it is logged before the
  // throw.
  EXPECT_EQ(supplier.log, (Log{"files", "text"}));
}

// Qt's offscreen platform has no drag to run; what is left to check is the
// refusal without a window.
TEST(DropSourceTest, ADragNeedsAWindow) {
  // -1 marks a drag that could not be started, as opposed to one that ended without an effect.
  EXPECT_EQ(CZelDropSource::DoDragDrop(nullptr, {}, {CF_TEXT}, DROPEFFECT_COPY), -1);
}

}  // namespace
