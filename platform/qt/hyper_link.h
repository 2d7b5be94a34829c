#pragma once
// A label that shows a web address as a link, reports a click and opens the address in the
// default browser when asked; its context menu copies the address, as browsers and mail programs
// offer.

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
  // Starts the browser on the address: false when none could be started.
  [[nodiscard]] bool Open() const { return m_opener(m_url); }

 signals:
  // A left click released over the label.
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CopyAddress() const;

  QUrl m_url;
  UrlOpener m_opener;
};

}  // namespace platform
