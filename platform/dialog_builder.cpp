// Builds a dialog's window from its template: the font, the fixed client size, the caption
// and one widget per control, placed by its dialog units.
#include <QLabel>
#include <QPushButton>
#include <algorithm>  // std::ranges::find_if

#include "platform/dialog_base.h"
#include "platform/dialog_units.h"
#include "platform/hyper_link.h"
#include "platform/multi_line_edit.h"
#include "platform/number_edit.h"
#include "platform/qt/panel_control.h"
#include "platform/static_text.h"
#include "platform/up_down.h"
#include "platform/utf8_text.h"

namespace platform {
namespace {

// "MS Shell Dlg" at 8 points on a 96-dpi screen is an 11-pixel font. Its metric-compatible
// stand-in keeps the widths that the template's boxes were sized for.
constexpr const char* kDialogFace = "Arial";
constexpr int kDialogFontPixels = 11;

QLabel* MakeIcon(const DialogControl& control, QWidget& dialog) {
  auto* icon = new QLabel(&dialog);
  const QRect area = MapDialogRect(control.x, control.y, control.cx, control.cy);
  icon->setPixmap(dialog.windowIcon().pixmap(area.size()));
  return icon;
}

}  // namespace

void CDialog::Create() {
  if (m_created) return;
  m_created = true;
  QFont dialogFont(QString::fromLatin1(kDialogFace));
  dialogFont.setPixelSize(kDialogFontPixels);
  setFont(dialogFont);
  setWindowTitle(FromUtf8(m_template.caption));
  setFixedSize(MapDialogSize(m_template.cx, m_template.cy));
  QList<QWidget*> widgets;  // in template order
  for (const DialogControl& control : m_template.controls) {
    QWidget* widget = CreateControl(control);
    PlaceControl(control, *widget, widgets.isEmpty() ? nullptr : widgets.last());
    if (control.id >= 0) m_items.insert(control.id, widget);
    widgets.append(widget);
  }
  TieLabels(widgets);
  OnInitDialog();
}

QWidget* CDialog::CreateControl(const DialogControl& control) {
  switch (control.kind) {
    case ControlKind::kDefaultButton: {
      auto* button = new QPushButton(FromUtf8(control.text), this);
      button->setDefault(true);
      connect(button, &QPushButton::clicked, this, &CDialog::OnOK);
      return button;
    }
    case ControlKind::kPushButton:
      return new QPushButton(FromUtf8(control.text), this);
    case ControlKind::kStaticText:
      return new CStaticText(FromUtf8(control.text), this);
    case ControlKind::kPanel:
      return new CPanelControl(control.id, FromUtf8(control.text), this);
    case ControlKind::kMultiLineEdit:
      return new CMultiLineEdit(this);
    case ControlKind::kNumberEdit:
      return new CNumberEdit(this);
    case ControlKind::kUpDown:
      return new CUpDown(this);
    case ControlKind::kHyperLink: {
      auto* link = new CHyperLink(this);
      link->SetURL(FromUtf8(control.text));
      return link;
    }
    case ControlKind::kIcon:
      return MakeIcon(control, *this);
  }
  Q_UNREACHABLE();
}

void CDialog::PlaceControl(const DialogControl& control, QWidget& widget, QWidget* previous) {
  widget.setGeometry(MapDialogRect(control.x, control.y, control.cx, control.cy));
  if (!control.accessibleName.empty()) {
    widget.setAccessibleName(FromUtf8(control.accessibleName));
  }
  if (auto* upDown = qobject_cast<CUpDown*>(&widget); upDown && previous) {
    upDown->AttachToBuddy(*previous);
  }
  if (auto* label = qobject_cast<CStaticText*>(&widget)) label->FitOneLineBox();
}

// A label may stand after its control in the tab order, so the ties wait for every control.
void CDialog::TieLabels(const QList<QWidget*>& widgets) {
  const auto controls = m_template.controls;
  for (qsizetype i = 0; i < widgets.size(); ++i) {
    const std::string_view words = controls[i].label;
    if (words.empty()) continue;
    const auto label = std::ranges::find_if(controls, [words](const DialogControl& control) {
      return control.kind == ControlKind::kStaticText && control.text == words;
    });
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): built as a static text
    static_cast<CStaticText*>(widgets[label - controls.begin()])->LabelFor(*widgets[i]);
  }
}

}  // namespace platform
