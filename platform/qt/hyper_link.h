#pragma once
// A label that shows a web address as a link and opens it in the default browser when clicked.
// Where no browser can be started, a message says so and gives the address to copy; the label's
// context menu copies the address too, as browsers and mail programs offer.

#include <QLabel>      // QLabel
#include <QUrl>        // QUrl
#include <functional>  // std::function

class QContextMenuEvent;
class QMouseEvent;

namespace platform {

class CHyperLinkLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit CHyperLinkLabel(QWidget* parent = nullptr);

  // The address to open; the label shows it and names it in its tooltip.
  void SetURL(const QString& address);
  [[nodiscard]] QUrl GetURL() const { return m_url; }

  // What starts the browser: true when one was started. The desktop's own by default.
  using UrlOpener = std::function<bool(const QUrl& url)>;
  void SetOpener(UrlOpener opener);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CopyAddress() const;

  QUrl m_url;
  UrlOpener m_opener;
};

}  // namespace platform
