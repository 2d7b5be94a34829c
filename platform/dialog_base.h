#pragma once
// A dialog built from a template, in the manner of the Windows dialog manager: its controls
// are found by identifier, their texts are read and set through the dialog, and the data
// exchange moves texts between the controls and the dialog's members.

#include <QDialog>  // QDialog
#include <QHash>    // QHash
#include <QList>    // QList

#include "platform/dialog_template.h"
#include "platform/panel_painter.h"

namespace platform {

class CDataExchange;

class CDialog : public QDialog, public CPanelSite {
  Q_OBJECT

 public:
  explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

  // Builds the window and its controls and runs OnInitDialog; the first call only.
  void Create();
  // Creates the dialog if need be and shows it modally. Returns the code it ended with: 1
  // (IDOK) after OK, 0 after Escape or the close box.
  int DoModal();

  // Moves the texts from the controls into the members (true) or back (false) through
  // DoDataExchange. False when a text broke a rule; the user has then been told.
  bool UpdateData(bool bSaveAndValidate = true);

  QWidget* GetDlgItem(int id) const;
  QString GetDlgItemText(int id) const;
  void SetDlgItemText(int id, const QString& text);
  // Shows `value` as decimal text, with a minus sign when signed and negative.
  void SetDlgItemInt(int id, int value, bool bSigned = true);

 protected:
  // Runs once the controls exist, before the dialog is shown. The base makes the first
  // exchange, from the members to the controls.
  virtual bool OnInitDialog();
  virtual void DoDataExchange(CDataExchange& dx);
  // The painter of a panel control, a static text that the dialog paints over; the base has
  // none, and its panels show their text only.
  const CPanelPainter* PanelPainter(int controlId) const override;
  // The OK button: ends the dialog with 1 (IDOK) once an exchange from the controls holds.
  virtual void OnOK();

 private:
  QWidget* CreateControl(const DialogControl& control);
  void PlaceControl(const DialogControl& control, QWidget& widget, QWidget* previous);
  // Ties each control that names a label to that label, for screen readers.
  void TieLabels(const QList<QWidget*>& widgets);

  const DialogTemplate& m_template;
  QHash<int, QWidget*> m_items;
  bool m_created = false;
};

}  // namespace platform
