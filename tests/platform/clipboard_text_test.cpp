/*
 * Puts text, a picture, a bare UTF-8 offer or nothing on the Qt clipboard and checks what
 * platform::ClipboardText makes of it. Each test fills or clears the shared clipboard before it
 * reads, so what an earlier test left there has no effect. Reading goes through ClipboardQText,
 * which keeps "no text" (nullopt) apart from "empty text" (an empty QString).
 */
#include "platform/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtTest>

#include "platform/qt/qt_text.h"
#include "tests/support/ao91_set.h"

namespace {

std::optional<QString> ClipboardQText() {
  const std::optional<platform::CString> text = platform::ClipboardText();
  if (!text) return std::nullopt;
  return platform::ToQString(*text);
}

const QString kAo91 = QString::fromStdString(test_support::Ao91Text("AO-91", "\r\n"));

}  // namespace

class ClipboardTextTest : public QObject {
  Q_OBJECT

 private slots:
  void givesTheTextWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("three-line ASCII set arrives unchanged") << kAo91;
    // The name and its break take 5 + 2 characters, so mid(7) starts at the second line.
    QTest::newRow("two-line set with LF breaks") << kAo91.mid(7).replace("\r\n", "\n");
    QTest::newRow("text far beyond 180 characters") << QString(5000, u'7');
    QTest::newRow("Latin-1 and beyond") << QStringLiteral("\u00e9\u0416\U0001F6F0");
    QTest::newRow("one character") << QStringLiteral("x");
    QTest::newRow("an empty text is a text") << QString();
  }
  void givesTheTextWhole() {
    QFETCH(QString, text);
    QGuiApplication::clipboard()->setText(text);
    QCOMPARE(ClipboardQText(), text);
  }

  void stopsAtTheFirstZeroCharacter() {
    QGuiApplication::clipboard()->setText(QStringLiteral("1 abc") + QChar(u'\0') + "rest");
    QCOMPARE(ClipboardQText(), QStringLiteral("1 abc"));
    QGuiApplication::clipboard()->setText(QChar(u'\0') + QStringLiteral("rest"));
    // An empty optional never equals a QString, so this passes only if a text is present and
    // empty.
    QCOMPARE(ClipboardQText(), QString());
  }

  void pictureGivesNoText() {
    // The clipboard takes ownership of the mime data, so the test must not delete it.
    auto* picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(picture);
    QCOMPARE(ClipboardQText(), std::nullopt);
  }

  void emptyClipboardGivesNoText() {
    // Text goes on first so that clear() has something to remove.
    QGuiApplication::clipboard()->setText(kAo91);
    QGuiApplication::clipboard()->clear();
    QCOMPARE(ClipboardQText(), std::nullopt);
  }

  void utf8OnlyOfferIsRead() {
    auto* offer = new QMimeData;
    offer->setData(QStringLiteral("text/plain;charset=utf-8"), kAo91.toUtf8());
    QGuiApplication::clipboard()->setMimeData(offer);
    QCOMPARE(ClipboardQText(), kAo91);
  }
};

QTEST_MAIN(ClipboardTextTest)
#include "clipboard_text_test.moc"
