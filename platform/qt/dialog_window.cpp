// The Qt window of a dialog: built from its template (the font, the fixed client size, the
// caption and one widget per control, placed by its dialog units), and the dialog's calls that
// reach into it.
#include "platform/qt/dialog_window.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <algorithm>  // std::ranges::find_if, std::ranges::any_of

#include "platform/qt/dialog_units_qt.h"
#include "platform/qt/hyper_link.h"
#include "platform/qt/icon_qt.h"
#include "platform/qt/multi_line_edit.h"
#include "platform/qt/number_edit.h"
#include "platform/qt/panel_control.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/static_text.h"
#include "platform/qt/up_down.h"

namespace platform {
namespace {

// "MS Shell Dlg" at 8 points on a 96-dpi screen is an 11-pixel font. Its metric-compatible
// stand-in keeps the widths that the template's boxes were sized for.
constexpr const char* kDialogFace = "Arial";
constexpr int kDialogFontPixels = 11;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The picture is taken once, from the window's icon at the time the controls are built. An icon
// given to SetIcon must therefore be set before Create to appear here.
QLabel* MakeIcon(const DialogControl& control, QWidget& dialog) {
  auto* icon = new QLabel(&dialog);
  const QRect area = MapDialogRect(control.x, control.y, control.cx, control.cy);
  icon->setPixmap(dialog.windowIcon().pixmap(area.size()));
  return icon;
}

}  // namespace

// Makes no controls yet: CDialog's constructor creates this window while the dialog itself is
// still under construction, so anything that calls back into the dialog has to wait for
// BuildControls.
CDialogWindow::CDialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), m_dialog(dialog), m_template(dialogTemplate) {
  // Help opens what the dialog's map gives WM_HELP.
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, [this] { Send(WM_HELP, 0, 0); });
}

// True on the first call only, which is how Create knows to run OnInitDialog once. Later calls
// leave the controls as they are.
bool CDialogWindow::BuildControls() {
  if (m_built) return false;
  m_built = true;
  QFont dialogFont(QString::fromLatin1(kDialogFace));
  dialogFont.setPixelSize(kDialogFontPixels);
  setFont(dialogFont);
  setWindowTitle(FromUtf8(m_template.caption));
  setFixedSize(MapDialogSize(m_template.cx, m_template.cy));
  // Runs parallel to the template's controls, index for index, which TieLabels relies on. m_items
  // cannot serve for that, as it leaves out controls with a negative id.
  QList<QWidget*> widgets;  // in template order
  for (const DialogControl& control : m_template.controls) {
    QWidget* widget = CreateControl(control);
    // The widget made just before goes along because an up-down control attaches itself to it.
    PlaceControl(control, *widget, widgets.isEmpty() ? nullptr : widgets.last());
    if (control.id >= 0) m_items.insert(control.id, widget);
    widgets.append(widget);
  }
  TieLabels(widgets);
  return true;
}

QWidget* CDialogWindow::CreateControl(const DialogControl& control) {
  const int id = control.id;
  switch (control.kind) {
    case ControlKind::kDefaultButton: {
      auto* button = new QPushButton(FromUtf8(control.text), this);
      button->setDefault(true);
      connect(button, &QPushButton::clicked, this, [this] { m_dialog.OnOK(); });
      return button;
    }
    case ControlKind::kPushButton: {
      auto* button = new QPushButton(FromUtf8(control.text), this);
      connect(button, &QPushButton::clicked, this,
              [this, id] { Send(WM_COMMAND, BN_CLICKED, id); });
      return button;
    }
    case ControlKind::kStaticText:
      return new CStaticText(FromUtf8(control.text), this);
    case ControlKind::kPanel:
      return new CPanelControl(control.id, FromUtf8(control.text), this);
    case ControlKind::kMultiLineEdit: {
      auto* edit = new CMultiLineEdit(this);
      connect(edit, &CMultiLineEdit::Change, this, [this, id] { Send(WM_COMMAND, EN_CHANGE, id); });
      edit->SetMenuExtension([this, id](QMenu& menu) { AddContextSubmenu(menu, id); });
      return edit;
    }
    case ControlKind::kNumberEdit:
      return new CNumberEdit(this);
    case ControlKind::kUpDown: {
      auto* upDown = new CUpDown(this);
      connect(upDown, &CUpDown::Step, this,
              [this, id](int step) { Send(WM_VSCROLL, 0, id, step); });
      return upDown;
    }
    case ControlKind::kHyperLink: {
      auto* link = new CHyperLinkLabel(this);
      link->SetURL(FromUtf8(control.text));
      connect(link, &CHyperLinkLabel::Clicked, this,
              [this, id] { Send(WM_COMMAND, STN_CLICKED, id); });
      return link;
    }
    case ControlKind::kIcon:
      return MakeIcon(control, *this);
  }
  Q_UNREACHABLE();
}

void CDialogWindow::PlaceControl(const DialogControl& control, QWidget& widget, QWidget* previous) {
  // The geometry comes first, so that the attaching and fitting below work on a widget already in
  // its place.
  widget.setGeometry(MapDialogRect(control.x, control.y, control.cx, control.cy));
  if (!control.accessibleName.empty()) {
    widget.setAccessibleName(FromUtf8(control.accessibleName));
  }
  // The buddy is the control directly before the up-down in the template, so moving either entry
  // changes the pairing. An up-down that stands first gets no buddy.
  if (auto* upDown = qobject_cast<CUpDown*>(&widget); upDown && previous) {
    upDown->AttachToBuddy(*previous);
  }
  if (auto* label = qobject_cast<CStaticText*>(&widget)) label->FitOneLineBox();
}

// A label may stand after its control in the tab order, so the ties wait for every control.
void CDialogWindow::TieLabels(const QList<QWidget*>& widgets) {
  const auto controls = m_template.controls;
  for (qsizetype i = 0; i < widgets.size(); ++i) {
    const std::string_view words = controls[i].label;
    if (words.empty()) continue;
    // The match is on the exact text, and the first of several equal static texts wins. The
    // template must hold one, because the position found is used as an index into widgets.
    const auto label = std::ranges::find_if(controls, [words](const DialogControl& control) {
      return control.kind == ControlKind::kStaticText && control.text == words;
    });
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): built as a static text
    static_cast<CStaticText*>(widgets[label - controls.begin()])->LabelFor(*widgets[i]);
  }
}

// The window's own events and the signals of its controls meet here on their way to the dialog's
// message map. The step matters to WM_VSCROLL handlers alone; help and paint name no sender and
// pass zeros.
void CDialogWindow::Send(unsigned message, unsigned code, int id, int step) {
  m_dialog.OnWndMsg(message, code, id, step);
}

void CDialogWindow::AppendMenuCommand(int commandId, const QString& text) {
  m_menuCommands.append({commandId, text});
}

// Builds the menu anew at each request, with the commands in the order they were appended. It can
// live on the stack because exec returns only once the menu has closed.
void CDialogWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (m_menuCommands.isEmpty()) return;
  QMenu menu(this);
  for (const auto& command : m_menuCommands) {
    const int id = command.first;
    menu.addAction(command.second, this, [this, id] { Send(WM_COMMAND, kMenuCommand, id); });
  }
  menu.exec(event->globalPos());
}

void CDialogWindow::AddContextSubmenu(QMenu& menu, int controlId) {
  const std::optional<ContextSubmenu> submenu = m_dialog.ContextSubmenuFor(controlId);
  if (!submenu) return;
  menu.addSeparator();
  QMenu* added = menu.addMenu(ToQString(submenu->text));
  for (const MenuCommand& command : submenu->commands) {
    const int id = command.commandId;
    QAction* action = added->addAction(ToQString(command.text), this,
                                       [this, id] { Send(WM_COMMAND, kMenuCommand, id); });
    action->setEnabled(command.enabled);
  }
}

// Files from a file manager come as local addresses; a drop of anything else is not taken.
void CDialogWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (std::ranges::any_of(urls, &QUrl::isLocalFile)) event->acceptProposedAction();
}

void CDialogWindow::dropEvent(QDropEvent* event) {
  m_droppedFiles.clear();
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) m_droppedFiles.push_back(FromQString(url.toLocalFile()));
  }
  if (m_droppedFiles.empty()) return;
  event->acceptProposedAction();
  Send(WM_DROPFILES, 0, 0);
  m_droppedFiles.clear();
}

// WM_PAINT is sent from inside the paint event, after the base class has painted. A handler that
// calls Invalidate would schedule the next paint each time and keep the window repainting.
void CDialogWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  Send(WM_PAINT, 0, 0);
}

std::optional<paint::PanelState> CDialogWindow::GetPanelState(int controlId) const {
  return m_dialog.GetPanelState(controlId);
}

// The dialog's calls into its window.

CDialog::CDialog(const DialogTemplate& dialogTemplate, CDialog* parent)
    : m_window(std::make_unique<CDialogWindow>(*this, dialogTemplate,
                                               parent ? &parent->Window() : nullptr)) {}

// The window is destroyed with CDialog's members, when the part of a derived dialog is already
// gone. A virtual call that the window makes during that time reaches CDialog's own version.
CDialog::~CDialog() = default;

int CDialog::DoModal() {
  if (m_window->BuildControls()) OnInitDialog();
  return m_window->exec();
}

// Closes the window without destroying it, so the texts of the controls can still be read after
// DoModal returns.
void CDialog::EndDialog(int result) { m_window->done(result); }

namespace {

QWidget* Item(const CDialog& dialog, int id) { return dialog.Window().GetDlgItem(id); }

}  // namespace

// Edits are tried first and answer through their common interface. Every cast gives null for a
// null item, so a missing control, like one of another kind, yields an empty string.
CString CDialog::GetDlgItemText(int id) const {
  QWidget* item = Item(*this, id);
  if (auto* edit = dynamic_cast<CEditControl*>(item)) return FromQString(edit->GetWindowText());
  if (auto* label = qobject_cast<QLabel*>(item)) return FromQString(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(item)) return FromQString(button->text());
  return {};
}

// The dialog's controls are its state: changing one's text changes the dialog.
// NOLINTNEXTLINE(readability-make-member-function-const)
void CDialog::SetDlgItemText(int id, const CString& text) {
  QWidget* item = Item(*this, id);
  // Takes the kinds in the same order as GetDlgItemText; a control of another kind is left alone.
  if (auto* edit = dynamic_cast<CEditControl*>(item)) {
    edit->SetWindowText(ToQString(text));
  } else if (auto* label = qobject_cast<QLabel*>(item)) {
    label->setText(ToQString(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(item)) {
    button->setText(ToQString(text));
  }
}

// NOLINTNEXTLINE(readability-make-member-function-const)
void CDialog::LimitDlgItemText(int id, int maxChars) {
  if (auto* edit = dynamic_cast<CEditControl*>(Item(*this, id))) edit->SetLimitText(maxChars);
}

// NOLINTNEXTLINE(readability-make-member-function-const)
void CDialog::GotoDlgCtrl(int id) {
  QWidget* item = Item(*this, id);
  // An edit also has its text selected, so that typing replaces it; other controls only take the
  // focus.
  if (auto* edit = dynamic_cast<CEditControl*>(item)) {
    edit->SelectAllAndFocus();
  } else if (item) {
    item->setFocus(Qt::OtherFocusReason);
  }
}

void CDialog::SetIcon(IconHandle icon) { m_window->setWindowIcon(ToQIcon(icon)); }

void CDialog::AppendMenuCommand(int commandId, const CString& text) {
  m_window->AppendMenuCommand(commandId, ToQString(text));
}

// Only schedules the paint: several calls before control returns to the event loop lead to one
// paint, and WM_PAINT is sent then.
void CDialog::Invalidate() { m_window->update(); }

void CDialog::DragAcceptFiles() { m_window->setAcceptDrops(true); }

const std::vector<CString>& CDialog::DroppedFiles() const { return m_window->DroppedFiles(); }
}  // namespace platform
