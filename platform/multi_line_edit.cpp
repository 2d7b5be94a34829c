#include "platform/multi_line_edit.h"

#include <QApplication>  // QApplication::beep
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace platform {
namespace {

using namespace Qt::StringLiterals;

// A line break stands for CR LF in the text that the box gives, so it takes two characters of
// the limit.
constexpr int kLineBreakCost = 2;

// The text stands this close to the frame, as in a Windows edit box.
constexpr int kTextMargin = 2;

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
  // Text is pasted, never dropped, so that each change is one insertion under the limit.
  setAcceptDrops(false);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!m_settingText) emit Change();
  });
}

QString CMultiLineEdit::GetWindowText() const {
  QString text;
  text.reserve(GetTextLength());
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (block != document()->begin()) text += u"\r\n"_s;
    text += block.text();
  }
  return text;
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

int CMultiLineEdit::GetTextLength() const {
  // The character count holds one separator after each block, the last one included.
  const int lineBreaks = document()->blockCount() - 1;
  return document()->characterCount() - 1 - lineBreaks + kLineBreakCost * lineBreaks;
}

void CMultiLineEdit::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(*event)) {
    if (event->modifiers() & Qt::ControlModifier) {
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

void CMultiLineEdit::InsertLimited(const QString& text) {
  const QString fitting = FittingPart(text);
  if (fitting.size() < text.size()) QApplication::beep();
  if (fitting.isEmpty()) return;
  insertPlainText(fitting);
  ensureCursorVisible();
}

QString CMultiLineEdit::FittingPart(const QString& text) const {
  const int selected = TextCost(textCursor().selectedText());
  int room = InsertionRoom(GetTextLength(), selected);
  qsizetype fitting = 0;
  for (; fitting < text.size(); ++fitting) {
    room -= CharacterCost(text[fitting]);
    if (room < 0) break;
  }
  return text.left(fitting);
}

}  // namespace platform
