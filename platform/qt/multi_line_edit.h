#pragma once
// The multi-line edit box of the dialog, as a Windows edit control without word wrap and
// without the want-return style: its lines are the text's hard lines, a line break counts two
// characters (CR LF) against the limit, Enter goes to the dialog's default button and
// Ctrl+Enter starts a new line.

#include <QPlainTextEdit>  // QPlainTextEdit
#include <functional>      // std::function

#include "platform/qt/edit_control.h"

class QContextMenuEvent;
class QInputMethodEvent;
class QMenu;
class QKeyEvent;
class QMimeData;
class QPaintEvent;

namespace platform {

class CMultiLineEdit final : public QPlainTextEdit, public CEditControl {
  Q_OBJECT

 public:
  explicit CMultiLineEdit(QWidget* parent = nullptr);

  // The text with its lines joined by CR LF.
  [[nodiscard]] QString GetWindowText() const override;
  [[nodiscard]] int GetWindowTextLength() const override;
  // Any line break in `text` (CR LF, CR or LF) starts a new line.
  void SetWindowText(const QString& text) override;
  void SelectAllAndFocus() override;
  // Has `extend` add to the box's context menu, after Qt's own entries, each time it opens.
  void SetMenuExtension(std::function<void(QMenu& menu)> extend) {
    m_extendMenu = std::move(extend);
  }

  // The lines of the text, never less than one, and up to `maxUnits` units of line `index`
  // (none for a line beyond the text); the number of units copied. Each call costs the same
  // however long the text, so the checks read a text of megabytes as fast as a short one.
  [[nodiscard]] int GetLineCount() const;
  int GetLine(int index, char16_t* units, int maxUnits) const;

 signals:
  // The user changed the text: typing, pasting, cutting, deleting, undoing or redoing. Sent
  // once for each change, never for text that the program puts in.
  void Change();

 protected:
  // Draws the box's border itself (QAbstractScrollArea paints its frame on this event).
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Inserts `text` at the caret over the selection, cut to the room that the limit leaves.
  void InsertLimited(const QString& text);
  // The part of `text` (lines joined by LF) that fits the room left by the limit.
  [[nodiscard]] QString FittingPart(const QString& text) const;
  void KeepLongLinesLaidOut();

  bool m_settingText = false;
  std::function<void(QMenu& menu)> m_extendMenu;
};

// `text` with every CR LF, lone CR and lone LF made one LF.
QString WithLineFeeds(QString text);

}  // namespace platform
