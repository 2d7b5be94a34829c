#pragma once
// The Qt window of a dialog: built from the dialog's template, one widget per control, found
// by identifier. It turns its controls' signals into the dialog's messages (a click into
// BN_CLICKED, a change of the element-set box into EN_CHANGE, a step of the up-down control
// into WM_VSCROLL, F1 into WM_HELP, a command of its context menu into WM_COMMAND, a paint
// into WM_PAINT) and hands them to the dialog's message map.

#include <QDialog>   // QDialog
#include <QHash>     // QHash
#include <QList>     // QList
#include <optional>  // std::optional
#include <utility>   // std::pair
#include <vector>    // std::vector

#include "platform/dialog_base.h"

class QContextMenuEvent;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QPaintEvent;

namespace platform {

// The panel controls ask the window they stand in for their state; it asks the dialog.
class CDialogWindow final : public QDialog, public CPanelSite {
  Q_OBJECT

 public:
  CDialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* parent);

  [[nodiscard]] CDialog& Dialog() const { return m_dialog; }
  [[nodiscard]] QWidget* GetDlgItem(int id) const { return m_items.value(id); }

  // Builds the controls; the first call only. Returns false when they were built before.
  bool BuildControls();
  void AppendMenuCommand(int commandId, const QString& text);

  [[nodiscard]] std::optional<paint::PanelState> GetPanelState(int controlId) const override;
  // The paths of the drop being answered; empty between drops.
  [[nodiscard]] const std::vector<CString>& DroppedFiles() const { return m_droppedFiles; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QWidget* CreateControl(const DialogControl& control);
  void PlaceControl(const DialogControl& control, QWidget& widget, QWidget* previous);
  // Ties each control that names a label to that label, for screen readers.
  void TieLabels(const QList<QWidget*>& widgets);
  void Send(unsigned message, unsigned code, int id, int step = 0);
  // Adds the dialog's submenu for control `controlId` to that control's context menu.
  void AddContextSubmenu(QMenu& menu, int controlId);

  CDialog& m_dialog;
  const DialogTemplate& m_template;
  QHash<int, QWidget*> m_items;
  QList<std::pair<int, QString>> m_menuCommands;
  std::vector<CString> m_droppedFiles;
  bool m_built = false;
};

}  // namespace platform
