#include "platform/qt/multi_line_edit.h"

#include <QApplication>  // QApplication::beep
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>  // std::min
#include <memory>     // std::unique_ptr

namespace platform {
namespace {

using namespace Qt::StringLiterals;

// A line break stands for CR LF in the text that the box gives, so it takes two characters of
// the limit.
constexpr int kLineBreakCost = 2;

// The text stands this close to the frame, as in a Windows edit box.
constexpr int kTextMargin = 2;
// The border's width, as a Windows edit box's border.
constexpr int kBorderWidth = 1;

// Longer lines keep their layout between paints (KeepLongLinesLaidOut).
constexpr int kLongLine = 1000;

int CharacterCost(QChar character) {
  const bool lineBreak = character == u'\n' || character == QChar::ParagraphSeparator;
  return lineBreak ? kLineBreakCost : 1;
}

int TextCost(const QString& text) {
  int cost = 0;
  for (const QChar character : text) cost += CharacterCost(character);
  return cost;
}

bool IsEnterKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

QString WithLineFeeds(QString text) {
  text.replace(u"\r\n"_s, u"\n"_s);
  text.replace(u'\r', u'\n');
  return text;
}

CMultiLineEdit::CMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  // The box scrolls to its caret but shows no scroll bars, and Tab moves to the next control.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  document()->setDocumentMargin(kTextMargin);
  // The style's frame is a one-pixel line, which a display scaled by a fraction can lose when
  // the box stands between the device's pixels; the box fills its own border instead.
  setFrameShape(QFrame::NoFrame);
  setViewportMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
  // Text is pasted, never dropped, so that each change is one insertion under the limit.
  setAcceptDrops(false);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!m_settingText) emit Change();
  });
}

QString CMultiLineEdit::GetWindowText() const {
  // The document holds a paragraph separator between two lines and nowhere else: one that is
  // typed or pasted starts a new line.
  const QString raw = document()->toRawText();
  QString text;
  text.reserve(GetWindowTextLength());
  qsizetype start = 0;
  for (qsizetype end = 0; (end = raw.indexOf(QChar::ParagraphSeparator, start)) >= 0;
       start = end + 1) {
    text += QStringView(raw).sliced(start, end - start);
    text += u"\r\n"_s;
  }
  text += QStringView(raw).sliced(start);
  return text;
}

int CMultiLineEdit::GetWindowTextLength() const {
  // The character count holds one separator after each block, the last one included.
  const int lineBreaks = document()->blockCount() - 1;
  return document()->characterCount() - 1 - lineBreaks + kLineBreakCost * lineBreaks;
}

void CMultiLineEdit::SetWindowText(const QString& text) {
  m_settingText = true;
  setPlainText(WithLineFeeds(text));
  m_settingText = false;
}

void CMultiLineEdit::SelectAllAndFocus() {
  selectAll();
  setFocus(Qt::OtherFocusReason);
}

int CMultiLineEdit::GetLineCount() const { return document()->blockCount(); }

int CMultiLineEdit::GetLine(int index, char16_t* units, int maxUnits) const {
  const QTextBlock block = document()->findBlockByNumber(index);
  if (!block.isValid()) return 0;
  // A block's length counts the separator after it.
  const int count = std::min(block.length() - 1, maxUnits);
  for (int unit = 0; unit < count; ++unit) {
    units[unit] = document()->characterAt(block.position() + unit).unicode();
  }
  return count;
}

// The text area covers all but the border: filling the whole box leaves the border around it.
bool CMultiLineEdit::event(QEvent* event) {
  if (event->type() != QEvent::Paint) return QPlainTextEdit::event(event);
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Dark));
  return true;
}

void CMultiLineEdit::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(*event)) {
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
      InsertLimited(u"\n"_s);
    } else {
      event->ignore();  // the dialog presses its default button
    }
    return;
  }
  const QString typed = event->text();
  if (IsTypedText(*event) && FittingPart(typed) != typed) {
    InsertLimited(typed);
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void CMultiLineEdit::paintEvent(QPaintEvent* event) {
  KeepLongLinesLaidOut();
  QPlainTextEdit::paintEvent(event);
}

void CMultiLineEdit::insertFromMimeData(const QMimeData* source) {
  if (source->hasText()) InsertLimited(WithLineFeeds(source->text()));
}

void CMultiLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString fitting = FittingPart(event->commitString());
  if (fitting == event->commitString()) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  QApplication::beep();
  QInputMethodEvent cut(event->preeditString(), event->attributes());
  cut.setCommitString(fitting, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&cut);
}

void CMultiLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
  if (m_extendMenu) m_extendMenu(*menu);
  menu->exec(event->globalPos());
}

void CMultiLineEdit::InsertLimited(const QString& text) {
  const QString fitting = FittingPart(text);
  if (fitting.size() < text.size()) QApplication::beep();
  if (fitting.isEmpty()) return;
  insertPlainText(fitting);
  ensureCursorVisible();
}

QString CMultiLineEdit::FittingPart(const QString& text) const {
  const int selected = TextCost(textCursor().selectedText());
  int room = InsertionRoom(GetWindowTextLength(), selected);
  qsizetype fitting = 0;
  for (; fitting < text.size(); ++fitting) {
    room -= CharacterCost(text[fitting]);
    if (room < 0) break;
  }
  return text.left(WholeCharacterUnits(text, fitting));
}

// Qt lays a line out anew for every paint, the caret's blinks included, in time that grows with
// the line's length: a pasted line of megabytes would hold the dialog still at every blink. A long
// line that the box shows keeps its layout until its text changes.
void CMultiLineEdit::KeepLongLinesLaidOut() {
  const qreal viewBottom = viewport()->rect().bottom();
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    if (blockBoundingGeometry(block).translated(contentOffset()).top() > viewBottom) break;
    if (block.length() > kLongLine) block.layout()->setCacheEnabled(true);
  }
}

}  // namespace platform
