// The dialog driver of the Qt backend: QtTest's key and mouse events on the real widgets, on
// the offscreen platform.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <functional>  // std::function
#include <memory>      // std::unique_ptr

#include "platform/qt/up_down.h"
#include "tests/dialog/dialog_test_support.h"
#include "tests/dialog/driver/dialog_driver.h"

namespace dialog_driver {
namespace {

constexpr int kPictureSide = 8;
// A pixel's red, green and blue, without Qt's alpha.
constexpr QRgb kRgbMask = 0xFFFFFF;

// The entries of `menu` without separators, their submenus' own entries with them (a context
// menu here goes one level deep).
std::vector<MenuEntry> Entries(const QMenu& menu) {
  std::vector<MenuEntry> entries;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    MenuEntry entry{FromQString(action->text()), action->isEnabled(), {}};
    if (action->menu() != nullptr) {
      for (const QAction* sub : action->menu()->actions()) {
        if (!sub->isSeparator())
          entry.submenu.push_back({FromQString(sub->text()), sub->isEnabled(), {}});
      }
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

QAction* FindAction(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

class CQtDialogDriver final : public CDialogDriver {
 public:
  // `body` runs inside the dialog's own modal loop, where nested loops (a context menu's, a
  // wait for the clipboard) run as they do in the program.
  void RunMainDialog(const std::function<void(const CQuorvelDlg& dialog)>& body) override {
    m_dialog.reset();
    // The old store goes first: its end stops the recording that the new one starts.
    m_settings.reset();
    m_settings = std::make_unique<TestSettings>();
    m_dialog = std::make_unique<CQuorvelDlg>();
    RunModal(*m_dialog, [this, &body] { body(*m_dialog); });
  }

  void Type(int id, std::u16string_view text) override {
    QWidget& control = Focused(id);
    // The length is passed because a string_view need not end in a null character.
    TypeText(control, QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  }

  void Press(int id, Key key) override {
    QWidget* control = &Focused(id);
    switch (key) {
      case Key::kEnter:
        QTest::keyClick(control, Qt::Key_Return);
        break;
      case Key::kNewLine:
        QTest::keyClick(control, Qt::Key_Return, Qt::ControlModifier);
        break;
      case Key::kUp:
        QTest::keyClick(control, Qt::Key_Up);
        break;
      case Key::kDown:
        QTest::keyClick(control, Qt::Key_Down);
        break;
      case Key::kEnd:
        QTest::keyClick(control, Qt::Key_End);
        break;
      case Key::kSelectLeft:
        QTest::keyClick(control, Qt::Key_Left, Qt::ShiftModifier);
        break;
      case Key::kSelectAll:
        // keySequence looks up the platform's own binding for the standard action, so no key
        // combination is fixed here; paste below works the same way.
        QTest::keySequence(control, QKeySequence::SelectAll);
        break;
      case Key::kPaste:
        QTest::keySequence(control, QKeySequence::Paste);
        break;
      case Key::kDelete:
        QTest::keyClick(control, Qt::Key_Delete);
        break;
    }
  }

  void Click(int id) override {
    // Without a position, mouseClick presses the middle of the widget.
    QTest::mouseClick(&Item<QPushButton>(*m_dialog, id), Qt::LeftButton);
  }

  void ClickArrow(int id, Arrow arrow) override {
    auto& spin = Item<platform::CUpDown>(*m_dialog, id);
    QTest::mouseClick(arrow == Arrow::kUp ? spin.UpButton() : spin.DownButton(), Qt::LeftButton);
  }

  void SetText(int id, const platform::CString& text) override {
    m_dialog->SetDlgItemText(id, text);
  }

  [[nodiscard]] bool IsOpen() const override { return m_dialog->Window().isVisible(); }
  [[nodiscard]] int Result() const override { return m_dialog->Window().result(); }

  [[nodiscard]] platform::CString Text(int id) const override {
    return m_dialog->GetDlgItemText(id);
  }

  [[nodiscard]] Image RenderPanel(int id) const override {
    // The whole window is grabbed and the panel cut out of it, so the window's background and
    // whatever overlaps the panel are in the picture too. geometry() is relative to the parent, so
    // the cut fits a direct child of the window, at a device pixel ratio of 1.
    const QImage picture = m_dialog->Window()
                               .grab()
                               .toImage()
                               .copy(m_dialog->Window().GetDlgItem(id)->geometry())
                               .convertToFormat(QImage::Format_RGB32);
    Image image{.width = picture.width(), .height = picture.height(), .pixels = {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) *
                         static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
      // Format_RGB32 reads back with alpha 0xFF, so 0xFF112233 is stored as 0x112233. Rows are the
      // outer loop because Image::Pixel looks for a pixel at y * width + x.
      for (int x = 0; x < image.width; ++x) image.pixels.push_back(picture.pixel(x, y) & kRgbMask);
    }
    return image;
  }

  [[nodiscard]] std::vector<Message> Messages() const override {
    std::vector<Message> messages;
    // TestSettings appends a text and an icon together for each box, so one index fits both lists.
    for (qsizetype i = 0; i < m_settings->Messages().size(); ++i) {
      messages.push_back({FromQString(m_settings->Messages()[i]), m_settings->MessageIcons()[i]});
    }
    return messages;
  }

  [[nodiscard]] std::vector<MenuEntry> ContextMenu(int id) override {
    std::vector<MenuEntry> entries;
    WhenOpened([&entries](QWidget& popup) {
      if (const auto* menu = qobject_cast<QMenu*>(&popup)) entries = Entries(*menu);
      popup.close();
    });
    OpenContextMenu(id);
    return entries;
  }

  void ChooseFromContextMenu(int id, const platform::CString& submenu,
                             const platform::CString& entry) override {
    WhenOpened([&](QWidget& popup) {
      if (const auto* menu = qobject_cast<QMenu*>(&popup)) {
        const QAction* opener = FindAction(*menu, ToQString(submenu));
        QAction* chosen =
            opener && opener->menu() ? FindAction(*opener->menu(), ToQString(entry)) : nullptr;
        if (chosen != nullptr && chosen->isEnabled()) chosen->trigger();
      }
      popup.close();
    });
    OpenContextMenu(id);
  }

  void DropFiles(const std::vector<platform::CString>& paths) override {
    QMimeData files;
    QList<QUrl> urls;
    for (const platform::CString& path : paths) urls << QUrl::fromLocalFile(ToQString(path));
    files.setUrls(urls);
    QWidget& window = m_dialog->Window();
    const QPoint centre = window.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted()) return;
    QDropEvent drop(centre, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
  }

  void SetClipboardText(const platform::CString& text) override {
    QGuiApplication::clipboard()->setText(ToQString(text));
  }
  [[nodiscard]] platform::CString ClipboardText() const override {
    return FromQString(QGuiApplication::clipboard()->text());
  }
  void SetClipboardPicture() override {
    auto* picture = new QMimeData;
    picture->setImageData(QImage(kPictureSide, kPictureSide, QImage::Format_RGB32));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(picture);
  }
  void EmptyClipboard() override { QGuiApplication::clipboard()->clear(); }

 private:
  // Type() and Press() both come through here, so the keys go to a control that has been given the
  // focus. An unknown id stops at the assertion in builds that keep it.
  QWidget& Focused(int id) {
    QWidget* control = m_dialog->Window().GetDlgItem(id);
    Q_ASSERT(control);
    control->setFocus();
    return *control;
  }

  // A right click in the middle of control `id`, which opens its context menu and returns when
  // the menu has closed.
  void OpenContextMenu(int id) {
    QWidget* target = &Focused(id);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
    const QPoint centre = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, target->mapToGlobal(centre));
    QApplication::sendEvent(target, &event);
  }

  // The dialog goes before the settings store that it reads and writes.
  std::unique_ptr<TestSettings> m_settings;
  // Members are destroyed in reverse order of declaration, so this one must stay below m_settings.
  std::unique_ptr<CQuorvelDlg> m_dialog;
};

}  // namespace

std::unique_ptr<CDialogDriver> MakeDialogDriver() { return std::make_unique<CQtDialogDriver>(); }

}  // namespace dialog_driver
